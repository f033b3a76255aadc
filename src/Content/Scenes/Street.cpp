#include "Content/Scenes/Street.h"

#include <algorithm>
#include <vector>

#include "Content/Models/Outdoors.h"
#include "Content/Scenes/Areas.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/Props.h"
#include "Content/Scenes/Rooms.h"
#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/Object.h"

namespace p = palette;
using namespace layout;

namespace {

constexpr float reach = 60;      // how far the street and the lawn run to either side
constexpr float walkReach = 15;  // how far people may walk along the pavement

// Lays lawn over `region` except under the floors of the building. It reaches a little under their edges, so
// that no crack shows between.
void AddLawn(MeshBuilder& ground, Area region, const std::vector<Area>& floors, Color color) {
    constexpr float tuck = 0.05f;
    std::vector<Area> holes;
    holes.reserve(floors.size());
    for (const Area& floor : floors) {
        holes.push_back({floor.west + tuck, floor.east - tuck, floor.south + tuck, floor.north - tuck});
    }
    for (const Area& piece : AreasAround(region, holes)) {
        ground.Quad({(piece.west + piece.east) / 2, -0.05f, (piece.south + piece.north) / 2},
                    {piece.east - piece.west, piece.north - piece.south}, color);
    }
}

// Nothing large lies over anything else, since the multisampled picture shades every pixel of a triangle,
// hidden or not. The few marks that do lie on top come first, so that what they lie on loses the depth test
// under them.
MeshBuilder Ground() {
    MeshBuilder ground;
    // The bank truck's bay, marked on the near lane.
    const float bayX = 6;
    for (const float x : {bayX - 2.6f, bayX + 2.6f}) {
        ground.Box({x, -0.037f, roadNorth - 1.7f}, {0.12f, 0.004f, 2.8f}, p::coins, 0);
    }
    ground.Box({bayX, -0.037f, roadNorth - 0.4f}, {5.3f, 0.004f, 0.12f}, p::coins, 0);
    // The zebra crossing before the doors.
    for (float z = roadSouth + 0.6f; z < roadNorth - 0.4f; z += 0.7f) {
        ground.Box({-2.8f, -0.037f, z + 0.2f}, {2.2f, 0.004f, 0.4f}, p::roadMark, 0);
    }
    const float roadMiddle = (roadNorth + roadSouth) / 2;
    for (float x = -reach; x < reach; x += 3) {
        ground.Box({x, -0.038f, roadMiddle}, {1.6f, 0.004f, 0.16f}, p::roadMark, 0);
    }
    for (const float z : {roadNorth - 0.25f, roadSouth + 0.25f}) {
        ground.Box({0, -0.038f, z}, {2 * reach, 0.004f, 0.1f}, p::roadMark, 0);
    }
    const float pavementMiddle = (pavementNorth + pavementSouth) / 2;
    for (float x = -reach; x < reach; x += 1.8f) {
        ground.Box({x, 0.011f, pavementMiddle}, {0.04f, 0.002f, pavementNorth - pavementSouth},
                   p::pavementSeam, 0);
    }
    ground.Box({0, -0.01f, pavementSouth - 0.1f}, {2 * reach, 0.1f, 0.2f}, p::kerb, 0.02f)
        .Box({0, -0.01f, roadSouth - 0.1f}, {2 * reach, 0.1f, 0.2f}, p::kerb, 0.02f)
        .Box({0, -0.02f, pavementMiddle}, {2 * reach, 0.06f, pavementNorth - pavementSouth}, p::pavement, 0)
        .Box({0, -0.02f, roadSouth - 1.65f}, {2 * reach, 0.06f, 3.1f}, p::pavement, 0)
        .Box({0, -0.07f, roadMiddle}, {2 * reach, 0.06f, roadNorth - roadSouth}, p::road, 0);
    // The lawn, in mown stripes so that it has a texture in flat colours, around the building's floors.
    std::vector<Area> building = RoomAreas();
    building.push_back(mainRoom);
    constexpr float lawnEnd = 80;
    constexpr float stripe = 2;
    bool dark = false;
    // The first stripe, along the pavement, is half as wide.
    for (float south = pavementNorth, north = south + stripe / 2; south < lawnEnd;
         south = north, north = std::min(north + stripe, lawnEnd), dark = !dark) {
        AddLawn(ground, {-reach, reach, south, north}, building, dark ? p::lawnDark : p::lawn);
    }
    AddLawn(ground, {-reach, reach, -40, roadSouth - 3.2f}, building, p::lawn);
    return ground;
}

void AddGreenery(Object& street) {
    int variant = 0;
    // Trees along the far pavement and round the building, clear of the doors and the bays.
    for (float x = -30; x <= 30; x += 5.5f) {
        AddProp(street, "Tree", models::Tree(variant++), {x, 0, roadSouth - 2.6f}, x * 7);
    }
    // None stands where the rooms around the main room are built.
    const Vec3 trees[] = {{-15.5f, 0, 6.5f}, {-16, 0, 12},   {-10.5f, 0, 15}, {19.2f, 0, 1.8f}, {19.5f, 0, 8},
                          {10.5f, 0, 13.5f}, {-4, 0, 21.5f}, {3, 0, 21.5f},   {-16, 0, 2},      {23, 0, 4},
                          {-20, 0, 9},       {21, 0, 11},    {-8, 0, 20},     {8, 0, 21},       {0, 0, 24}};
    for (const Vec3 at : trees) {
        Object& tree = AddProp(street, "Tree", models::Tree(variant++), at, at.x * 13);
        AddSolid(tree, Vec3(0), {0.4f, 2, 0.4f});
    }
    for (float x = -6.2f; x <= 6.2f; x += 1.3f) {
        if (std::abs(x) < doorWidth / 2 + 0.6f) continue;
        AddProp(street, "Bush", models::Bush(), {x, 0, pavementNorth - 0.45f}, x * 31);
    }
    for (const float x : {-13.0f, 13.0f, -26.0f, 26.0f}) {
        AddProp(street, "StreetLamp", models::StreetLamp(), {x, 0, pavementSouth + 0.4f}, 180);
    }
    AddProp(street, "Bench", models::Bench(), {-3.5f, 0, roadSouth - 1.2f}, 0);
    AddProp(street, "Hydrant", models::Hydrant(), {10.2f, 0, pavementSouth + 0.5f}, 0);
}

}  // namespace

