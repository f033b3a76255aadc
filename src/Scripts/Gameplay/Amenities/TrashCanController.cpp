#include "Scripts/Gameplay/Amenities/TrashCanController.h"

#include "Scripts/Gameplay/Player/ItemCarrier.h"
#include "Scripts/Gameplay/Player/ItemController.h"

void TrashCanController::SetHelperArrived(ItemCarrier& arrived) {
    helper = arrived;
    helperArrived = true;
}

void TrashCanController::OnFrame() {
    if (!helperArrived || !helper) return;
    if (currentMoveDelay < moveDelay) {
        currentMoveDelay += Time::Delta();
        return;
    }
    currentMoveDelay = 0;
    if (ItemController* item = helper->GetLastItem()) {
        helper->RemoveItemFromPlayer(*item);
        item->flyToPlayer = false;
        item->removeAfterFlying = true;
        item->FlyObject(Owner(), 0);
    }
    if (helper->GetLastItem()) return;
    helperArrived = false;
    helper->SetIdle();
}
