/*
 * Switches the table between its still and its playing look and turns the ring while a game is on.
 * `SetEnabledDisabled` is the single switch: it changes the models, ring and sound together and
 * sets `isActive`, which `OnFrame` obeys.
 */
#include "Scripts/Gameplay/Amenities/TableFootballController.h"

#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"

namespace {

constexpr float sweep = 5;  // seconds of one turn of the ring

}  // namespace

void TableFootballController::OnCreate() {
    player = FindFirst<PlayerController>();
    if (circleTimer) circleTimer->Owner().SetActive(false);
    // Brings the models, the sound and the flag into the still state, whatever the scene was laid
    // out with.
    SetEnabledDisabled(false);
}

void TableFootballController::SetEnabledDisabled(bool enable) {
    if (active) active->SetActive(enable);
    if (inacitve) inacitve->SetActive(!enable);
    if (circleTimer) circleTimer->Owner().SetActive(enable);
    if (G::O && G::O->SimpleAudioManager) {
        SimpleAudioManager& sounds = *G::O->SimpleAudioManager;
        // The loop needs the player as its listener; without one the game still starts, but
        // silently. Stopping needs no player.
        if (enable && player) {
            sounds.PlayLoopSoundWithVolume("Football", player->Owner(), Owner());
        } else if (!enable) {
            sounds.StopLoopSound("Football");
        }
    }
    isActive = enable;
}

void TableFootballController::OnStart() {
    // The player's hands may be set up after this fixture was created.
    if (!player) player = FindFirst<PlayerController>();
}

void TableFootballController::OnFrame() {
    if (!isActive) return;
    circleTimerVal += Time::Delta();
    // The ring starts over from zero and the overshoot is dropped: 4.99 plus 0.02 seconds gives 0,
    // not 0.01, so the fill stays below 1.
    if (circleTimerVal >= sweep) circleTimerVal = 0;
    if (circleTimer) circleTimer->SetFillPercent(circleTimerVal / sweep);
}