void BuildStreet(Object& root) {
    Object& street = root.AddChild("Street");
    AddProp(street, "Ground", Ground().Build(), Vec3(0));
    const float pavementMiddle = (pavementNorth + pavementSouth) / 2;
    AddWalkable(street, {0, 0, pavementMiddle}, {2 * walkReach, pavementNorth - pavementSouth});
    // Walkers keep to the pavement: the kerb, the lawn beside the building and the ends of the street stop
    // them.
    AddSolid(street, {0, 0, pavementSouth - 0.15f}, {2 * walkReach, 1, 0.3f});
    for (const float side : {-1.0f, 1.0f}) {
        const float lawnWidth = walkReach - roomEast - wallThickness;
        AddSolid(street, {side * (walkReach - lawnWidth / 2), 0, pavementNorth + 0.15f},
                 {lawnWidth, 1, 0.3f});
        AddSolid(street, {side * (walkReach + 0.15f), 0, pavementMiddle},
                 {0.3f, 1, pavementNorth - pavementSouth});
    }
    Object& stop = AddProp(street, "BusStop", models::BusShelter(), {-8.5f, 0, pavementSouth + 0.9f}, 180);
    AddSolid(stop, {0, 0, 0.55f}, {2.5f, 2.3f, 0.2f});
    AddGreenery(street);
}
