/*
 * Runs a stand's stock: OnCreate records the places and counts the items, OnStart trims them to
 * the saved count, and OnFrame moves items one at a time. The trigger callbacks and the two
 * arrival setters only raise flags; OnFrame reads these and calls the matching transfer. The
 * player, the helper and the courier share one delay timer through Pace. NextToGive and NextToFill
 * pick the place, and items, itemsLeft and the regrowth timers must change together whenever an
 * item comes or goes.
 */
#include "Scripts/Gameplay/Supply/DispenserController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"

namespace {

constexpr float ringSweep = 5;  // seconds of one turn of the courier ring

// Null when the globals or the store are absent; callers then skip saving.
DataManager* Metrics() { return G::O && G::O->Metrics ? G::O->Metrics.Get() : nullptr; }

}  // namespace

void DispenserController::OnCreate() {
    if (courierTimer) courierTimer->Owner().SetActive(false);
    InitItems();
    player = FindFirst<PlayerController>();
    // Runs after InitItems, so hidden items are still counted in itemsLeft and keep their recorded
    // places.
    if (!deafultShow) ShowHideItems(false);
}

void DispenserController::InitItems() {
    for (const Ref<Object>& item : items) {
        // The transforms are recorded while the original items still stand there, since refills
        // and regrown items are set down by these values after the originals are gone. Every entry
        // of items must be set at this point.
        itemPositions.push_back(item->Position());
        itemRotations.push_back(item->Rotation());
        itemScales.push_back(item->LocalScale());
        ++itemsLeft;
        ++maxItems;
    }
    currentTimers.assign(items.size(), 0);
    // Both lists run parallel to items, one entry per place, and are indexed by the same number.
    isRegenerating.assign(items.size(), false);
    if (items.empty()) return;
    // The first item decides the kind for the whole stand. Without an ItemController on it,
    // dispenserItemID stays as it was set.
    if (const auto* first = items.front()->Get<ItemController>()) dispenserItemID = first->itemID;
    if (G::O && G::O->Dictionary && dispenserItemID != 0) {
        productionPrefab =
            LoadTemplate("Food/" + G::O->Dictionary->GetRowData<DictTypes::Foods>(dispenserItemID)->prefab);
    }
}

void DispenserController::OnStart() { DBInit(); }

void DispenserController::DBInit() {
    if (dispenserItemID == 0 || isRegenerated || !Metrics()) return;
    bool known = false;
    const auto row = Metrics()->GetRowData<MetricsTypes::dispenser_items>(dispenserItemID, known);
    if (!known) {
        auto added = std::make_shared<MetricsTypes::dispenser_items>();
        added->id = dispenserItemID;
        // With no saved row, the items placed in the scene become the starting stock.
        added->cnt = itemsLeft;
        Metrics()->AddRowData(added);
        return;
    }
    // Removes from the top down to the saved count: with 5 items and a count of 3, places 4 and 3
    // are emptied. maxItems stays 5, so a courier can fill them again. A saved count above the
    // items present adds nothing.
    while (itemsLeft > row->cnt && itemsLeft > 0) {
        if (const Ref<Object>& top = items[itemsLeft - 1]) top->Destroy();
        items[itemsLeft - 1] = nullptr;
        --itemsLeft;
    }
}

void DispenserController::ShowHideItems(bool show) {
    for (const Ref<Object>& item : items) {
        if (item) item->SetActive(show);
    }
}

void DispenserController::OnFrame() {
    if (playerInside && player && !player->pcInHands) DispenseItem();
    if (isRegenerated) RegenItems();
    if (courierArrived) MoveItem();
    if (helperArrived) DispenseItemToHelper();
    if (waitingForCourier) AnimateCourierTimer();
}

// Returns true once per delay and starts the next one. With a delay of 0.5 s and frames of 0.25 s,
// two calls add up the time and the third returns true. Callers must ask it before doing anything
// else, or they would act on every frame.
bool DispenserController::Pace() {
    if (currentDelayTimer < dispenseDelay) {
        currentDelayTimer += Time::Delta();
        return false;
    }
    currentDelayTimer = 0;
    return true;
}

int DispenserController::NextToGive() const {
    if (isRegenerated) {
        for (int place = 0; place < static_cast<int>(items.size()); ++place) {
            // A place still growing is passed over, so the lowest ready place gives first.
            if (!isRegenerating[place] && items[place]) return place;
        }
        return -1;
    }
    // Stacked items fill places 0 to itemsLeft - 1 without gaps, so 3 items put the top at place
    // 2.
    return itemsLeft > 0 && items[itemsLeft - 1] ? itemsLeft - 1 : -1;
}

int DispenserController::NextToFill() const {
    if (isRegenerated) {
        for (int place = 0; place < static_cast<int>(items.size()); ++place) {
            if (!items[place]) return place;
        }
        return -1;
    }
    // The place right above the top: with 3 of 5 items it is place 3, which keeps the stack free
    // of gaps.
    return itemsLeft < maxItems ? itemsLeft : -1;
}

