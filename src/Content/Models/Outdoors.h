#pragma once

#include "Engine/Render/Mesh.h"

// What stands outside the building, each one mesh on its origin.
namespace models {

MeshRef Tree(int variant);  // 0..2: round, tall and pine
MeshRef Bush();
MeshRef StreetLamp();
MeshRef BusShelter();  // open toward +Z, 2.4 wide
MeshRef Bench();
MeshRef Hydrant();

}  // namespace models
