#pragma once

#include "Engine/Render/Mesh.h"

// A building site's clutter and the coin that flies to price signs, each one mesh standing on its origin.
namespace models {
MeshRef SiteFence(float length);  // a striped barrier along X that closes a doorway
MeshRef CementMixer();
MeshRef CrateStack();
MeshRef Cone();
MeshRef SandPile();
MeshRef Coin();  // 0.06 across; flying coins are scaled up
}  // namespace models
