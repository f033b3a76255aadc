#include "Content/Scenes/PlayerHands.h"

#include "Content/Models/Supply.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Player/PlayerController.h"

namespace {

// Where the hands are in the carrying pose, in the figure's space: arms raised 70 degrees forward from
// shoulders 0.98 high, 0.33 long.
const Vec3 handsAt{0, 0.9f, 0.36f};

// The frame that a burning computer is carried in: the hands take it a fixed offset from here, turned a
// quarter about Z, so the frame is turned back by as much and placed for the monitor to stand on the hands,
// upright as on its desk.
const Vec3 carryAt{-0.4f, 0.24f, 0.3f};

}  // namespace

void AddPlayerHands(Object& player) {
    Object& visual = player.Child("Visual");
    Object& carry = visual.AddChild("Carry", carryAt);
    carry.SetLocalEuler({0, 0, -90});
    Object& hands = visual.AddChild("Hands", handsAt);
    hands.SetParent(&carry, true);
    Object& tray = hands.AddChild("Tray");
    tray.Add<MeshRenderer>().mesh = models::HandTray();
    Object& handle = hands.AddChild("ItemHandlePoint", {0, 0.03f, 0});
    auto& controller = player.Add<PlayerController>();
    controller.handGroup = hands;
    controller.itemHandlePoint = handle;
    controller.tray = tray;
}
