#include "Content/Scenes/DiscSales.h"

#include <string>

#include "Content/Models/BankTruck.h"
#include "Content/Models/DiscPrinter.h"
#include "Content/Models/Supply.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/Props.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Truck/SaleCoins.h"

namespace p = palette;

namespace {

constexpr const char* discTemplate = "Items/GameCD";
constexpr const char* queueIconTemplate = "Ui/PrintQueueIcon";

const Vec3 printerAt{4.7f, 0, 2.6f};
const Vec3 bodyAt{0.5f, 0, 0.1f};      // in the printer's space
const Vec3 shelfAt{-0.85f, 0, 0.05f};  // likewise
const Vec3 padAt{-0.85f, 0, -1.0f};
constexpr float padSize = 0.9f;
constexpr int shelfColumns = 4;
constexpr int shelfLayers = 3;  // 12 places, the highest capacity of the design rows
constexpr float shelfStep = 0.32f;

// The truck's lane and bay: it drives in along the near lane from far to the west and stops at the bay.
constexpr float laneZ = layout::roadNorth - 1.7f;
constexpr float bayX = 6;
constexpr float startX = -40;
constexpr float driveIn = bayX - startX;
constexpr float driveOff = 60;   // past the east end of every view
constexpr float arrival = 7.5f;  // seconds from the start of the road to the bay
constexpr float doorSlide = 1.1f;
const Vec3 doorAt{0.35f, models::truckWheelRadius + 0.9f, models::truckWidth / 2 + 0.04f};
const Vec3 markerAt{0.35f, 0.012f, 3.0f};  // the place to stand, on the pavement beside the door

Image& AddPicture(Object& parent, const std::string& name, Vec2 size, const std::string& sprite) {
    return AddElement(parent, name, {0, 0}, size)
        .Add<Image>(Image::Options{.sprite = sprite, .preserveAspect = true, .raycastTarget = false});
}

// The game's icon as the disc's printed label, lying on the disc at `at`.
Image& AddDiscLabel(Object& disc, Vec3 at) {
    Object& label = AddWorldCanvas(disc, "Label", at, {0.1f, 0.1f}, false);
    label.SetLocalEuler({90, 0, 0});
    return AddPicture(label, "Icon", {0.1f, 0.1f}, "Icons/Disc");
}

void BuildDisc(Object& root) {
    root.Add<MeshRenderer>().mesh = models::DiscCase();
    // A trigger, so that nothing carried bumps into its carrier or blocks a way.
    root.Add<BoxCollider>({.center = {0, models::discCaseHeight / 2, 0},
                           .size = {models::discCaseWidth, models::discCaseHeight, models::discCaseWidth},
                           .isTrigger = true,
                           .obstructsNavigation = false});
    auto& disc = root.Add<GameCDController>();
    disc.icon = AddDiscLabel(root, {0.015f, models::discCaseHeight * 0.66f + 0.011f, 0});
}

// One order of the print queue: the game's icon on a card, and the copies still to start on a pill.
void BuildQueueIcon(Object& root) {
    root.Add<RectTransform>(Placement{.size = {0.46f, 0.56f}});
    auto& icon = root.Add<GameCDController>();
    AddElement(root, "Card", {0, 0.04f}, {0.46f, 0.46f})
        .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                   .color = p::card,
                                   .type = Image::Type::Sliced,
                                   .pixelsPerUnit = 400,
                                   .raycastTarget = false});
    Object& picture = AddElement(root, "Icon", {0, 0.04f}, {0.38f, 0.38f});
    icon.icon = picture.Add<Image>(Image::Options{.preserveAspect = true, .raycastTarget = false});
    AddElement(root, "Pill", {0, -0.21f}, {0.34f, 0.17f})
        .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                   .color = p::panel,
                                   .type = Image::Type::Sliced,
                                   .pixelsPerUnit = 600,
                                   .raycastTarget = false});
    icon.amount = AddElement(root, "Copies", {0, -0.21f}, {0.32f, 0.16f})
                      .Add<Text>(Text::Options{.text = "0",
                                               .fontSize = 0.14f,
                                               .weight = FontWeight::Black,
                                               .wrap = false,
                                               .outlineWidth = 0.01f});
}

Animations PrinterAnimations() {
    static const Animations set =
        AnimationSet()
            .Add("Default", Clip(1)
                                .Loop()
                                .Stretch("Body", {{0, Vec3(1)}, {1, Vec3(1)}})
                                .Show("Lamp", {{0, 0, Ease::Step}}))
            // The machine bounces as it burns, and its lamp blinks.
            .Add("Manufacturing",
                 Clip(0.4f)
                     .Loop()
                     .Stretch("Body", {{0, Vec3(1)}, {0.2f, {1.03f, 0.965f, 1.03f}}, {0.4f, Vec3(1)}})
                     .Show("Lamp", {{0, 1, Ease::Step}, {0.2f, 0, Ease::Step}, {0.4f, 1, Ease::Step}}))
            .StartWith("Default")
            .Shared();
    return set;
}

