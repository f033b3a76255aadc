#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimationSet.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Render/Mesh.h"

class Object;
class TooltipController;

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

// A machine's zone, named after its food: a tray's twelve places at `tray`, its pad and trigger before it at
// `pad`, and the count label over the tray showing the icon of each of `foods`; all in the machine's space.
Object& AddZone(Object& machine, const std::string& food, Vec3 tray, Vec3 pad, Color color,
                const std::vector<std::string>& foods);
// The states "Default" and "Manufacturing" of a machine whose "Body" bounces while it works.
Animations MachineAnimations();
// The machine's body and the lamp that shows it working; returns the "Working" group.
Object& AddMachineBody(Object& machine, const MeshRef& mesh, Vec3 lamp);
// The count label of a place: a pill with the icon of each of `foods`, of which the place shows its own.
TooltipController& AddLabel(Object& zone, Vec3 at, const std::vector<std::string>& foods);
