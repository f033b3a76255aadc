#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/Mesh.h"

namespace models {
// The bib and braces of the helper's overalls, in the figure's torso space, in `denim` with brass buttons.
MeshRef OverallsBib(Color denim);
// A headset with a microphone boom, in the figure's head space: it sits over the hair and the ears.
MeshRef Headset();
// The shallow plastic crate that the helper carries its loads on, 0.5 wide, its floor at its origin.
MeshRef CarryCrate();
}  // namespace models
