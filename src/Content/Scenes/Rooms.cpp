#include "Content/Scenes/Rooms.h"

#include <string>

#include "Content/Animations/PersonAnimations.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Person.h"
#include "Content/Models/Worksite.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/PriceSigns.h"
#include "Content/Scenes/Props.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"

namespace p = palette;
using namespace layout;

namespace {

constexpr Color concrete = Rgb(0xB7B3AD);
constexpr Color concreteDark = Rgb(0xA29E98);

// The sides of a room, as flags of the walls that it builds itself.
enum Walls { West = 1, North = 2, East = 4, South = 8 };

struct RoomPlace {
    int placeID;
    float west, east, south, north;
    Vec2 door;    // the doorway's middle on the floor
    Vec2 inward;  // out of the room through the doorway, toward where its sign stands
    int walls;    // the walls that no neighbour already gives
    Color floor;
    Color accent;
};

// The kitchen opens off the lounge, which is always bought first: the main room's back wall is taken by the
// coffee corner.
constexpr RoomPlace rooms[] = {
    {1,
     -13,
     roomWest,
     6,
     roomNorth,
     {roomWest, toiletDoorZ},
     {1, 0},
     West | North | South,
     Rgb(0xCFE8F2),
     Rgb(0x45A8F5)},
    {2,
     -13,
     roomWest,
     roomSouth,
     6,
     {roomWest, repairDoorZ},
     {1, 0},
     West | South,
     Rgb(0xD5D9E0),
     Rgb(0xF58A3C)},
    {3,
     roomWest,
     northDivide,
     roomNorth,
     19,
     {loungeDoorX, roomNorth},
     {0, -1},
     West | North,
     Rgb(0xF2D6E4),
     Rgb(0xE86AA6)},
    {5,
     northDivide,
     roomEast,
     roomNorth,
     19,
     {northDivide, kitchenDoorZ},
     {-1, 0},
     West | North | East,
     Rgb(0xF4E7B5),
     Rgb(0x4CC764)},
    {4,
     roomEast,
     17.5f,
     roomSouth,
     roomNorth,
     {roomEast, wingDoorZ},
     {-1, 0},
     North | East | South,
     Rgb(0xE8C99B),
     Rgb(0x7B5BE6)},
};

constexpr float signInside = 0.25f;
constexpr float bigSite = 80;  // square units of floor from which a building site has a second heap  // units
                               // from the doorway out of the room to the sign's centre

// A plain wall between two points on the floor, along X or Z.
void Wall(MeshBuilder& shell, Object& room, Vec2 from, Vec2 to, float height) {
    const Vec2 middle = (from + to) / 2.0f;
    const Vec2 span = glm::abs(to - from) + Vec2(wallThickness);
    shell.Box({middle.x, height / 2, middle.y}, {span.x, height, span.y}, p::wall, 0.02f)
        .Box({middle.x, height + 0.03f, middle.y}, {span.x + 0.04f, 0.06f, span.y + 0.04f}, p::wallTrim,
             0.02f);
    AddSolid(room, {middle.x, 0, middle.y}, {span.x, wallHeight, span.y});
}

// The same, with the room's doorway left open where it lies on the wall.
void WallWithDoor(MeshBuilder& shell, Object& room, Vec2 from, Vec2 to, float height, Vec2 door) {
    const Vec2 along = glm::normalize(to - from);
    const float at = glm::dot(door - from, along);
    const bool onWall =
        glm::length(door - (from + along * at)) < 0.01f && at > 0 && at < glm::distance(from, to);
    if (!onWall) {
        Wall(shell, room, from, to, height);
        return;
    }
    Wall(shell, room, from, door - along * (innerDoorWidth / 2), height);
    Wall(shell, room, door + along * (innerDoorWidth / 2), to, height);
}

Vec3 DoorPoint(const RoomPlace& place) { return {place.door.x, 0, place.door.y}; }
Vec3 Inward(const RoomPlace& place) { return {place.inward.x, 0, place.inward.y}; }

void AddShell(Object& room, const RoomPlace& place) {
    MeshBuilder shell;
    const float w = place.west;
    const float e = place.east;
    const float s = place.south;
    const float n = place.north;
    // Walls toward the camera, on the street side, are low.
    const float southHeight = s <= roomSouth ? lowWallHeight : wallHeight;
    if (place.walls & West) WallWithDoor(shell, room, {w, s}, {w, n}, wallHeight, place.door);
    if (place.walls & North) WallWithDoor(shell, room, {w, n}, {e, n}, wallHeight, place.door);
    if (place.walls & East) WallWithDoor(shell, room, {e, s}, {e, n}, wallHeight, place.door);
    if (place.walls & South) WallWithDoor(shell, room, {w, s}, {e, s}, southHeight, place.door);
    AddProp(room, "Shell", shell.Build(), Vec3(0));
    AddWalkable(room, {(w + e) / 2, 0, (s + n) / 2}, {e - w, n - s});
}

void AddBuilt(Object& built, const RoomPlace& place) {
    MeshBuilder floor;
    const float w = place.west;
    const float e = place.east;
    const float s = place.south;
    const float n = place.north;
    // The seams before the floor under them, which then loses the depth test there.
    for (float z = s + 0.6f; z < n - 0.01f; z += 0.6f) {
        floor.Box({(w + e) / 2, 0.009f, z}, {e - w, 0.002f, 0.025f}, place.floor.Darker(0.08f), 0);
    }
    floor.Box({(w + e) / 2, 0.004f, (s + n) / 2}, {e - w, 0.008f, n - s}, place.floor, 0);
    // The room's accent: a band along the back wall.
    floor.Box({(w + e) / 2, 0.45f, n - wallThickness / 2 - 0.01f}, {e - w - wallThickness, 0.9f, 0.01f},
              place.accent, 0);
    // A poster in the accent colour on the back wall, and a plant in the far corner.
    const float face = n - wallThickness / 2 - 0.02f;
    floor.Box({(w + e) / 2, 1.55f, face}, {1.0f, 1.2f, 0.03f}, p::plastic, 0.01f)
        .Box({(w + e) / 2, 1.6f, face - 0.02f}, {0.8f, 0.8f, 0.01f}, place.accent, 0)
        .Sphere({(w + e) / 2, 1.65f, face - 0.03f}, {0.22f, 0.22f, 0.01f}, p::plastic, 16)
        .Box({(w + e) / 2, 1.1f, face - 0.02f}, {0.7f, 0.07f, 0.01f}, place.accent.Darker(0.2f), 0);
    AddProp(built, "Floor", floor.Build(), Vec3(0));
    AddSolid(AddProp(built, "Plant", models::Plant(), {w + 0.55f, 0, n - 0.55f}, w * 17), Vec3(0),
             {0.45f, 1.0f, 0.45f});
}

void AddSite(Object& site, const RoomPlace& place) {
    const float w = place.west;
    const float e = place.east;
    const float s = place.south;
    const float n = place.north;
    MeshBuilder floor;
    for (float x = w + 1.5f; x < e - 0.5f; x += 1.5f) {
        floor.Box({x, 0.009f, (s + n) / 2}, {0.03f, 0.002f, n - s}, concreteDark, 0);
    }
    floor.Box({(w + e) / 2, 0.004f, (s + n) / 2}, {e - w, 0.008f, n - s}, concrete, 0);
    AddProp(site, "Ground", floor.Build(), Vec3(0));

    // The doorway is fenced off a step inside the room, behind the sign, so nobody walks in before it is
    // bought.
    const Vec3 door = DoorPoint(place);
    const Vec3 inward = Inward(place);
    const float heading = place.inward.x == 0 ? 0 : 90;
    Object& fence =
        AddProp(site, "Fence", models::SiteFence(innerDoorWidth + 0.6f), door - inward * 0.4f, heading);
    AddSolid(fence, Vec3(0), {innerDoorWidth + 0.6f, 1.1f, 0.3f});

    // Clutter spread over the floor, clear of the doorway.
    const Vec3 middle{(w + e) / 2, 0, (s + n) / 2};
    const Vec3 across{e - w, 0, n - s};
    AddSolid(AddProp(site, "Mixer", models::CementMixer(), middle + Vec3(-0.25f, 0, 0.2f) * across, 30),
             Vec3(0), {0.9f, 1.0f, 0.8f});
    AddSolid(AddProp(site, "Crates", models::CrateStack(), middle + Vec3(0.22f, 0, 0.25f) * across, -15),
             Vec3(0.3f, 0, 0), {1.3f, 1.1f, 0.7f});
    AddProp(site, "Sand", models::SandPile(), middle + Vec3(0.15f, 0, -0.2f) * across, 0);
    for (const Vec3 spot : {Vec3(-0.3f, 0, -0.3f), Vec3(0.35f, 0, -0.32f), Vec3(-0.05f, 0, 0.05f)}) {
        AddProp(site, "Cone", models::Cone(), middle + spot * across, 0);
    }
    // A big room gets a second heap, or its floor looks bare, still kept clear of the doorway.
    if (across.x * across.z < bigSite) return;
    const auto clear = [&](Vec3 at) { return glm::distance(at, door) > 2.2f; };
    const Vec3 crates = middle + Vec3(-0.3f, 0, -0.05f) * across;
    if (clear(crates)) {
        AddSolid(AddProp(site, "MoreCrates", models::CrateStack(), crates, 70), Vec3(0.3f, 0, 0),
                 {1.3f, 1.1f, 0.7f});
    }
    for (const Vec3 spot : {Vec3(0.3f, 0, 0.1f), Vec3(-0.1f, 0, -0.35f)}) {
        if (clear(middle + spot * across))
            AddProp(site, "MoreSand", models::SandPile(), middle + spot * across, 40);
    }
    for (const Vec3 spot : {Vec3(0.1f, 0, 0.35f), Vec3(0.38f, 0, 0.3f), Vec3(-0.38f, 0, 0.15f)}) {
        if (clear(middle + spot * across))
            AddProp(site, "MoreCone", models::Cone(), middle + spot * across, 0);
    }
}

// The lounge's worker sign, which hires the promoter, who then stands by the back wall greeting everyone.
void AddWorkerSign(Object& lounge) {
    constexpr Vec3 at{-5.6f, 0, 17.4f};
    Object& root = lounge.AddChild("WorkerSign8", at);
    auto& point = root.Add<PurchaseBuildingPoint>();
    point.buildingID = 8;
    point.placeID = 8;
    AddSignVolume(root, Vec3(0));
    Object& sign = AddPriceSign(root, Vec3(0), "Workers/Worker8");
    WirePriceSign(point, sign);
    point.passivState = sign;
    Object& hired = root.AddChild("Promoter", {0, 0, 0.9f});
    hired.SetLocalEuler({0, 180, 0});
    Object& model = BuildPerson(hired, {.skin = Rgb(0xF2BC8D),
                                        .hair = Rgb(0x33273B),
                                        .shirt = Rgb(0xE86AA6),
                                        .trousers = Rgb(0x3E4C8F),
                                        .hairStyle = PersonLook::Hair::Cap,
                                        .accent = Rgb(0xFFC83D)});
    model.Add<Animator>(PersonAnimations());
    AddSolid(hired, Vec3(0), {0.5f, 1.6f, 0.5f});
    point.activeState = hired;
}

void BuildRoom(Object& office, const RoomPlace& place) {
    Object& room = office.AddChild("Room" + std::to_string(place.placeID));
    auto& point = room.Add<PurchaseRoomPoint>();
    point.placeID = place.placeID;
    point.roomTypeID = place.placeID;
    const Vec3 signAt = DoorPoint(place) + Inward(place) * signInside;
    AddSignVolume(room, signAt);
    AddShell(room, place);
    Object& built = room.AddChild("Built");
    AddBuilt(built, place);
    Object& site = room.AddChild("Site");
    AddSite(site, place);
    Object& sign = AddPriceSign(site, signAt, "RoomIcons/Toilet");
    WirePriceSign(point, sign);
    point.activeState = built;
    point.passivState = site;
    point.passivePassive = sign;
    if (place.placeID == 3) AddWorkerSign(built);
}

}  // namespace

void BuildRooms(Object& office) {
    for (const RoomPlace& place : rooms) BuildRoom(office, place);
}

std::vector<Area> RoomAreas() {
    std::vector<Area> areas;
    areas.reserve(std::size(rooms));
    for (const RoomPlace& place : rooms) areas.push_back({place.west, place.east, place.south, place.north});
    return areas;
}