// The printed disc slides out of the slot, rises, spins and flies off toward the shelf.
Animations PrintedDiscAnimations() {
    static const Animations set =
        AnimationSet()
            .Add("Default", Clip(0.1f).Show("Disc", {{0, 0, Ease::Step}}))
            .Add("Manufacturing",
                 Clip(4)
                     .Show("Disc", {{0, 1, Ease::Step}, {3.9f, 0, Ease::Step}})
                     .Move("Disc", {{0, Vec3(0)},
                                    {1.6f, {0, 0, -0.42f}, Ease::Out},
                                    {2.8f, {0, 0.35f, -0.5f}, Ease::Out},
                                    {3.9f, {-0.9f, 0.5f, -0.3f}, Ease::In}})
                     .Turn("Disc", {{0, Vec3(0)}, {1.6f, Vec3(0)}, {3.9f, {0, 540, 0}}})
                     .Stretch("Disc", {{0, Vec3(1)}, {2.8f, Vec3(1.25f)}, {3.9f, Vec3(0.6f)}}),
                 "Default")
            .StartWith("Default")
            .Shared();
    return set;
}

// The count label over the shelf: a disc icon and "3/10".
TooltipController& AddShelfLabel(Object& printer, Vec3 at) {
    Object& sign = AddWorldCanvas(printer, "TooltipCanvas", at, {0.78f, 0.34f}, true);
    AddElement(sign, "Back", {0, 0}, {0.78f, 0.34f})
        .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                   .color = Rgb(0x2B3566, 0.92f),
                                   .type = Image::Type::Sliced,
                                   .pixelsPerUnit = 400,
                                   .raycastTarget = false});
    auto& label = sign.Add<TooltipController>();
    // Always the disc: not among the label's icons, which it hides at first.
    AddElement(sign, "Disc", {-0.22f, 0}, {0.28f, 0.28f})
        .Add<Image>(Image::Options{.sprite = "Icons/Disc", .preserveAspect = true, .raycastTarget = false});
    label.value = AddElement(sign, "Value", {0.12f, 0}, {0.46f, 0.3f})
                      .Add<Text>(Text::Options{.text = "0/0",
                                               .fontSize = 0.22f,
                                               .weight = FontWeight::Black,
                                               .wrap = false,
                                               .outlineColor = Rgb(0x1B2140),
                                               .outlineWidth = 0.015f});
    return label;
}

void BuildPrinter(Object& office) {
    Object& printer = office.AddChild("Printer", printerAt);
    auto& controller = printer.Add<PrinterController>();
    controller.itemID = 5;
    controller.CDWBoxPrefab = LoadTemplate(discTemplate);
    controller.gameCDPrefab = LoadTemplate(queueIconTemplate);

    Object& machine = printer.AddChild("Machine", bodyAt);
    AddSolid(machine, Vec3(0), {1.1f, 1.2f, 0.8f});
    Object& body = machine.AddChild("Body");
    body.Add<MeshRenderer>().mesh = models::DiscPrinter();
    auto& lamp = body.AddChild("Lamp", {0.33f, 0.72f, -0.41f}).Add<MeshRenderer>();
    lamp.mesh = MeshBuilder().Sphere(Vec3(0), Vec3(0.04f), p::go, 10).Build();
    lamp.unlit = true;
    controller.printerAnimator = machine.Add<Animator>(PrinterAnimations());

    // The monitor on the lid shows the game being printed.
    Object& monitor = body.AddChild("Monitor", {0.12f, 1.3f, 0.1f});
    monitor.SetLocalEuler({-12, 0, 0});
    AddProp(monitor, "Frame", models::PrinterMonitor(0.56f, 0.4f), Vec3(0));
    Object& screen = AddWorldCanvas(monitor, "Screen", {0, 0, -0.004f}, {0.56f, 0.4f}, false);
    AddElement(screen, "Glow", {0, 0}, {0.56f, 0.4f})
        .Add<Image>(Image::Options{.color = p::screenGlow.Mixed(p::panel, 0.45f), .raycastTarget = false});
    controller.monitorCDImage = AddPicture(screen, "Icon", {0.34f, 0.34f}, "Icons/Disc");

    // The disc being printed, inside the slot until a cycle's last seconds.
    Object& printed = body.AddChild("PrintedDisc", {-0.12f, models::printerSlotHeight, -0.1f});
    Object& disc = printed.AddChild("Disc");
    disc.Add<MeshRenderer>().mesh = models::BareDisc();
    auto& shown = disc.Add<GameCDController>();
    shown.icon = AddDiscLabel(disc, {0, 0.011f, 0});
    controller.gameCDController = shown;
    controller.discAnimator = printed.Add<Animator>(PrintedDiscAnimations());

    // The shelf, its places filled from the front row up, and the label over it.
    Object& shelf = AddProp(printer, "Shelf", models::DiscShelf(1.34f, 0.62f), shelfAt);
    AddSolid(shelf, Vec3(0), {1.34f, 0.8f, 0.62f});
    for (int layer = 0; layer < shelfLayers; ++layer) {
        for (int column = 0; column < shelfColumns; ++column) {
            const float x =
                (static_cast<float>(column) - static_cast<float>(shelfColumns - 1) / 2) * shelfStep;
            const Vec3 at{x, models::discShelfTop + static_cast<float>(layer) * models::discCaseHeight,
                          -0.08f};
            controller.items.emplace_back(
                shelf.AddChild("Place" + std::to_string(controller.items.size() + 1), at));
        }
    }
    controller.tooltipController = AddShelfLabel(printer, shelfAt + Vec3(0, 1.2f, 0));

    // The print queue over the machine.
    Object& queue = AddWorldCanvas(printer, "PrintQueue", bodyAt + Vec3(0, 2.25f, 0), {2.0f, 0.6f}, true);
    queue.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = {0.06f, 0}, .childAlignment = Alignment::Center});
    queue.SetActive(false);
    controller.frameContainer = queue;

    // The place to stand before the shelf.
    Object& pad = AddProp(printer, "Pad", models::FloorPad(padSize, padSize, p::info), padAt);
    pad.Require<MeshRenderer>().castsShadows = false;
    AddStandingVolume(printer, padAt, Vec2(padSize), 1.2f);
}

