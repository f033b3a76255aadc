/*
 * Takes items one at a time from the player standing inside and from a helper that has reported
 * its arrival. Both go through `TakeTop`, and both wait on the one `Pace` count. When the player's
 * item goes in, the count returns to zero, so the helper's turn in that frame is put off.
 */
#include "Scripts/Gameplay/Amenities/TrashCanController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"

// The player's hands are set up after the office's fixtures.
void TrashCanController::OnStart() { player = FindFirst<PlayerController>(); }

void TrashCanController::SetHelperArrived(ItemCarrier& helperController) {
    helper = helperController;
    helperArrived = true;
}

void TrashCanController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void TrashCanController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}

// The count stands still while nobody asks, so what is left of it carries over to the next item.
bool TrashCanController::Pace() {
    if (currentMoveDelay < moveDelay) {
        currentMoveDelay += Time::Delta();
        return false;
    }
    currentMoveDelay = 0;
    return true;
}

bool TrashCanController::TakeTop(ItemCarrier& carrier, bool withSound) {
    ItemController* item = carrier.GetLastItem();
    if (!item) return false;
    // The item leaves the stack before it flies, so the next call finds the one beneath it.
    carrier.RemoveItemFromPlayer(*item);
    item->flyToPlayer = false;
    item->removeAfterFlying = true;
    item->FlyObject(mouth ? *mouth : Owner(), 0);
    if (withSound && G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("RecyclebBin");
    return true;
}

void TrashCanController::OnFrame() {
    // The player's step comes first in a frame; both count on the one pace.
    // Nothing is taken from a player who carries a burning computer.
    if (playerInside && player && !player->pcInHands && player->GetLastItem() && Pace())
        TakeTop(*player, true);
    if (!helperArrived) return;
    if (!helper) {
        helperArrived = false;
        return;
    }
    // Tested ahead of the pace, so a helper with empty hands is released at once and not after
    // another delay.
    if (!helper->GetLastItem()) {
        helperArrived = false;
        helper->SetIdle();
        return;
    }
    // The result can be ignored, as the stack was just found not to be empty.
    if (Pace()) TakeTop(*helper, false);
}
