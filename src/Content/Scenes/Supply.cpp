/*
 * Furnishes the main room with stands of raw foods and two machines that make drinks of them.
 * `BuildSupply` places them all; the builders below it make the models, pads, trays and labels,
 * and hand references to them to the controllers. An object must be turned before its zones,
 * standing volume or items are added, since these are laid out from its rotation. Pads lie on the
 * local +Z side of their machine or stand.
 */
#include "Content/Scenes/Supply.h"

#include <vector>

#include "Content/Models/Foods.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Supply.h"
#include "Content/Scenes/Props.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"

namespace p = palette;

namespace {

constexpr float padSize = 0.8f;       // the square marked on the floor where the player stands
constexpr float padDistance = 1.05f;  // from a counter's centre to its pad's
constexpr float standTop = 0.645f;    // where a stand's items lie
constexpr float slotStep = 0.2f;      // between two places of a tray, across
constexpr float slotRow = 0.19f;      // and in depth
// From the machine's floor up to the middle of a count label, whatever the height of its tray.
constexpr float labelHeight = 1.55f;

}  // namespace

// The count label of a slot: a pill with the icon of each of `foods`, of which the machine shows its own.
TooltipController& AddLabel(Object& zone, Vec3 at, const std::vector<std::string>& foods) {
    Object& sign = AddWorldCanvas(zone, "TooltipCanvas", at, {1.0f, 0.44f});
    AddElement(sign, "Back", {0, 0}, {1.0f, 0.44f})
        .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                   .color = Rgb(0x2B3566, 0.92f),
                                   .type = Image::Type::Sliced,
                                   .pixelsPerUnit = 400,
                                   .raycastTarget = false});
    auto& label = sign.Add<TooltipController>();
    Object& icons = AddElement(sign, "Icons", {-0.27f, 0}, {0.38f, 0.38f});
    // The icons share one spot, so they would cover one another if several showed. `label.icons`
    // keeps the order of `foods`.
    for (const std::string& food : foods) {
        Object& icon = AddElement(icons, food, {0, 0}, {0.38f, 0.38f});
        icon.Add<Image>(
            Image::Options{.sprite = "Food/" + food, .preserveAspect = true, .raycastTarget = false});
        label.icons.emplace_back(icon);
    }
    label.value = AddElement(sign, "Value", {0.15f, 0}, {0.6f, 0.4f})
                      .Add<Text>(Text::Options{
                          .text = "0/0",
                          .fontSize = 0.3f,
                          .weight = FontWeight::Black,
                          .wrap = false,
                          .outlineColor = Rgb(0x1B2140),
                          .outlineWidth = 0.02f,
                      });
    return label;
}

namespace {

void AddPad(Object& parent, Vec3 at, Color color) {
    Object& pad = AddProp(parent, "Pad", models::FloorPad(padSize, padSize, color), at);
    pad.Require<MeshRenderer>().castsShadows = false;
}

// Empty places in `columns` by `rows` on the top at `origin`, in `layers` of `layerHeight`, filled from the
// front row of the lowest layer.
std::vector<Ref<Object>> AddPlaces(Object& parent, Vec3 origin, int columns, int rows, int layers,
                                   float layerHeight, float across, float deep) {
    std::vector<Ref<Object>> places;
    for (int layer = 0; layer < layers; ++layer) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * across;
                // Row 0 gets the largest z, on the side of the pad: two rows at a step of 0.19 lie
                // at 0.095 and then -0.095.
                const float z = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * deep;
                const Vec3 at = origin + Vec3(x, static_cast<float>(layer) * layerHeight, z);
                // The list's order is the filling order, so the layer must stay the outermost
                // loop. Names count from 1: `Place1` is `places[0]`.
                places.emplace_back(parent.AddChild("Place" + std::to_string(places.size() + 1), at));
            }
        }
    }
    return places;
}

// The step between a tray's layers, so that upper items rest on lower ones. A food not listed here
// gets 0.25.
float HeightOf(const std::string& food) {
    if (food == "Coffee") return models::coffeeHeight;
    if (food == "TomatoJuice") return models::tomatoJuiceHeight;
    if (food == "Beans") return models::beansHeight;
    if (food == "Milk") return models::milkHeight;
    if (food == "Tomato") return models::tomatoHeight;
    return 0.25f;
}

