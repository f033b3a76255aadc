/*
 * Acts on the desk's state and on what the player holds for as long as the player is inside. A
 * sleeping desk takes the wished food and is set to work by a delayed routine; one in
 * UseRepairRoom gives up its computer, and one in PCTaken takes it back when it is no longer
 * broken. The trigger callbacks only set playerInside, and the exchange itself happens in OnFrame.
 */
#include "Scripts/Gameplay/Desks/DeliveryController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

using State = PurchasePoint::TableState;

// Has to outlast wakeUpDelay: the desk stays Sleeping for 1 second after a hand-over, and a pause
// of 0.5 would let a second item be taken in that time.
constexpr float deliveryPause = 2;  // seconds after a delivery before the zone looks again
constexpr float wakeUpDelay = 1;    // seconds from the hand-over to work

}  // namespace

void DeliveryController::OnCreate() {
    if (auto* found = FindFirst<PlayerController>()) {
        playerController = *found;
        player = found->Owner();
    }
    playerInside = false;
    if (Object* parent = Owner().Parent()) {
        if (auto* desk = parent->Get<PurchasePoint>()) purchasePoint = *desk;
    }
    if (Owner().ChildCount() > 0) deliveryPoint = Owner().Child(0);
}

void DeliveryController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void DeliveryController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}

void DeliveryController::OnFrame() {
    if (!purchasePoint || !playerController || !playerInside) return;
    PurchasePoint& desk = *purchasePoint;
    PlayerController& hands = *playerController;
    switch (desk.currentState) {
        case State::Sleeping:
            // Nothing is handed over by a player who carries a burning computer.
            if (desk.foodID != 0 && !hands.pcInHands) CheckFood();
            break;
        case State::UseRepairRoom:
            // Picking up the computer needs empty hands: no other computer and no items.
            if (hands.pcInHands || !hands.items.empty()) break;
            // Leaving UseRepairRoom right away keeps the next frame from handing the computer over
            // again.
            desk.currentState = State::PCTaken;
            if (desk.pc) hands.AddPCToPlayer(*desk.pc, desk.flame ? &*desk.flame : nullptr);
            break;
        case State::PCTaken:
            // A player who comes back with the computer still broken keeps it, and the desk goes
            // on waiting.
            if (hands.isPCBroken || !desk.pc) break;
            hands.RemovePCFromPlayer();
            desk.SetPCToDefaulState();
            break;
        default: break;
    }
}

void DeliveryController::CheckFood() {
    if (delayCheck >= 0) {
        // Counts down only in frames where OnFrame gets here, so leaving the zone or waking the
        // desk freezes what is left until the desk next sleeps with the player inside.
        delayCheck -= Time::Delta();
        return;
    }
    // Only what rests in the player's hands, from the top of the stack down: never what lies about nearby,
    // in a machine's slot or on a stand.
    ItemController* wished = nullptr;
    for (auto it = playerController->items.rbegin(); it != playerController->items.rend(); ++it) {
        ItemController* item = it->Get();
        if (item && item->inHands && item->isActive && item->itemID == purchasePoint->foodID) {
            wished = item;
            break;
        }
    }
    if (!wished) return;
    if (Tutorial::tutorialStep == 6 && purchasePoint->foodID == 1) {
        Tutorial::ClearMarkers();
        Tutorial::ClearSteps();
    }
    if (G::O) G::O->SimpleAudioManager->PlayOneShot("LiftUp");
    Run(SetWorking());
    delayCheck = deliveryPause;
    playerController->RemoveItemFromPlayer(*wished);
    wished->flyToPlayer = false;
    // With no child to fly to, the item skips the flight, but the delivery still counts.
    if (deliveryPoint) wished->FlyObject(*deliveryPoint, 0);
    wished->removeAfterFlying = true;
}

Routine DeliveryController::SetWorking() {
    co_await Seconds(wakeUpDelay);
    // The desk may have gone during the wait, so the reference is tested again.
    if (purchasePoint) purchasePoint->ChangeStatus(State::Working, 0);
}
