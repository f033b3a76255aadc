/*
 * Holds the items of one machine slot and moves them between the slot and the player or a helper.
 * The machine sets the fields and calls InitSlot, which restores the saved count; later it calls
 * DestroyAnyItem on inputs and ManufactureItem on the output. Carriers are served from OnFrame,
 * one item per delay, while the trigger or arrival flag is up. Items lie in held from place 0 up
 * without gaps, itemsCount marks the first free place, and each change refreshes the label and the
 * saved row.
 */
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"

namespace {

DataManager* Metrics() { return G::O && G::O->Metrics ? G::O->Metrics.Get() : nullptr; }

// Machine and slot number together identify a row. The store is used without a check, so callers
// must test Metrics() first.
std::shared_ptr<MetricsTypes::technics_slots_qnt> SlotRow(int machine, int slot) {
    return Metrics()->Find<MetricsTypes::technics_slots_qnt>(
        [machine, slot](const MetricsTypes::technics_slots_qnt& row) {
            return row.item_id == machine && row.slot == slot;
        });
}

}  // namespace

void ZoneSlotController::OnCreate() {
    player = FindFirst<PlayerController>();
    // One entry per place. This must happen before InitSlot, which may already put restored items
    // into held.
    held.resize(itemPositions.size());
}

void ZoneSlotController::InitSlot() {
    // Without a store this stays 0 and the slot starts empty.
    int stored = 0;
    if (Metrics()) {
        if (auto row = SlotRow(parentItemID, slotNumber)) {
            stored = row->qnt;
        } else {
            row = std::make_shared<MetricsTypes::technics_slots_qnt>();
            row->item_id = parentItemID;
            row->slot = slotNumber;
            row->qnt = 0;
            Metrics()->AddRowData(row);
        }
    }
    RefreshLabel();
    // On a repeated call after an upgrade the label has just taken the new capacity, and the items
    // are already there. Going on would create them a second time.
    if (inited) return;
    // True keeps the row untouched while restoring. With 3 stored, saving after each item would
    // write 1, then 2, over the real count.
    for (int made = 0; made < stored; ++made) ManufactureItem(true);
}

void ZoneSlotController::OnFrame() {
    if (playerInside && player && !player->pcInHands) MoveItem();
    if (helperArrived) MoveItemFromHelper();
}

// The player and the helper share this one timer, and the call that finds it run out takes the
// turn.
bool ZoneSlotController::Pace() {
    if (currentMoveDelay < moveDelay) {
        currentMoveDelay += Time::Delta();
        return false;
    }
    currentMoveDelay = 0;
    return true;
}

void ZoneSlotController::MoveItem() {
    if (!Pace()) return;
    if (isReceiving) {
        // Capacity comes from the machine's upgrades and Places() from the slot itself; whichever
        // is smaller stops the filling.
        if (itemsCount >= capacity || itemsCount >= Places()) return;
        ItemController* item = player->FindItem(zoneItemID);
        if (!item) return;
        if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("LiftUp");
        Receive(*player, *item);
    } else {
        if (itemsCount <= 0 || !player->CanPlayerTakeOneMoreItem()) return;
        // The top item goes first, which keeps held free of gaps. It is fetched before its entry
        // is cleared, as the entry is the only way to it here.
        ItemController* item = ItemAt(itemsCount - 1);
        held[itemsCount - 1] = nullptr;
        --itemsCount;
        RefreshLabel();
        if (item) player->AddItemToPlayer(*item);
    }
    UpdateSlotDBData();
}

void ZoneSlotController::MoveItemFromHelper() {
    if (!Pace() || !helper) return;
    // A full slot ends the visit, and the helper drops whatever it still carries.
    if (itemsCount >= capacity || itemsCount >= Places()) {
        helperArrived = false;
        helper->ThrowEverythingToTrashCan();
        return;
    }
    if (ItemController* item = helper->FindItem(zoneItemID)) {
        Receive(*helper, *item);
        UpdateSlotDBData();
    } else {
        // The helper has no more items of this kind. Clearing the flag stops further turns until
        // it arrives again.
        helperArrived = false;
        helper->SetIdle();
    }
}

// Callers must have checked that a place is free, since itemsCount is used as an index without a
// test. The item is counted when its flight begins, so the next one aims at the following place.
void ZoneSlotController::Receive(ItemCarrier& from, ItemController& item) {
    from.RemoveItemFromPlayer(item);
    item.flyToPlayer = false;
    item.FlyObject(*itemPositions[itemsCount], 0);
    held[itemsCount] = item;
    ++itemsCount;
    RefreshLabel();
}

void ZoneSlotController::ManufactureItem(bool doNotUpdateData) {
    // Does nothing when all places are taken or no template is set, so the count never runs past
    // the places.
    if (itemsCount >= Places() || !productionPrefab) return;
    Object& place = *itemPositions[itemsCount];
    Object& product = Instantiate(productionPrefab, place.Position(), place.Rotation(), &place);
    auto& item = product.Require<ItemController>();
    item.isActive = true;
    held[itemsCount] = item;
    ++itemsCount;
    RefreshLabel();
    if (!doNotUpdateData) UpdateSlotDBData();
}

// Uses up the top item when a cycle starts. An empty slot is left alone, so itemsCount cannot fall
// below 0.
void ZoneSlotController::DestroyAnyItem() {
    if (itemsCount <= 0) return;
    if (ItemController* item = ItemAt(itemsCount - 1)) item->Owner().Destroy();
    held[itemsCount - 1] = nullptr;
    --itemsCount;
    RefreshLabel();
    UpdateSlotDBData();
}

void ZoneSlotController::UpdateSlotDBData() {
    if (!Metrics()) return;
    if (auto row = SlotRow(parentItemID, slotNumber)) {
        // Writes the full count rather than a difference, so repeating the call does no harm.
        row->qnt = itemsCount;
        Metrics()->UpdateRowData(row);
    }
}

void ZoneSlotController::SetHelperArrived(ItemCarrier& arrived) {
    helper = arrived;
    helperArrived = true;
}

// Null for a place outside held as well as for an empty one, so callers test only the result.
ItemController* ZoneSlotController::ItemAt(int place) const {
    return place >= 0 && place < static_cast<int>(held.size()) ? held[place].Get() : nullptr;
}

void ZoneSlotController::RefreshLabel() {
    if (tooltipController) {
        tooltipController->SetValue(std::to_string(itemsCount) + "/" + std::to_string(capacity));
    }
}

void ZoneSlotController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void ZoneSlotController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}