void AddCoffeeMachine(Object& room) {
    Object& machine = room.AddChild("CoffeeMachine", {2.8f, 0, 11.35f});
    // The half turn also swaps left and right: the beans counter at local x -1.2 comes to 4.0 in
    // the parent's space, on the side of the beans stand at 5.6, and the milk counter to 1.6,
    // toward the milk stand at 0.
    machine.SetLocalEuler({0, 180, 0});
    machine.Add<Animator>(MachineAnimations());
    AddSolid(machine, Vec3(0), {3.3f, 1.5f, 0.62f});
    Object& working = AddMachineBody(machine, models::CoffeeMachine(), {0.33f, 1.56f, 0.1f});
    // Under `Working`, as the lamp is, so that `fx` covers both with one object.
    auto& steam = working.AddChild("Steam", {-0.25f, 1.6f, 0}).Add<ParticleEmitter>();
    steam.rate = 10;
    steam.startSize = 0.12f;
    steam.endSize = 0.4f;
    steam.startVelocity = {0, 0.7f, 0};
    steam.lifetime = 1.4f;
    for (const float x : {-1.2f, 1.2f}) AddProp(machine, "Counter", models::Counter(1.4f), {x, 0, 0});
    Object& shelf = AddProp(machine, "Shelf", models::OutputShelf(0.42f), {0, 0, 0.55f});
    AddSolid(shelf, {0, 0, 0}, {0.72f, 0.45f, 0.46f});

    const std::vector<std::string> foods = {"Beans", "Milk", "Coffee"};
    auto& technics = machine.Add<TechnicsController>();
    technics.itemID = 1;
    technics.animator = machine.Get<Animator>();
    technics.fx = working;
    // Raw foods take the slots from 0 and the product takes 3; slot 2 is not set here.
    technics.zones[0] =
        AddZone(machine, "Beans", {-1.2f, models::trayTop, 0}, {-1.2f, 0, padDistance}, p::info, foods);
    technics.zones[1] =
        AddZone(machine, "Milk", {1.2f, models::trayTop, 0}, {1.2f, 0, padDistance}, p::info, foods);
    // This pad stands 0.25 further out because of the shelf, whose solid ends at z 0.78. Centred
    // at 1.3, the pad starts at 0.9; at 1.05 it would start at 0.65, inside the solid.
    technics.zones[3] =
        AddZone(machine, "Coffee", {0, 0.42f, 0.58f}, {0, 0, padDistance + 0.25f}, p::go, foods);
}

void AddBlender(Object& room) {
    Object& machine = room.AddChild("Blender", {6.4f, 0, 8.0f});
    machine.SetLocalEuler({0, -90, 0});
    machine.Add<Animator>(MachineAnimations());
    AddSolid(machine, Vec3(0), {2.9f, 1.5f, 0.62f});
    Object& working = AddMachineBody(machine, models::Blender(), {0.26f, 0.86f, 0.3f});
    for (const float x : {-0.95f, 0.95f}) AddProp(machine, "Counter", models::Counter(1.0f), {x, 0, 0});

    const std::vector<std::string> foods = {"Tomato", "TomatoJuice"};
    auto& technics = machine.Add<TechnicsController>();
    technics.itemID = 3;
    technics.animator = machine.Get<Animator>();
    technics.fx = working;
    technics.zones[0] =
        AddZone(machine, "Tomato", {-0.95f, models::trayTop, 0}, {-0.95f, 0, padDistance}, p::info, foods);
    // The product goes to slot 3 here too, though a single raw food leaves slot 1 unset.
    technics.zones[3] =
        AddZone(machine, "TomatoJuice", {0.95f, models::trayTop, 0}, {0.95f, 0, padDistance}, p::go, foods);
}

}  // namespace

// A machine's zone, named after its food: a tray's twelve places at `tray`, its pad and trigger before it at
// `pad`, and the count label over the tray; all in the machine's space.
Object& AddZone(Object& machine, const std::string& food, Vec3 tray, Vec3 pad, Color color,
                const std::vector<std::string>& foods) {
    // The zone's origin is its pad, and it has no rotation of its own, so subtracting `pad` brings
    // a tray's point into its space. For the beans, (-1.2, trayTop, 0) less (-1.2, 0, 1.05) gives
    // (0, trayTop, -1.05).
    Object& zone = machine.AddChild(food, pad);
    AddStandingVolume(zone, Vec3(0), Vec2(padSize), 1.2f);
    AddPad(zone, Vec3(0), color);
    auto& slot = zone.Add<ZoneSlotController>();
    slot.itemPositions = AddPlaces(zone, tray - pad, 3, 2, 2, HeightOf(food), slotStep, slotRow);
    // `tray.y` cancels out, so with pads at y 0 the labels of the shelf and the counters line up
    // at `labelHeight`.
    slot.tooltipController = AddLabel(zone, tray - pad + Vec3(0, labelHeight - tray.y, 0), foods);
    return zone;
}

Animations MachineAnimations() {
    // Built on the first call, then shared by the machines. The clips name their target, so the
    // child must stay called `Body`. Halfway through the 0.32 second loop it is 2.5 percent wider
    // and 3 percent lower; the last key equals the first, so the loop has no jump.
    static const Animations set =
        AnimationSet()
            .Add("Default", Clip(1).Loop().Stretch("Body", {{0, Vec3(1)}, {1, Vec3(1)}}))
            // A toy's hum: the machine bounces on its feet while it works.
            .Add("Manufacturing",
                 Clip(0.32f).Loop().Stretch(
                     "Body", {{0, Vec3(1)}, {0.16f, {1.025f, 0.97f, 1.025f}}, {0.32f, Vec3(1)}}))
            .StartWith("Default")
            .Shared();
    return set;
}

