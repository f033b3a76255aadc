#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Vectors.h"

class Harness;
class Object;

// Taps every tutorial card away, as a player who has read them would; a bought room or a first sight may
// bring one.
void CloseCards(Harness& game);

// Where the screen tells a player to stand to use a place, as a player reads it: the floor under a price
// sign's label, or the middle of the pad or marker drawn on the floor; none when nothing is drawn for it.
std::optional<Vec3> MarkedSpot(const Object& place);

// Where a player stands to buy the place of that name (a desk or a room): under its sign's label.
Vec3 SignOf(const std::string& place);
