#include "Content/Scenes/BusRoute.h"

#include "Content/Models/Bus.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/Props.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Bus/BusController.h"

using namespace layout;

namespace {

// The middle of the near lane, on which the bus drives along +X.
constexpr float laneZ = (roadNorth + (roadNorth + roadSouth) / 2) / 2;
constexpr float startX = -40;  // out of sight, where each trip begins
// The door stops just past the shelter, so that walkers step out onto open pavement. The stop takes 7.2
// units from full speed (10 units a second over 1.2 s, losing speed as the 1.5th power of the time), and the
// volume meets the bus's front.
constexpr float shelterX = -8.5f;
constexpr float halfLength = 4.5f;
constexpr float stoppingRun = 7.2f;
constexpr float triggerX = shelterX + 2.6f - models::busDoorZ - stoppingRun + halfLength;

void ShowPart(Object& part, const MeshRef& mesh) { part.Add<MeshRenderer>().mesh = mesh; }

}  // namespace

void BuildBus(Object& office) {
    Object& road = office.AddChild("BusRoad");
    Object& stop = road.AddChild("DoorTrigger", {triggerX + 0.6f, 0, laneZ});
    stop.SetTag("DoorTrigger");
    stop.Add<BoxCollider>(
        {.center = {0, 1, 0}, .size = {1.2f, 2, 2}, .isTrigger = true, .obstructsNavigation = false});

    // Its forward axis points along the road, so that the end of the road is a matter of x.
    Object& bus = road.AddChild("Bus", {startX, 0, laneZ});
    bus.SetLocalEuler({0, 90, 0});
    ShowPart(bus.AddChild("Body"), models::BusBody());
    bus.Add<BoxCollider>({.center = {0, 1.25f, 0}, .size = {2.5f, 2.5f, 9}, .obstructsNavigation = false});
    bus.Add<AudioSource>().clip = "BusDoors";
    auto& driver = bus.Add<BusController>();
    for (const float z : {models::busFrontAxleZ, models::busRearAxleZ}) {
        for (const float x : {-1.18f, 1.18f}) {
            Object& wheel = bus.AddChild("Wheel", {x, 0.5f, z});
            ShowPart(wheel, models::BusWheel());
            driver.wheels.emplace_back(&wheel);
        }
    }
    // The leaves slide apart along the bus and a little outward, toward the pavement.
    Object& doors = bus.AddChild("Doors", {-1.25f, 0.5f, models::busDoorZ});
    doors.SetLocalEuler({0, 180, 0});
    Object& left = doors.AddChild("DoorLeft", {0, 0, -0.35f});
    Object& right = doors.AddChild("DoorRight", {0, 0, 0.35f});
    ShowPart(left, models::BusDoorLeaf());
    ShowPart(right, models::BusDoorLeaf());
    driver.doorLeft = &left;
    driver.doorRight = &right;
    driver.exitPoint = &bus.AddChild("ExitPoint", {-2.6f, 0, models::busDoorZ});
}
