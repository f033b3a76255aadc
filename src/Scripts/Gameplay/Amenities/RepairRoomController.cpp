/*
 * Takes the burning computer out of the player's hands, runs a timed repair at the bench and hands
 * it back mended. The trigger callbacks keep `playerInside`, and `OnFrame` starts, times and ends
 * the repair. `StartRepair` and `FinishRepair` mirror each other: sound, sparks, movement and the
 * computer's parent are changed by the first and restored by the second. The computer stays in
 * `pcInHands` throughout, which is how the second one finds it again.
 */
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

SimpleAudioManager* Sounds() { return G::O ? G::O->SimpleAudioManager.Get() : nullptr; }

}  // namespace

void RepairRoomController::OnCreate() {
    if (pcDummy) pcDummy->SetActive(false);
    if (circleTimer) circleTimer->Owner().SetActive(false);
    if (sparks) sparks->SetActive(false);
    player = FindFirst<PlayerController>();
}

void RepairRoomController::OnStart() {
    // The player's hands may be set up after this fixture was created.
    if (!player) player = FindFirst<PlayerController>();
    // Tells the desks that a repair room now exists; this happens once, so it reaches the desks
    // present at this moment.
    for (PurchasePoint* desk : FindAll<PurchasePoint>()) desk->isRepairRoomAvailable = true;
}

void RepairRoomController::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    playerInside = true;
    // The first-time trail has led the player here.
    Tutorial::ClearSteps();
}

void RepairRoomController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}

void RepairRoomController::OnFrame() {
    // `StartRepair` and `FinishRepair` dereference `player` without a check of their own.
    if (!player) return;
    // The computer must be broken, held and visible. `StartRepair` counts on `pcInHands` being
    // set, so that test may not be dropped.
    if (playerInside && !isRepairing && player->isPCBroken && player->pcInHands &&
        player->pcInHands->IsActive())
        StartRepair();
    // Once started, the repair is the room's own business: the player is held at the bench until its end.
    if (isRepairing && !isRepaired) {
        currentTimer += Time::Delta();
        if (currentTimer < timeToRepair) {
            if (circleTimer) circleTimer->SetFillPercent(currentTimer / timeToRepair);
        } else {
            isRepaired = true;
            if (circleTimer) circleTimer->Owner().SetActive(false);
            currentTimer = 0;
        }
    }
    // Runs in the same frame in which the timer ran out, so the flag does not outlive the frame.
    if (isRepaired) FinishRepair();
}

void RepairRoomController::StartRepair() {
    PlayerController& hands = *player;
    if (SimpleAudioManager* sounds = Sounds()) sounds->PlayLoopSound("Repair", Owner());
    // Read once at the start, so a change of the player's repair time during a repair applies from
    // the next one.
    timeToRepair = hands.pcRepairTime;
    if (hands.pcFlame) hands.pcFlame->SetActive(false);
    Object& pc = *hands.pcInHands;
    if (pcDummy) {
        // The computer becomes a sibling of the hidden dummy, not its child, and then takes over
        // the dummy's position and rotation.
        pc.SetParent(pcDummy->Parent(), true);
        pc.SetPosition(pcDummy->Position());
        pc.SetRotation(pcDummy->Rotation());
    }
    currentTimer = 0;
    isRepairing = true;
    if (circleTimer) {
        circleTimer->Owner().SetActive(true);
        circleTimer->SetFillPercent(0);
    }
    if (sparks) sparks->SetActive(true);
    if (auto* locomotion = hands.Get<CharacterLocomotion>()) {
        locomotion->ChangeAnimation("PCRepair");
        locomotion->RotateTowardPC();
        // The player cannot walk from here on; `FinishRepair` is the one place in this class that
        // enables movement again.
        locomotion->SetEnabled(false);
    }
}

void RepairRoomController::FinishRepair() {
    PlayerController& hands = *player;
    if (SimpleAudioManager* sounds = Sounds()) sounds->StopLoopSound("Repair");
    if (sparks) sparks->SetActive(false);
    if (auto* locomotion = hands.Get<CharacterLocomotion>()) {
        locomotion->SetEnabled(true);
        // The player leaves with the computer in hand, hence the carrying pose and not the plain
        // walking one.
        locomotion->ChangeAnimation("Carrying");
    }
    if (hands.pcInHands) {
        Object& pc = *hands.pcInHands;
        // The parent is restored first, because the position and angles below are local to it.
        pc.SetParent(hands.pcDefaultParent.Get(), false);
        pc.SetLocalPosition(hands.pcDefaultPosition);
        pc.SetLocalEuler(hands.pcDefaultRotation);
    }
    isRepairing = false;
    isRepaired = false;
    // This is what prevents a new repair in the next frame: the player is still inside and still
    // holds the computer, so the other start conditions remain true.
    hands.isPCBroken = false;
}
