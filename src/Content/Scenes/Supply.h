#pragma once

#include <string>

#include "Engine/Math/Vectors.h"

class Object;

// The main room's supply corner: the stands of beans, milk and tomatoes, the coffee machine and the blender,
// each with the marks on the floor where the player stands, its labels and its courier ring.
void BuildSupply(Object& office);

// One stand of `food` (a model name under "Food/") under `parent`: `columns` by `rows` items on its top and
// its place to stand on before it. A regenerating stand grows its items back by itself.
struct StandOptions {
    std::string name;
    std::string food;
    Vec3 at{0};
    float heading = 0;
    bool regenerating = false;
    int columns = 4;
    int rows = 2;
};
Object& AddStand(Object& parent, const StandOptions& options);
