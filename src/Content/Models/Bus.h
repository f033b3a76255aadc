#pragma once

#include "Engine/Render/Mesh.h"

// The staff bus, in parts that move on their own. It faces +Z, 9 long and 2.5 wide, its wheels on the
// ground; the doors are on its -X side, toward the pavement when it drives along +X.
namespace models {

inline constexpr float busDoorZ = 3.55f;  // the middle of the doorway, ahead of the front wheels
inline constexpr float busFrontAxleZ = 2.0f;
inline constexpr float busRearAxleZ = -2.7f;

MeshRef BusBody();
MeshRef BusWheel();     // turns about its X axis, centred on its origin
MeshRef BusDoorLeaf();  // 0.7 wide along Z, standing on its origin

}  // namespace models
