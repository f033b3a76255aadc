#pragma once

#include "Engine/Render/Mesh.h"

// The office's moving props, each in a still part and the part that moves. They face +Z and stand on their
// origin, like the furniture.
namespace models {

inline constexpr float fanHubHeight = 1.2f;  // from the floor to the middle of the blades

MeshRef FanStand();             // a weighted foot, a pole and the motor
MeshRef FanBlades();            // three blades round the hub, in the plane facing +Z, centred on the origin
MeshRef SecurityCameraMount();  // the bracket on the wall, reaching out along +Z
MeshRef SecurityCameraHead();   // the camera looking along +Z from its pivot
}  // namespace models