// The place must hold an item, as NextToGive ensures. The object is fetched before its place is
// cleared, and the count drops before UpdateBData so that the new number is the one saved.
void DispenserController::GiveAway(int place, ItemCarrier& to) {
    Object& object = *items[place];
    items[place] = nullptr;
    if (isRegenerated) {
        isRegenerating[place] = true;
        currentTimers[place] = regenTimer;
    }
    --itemsLeft;
    to.AddItemToPlayer(object.Require<ItemController>());
    UpdateBData();
}

void DispenserController::DispenseItem() {
    // Waiting here first also limits the delivery popup to one request per delay instead of one
    // per frame.
    if (!Pace()) return;
    // An empty stand asks for a delivery, unless a courier is already on the way.
    if (itemsLeft <= 0) {
        if (!courierManager) courierManager = FindFirst<CourierManager>();
        if (courierManager && courierManager->IsCourierActive(*this)) return;
        if (G::O && G::O->popupGUI) G::O->popupGUI->deliveryPopup(dispenserItemID);
        return;
    }
    if (!player->CanPlayerTakeOneMoreItem()) return;
    const int place = NextToGive();
    if (place >= 0) GiveAway(place, *player);
}

void DispenserController::DispenseItemToHelper() {
    if (!Pace() || !helper) return;
    // An empty stand or full hands end the visit. The flag is cleared so that OnFrame stops
    // calling here until the next SetHelperArrived.
    if (itemsLeft <= 0 || !helper->CanPlayerTakeOneMoreItem()) {
        helperArrived = false;
        helper->DeliverItems();
        return;
    }
    const int place = NextToGive();
    if (place >= 0) GiveAway(place, *helper);
}

void DispenserController::RegenItems() {
    for (int place = 0; place < static_cast<int>(items.size()); ++place) {
        if (!isRegenerating[place]) continue;
        // Each place counts down on its own, so items taken at different moments come back at
        // different moments.
        currentTimers[place] -= Time::Delta();
        if (currentTimers[place] > 0) continue;
        currentTimers[place] = 0;
        isRegenerating[place] = false;
        // If a courier has filled the place, or there is no template to copy, nothing is grown and
        // the count stays right.
        if (items[place] || !productionPrefab) continue;
        Object& grown = Instantiate(productionPrefab, itemPositions[place], itemRotations[place], &Owner());
        grown.SetLocalScale(itemScales[place]);
        if (auto* animator = grown.GetInChildren<Animator>()) animator->SetEnabled(true);
        items[place] = grown;
        ++itemsLeft;
    }
}

void DispenserController::MoveItem() {
    if (!Pace() || !courier) return;
    const int place = NextToFill();
    // The courier leaves when its hands are empty or the stand has no free place, even if it still
    // carries items.
    if (courier->actualItemsInHands <= 0 || itemsLeft >= maxItems || place < 0) {
        courierArrived = false;
        courier->SendCourierBack();
        return;
    }
    ItemController* item = courier->FindItem(dispenserItemID);
    if (!item) return;
    courier->RemoveItemFromPlayer(*item);
    item->flyToPlayer = false;
    item->dontUseTransform = true;
    item->endPoint = Owner().Parent() ? Owner().Parent() : &Owner();
    // The item is to land as the original on this place stood, so it gets that item's rotation and
    // scale.
    item->endRotationOpt = itemRotations[place];
    item->endScaleOpt = itemScales[place];
    item->FlyObject(itemPositions[place], 0);
    // A refilled place of a regenerating stand grows nothing more.
    isRegenerating[place] = false;
    currentTimers[place] = 0;
    // The item counts as stock as soon as its flight starts, so the next turn picks another place.
    items[place] = item->Owner();
    ++itemsLeft;
    UpdateBData();
}

void DispenserController::AnimateCourierTimer() {
    courierTimerVal += Time::Delta();
    if (courierTimerVal >= ringSweep) courierTimerVal = 0;
    // The ring shows passing time and not the courier's progress: it is half full at 2.5 s and
    // starts over at 5 s.
    if (courierTimer) courierTimer->SetFillPercent(courierTimerVal / ringSweep);
}

void DispenserController::ActivateDeactivateTimer(bool enable) {
    waitingForCourier = enable;
    if (courierTimer) courierTimer->Owner().SetActive(enable);
}

// Only notes the arrival; MoveItem does the unloading on later frames and clears the flag when it
// is done.
void DispenserController::SetCourierArrived(ItemCarrier& arrived) {
    courier = arrived;
    courierArrived = true;
}

void DispenserController::SetHelperArrived(ItemCarrier& arrived) {
    helper = arrived;
    helperArrived = true;
}

void DispenserController::UpdateBData() {
    // Regenerating stands, and those with id 0, are not stored, matching the test in DBInit that
    // creates the row.
    if (dispenserItemID == 0 || isRegenerated || !Metrics()) return;
    bool known = false;
    if (auto row = Metrics()->GetRowData<MetricsTypes::dispenser_items>(dispenserItemID, known)) {
        row->cnt = itemsLeft;
        Metrics()->UpdateRowData(row);
    }
}

Routine DispenserController::SetDefaultHandlePosition() { co_await Seconds(0.3); }

void DispenserController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void DispenserController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}
