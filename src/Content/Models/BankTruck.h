#pragma once

#include "Engine/Render/Mesh.h"

// The bank truck that buys the discs: a chunky armoured van in the studio's colours with a coin on its
// side. It drives along +X; its side door, toward +Z, slides open toward the back.
namespace models {

inline constexpr float truckWheelRadius = 0.42f;
inline constexpr float truckLength = 4.4f;
inline constexpr float truckWidth = 2.1f;

// The body without its wheels and side door; origin on the road under its middle.
MeshRef BankTruckBody();
// One wheel, its axle along Z through the origin.
MeshRef BankTruckWheel();
// The side door, centred on the origin, its outside toward +Z.
MeshRef BankTruckDoor();

}  // namespace models