Animations TruckAnimations() {
    const float r = models::truckWheelRadius;
    const float degreesPerUnit = 180 / (3.14159265f * r);
    const char* wheels[] = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};
    // In: along the lane to the bay, slowing down; the door slides open and the place to stand lights up.
    Clip in(arrival + 0.6f);
    in.Move("", {{0, Vec3(0)}, {arrival - 0.2f, {driveIn, 0, 0}, Ease::Out}})
        .Move("Door", {{0, Vec3(0)}, {arrival - 0.1f, Vec3(0)}, {arrival + 0.5f, {-doorSlide, 0, 0}}})
        .Show("Marker", {{0, 0, Ease::Step}, {arrival, 1, Ease::Step}});
    // Out: the door shuts and the truck pulls away to the east.
    Clip out(6.4f);
    out.Move("",
             {{0, {driveIn, 0, 0}}, {0.5f, {driveIn, 0, 0}}, {6.4f, {driveIn + driveOff, 0, 0}, Ease::In}})
        .Move("Door", {{0, {-doorSlide, 0, 0}}, {0.5f, Vec3(0)}})
        .Show("Marker", {{0, 0, Ease::Step}});
    for (const char* wheel : wheels) {
        // Rolling forward along +X turns a wheel clockwise seen from +Z, which is negative about Z.
        in.Turn(wheel, {{0, Vec3(0)}, {arrival - 0.2f, {0, 0, -driveIn * degreesPerUnit}, Ease::Out}});
        out.Turn(wheel,
                 {{0, Vec3(0)}, {0.5f, Vec3(0)}, {6.4f, {0, 0, -driveOff * degreesPerUnit}, Ease::In}});
    }
    static const Animations set = AnimationSet()
                                      .Add("Parked", Clip(0.1f).Show("Marker", {{0, 0, Ease::Step}}))
                                      .Add("BankCar-In", in)
                                      .Add("BankCar-Out", out)
                                      .StartWith("Parked")
                                      .Shared();
    return set;
}

void BuildBankTruck(Object& office) {
    Object& truck = office.AddChild("BankTruck", {startX, 0, laneZ});
    AddProp(truck, "Body", models::BankTruckBody(), Vec3(0));
    const float r = models::truckWheelRadius;
    const float axle = models::truckWidth / 2 - 0.12f;
    const struct {
        const char* name;
        Vec3 at;
    } wheels[] = {{"WheelFL", {models::truckLength / 2 - 0.85f, r, axle}},
                  {"WheelFR", {models::truckLength / 2 - 0.85f, r, -axle}},
                  {"WheelBL", {-models::truckLength / 2 + 0.9f, r, axle}},
                  {"WheelBR", {-models::truckLength / 2 + 0.9f, r, -axle}}};
    for (const auto& wheel : wheels) AddProp(truck, wheel.name, models::BankTruckWheel(), wheel.at);
    AddProp(truck, "Door", models::BankTruckDoor(), doorAt);
    Object& marker = AddProp(truck, "Marker", models::FloorPad(1.6f, 1.1f, p::coins), markerAt);
    marker.Require<MeshRenderer>().castsShadows = false;
    auto& controller = truck.Add<BankTruckController>();
    controller.flyPoint = truck.AddChild("FlyPoint", doorAt + Vec3(0, -0.1f, -0.5f));
    controller.animator = truck.Add<Animator>(TruckAnimations());
    truck.Add<SaleCoins>();
    AddStandingVolume(truck, markerAt, {1.6f, 1.1f}, 2);
}

}  // namespace

void BuildDiscSales(Object& office) {
    BuildPrinter(office);
    BuildBankTruck(office);
}

void RegisterDiscTemplates() {
    RegisterTemplate(discTemplate, BuildDisc);
    RegisterTemplate(queueIconTemplate, BuildQueueIcon);
}
