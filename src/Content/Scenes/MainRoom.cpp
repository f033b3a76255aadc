#include "Content/Scenes/MainRoom.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Content/Models/Furniture.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/Props.h"
#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"

namespace p = palette;
using namespace layout;

namespace {

constexpr float sill = 0.9f;    // windows start here
constexpr float lintel = 2.1f;  // and end here

// A wall along X from `west` to `east` whose inner face looks toward `inward` (+1 north, -1 south), with
// windows of `windowWidth` centred at `windows`.
void AddWallAlongX(MeshBuilder& shell, MeshBuilder& glass, float z, float west, float east, float height,
                   const std::vector<float>& windows, float windowWidth, float inward) {
    const float t = wallThickness;
    const float length = east - west;
    const float middle = (west + east) / 2;
    const float face = z + inward * (t / 2 + 0.005f);
    if (windows.empty()) {
        shell.Box({middle, height / 2, z}, {length, height, t}, p::wall, 0.02f);
    } else {
        shell.Box({middle, sill / 2, z}, {length, sill, t}, p::wall, 0.02f)
            .Box({middle, (lintel + height) / 2, z}, {length, height - lintel, t}, p::wall, 0.02f);
        float from = west;
        for (const float at : windows) {
            const float to = at - windowWidth / 2;
            shell.Box({(from + to) / 2, (sill + lintel) / 2, z}, {to - from, lintel - sill, t}, p::wall,
                      0.0f);
            shell.Box({at, sill + 0.03f, z}, {windowWidth + 0.1f, 0.06f, t + 0.1f}, p::frame, 0.02f)
                .Box({at, lintel - 0.03f, z}, {windowWidth + 0.1f, 0.06f, t + 0.06f}, p::frame, 0.02f)
                .Box({at, (sill + lintel) / 2, z}, {0.05f, lintel - sill, 0.08f}, p::frame, 0.01f);
            glass.Box({at, (sill + lintel) / 2, z}, {windowWidth, lintel - sill, 0.03f}, p::plastic, 0);
            from = at + windowWidth / 2;
        }
        shell.Box({(from + east) / 2, (sill + lintel) / 2, z}, {east - from, lintel - sill, t}, p::wall,
                  0.0f);
    }
    // The room's accent: a painted band and a skirting board on the inner face.
    shell.Box({middle, 0.45f, face}, {length - t, 0.9f, 0.01f}, p::wallAccent, 0)
        .Box({middle, 0.07f, face + inward * 0.01f}, {length - t, 0.14f, 0.02f}, p::skirting, 0)
        .Box({middle, height + 0.03f, z}, {length + 0.04f, 0.06f, t + 0.06f}, p::wallTrim, 0.02f);
}

// The same along Z, with its inner face toward `inward` (+1 east, -1 west).
void AddWallAlongZ(MeshBuilder& shell, MeshBuilder& glass, float x, float south, float north, float height,
                   const std::vector<float>& windows, float windowWidth, float inward) {
    // Built along X, then turned a quarter about the vertical so that its inner face (+Z) points along
    // `inward`; the turn maps X to -Z for the west wall and to +Z for the east one.
    std::vector<float> along;
    along.reserve(windows.size());
    for (const float z : windows) along.push_back(inward > 0 ? -z : z);
    MeshBuilder wall;
    MeshBuilder pane;
    if (inward > 0) {
        AddWallAlongX(wall, pane, 0, -north, -south, height, along, windowWidth, 1);
    } else {
        AddWallAlongX(wall, pane, 0, south, north, height, along, windowWidth, 1);
    }
    const Mat4 turn = Compose({x, 0, 0}, FromEuler({0, inward * 90, 0}), Vec3(1));
    shell.Merge(wall.Peek(), turn);
    if (!pane.IsEmpty()) glass.Merge(pane.Peek(), turn);
}

// Planks, a little apart in tone, so that the floor shows how far one walks, with dark grooves between their
// rows, on a board that shows only around the room's edge. Only the thin seams lie over anything: a hidden
// floor would still be shaded in the multisampled picture.
MeshBuilder Floor() {
    MeshBuilder floor;
    const float width = roomEast - roomWest;
    const float middle = (roomWest + roomEast) / 2;
    constexpr float plank = 0.6f;
    constexpr float groove = 0.03f;
    int row = 0;
    for (float z = roomSouth; z < roomNorth - 0.01f; z += plank, ++row) {
        const Color tone = row % 2 ? p::officeFloor : p::officeFloor.Mixed(p::floorSeam, 0.35f);
        const float offset = row % 3 == 0 ? 0 : row % 3 == 1 ? 1.3f : -1.1f;
        for (float x = roomWest + 2.4f + offset; x < roomEast - 0.3f; x += 3.2f) {
            floor.Box({x, 0.011f, z + plank / 2}, {0.025f, 0.002f, plank - groove}, p::floorSeam, 0);
        }
        floor.Box({middle, 0.005f, z + plank / 2}, {width, 0.01f, plank - groove}, tone, 0);
    }
    for (float edge = roomSouth; edge < roomNorth + 0.01f; edge += plank) {
        const float south = std::max(edge - groove / 2, roomSouth);
        const float north = std::min(edge + groove / 2, roomNorth);
        floor.Quad({middle, 0, (south + north) / 2}, {width, north - south}, p::wallTrim);
    }
    // The board's rim, under the walls and across the doorways.
    constexpr float rim = 0.2f;
    const float depth = roomNorth - roomSouth;
    const float along = (roomSouth + roomNorth) / 2;
    floor.Box({middle, -0.08f, roomSouth - rim / 2}, {width + 2 * rim, 0.16f, rim}, p::wallTrim, 0.02f)
        .Box({middle, -0.08f, roomNorth + rim / 2}, {width + 2 * rim, 0.16f, rim}, p::wallTrim, 0.02f)
        .Box({roomWest - rim / 2, -0.08f, along}, {rim, 0.16f, depth}, p::wallTrim, 0.02f)
        .Box({roomEast + rim / 2, -0.08f, along}, {rim, 0.16f, depth}, p::wallTrim, 0.02f);
    return floor;
}

void AddShell(Object& room) {
    MeshBuilder shell = Floor();
    MeshBuilder glass;
    const float t = wallThickness;
    // The back and side walls open onto the rooms around: the lounge to the north, rooms 1
    // and 2 to the west, the wing to the east.
    const float half = innerDoorWidth / 2;
    const float zn = roomNorth + t / 2;
    AddWallAlongX(shell, glass, zn, roomWest - t, loungeDoorX - half, wallHeight, {-5.4f}, 1.6f, -1);
    AddWallAlongX(shell, glass, zn, loungeDoorX + half, roomEast + t, wallHeight, {3.6f}, 2.4f, -1);
    const float xw = roomWest - t / 2;
    AddWallAlongZ(shell, glass, xw, roomSouth, repairDoorZ - half, wallHeight, {}, 0, 1);
    AddWallAlongZ(shell, glass, xw, repairDoorZ + half, toiletDoorZ - half, wallHeight, {}, 0, 1);
    AddWallAlongZ(shell, glass, xw, toiletDoorZ + half, roomNorth, wallHeight, {}, 0, 1);
    const float xe = roomEast + t / 2;
    AddWallAlongZ(shell, glass, xe, roomSouth, wingDoorZ - half, wallHeight, {}, 0, -1);
    AddWallAlongZ(shell, glass, xe, wingDoorZ + half, roomNorth, wallHeight, {}, 0, -1);
    // Toward the street the wall is low and open in the middle for the doors.
    const float doorWest = -doorWidth / 2;
    const float doorEast = doorWidth / 2;
    MeshBuilder none;
    AddWallAlongX(shell, none, roomSouth - t / 2, roomWest - t, doorWest, lowWallHeight, {}, 0, 1);
    AddWallAlongX(shell, none, roomSouth - t / 2, doorEast, roomEast + t, lowWallHeight, {}, 0, 1);
    for (const float x : {doorWest - 0.08f, doorEast + 0.08f}) {
        shell.Box({x, wallHeight / 2, roomSouth - t / 2}, {0.16f, wallHeight, t + 0.04f}, p::frame, 0.03f);
    }
    for (const float x : {roomWest - t / 2, roomEast + t / 2}) {
        shell.Box({x, wallHeight / 2 + 0.03f, roomSouth - t / 2}, {t + 0.06f, wallHeight + 0.06f, t + 0.06f},
                  p::wallTrim, 0.03f);
    }
    shell.Box({0, 0.012f, roomSouth + 0.5f}, {doorWidth - 0.2f, 0.025f, 1.0f}, p::doorMat, 0.01f);
    AddProp(room, "Shell", shell.Build(), Vec3(0));
    Object& panes = AddProp(room, "Windows", glass.Build(), Vec3(0));
    auto& look = panes.Require<MeshRenderer>();
    look.tint = p::glass;
    look.castsShadows = false;
    look.unlit = true;

    AddWalkable(room, {0, 0, (roomSouth + roomNorth) / 2}, {roomEast - roomWest, roomNorth - roomSouth});
    const auto alongX = [&](float z, float west, float east) {
        AddSolid(room, {(west + east) / 2, 0, z}, {east - west, wallHeight, t});
    };
    const auto alongZ = [&](float x, float south, float north) {
        AddSolid(room, {x, 0, (south + north) / 2}, {t, wallHeight, north - south});
    };
    alongX(zn, roomWest - t, loungeDoorX - half);
    alongX(zn, loungeDoorX + half, roomEast + t);
    alongZ(xw, roomSouth - t, repairDoorZ - half);
    alongZ(xw, repairDoorZ + half, toiletDoorZ - half);
    alongZ(xw, toiletDoorZ + half, roomNorth + t);
    alongZ(xe, roomSouth - t, wingDoorZ - half);
    alongZ(xe, wingDoorZ + half, roomNorth + t);
    const float side = roomEast - doorEast + t;
    AddSolid(room, {doorWest - side / 2, 0, roomSouth - t / 2}, {side, wallHeight, t});
    AddSolid(room, {doorEast + side / 2, 0, roomSouth - t / 2}, {side, wallHeight, t});
}

// Posters and a clock on the back wall, so that it reads as a studio at a glance.
void AddDecor(Object& room) {
    MeshBuilder decor;
    const float z = roomNorth - 0.02f;
    const struct {
        float x;
        Color paper;
        Color picture;
    } posters[] = {{-4.0f, p::panel, p::coins}, {1.8f, p::close, p::plastic}, {5.6f, p::go, p::panel}};
    for (const auto& poster : posters) {
        decor.Box({poster.x, 1.55f, z}, {0.9f, 1.1f, 0.03f}, poster.paper, 0.01f)
            .Sphere({poster.x, 1.65f, z - 0.02f}, {0.26f, 0.26f, 0.02f}, poster.picture, 16)
            .Box({poster.x, 1.2f, z - 0.02f}, {0.6f, 0.08f, 0.01f}, poster.picture, 0);
    }
    decor.Cylinder({-1.0f, 1.9f, z}, 0.28f, 0.04f, p::plastic, 20, -1, 0.01f, {-90, 0, 0})
        .Box({-1.8f, 1.98f, z - 0.05f}, {0.03f, 0.18f, 0.01f}, p::metalDark, 0)
        .Box({-0.93f, 1.9f, z - 0.05f}, {0.14f, 0.03f, 0.01f}, p::metalDark, 0);
    AddProp(room, "Decor", decor.Build(), Vec3(0));
}

void AddFurniture(Object& room) {
    struct Placed {
        const char* name;
        MeshRef mesh;
        Vec3 at;
        float heading;
        Vec3 solid;  // the size that blocks walkers; zero for none
    };
    const Placed placed[] = {
        // The two leisure spots.
        {"Sofa", models::Sofa(), {-4.2f, 0, 11.3f}, 180, {1.8f, 0.9f, 0.8f}},
        {"Beanbag", models::Beanbag(), {-1.4f, 0, 11.2f}, 200, {0.8f, 0.6f, 0.8f}},
        {"Bookshelf", models::Bookshelf(), {-6.65f, 0, 3.2f}, 90, {0.36f, 1.6f, 1.2f}},
        {"WaterCooler", models::WaterCooler(), {-6.6f, 0, 6.9f}, 90, {0.45f, 1.4f, 0.45f}},
        {"Plant", models::Plant(), {6.5f, 0, 11.5f}, 0, {0.45f, 1.0f, 0.45f}},
        {"Plant", models::Plant(), {-6.5f, 0, 11.5f}, 40, {0.45f, 1.0f, 0.45f}},
        {"Plant", models::Plant(), {2.0f, 0, 0.55f}, 10, {0.45f, 1.0f, 0.45f}},
        {"Plant", models::Plant(), {-2.0f, 0, 0.55f}, 70, {0.45f, 1.0f, 0.45f}},
    };
    for (const Placed& item : placed) {
        Object& prop = AddProp(room, item.name, item.mesh, item.at, item.heading);
        if (item.solid.x > 0) AddSolid(prop, Vec3(0), item.solid);
    }
    AddProp(room, "Rug", models::Rug(4.4f, 2.6f), {-3.0f, 0, 10.9f});
    AddProp(room, "Rug", models::Rug(3.0f, 2.0f), {3.2f, 0, 3.4f});
}

}  // namespace

void BuildMainRoom(Object& root) {
    Object& room = root.AddChild("MainRoom");
    AddShell(room);
    AddDecor(room);
    AddFurniture(room);
}
