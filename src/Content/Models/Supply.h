#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/Mesh.h"

// The pieces of the supply corners that are not furniture of their own: the counters and trays on which
// ingredients and products wait, the marks on the floor where the player stands to give or take, and the
// tray that the player carries. Each faces +Z and stands on its origin.
namespace models {

inline constexpr float counterHeight = 0.75f;
inline constexpr float trayTop = counterHeight + 0.04f;  // where the items of a tray stand

// A counter of that width, 0.6 deep, with a tray of raised rims on its top.
MeshRef Counter(float width);
// A shelf that sticks out under a machine's spout, its top at `height`.
MeshRef OutputShelf(float height);
// A rounded frame with a filled middle, lying on the floor.
MeshRef FloorPad(float width, float depth, Color color);
// The player's tray, held before the chest; its top face is at the origin's height plus 0.03.
MeshRef HandTray();

}  // namespace models