// The machine's body, which bounces while it works, and the lamp that shows it working.
Object& AddMachineBody(Object& machine, const MeshRef& mesh, Vec3 lamp) {
    Object& body = machine.AddChild("Body");
    // Not made with `AddProp`, which would mark the mesh static, while the clip stretches this
    // one.
    body.Add<MeshRenderer>().mesh = mesh;
    // A sibling of the body, not its child, so the lamp keeps still while the body bounces.
    Object& working = machine.AddChild("Working");
    auto& light = working.AddChild("Lamp", lamp).Add<MeshRenderer>();
    light.mesh = MeshBuilder()
                     .Sphere(Vec3(0), Vec3(0.09f), p::go, 12)
                     .Cylinder({0, -0.07f, 0}, 0.04f, 0.03f, p::metalDark, 10)
                     .Build();
    light.unlit = true;
    return working;
}

Object& AddStand(Object& parent, const StandOptions& options) {
    Object& stand = parent.AddChild(options.name, options.at);
    stand.SetLocalEuler({0, options.heading, 0});
    AddSolid(AddProp(stand, "Body", models::Stand(), Vec3(0)), Vec3(0), {1.0f, 0.65f, 0.7f});
    // The marked square spans z 0.45 to 1.25. On a stand turned by 180 the camera is on the +Z
    // side, so `figureReach` carries the volume on to 1.5; on one turned by -90 it extends along X
    // instead.
    AddStandingVolume(stand, {0, 0, 0.85f}, {1.0f, padSize}, 1.2f);
    AddPad(stand, {0, 0, 0.85f}, p::coins);

    auto& dispenser = stand.Add<DispenserController>();
    dispenser.isRegenerated = options.regenerating;
    const Template food = LoadTemplate("Food/" + options.food);
    // The items share an area of 0.8 by 0.56 whatever their number: three columns would stand at
    // about -0.267, 0 and 0.267. Both counts must be above zero.
    const float across = 0.8f / static_cast<float>(options.columns);
    const float deep = 0.56f / static_cast<float>(options.rows);
    for (int row = 0; row < options.rows; ++row) {
        for (int column = 0; column < options.columns; ++column) {
            // Row 0 lies at the back, away from the pad, the reverse of `AddPlaces`.
            const Vec3 at((static_cast<float>(column) - static_cast<float>(options.columns - 1) / 2) * across,
                          standTop,
                          (static_cast<float>(row) - static_cast<float>(options.rows - 1) / 2) * deep);
            // The position and rotation are passed in world terms, so the stand must already be in
            // its final place.
            dispenser.items.emplace_back(Instantiate(food, stand.ToWorld(at), stand.Rotation(), &stand));
        }
    }

    Object& ring = AddWorldCanvas(stand, "CourierTimer", {0, 1.5f, 0}, {0.5f, 0.5f});
    AddElement(ring, "Track", {0, 0}, {0.5f, 0.5f})
        .Add<Image>(
            Image::Options{.sprite = "Ui/Ring", .color = Rgb(0x2B3566, 0.85f), .raycastTarget = false});
    auto& timer = ring.Add<CircleTimerController>();
    // Laid exactly over the track and empty at first, so the track shows whole until `fillAmount`
    // grows.
    timer.fill = AddElement(ring, "Fill", {0, 0}, {0.5f, 0.5f})
                     .Add<Image>(Image::Options{.sprite = "Ui/Ring",
                                                .color = p::coins,
                                                .type = Image::Type::Filled,
                                                .fill = Image::Fill::Radial,
                                                .origin = Image::Origin::Top,
                                                .fillAmount = 0,
                                                .raycastTarget = false});
    AddElement(ring, "Icon", {0, 0}, {0.26f, 0.26f})
        .Add<Image>(
            Image::Options{.sprite = "Food/" + options.food, .preserveAspect = true, .raycastTarget = false});
    dispenser.courierTimer = timer;
    return stand;
}

void BuildSupply(Object& office) {
    // `MainRoom` must already be a child of `office`, since the lookup's result is dereferenced at
    // once.
    Object& room = *office.FindChild("MainRoom");
    Object& supply = room.AddChild("Supply");
    AddStand(supply, {.name = "BeansStand", .food = "Beans", .at = {5.6f, 0, 11.35f}, .heading = 180});
    AddStand(supply, {.name = "MilkStand", .food = "Milk", .at = {0.0f, 0, 11.35f}, .heading = 180});
    AddStand(supply, {.name = "TomatoStand", .food = "Tomato", .at = {6.4f, 0, 5.5f}, .heading = -90});
    AddCoffeeMachine(supply);
    AddBlender(supply);
}
