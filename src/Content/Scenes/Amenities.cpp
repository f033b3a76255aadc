/*
 * Furnishes the office's rooms with their amenities and wires each one's controller.
 * BuildAmenities runs one builder per place; each finds its room under the office, adds an object
 * there, gives it models, solids, pads and triggers, and hands the controller references to the
 * parts it works with. The rooms must therefore exist beforehand. Coin bags are not placed here:
 * RegisterAmenityTemplates registers their builder under a name, and BuildAdsPoints loads that
 * template for its controller, so the registration belongs before BuildAmenities.
 */
#include "Content/Scenes/Amenities.h"

#include <string>
#include <vector>

#include "Content/Models/Amenities.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Supply.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/Props.h"
#include "Content/Scenes/Supply.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Amenities/AquariumController.h"
#include "Scripts/Gameplay/Amenities/BoxingBagController.h"
#include "Scripts/Gameplay/Amenities/CoinsBagController.h"
#include "Scripts/Gameplay/Amenities/DoorController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/TableFootballController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"

namespace p = palette;

namespace {

// Registering and loading both use this constant, so the two names cannot drift apart.
constexpr char coinsBagTemplate[] = "Props/CoinsBag";

// Room 3, for example, is looked up as "Room3/Built". Positions given to its children count from
// that object.
Object& Built(Object& office, int room) { return office.Child("Room" + std::to_string(room) + "/Built"); }

// `size.y` is the pad's depth along Z. The pad is only a mark; the volume that notices someone
// standing there is added separately.
void AddPad(Object& parent, Vec3 at, Vec2 size, Color color) {
    Object& pad = AddProp(parent, "Pad", models::FloorPad(size.x, size.y, color), at);
    // It rises just 0.022 above the floor, too little for a shadow worth drawing.
    pad.Require<MeshRenderer>().castsShadows = false;
}

// A ring over a place that fills as its work goes on, with the icon of that work in the middle.
CircleTimerController& AddRing(Object& parent, Vec3 at, const std::string& icon, Color color) {
    Object& ring = AddWorldCanvas(parent, "CircleTimer", at, {0.6f, 0.6f});
    // The track has the sprite and size of the fill, so the fill covers it exactly as it grows.
    // None of the ring's images is a raycast target, which keeps it from catching the pointer.
    AddElement(ring, "Track", {0, 0}, {0.6f, 0.6f})
        .Add<Image>(
            Image::Options{.sprite = "Ui/Ring", .color = Rgb(0x2B3566, 0.85f), .raycastTarget = false});
    auto& timer = ring.Add<CircleTimerController>();
    // Only this image is handed to the timer. It starts at 0, so the ring is empty until work
    // begins, and it fills round from the top.
    timer.fill = AddElement(ring, "Fill", {0, 0}, {0.6f, 0.6f})
                     .Add<Image>(Image::Options{.sprite = "Ui/Ring",
                                                .color = color,
                                                .type = Image::Type::Filled,
                                                .fill = Image::Fill::Radial,
                                                .origin = Image::Origin::Top,
                                                .fillAmount = 0,
                                                .raycastTarget = false});
    AddElement(ring, "Icon", {0, 0}, {0.3f, 0.3f})
        .Add<Image>(Image::Options{.sprite = icon, .preserveAspect = true, .raycastTarget = false});
    return timer;
}

// A trigger notices who enters without stopping them. It must not obstruct navigation either, or
// walkers would plan their way round places they are meant to enter, such as the street doors.
BoxCollider& AddTrigger(Object& object, Vec3 center, Vec3 size) {
    return object.Add<BoxCollider>(
        {.center = center, .size = size, .isTrigger = true, .obstructsNavigation = false});
}

// A leisure spot of that kind, facing north, for a worker with nothing to do.
void AddSpot(Object& room, const std::string& name, Vec3 at, PointOfInterest::PointOfInterestType type) {
    room.AddChild(name, at).Add<PointOfInterest>().pointOfInterestType = type;
}

// --- The toilet: two cabins along the west wall facing the door, and the roll stand by the back wall. ---

void BuildToilet(Object& office) {
    Object& room = Built(office, 1);
    // The cabins stand by the back wall, their doors toward the camera, with the place to stand before them.
    Object& root = room.AddChild("Cabins", {-10.7f, 0, 9.9f});
    auto& toilet = root.Add<ToiletController>();
    // One volume spans both cabins, and the toilet's controller keeps its collider. It reaches 0.1
    // past the pad at the sides and 0.15 at the front and back, so standing on the pad's edge
    // still counts.
    toilet.boxCollider = AddStandingVolume(root, Vec3(0), {3.2f, 1.2f}, 1.2f);
    AddPad(root, Vec3(0), {3.0f, 0.9f}, p::coins);
    const float cabinX[2] = {-0.8f, 0.75f};
    for (int cabin = 0; cabin < 2; ++cabin) {
        Object& place = root.AddChild("Cabin" + std::to_string(cabin + 1), {cabinX[cabin], 0, 1.3f});
        // The half turn points the cabin's front at the pad. Offsets inside the cabin turn with
        // it: the label's z of 0.3 lies 0.3 nearer to the pad, not farther away.
        place.SetLocalEuler({0, 180, 0});
        // Shortening the solid by 0.2 and shifting it back by 0.1 keeps its back flush with the
        // cabin's depth and pulls only the front in by 0.2.
        AddSolid(AddProp(place, "Model", models::ToiletCabin(), Vec3(0)), {0, 0, -0.1f},
                 {models::cabinWidth, 1.7f, models::cabinDepth - 0.2f});
        // Labels and rings are appended in the same pass, so one index means the same cabin in
        // both lists: 0 is Cabin1 and 1 is Cabin2.
        toilet.tooltipControllers.emplace_back(AddLabel(place, {0, 2.35f, 0.3f}, {"ToiletRoll"}));
        CircleTimerController& ring = AddRing(place, {0, 2.4f, 0.3f}, "Icons/Toilet", p::info);
        toilet.circleTimers.emplace_back(ring);
    }
    AddStand(room, {.name = "RollStand", .food = "ToiletRoll", .at = {-7.95f, 0, 11.35f}, .heading = 180});
}

// --- The repair room: a bench by the back wall, where the computer lies under sparks. ---

void BuildRepairRoom(Object& office) {
    Object& room = Built(office, 2);
    Object& root = room.AddChild("RepairRoom", {-11.2f, 0, 4.6f});
    auto& repair = root.Add<RepairRoomController>();
    // The volume is larger than the 0.9 pad, so that nobody has to stand exactly on the mark.
    AddStandingVolume(root, Vec3(0), {1.2f, 1.4f}, 1.2f);
    AddPad(root, Vec3(0), {0.9f, 0.9f}, p::coins);
    // The player stands before it facing the back wall, as the repair turns the character.
    Object& bench = root.AddChild("Bench", {0, 0, 0.9f});
    bench.SetLocalEuler({0, 180, 0});
    AddSolid(AddProp(bench, "Model", models::RepairBench(), Vec3(0)), Vec3(0), {1.8f, 1.0f, 0.8f});
    // An empty object that marks where the computer lies on the bench top. The sparks start 0.35
    // above the same point, so move both together.
    repair.pcDummy = bench.AddChild("PCDummy", {-0.05f, models::benchTop, 0.05f});
    Object& sparks = bench.AddChild("Sparks", {-0.05f, models::benchTop + 0.35f, 0.05f});
    auto& emitter = sparks.Add<ParticleEmitter>();
    emitter.rate = 30;
    emitter.lifetime = 0.5f;
    // Gravity turns the sparks back within their life: they rise about 0.2 in 0.28 seconds, and at
    // 0.5 seconds have fallen to 0.075 above their start, where they have faded out. At 30 a
    // second, about 15 are alive at once.
    emitter.startVelocity = {0, 1.4f, 0};
    emitter.spread = 1.6f;
    emitter.gravity = {0, -5, 0};
    emitter.startSize = 0.06f;
    emitter.endSize = 0.02f;
    emitter.startColor = Rgb(0xFFE27A);
    emitter.endColor = Rgb(0xFF7A2A, 0);
    repair.sparks = sparks;
    // The ring hangs on the root, not on the bench, so its z of 0.9 is not turned round and puts
    // it straight above the bench.
    repair.circleTimer = AddRing(root, {0, 2.9f, 0.9f}, "Icons/Wrench", p::go);
    // The place to stand is the root itself, where the pad lies.
    repair.stepsPlace = root;
}

// --- The lounge: the aquarium on the west wall, the table football, the boxing bag and two sofas. ---

Animations FishAnimations(float length, float phase) {
    // One lap goes from -0.7 to 0.7 and back, and `phase` is the height gained at the far end. For
    // a length of 5 the fish turns between 2.3 and 2.7, then again from 4.8 to 5. Ending on 360
    // degrees rather than 0 keeps it turning the same way and hides the loop's seam. The length
    // must be over 0.8, or the turn's keys fall out of order.
    const float half = length / 2;
    return AnimationSet()
        .Add("Swim", Clip(length)
                         .Loop()
                         .Move("", {{0, {-0.7f, 0, 0}}, {half, {0.7f, phase, 0}}, {length, {-0.7f, 0, 0}}})
                         .Turn("", {{0, Vec3(0)},
                                    {half - 0.2f, Vec3(0)},
                                    {half + 0.2f, {0, 180, 0}},
                                    {length - 0.2f, {0, 180, 0}},
                                    {length, {0, 360, 0}}}))
        .StartWith("Swim")
        .Shared();
}

void BuildAquarium(Object& lounge) {
    // On the back wall, facing the camera, with the place to stand before it.
    Object& root = lounge.AddChild("Aquarium", {-3.4f, 0, 17.45f});
    // The controller sits on the root, at the place to stand; the tank is a child 1.05 behind it.
    auto& aquarium = root.Add<AquariumController>();
    AddStandingVolume(root, Vec3(0), {1.6f, 1.1f}, 1.2f);
    AddPad(root, Vec3(0), {1.4f, 0.9f}, p::info);
    Object& tank = root.AddChild("Tank", {0, 0, 1.05f});
    AddSolid(AddProp(tank, "Cabinet", models::AquariumCabinet(), Vec3(0)), Vec3(0),
             {models::aquariumLength, 1.6f, 0.7f});
    // The two arrays are read with one index, so each fish needs an entry in both.
    const Color bodies[] = {Rgb(0xFF8A2A), Rgb(0xFFD23D), Rgb(0x4AA8FF)};
    const Color fins[] = {Rgb(0xFFFFFF), Rgb(0xFF6A3D), Rgb(0x1F5FCC)};
    for (int fish = 0; fish < 3; ++fish) {
        // The swimmer holds the fish's own height and depth, while the clip moves the body inside
        // it. Were they one object, the clip's positions would replace these and all three fish
        // would swim in the same line.
        Object& swimmer = tank.AddChild("Fish" + std::to_string(fish + 1),
                                        {0, 1.0f + 0.16f * static_cast<float>(fish), 0.1f - 0.1f * fish});
        Object& body = AddMovingProp(swimmer, "Body", models::Fish(bodies[fish], fins[fish]), Vec3(0));
        // Laps of 5, 6.3 and 7.6 seconds keep the fish from swimming in step.
        body.Add<Animator>(FishAnimations(5.0f + 1.3f * static_cast<float>(fish), 0.06f * fish));
    }
    Object& water = AddProp(tank, "Water", models::AquariumWater(), Vec3(0));
    auto& look = water.Require<MeshRenderer>();
    // The water is see-through, so the fish behind it stay visible, and it casts no shadow, which
    // would darken them like a solid block.
    look.tint = Rgb(0xFFFFFF, 0.45f);
    look.castsShadows = false;
    // The dirt is an object of its own, so that the controller can change it without touching the
    // water.
    Object& dirt = AddProp(tank, "Dirty", models::AquariumDirt(), Vec3(0));
    auto& murk = dirt.Require<MeshRenderer>();
    murk.tint = Rgb(0xFFFFFF, 0.8f);
    murk.castsShadows = false;
    aquarium.dirty = dirt;
    aquarium.circleTimer = AddRing(root, {0, 2.4f, 1.0f}, "Icons/Sponge", p::info);
}

// `phase` delays the two middle keys and leaves the clip at 0.9 seconds, so rods started together
// keep their offset on every loop. It must stay below 0.45, or the last swing would come after the
// clip's end.
Animations RodAnimations(float phase) {
    return AnimationSet()
        .Add("Kick", Clip(0.9f).Loop().Turn("", {{0, Vec3(0)},
                                                 {0.15f + phase, {0, 0, -70}, Ease::Out},
                                                 {0.45f + phase, {0, 0, 35}},
                                                 {0.9f, Vec3(0)}}))
        .StartWith("Kick")
        .Shared();
}

void BuildTableFootball(Object& lounge) {
    Object& root = lounge.AddChild("TableFootball", {-4.0f, 0, 15.2f});
    auto& table = root.Add<TableFootballController>();
    AddSolid(AddProp(root, "Table", models::FootballTable(), Vec3(0)), Vec3(0), {1.5f, 1.0f, 0.85f});
    const Color teams[] = {Rgb(0xE0453A), Rgb(0x3E6FB0), Rgb(0xE0453A), Rgb(0x3E6FB0)};
    const float rodX[] = {-0.45f, -0.15f, 0.15f, 0.45f};
    // The rods exist twice in the same places, once still and once kicking, and the controller
    // gets both groups. Showing them together would draw the rods through each other, so a change
    // to one group's layout must be made to the other.
    Object& still = root.AddChild("Inactive");
    Object& playing = root.AddChild("Active");
    for (int rod = 0; rod < 4; ++rod) {
        const Vec3 at{rodX[rod], 0.92f, 0};
        AddProp(still, "Rod" + std::to_string(rod + 1), models::FootballRod(teams[rod]), at);
        Object& kicking =
            AddProp(playing, "Rod" + std::to_string(rod + 1), models::FootballRod(teams[rod]), at);
        // Rods 2 and 4, the blue ones, kick 0.08 seconds after the red ones, so each team moves as
        // one.
        kicking.Add<Animator>(RodAnimations(0.08f * static_cast<float>(rod % 2)));
    }
    Object& ball = AddMovingProp(playing, "Ball", models::FootballBall(), {0, 0.85f, 0});
    // The keys repeat the height of 0.85 because a clip sets the whole position rather than adding
    // to it. A roll lasts 1.8 seconds, two kicks of the rods, so ball and rods stay in time.
    ball.Add<Animator>(AnimationSet()
                           .Add("Roll", Clip(1.8f).Loop().Move("", {{0, {-0.5f, 0.85f, 0.1f}},
                                                                    {0.9f, {0.5f, 0.85f, -0.15f}},
                                                                    {1.8f, {-0.5f, 0.85f, 0.1f}}}))
                           .StartWith("Roll")
                           .Shared());
    table.active = playing;
    table.inacitve = still;
    table.circleTimer = AddRing(root, {0, 2.0f, 0}, "Icons/Trophy", p::coins);
    // At the rods' ends on the camera's side.
    AddSpot(lounge, "FootballSpot", {-4.0f, 0, 14.45f}, PointOfInterest::PointOfInterestType::Football);
}

void BuildBoxingBag(Object& lounge) {
    Object& root = lounge.AddChild("BoxingBag", {-1.6f, 0, 18.1f});
    // The gallows stand toward the kitchen wall, leaving the side toward the camera to the boxer.
    AddSolid(AddProp(root, "Frame", models::BoxingFrame(), Vec3(0), -90), {0, 0, -0.5f}, {0.7f, 2.3f, 0.5f});
    // The pivot is at the top, where the bag hangs, so turning the bag swings its lower end.
    Object& hang = root.AddChild("Hang", {0, 2.26f, 0});
    AddMovingProp(hang, "Bag", models::BoxingBag(), Vec3(0));
    // The bag stops whoever walks into it; the volume just round it tells the bag it was hit. It is no
    // wider than a fist's reach, so a boxer's guard stays outside and each jab enters it.
    hang.Add<BoxCollider>({.center = {0, -0.9f, 0}, .size = {0.5f, 1.1f, 0.5f}});
    // It reaches 0.07 past the solid on each side. The boxer's spot is 0.69 from the bag's middle
    // and the volume ends at 0.32, which leaves 0.37 for the fist to cross before a hit.
    AddTrigger(hang, {0, -0.9f, 0}, {0.64f, 1.1f, 0.64f});
    AddSpot(lounge, "BoxingSpot", {-1.6f, 0, 17.41f}, PointOfInterest::PointOfInterestType::Boxing);
    auto& bag = hang.Add<BoxingBagController>();
    // The clips turn only the child "Bag", so the colliders on this object stay put and a swinging
    // bag does not sweep its trigger over the boxer. "Hit" swings less each time, -22, 12, then -5
    // degrees, and leads on to "Still"; both begin and end upright, so the change does not jump.
    bag.animator = &hang.Add<Animator>(
        AnimationSet()
            .Add("Still", Clip(3).Loop().Turn("Bag", {{0, {0, 0, 0}}, {1.5f, {0, 0, 2}}, {3, {0, 0, 0}}}))
            .Add("Hit",
                 Clip(1.4f).Turn("Bag", {{0, {0, 0, 0}},
                                         {0.15f, {-22, 0, 4}, Ease::Out},
                                         {0.55f, {12, 0, -3}},
                                         {0.95f, {-5, 0, 1}},
                                         {1.4f, {0, 0, 0}}}),
                 "Still")
            .StartWith("Still")
            .Shared());
}

void BuildLounge(Object& office) {
    Object& lounge = Built(office, 3);
    BuildAquarium(lounge);
    BuildTableFootball(lounge);
    BuildBoxingBag(lounge);
    // Two sofas round the table football, by the side walls.
    AddSolid(AddProp(lounge, "Sofa", models::Sofa(), {-6.3f, 0, 14.9f}, 90), Vec3(0), {1.8f, 0.9f, 0.8f});
    // The solid is added to the turned sofa, so its size is in the sofa's own axes and the 1.8
    // runs along the room's Z.
    AddSolid(AddProp(lounge, "Sofa", models::Sofa(), {-1.5f, 0, 13.7f}, -90), Vec3(0), {1.8f, 0.9f, 0.8f});
    // The rug shares the table's centre and has no solid, as people walk over it.
    AddProp(lounge, "Rug", models::Rug(2.6f, 1.8f), {-4.0f, 0, 15.2f});
}

// --- The kitchen: the fryer with its potatoes, and the grill with its patties and buns. ---

void BuildFryer(Object& kitchen) {
    Object& machine = kitchen.AddChild("Fryer", {1.4f, 0, 18.35f});
    // The half turn faces the machine toward the room and mirrors its X: the potato counter at
    // -0.95 ends up at 2.35 in the room, and the fries at 0.45.
    machine.SetLocalEuler({0, 180, 0});
    machine.Add<Animator>(MachineAnimations());
    AddSolid(machine, Vec3(0), {2.9f, 1.5f, 0.62f});
    // The smoke hangs on the object returned here, which also becomes the controller's `fx`, so
    // whatever switches that object takes the smoke along.
    Object& working = AddMachineBody(machine, models::Fryer(), {0.3f, 1.15f, 0.2f});
    auto& smoke = working.AddChild("Steam", {0, 1.1f, 0}).Add<ParticleEmitter>();
    smoke.rate = 10;
    smoke.startSize = 0.12f;
    smoke.endSize = 0.45f;
    smoke.lifetime = 1.2f;
    // Each counter is 1.0 wide and so spans 0.45 to 1.45 from the middle, which matches the half
    // width of the 2.9 solid.
    for (const float x : {-0.95f, 0.95f}) AddProp(machine, "Counter", models::Counter(1.0f), {x, 0, 0});
    const std::vector<std::string> foods = {"Potato", "Fries"};
    auto& technics = machine.Add<TechnicsController>();
    technics.itemID = 2;
    // The animator has to be on the machine before this line looks it up.
    technics.animator = machine.Get<Animator>();
    technics.fx = working;
    // The fryer takes one ingredient, in slot 0, and puts its product in slot 3, as the grill
    // does. Slots 1 and 2 stay as they were.
    technics.zones[0] =
        AddZone(machine, "Potato", {-0.95f, models::trayTop, 0}, {-0.95f, 0, 1.05f}, p::info, foods);
    technics.zones[3] =
        AddZone(machine, "Fries", {0.95f, models::trayTop, 0}, {0.95f, 0, 1.05f}, p::go, foods);
}

void BuildGrill(Object& kitchen) {
    Object& machine = kitchen.AddChild("Grill", {4.6f, 0, 18.35f});
    machine.SetLocalEuler({0, 180, 0});
    machine.Add<Animator>(MachineAnimations());
    AddSolid(machine, Vec3(0), {3.3f, 1.6f, 0.62f});
    Object& working = AddMachineBody(machine, models::Grill(), {0.38f, 1.66f, -0.2f});
    auto& smoke = working.AddChild("Smoke", {0, 1.0f, 0}).Add<ParticleEmitter>();
    smoke.rate = 12;
    smoke.startSize = 0.14f;
    smoke.endSize = 0.5f;
    smoke.lifetime = 1.3f;
    for (const float x : {-1.2f, 1.2f}) AddProp(machine, "Counter", models::Counter(1.4f), {x, 0, 0});
    // The shelf's top of 0.42 is also the height at which the burgers are set down below; change
    // both together.
    Object& shelf = AddProp(machine, "Shelf", models::OutputShelf(0.42f), {0, 0, 0.55f});
    // The shelf starts at 0.32, just in front of the machine's own solid, which ends at 0.31.
    // Without a solid of its own, people would walk through it.
    AddSolid(shelf, Vec3(0), {0.72f, 0.45f, 0.46f});
    const std::vector<std::string> foods = {"Patty", "Bun", "Burger"};
    auto& technics = machine.Add<TechnicsController>();
    technics.itemID = 6;
    technics.animator = machine.Get<Animator>();
    technics.fx = working;
    // Two ingredients take slots 0 and 1. Every zone gets the full list of foods, not just the one
    // it holds.
    technics.zones[0] =
        AddZone(machine, "Patty", {-1.2f, models::trayTop, 0}, {-1.2f, 0, 1.05f}, p::info, foods);
    technics.zones[1] = AddZone(machine, "Bun", {1.2f, models::trayTop, 0}, {1.2f, 0, 1.05f}, p::info, foods);
    // The place to take burgers is at 1.3 instead of 1.05, because the shelf sticks out to 0.78
    // and would crowd anyone closer.
    technics.zones[3] = AddZone(machine, "Burger", {0, 0.42f, 0.58f}, {0, 0, 1.3f}, p::go, foods);
}

// The stands stand out in the room, where the wall toward the camera does not hide them.
void BuildKitchen(Object& office) {
    Object& kitchen = Built(office, 5);
    BuildFryer(kitchen);
    BuildGrill(kitchen);
    AddStand(kitchen, {.name = "PotatoStand", .food = "Potato", .at = {1.4f, 0, 14.6f}, .heading = 0});
    // A heading of -90 turns the stand's front toward -X, so these two face into the room from its
    // east side.
    AddStand(kitchen, {.name = "PattyStand", .food = "Patty", .at = {6.35f, 0, 16.4f}, .heading = -90});
    AddStand(kitchen, {.name = "BunStand", .food = "Bun", .at = {6.35f, 0, 15.1f}, .heading = -90});
}

// --- The main room: the trash can, the street doors and the coin bags' spots. ---

void BuildTrashCan(Object& office) {
    Object& root = office.Child("MainRoom").AddChild("TrashCan", {-6.3f, 0, 1.0f});
    AddSolid(AddProp(root, "Model", models::TrashCan(), Vec3(0), 45), Vec3(0), {0.6f, 0.7f, 0.6f});
    // The trigger reaches 0.8 from the middle, while the can's solid, turned by 45 degrees,
    // reaches about 0.42 at its corners. The ring between them is where someone can stand and be
    // noticed.
    AddTrigger(root, {0, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    auto& can = root.Add<TrashCanController>();
    // A point 0.5 above the floor, so that the controller has a target at the can's opening and
    // not at its foot.
    can.mouth = root.AddChild("Mouth", {0, 0.5f, 0});
}

void BuildStreetDoors(Object& office) {
    using layout::doorWidth;
    // The root lies in the middle of the wall's thickness, so the doors slide along inside the
    // wall.
    Object& root =
        office.Child("MainRoom").AddChild("Doors", {0, 0, layout::roomSouth - layout::wallThickness / 2});
    const float panel = doorWidth / 2;
    const float height = layout::wallHeight - 0.1f;
    for (const char* side : {"Left", "Right"}) {
        // Each leaf covers half the doorway and is placed by its middle, a quarter of the doorway
        // from the centre. This is also the shut position in the clips below.
        const float x = side[0] == 'L' ? -panel / 2 : panel / 2;
        Object& door = root.AddChild(side, {x, 0, 0});
        // They slide open for every walker, so they are drawn apart from the still furniture.
        AddMovingProp(door, "Frame", models::DoorPanel(panel, height), Vec3(0));
        Object& pane = AddMovingProp(door, "Pane", models::DoorPane(panel, height), Vec3(0));
        auto& glass = pane.Require<MeshRenderer>();
        glass.tint = Rgb(0xBFE6FF, 0.35f);
        glass.castsShadows = false;
    }
    auto& doors = root.Add<DoorController>();
    // It spans the doorway and reaches 1.3 to either side of the wall, so that people are noticed
    // from both directions before they reach the doors. It is on the root, which does not slide.
    AddTrigger(root, {0, 0.8f, 0}, {doorWidth, 1.6f, 2.6f});
    // A leaf slides 95% of its width, so a strip stays in the doorway. With a panel of 1, the left
    // one goes from -0.5 to -1.45 and its inner edge stops at -0.95.
    const float open = panel * 0.95f;
    // Opening and closing use the same two positions in reverse, so a finished clip hands over to
    // the other without a jump. Track names must match the "Left" and "Right" children.
    doors.animator = &root.Add<Animator>(
        AnimationSet()
            .Add("DoorsClose", Clip(0.5f)
                                   .Move("Left", {{0, {-panel / 2 - open, 0, 0}}, {0.5f, {-panel / 2, 0, 0}}})
                                   .Move("Right", {{0, {panel / 2 + open, 0, 0}}, {0.5f, {panel / 2, 0, 0}}}))
            .Add("DoorsOpen", Clip(0.5f)
                                  .Move("Left", {{0, {-panel / 2, 0, 0}}, {0.5f, {-panel / 2 - open, 0, 0}}})
                                  .Move("Right", {{0, {panel / 2, 0, 0}}, {0.5f, {panel / 2 + open, 0, 0}}}))
            .Add("Shut", Clip(1).Loop().Move("Left", {{0, {-panel / 2, 0, 0}}, {1, {-panel / 2, 0, 0}}}))
            .StartWith("Shut")
            .Shared());
}

void BuildAdsPoints(Object& office) {
    Object& root = office.Child("MainRoom").AddChild("AdsPoints");
    auto& spots = root.Add<AdsPointsController>();
    const Vec3 places[] = {
        {3.6f, 0, 6.4f}, {-3.2f, 0, 5.2f}, {-4.6f, 0, 8.2f}, {4.8f, 0, 2.0f}, {0.6f, 0, 7.6f}};
    int number = 0;
    // The spots are bare objects named Spot1 to Spot5; the number is raised before use. To add
    // one, add a position to the list.
    for (const Vec3 at : places)
        spots.adsPoints.emplace_back(root.AddChild("Spot" + std::to_string(++number), at));
    spots.bagPrefab = LoadTemplate(coinsBagTemplate);
}

// Fills in the root of one coin bag. The root keeps the tag, the trigger and the controller, and
// everything that moves is below it, so the bag can be placed anywhere by its root.
void BuildCoinsBag(Object& root) {
    root.SetTag("CoinsBag");
    Object& mesh = root.AddChild("Bag");
    AddProp(mesh, "Model", models::CoinBag(), Vec3(0));
    // The animator is on "Bag" but moves its child "Model", which leaves both the root and "Bag"
    // still. The turn is linear and ends on a full circle, so the spin keeps one speed across the
    // loop.
    mesh.Add<Animator>(
        AnimationSet()
            .Add("Bob", Clip(1.6f)
                            .Loop()
                            .Move("Model", {{0, {0, 0, 0}}, {0.8f, {0, 0.12f, 0}}, {1.6f, {0, 0, 0}}})
                            .Turn("Model", {{0, Vec3(0)}, {1.6f, {0, 360, 0}, Ease::Linear}}))
            .StartWith("Bob")
            .Shared());
    // The box stands on the floor and reaches up to 0.8. It does not bob with the model, so the
    // bag is equally easy to touch at any moment.
    root.Add<BoxCollider>({.center = {0, 0.4f, 0},
                           .size = {0.8f, 0.8f, 0.8f},
                           .isTrigger = true,
                           .obstructsNavigation = false});
    auto& bag = root.Add<CoinsBagController>();
    bag.mesh = mesh;
    // The sign belongs to the root, since under the model it would spin and bob along with the
    // bag.
    Object& sign = AddWorldCanvas(root, "Label", {0, 1.05f, 0}, {0.9f, 0.36f});
    AddElement(sign, "Back", {0, 0}, {0.9f, 0.36f})
        .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                   .color = Rgb(0x2B3566, 0.92f),
                                   .type = Image::Type::Sliced,
                                   .pixelsPerUnit = 400,
                                   .raycastTarget = false});
    // "100" is only the text it starts with; the controller holds this element as `coins`.
    bag.coins = AddElement(sign, "Value", {0, 0}, {0.8f, 0.32f})
                    .Add<Text>(Text::Options{.text = "100",
                                             .fontSize = 0.26f,
                                             .weight = FontWeight::Black,
                                             .color = p::coins,
                                             .wrap = false,
                                             .outlineColor = Rgb(0x1B2140),
                                             .outlineWidth = 0.02f});
}

}  // namespace

// Each builder adds only its own objects and reads nothing that another one made, so their order
// is free.
void BuildAmenities(Object& office) {
    BuildToilet(office);
    BuildRepairRoom(office);
    BuildLounge(office);
    BuildKitchen(office);
    BuildTrashCan(office);
    BuildStreetDoors(office);
    BuildAdsPoints(office);
}

void RegisterAmenityTemplates() { RegisterTemplate(coinsBagTemplate, BuildCoinsBag); }
