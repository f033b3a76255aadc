#pragma once

#include "Engine/Render/Mesh.h"

// The tutorial's pointers in the office: an arrow that hangs over the place to go, and the glowing ring round
// that place on the floor. Both stand on their origin.
namespace models {

// Pointing down, its tip at the origin, about 0.9 tall.
MeshRef MarkerArrow();
// The ring's rim, `radius` across its middle, lying just above the floor.
MeshRef MarkerRing(float radius);
// The soft glow inside the ring, drawn translucent.
MeshRef MarkerGlow(float radius);

}  // namespace models
