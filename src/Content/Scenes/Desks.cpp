#include "Content/Scenes/Desks.h"

#include <string>

#include "Content/Models/Fire.h"
#include "Content/Models/Furniture.h"
#include "Content/Models/Worksite.h"
#include "Content/Scenes/PriceSigns.h"
#include "Content/Scenes/Props.h"
#include "Content/Scenes/Staff.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Desks/DeliveryController.h"
#include "Scripts/Gameplay/Desks/FadeInFromTop.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"

namespace {

constexpr float signAhead = 1.35f;   // units from a desk's centre toward the street to its sign's centre
constexpr float seatBehind = 0.62f;  // to the seated worker

struct DeskPlace {
    int placeID;
    int workerType;
    Vec3 at;
};

// The main room holds the first five desks; the wing, opened later, the rest. Each worker faces the street.
constexpr DeskPlace places[] = {
    {1, 1, {-3.6f, 0, 8.2f}},  {2, 2, {-0.8f, 0, 8.2f}}, {5, 5, {1.9f, 0, 8.2f}},   {6, 6, {-3.6f, 0, 5.0f}},
    {7, 7, {-0.8f, 0, 5.0f}},  {3, 3, {8.9f, 0, 9.0f}},  {9, 1, {11.2f, 0, 9.0f}},  {10, 2, {13.5f, 0, 9.0f}},
    {12, 3, {15.8f, 0, 9.0f}}, {4, 4, {8.9f, 0, 5.6f}},  {14, 4, {11.2f, 0, 5.6f}}, {11, 5, {13.5f, 0, 5.6f}},
    {13, 6, {15.8f, 0, 5.6f}},
};

void BuildDesk(Object& office, const DeskPlace& place) {
    Object& root = office.AddChild("Desk" + std::to_string(place.placeID), place.at);
    auto& point = root.Add<PurchasePoint>();
    point.placeID = place.placeID;
    point.workerTypeID = place.workerType;
    // The sign's volume, on the street side of the desk.
    AddSignVolume(root, {0, 0, -signAhead});

    // The parts drop one after another: the desk, the computer, the chair.
    Object& built = root.AddChild("Built");
    built.Add<FadeInFromTop>();
    Object& desk = AddProp(built, "Table", models::Desk(), Vec3(0), 180);
    AddSolid(desk, Vec3(0), {1.6f, 0.8f, 0.8f});
    Object& pc = AddProp(built, "PC", models::DeskScreen(), Vec3(0), 180);
    pc.Require<MeshRenderer>().unlit = true;
    pc.Require<MeshRenderer>().castsShadows = false;
    AddProp(pc, "Monitor", models::DeskMonitor(), Vec3(0));
    Object& flame = AddProp(pc, "Flame", models::Flame(), {0, 0.9f, 0.05f});
    flame.Require<MeshRenderer>().unlit = true;
    flame.Require<MeshRenderer>().castsShadows = false;
    flame.SetActive(false);
    AddProp(built, "Chair", models::Chair(), {0, 0, 0.75f}, 180);
    point.activeState = built;
    point.pc = pc;
    point.flame = flame;

    Object& worker = BuildSeatedWorker(root, "Characters/Worker" + std::to_string(place.placeID));
    worker.SetLocalPosition({0, 0, seatBehind});
    worker.SetLocalEuler({0, 180, 0});
    worker.SetActive(false);
    point.worker = worker;

    Object& sign = AddPriceSign(root, {0, 0, -signAhead}, "Workers/Worker" + std::to_string(place.placeID));
    WirePriceSign(point, sign);
    point.passivState = sign;
    // Where the player hands over food and the computer: the same spot as the sign, once the desk is bought.
    Object& delivery = root.AddChild("Delivery", {0, 0, -signAhead});
    delivery.AddChild("DropPoint", {0, 0.8f, signAhead - 0.15f});
    delivery.Add<BoxCollider>(
        {.center = {0, 0.5f, 0}, .size = {1.6f, 1, 1.4f}, .isTrigger = true, .obstructsNavigation = false});
    delivery.Add<DeliveryController>();
    point.destinationPoint = root.AddChild("Destination", {0, 0, -0.9f});
    point.coinStartPoint = root.AddChild("BubbleStart", {0, 1.3f, 0});
}

}  // namespace

void BuildDesks(Object& office) {
    for (const DeskPlace& place : places) BuildDesk(office, place);
    // The main room's two leisure spots: in front of the sofa and of the beanbag, looking out into the room
    // so that a resting worker shows a face rather than a back.
    for (const auto& [name, x] : {std::pair{"LeisureSofa", -4.2f}, std::pair{"LeisureBeanbag", -1.4f}}) {
        Object& spot = office.AddChild(name, {x, 0, 10.4f});
        spot.SetLocalEuler({0, 180, 0});
        spot.Add<PointOfInterest>();
    }
}

void RegisterDeskTemplates() {
    RegisterTemplate("SM_Prop_Money_Coin_01", [](Object& coin) {
        AddProp(coin, "Mesh", models::Coin(), Vec3(0)).Require<MeshRenderer>().castsShadows = false;
    });
}
