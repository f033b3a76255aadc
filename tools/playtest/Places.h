#pragma once

#include <string>

#include "Engine/Math/Vectors.h"

class Harness;

// Taps every tutorial card away, as a player who has read them would; a bought room or a first sight may
// bring one.
void CloseCards(Harness& game);

// Where a player stands to buy the place of that name (a desk or a room): the middle of its sign on the
// floor.
Vec3 SignOf(const std::string& place);
