#pragma once

#include <vector>

#include "Engine/Math/Vectors.h"

// Bends a walking route round the price signs on offer that it would cross, so that a player who follows
// the tutorial's footprints pays into no sign but the one that they lead to. A sign that holds the route's
// start or end is kept on it, and a bend that would leave the floor is not taken.
std::vector<Vec3> AroundOfferedSigns(std::vector<Vec3> route);
