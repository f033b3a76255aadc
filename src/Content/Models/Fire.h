#pragma once

#include "Engine/Render/Mesh.h"

namespace models {
// Tongues of fire about 0.5 high, to stand on a burning computer and be shown unlit.
MeshRef Flame();
}  // namespace models
