#include "Content/Scenes/PlayerHands.h"

#include "Content/Models/Supply.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Player/PlayerController.h"

namespace {

// Where the hands are in the carrying pose, in the figure's space: arms raised 70 degrees forward from
// shoulders 0.98 high, 0.33 long.
const Vec3 handsAt{0, 0.9f, 0.36f};

}  // namespace

void AddPlayerHands(Object& player) {
    Object& visual = player.Child("Visual");
    Object& hands = visual.AddChild("Hands", handsAt);
    Object& tray = hands.AddChild("Tray");
    tray.Add<MeshRenderer>().mesh = models::HandTray();
    Object& handle = hands.AddChild("ItemHandlePoint", {0, 0.03f, 0});
    auto& controller = player.Add<PlayerController>();
    controller.handGroup = hands;
    controller.itemHandlePoint = handle;
    controller.tray = tray;
}
