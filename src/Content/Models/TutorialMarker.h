#pragma once

#include "Engine/Render/Mesh.h"

// The glowing ring that the tutorial lays round the place to go, under its arrow. Both parts lie on their
// origin.
namespace models {

// The ring's rim, `radius` across its middle, lying just above the floor.
MeshRef MarkerRing(float radius);
// The soft glow inside the ring, drawn translucent.
MeshRef MarkerGlow(float radius);

}  // namespace models
