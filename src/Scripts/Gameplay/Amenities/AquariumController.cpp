/*
 * Runs a repeating cycle from clean to dirty to being cleaned and back, all of it driven by
 * `OnFrame`. The trigger callbacks just record whether the player is inside, and the frame step
 * reads that flag to decide on a cleaning. `StartCleaning` takes movement away from the player and
 * `FinishCleaning` gives it back, so the two must stay paired.
 */
#include "Scripts/Gameplay/Amenities/AquariumController.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"

namespace {

SimpleAudioManager* Sounds() { return G::O ? G::O->SimpleAudioManager.Get() : nullptr; }

}  // namespace

void AquariumController::OnCreate() {
    if (dirty) dirty->SetActive(false);
    if (circleTimer) circleTimer->Owner().SetActive(false);
    player = FindFirst<PlayerController>();
    // Without settings the interval keeps its default of 300 seconds.
    if (G::O && G::O->Settings) dirtTimerInterval = G::O->Settings->aquariumDirtTime;
}

void AquariumController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void AquariumController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}

void AquariumController::OnStart() {
    // The player's hands may be set up after this fixture was created.
    if (!player) player = FindFirst<PlayerController>();
}

void AquariumController::OnFrame() {
    // The dirt timer stands still from here until `FinishCleaning` clears `isDirty`, so a long
    // wait for the player adds nothing to the next interval.
    if (!isDirty) {
        dirtTimer += Time::Delta();
        if (dirtTimer >= dirtTimerInterval) {
            isDirty = true;
            if (dirty) dirty->SetActive(true);
        }
    }
    // Both cleaning methods use `player` unchecked and rely on this return.
    if (!player) return;
    // `isRepairing` keeps a cleaning under way from being started again each frame.
    if (playerInside && isDirty && !isRepairing && player->items.empty()) StartCleaning();
    // Once started, the cleaning runs to its end wherever the player has been pushed.
    if (isRepairing && !isRepaired) {
        currentTimer += Time::Delta();
        // The last frame usually overshoots: 10.02 of 10 seconds would give 1.002, so the fill is
        // capped at 1.
        if (circleTimer) circleTimer->SetFillPercent(std::min(currentTimer / timeToRepair, 1.0f));
        if (currentTimer >= timeToRepair) {
            isRepaired = true;
            if (circleTimer) circleTimer->Owner().SetActive(false);
            currentTimer = 0;
        }
    }
    // `isRepaired` is raised just above and cleared in here within the same frame.
    if (isRepaired) FinishCleaning();
}

void AquariumController::StartCleaning() {
    if (SimpleAudioManager* sounds = Sounds())
        sounds->PlayLoopSoundWithVolume("Aquarium", player->Owner(), Owner());
    currentTimer = 0;
    isRepairing = true;
    if (circleTimer) {
        circleTimer->Owner().SetActive(true);
        circleTimer->SetFillPercent(0);
    }
    if (auto* locomotion = player->Get<CharacterLocomotion>()) {
        locomotion->ChangeAnimation("PCRepair");
        locomotion->RotateTowardPC();
        locomotion->SetEnabled(false);
    }
}

void AquariumController::FinishCleaning() {
    if (SimpleAudioManager* sounds = Sounds()) sounds->StopLoopSound("Aquarium");
    dirtTimer = 0;
    if (dirty) dirty->SetActive(false);
    isDirty = false;
    if (auto* locomotion = player->Get<CharacterLocomotion>()) {
        locomotion->SetEnabled(true);
        locomotion->ChangeAnimation("Blend Tree");
    }
    isRepairing = false;
    isRepaired = false;
}
