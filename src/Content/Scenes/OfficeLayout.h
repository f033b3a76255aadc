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

// Doorways from the main room to the rooms around it, by their place along the wall.
inline constexpr float innerDoorWidth = 1.3f;
inline constexpr float toiletDoorZ = 9.5f;    // west wall
inline constexpr float repairDoorZ = 4.9f;    // west wall
inline constexpr float loungeDoorX = -2.55f;  // north wall
inline constexpr float wingDoorZ = 3.9f;      // east wall
inline constexpr float northDivide = -0.6f;   // the wall between the lounge and the kitchen
inline constexpr float kitchenDoorZ = 15.5f;  // in that wall

// The street.
inline constexpr float pavementNorth = 0;
inline constexpr float pavementSouth = -3.6f;
inline constexpr float roadNorth = -3.8f;
inline constexpr float roadSouth = -10.6f;

inline const Vec3 playerStart{0, 0, 2.2f};

// A rectangle of floor, seen from above.
struct Area {
    float west, east, south, north;
};

inline constexpr Area mainRoom{roomWest, roomEast, roomSouth, roomNorth};

}  // namespace layout
