#pragma once

#include "Engine/Math/Vectors.h"

// Where the office stands, in world units. The street runs along +X to the south (-Z) of the building; the
// camera looks north at it from above the street.
namespace layout {

// The main room's floor.
inline constexpr float roomWest = -7;
inline constexpr float roomEast = 7;
inline constexpr float roomSouth = 0;
inline constexpr float roomNorth = 12;
inline constexpr float wallHeight = 2.6f;
inline constexpr float lowWallHeight = 0.5f;  // toward the camera, so that nothing inside is hidden
inline constexpr float wallThickness = 0.22f;
inline constexpr float doorWidth = 2.6f;

// The street.
inline constexpr float pavementNorth = 0;
inline constexpr float pavementSouth = -3.6f;
inline constexpr float roadNorth = -3.8f;
inline constexpr float roadSouth = -10.6f;

inline const Vec3 playerStart{0, 0, 2.2f};

}  // namespace layout
