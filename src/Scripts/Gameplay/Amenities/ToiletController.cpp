/*
 * Keeps two cabins' stocks of rolls, refills them from the player and the helper, and times the
 * workers' visits. A caller asks for a cabin with `FindFreeRandomCabin` and passes the answer to
 * `TakeACabin`; `OnFrame` then counts the visit down and `FreeCabin` ends it. `itemsCount` is the
 * shared centre: deliveries raise it, finished visits lower it, and both then refresh the label
 * and call `UpdateToiledData`. The player and the helper also share one pace, so a roll moved by
 * one makes the other wait.
 */
#include "Scripts/Gameplay/Amenities/ToiletController.h"

#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/CircleTimerController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"

namespace {

// The position in this list is the cabin's index, for loading and saving alike; swapping the names
// would swap the saved stocks.
const char* const savedStock[2] = {"toilet1Paper", "toilet2Paper"};

DataManager* Metrics() { return G::O ? G::O->Metrics.Get() : nullptr; }
// Visits last 10 seconds when there are no settings.
float VisitTime() { return G::O && G::O->Settings ? G::O->Settings->toiletTime : 10; }

}  // namespace

void ToiletController::OnCreate() {
    player = FindFirst<PlayerController>();
    if (!boxCollider) boxCollider = Get<BoxCollider>();
    DataManager* metrics = Metrics();
    // The saved flag makes the starting stock a one-time gift. Without it each start would
    // overwrite the rolls the player has since brought or used up.
    if (!metrics || metrics->GetVariable("toilet_inited").number != 0) return;
    // `G::O` needs no test here, since the metrics were reached through it.
    const int rolls = G::O->Settings ? G::O->Settings->toiletDefaultPaperQnt : 2;
    for (const char* name : savedStock) metrics->SetVariable(name, rolls);
    metrics->SetVariable("toilet_inited", 1);
}

void ToiletController::OnStart() {
    // The player's hands may be set up after this fixture was created.
    if (!player) player = FindFirst<PlayerController>();
    InitBlock();
}

// Opens the toilet for use: the stands show their rolls, the desks learn that a toilet exists, and
// the cabins are set up from the saved stocks. The stocks must be loaded before the labels are
// written at the end.
void ToiletController::InitBlock() {
    for (DispenserController* stand : FindAll<DispenserController>()) {
        if (stand->dispenserItemID == toiletPaperID) stand->ShowHideItems(true);
    }
    for (PurchasePoint* desk : FindAll<PurchasePoint>()) desk->isToiletAvailable = true;
    if (G::O && G::O->Settings) capacity = G::O->Settings->toiletMaxPaperQnt;
    const size_t cabins = itemsCount.size();
    // Visits are not saved, so each cabin starts out free with no worker in it.
    cabinIsEmpty.assign(cabins, true);
    cabinWorker.assign(cabins, nullptr);
    cabinTimers.assign(cabins, 0);
    std::string icon = "ToiletRoll";
    if (G::O && G::O->Dictionary)
        icon = G::O->Dictionary->GetRowData<DictTypes::Foods>(toiletPaperID)->prefab;
    for (const Ref<TooltipController>& label : tooltipControllers) {
        if (label) label->SetIcon(icon);
    }
    for (const Ref<CircleTimerController>& ring : circleTimers) {
        if (ring) ring->Owner().SetActive(false);
    }
    if (DataManager* metrics = Metrics()) {
        for (int cabin = 0; cabin < 2; ++cabin)
            itemsCount[cabin] = static_cast<int>(metrics->GetVariable(savedStock[cabin]).number);
    }
    for (size_t cabin = 0; cabin < cabins && cabin < itemsCount.size(); ++cabin)
        ShowStock(static_cast<int>(cabin));
}

bool ToiletController::PaperAvailable() const { return itemsCount[0] > 0 || itemsCount[1] > 0; }

// Gathers the cabins that are both free and stocked, then picks one with equal chances. With cabin
// 0 occupied and cabin 1 free but without rolls the answer is -1, however many rolls cabin 0
// holds.
int ToiletController::FindFreeRandomCabin() const {
    std::vector<int> free;
    for (size_t cabin = 0; cabin < cabinIsEmpty.size() && cabin < itemsCount.size(); ++cabin) {
        if (cabinIsEmpty[cabin] && itemsCount[cabin] > 0) free.push_back(static_cast<int>(cabin));
    }
    // The range excludes its upper end, so two candidates give index 0 or 1. The empty list is
    // caught first, as there would be nothing to index.
    return free.empty() ? -1 : free[Random::Range(0, static_cast<int>(free.size()))];
}

int ToiletController::FindFreeRandomSlot() const {
    std::vector<int> free;
    for (int cabin = 0; cabin < 2; ++cabin) {
        if (itemsCount[cabin] < capacity) free.push_back(cabin);
    }
    return free.empty() ? -1 : free[Random::Range(0, static_cast<int>(free.size()))];
}

int ToiletController::FindFreeSlotOrdered() const {
    for (int cabin = 0; cabin < 2; ++cabin) {
        if (itemsCount[cabin] < capacity) return cabin;
    }
    return -1;
}

// With room for 12, stocks of 7 and 4 give cabin 1, stocks of 12 and 12 give -1. The strict
// comparison keeps cabin 0 for 4 and 4.
int ToiletController::EmptiestCabin() const {
    int chosen = -1;
    for (int cabin = 0; cabin < 2; ++cabin) {
        if (itemsCount[cabin] >= capacity) continue;
        if (chosen < 0 || itemsCount[cabin] < itemsCount[chosen]) chosen = cabin;
    }
    return chosen;
}

// `cabinID` must be a real cabin, so a -1 from the search has to be caught by the caller. The roll
// is not deducted here but when the visit ends; until then the occupied flag keeps other workers
// from being offered the cabin.
void ToiletController::TakeACabin(WorkerController& workerController, int cabinID) {
    workerController.Run(workerController.HideWorker());
    cabinIsEmpty[cabinID] = false;
    // Remembered so that `FreeCabin` can bring this worker back into view.
    cabinWorker[cabinID] = &workerController.Owner();
    if (cabinID < static_cast<int>(circleTimers.size()) && circleTimers[cabinID]) {
        circleTimers[cabinID]->Owner().SetActive(true);
        circleTimers[cabinID]->SetFillPercent(0);
    }
    // The stock label gives way to the ring during the visit and returns in `FreeCabin`.
    if (cabinID < static_cast<int>(tooltipControllers.size()) && tooltipControllers[cabinID])
        tooltipControllers[cabinID]->Owner().SetActive(false);
    cabinTimers[cabinID] = VisitTime();
}

// Begins a delivery; `HelperStep` then takes a roll per turn until the rolls run out or the cabins
// are full.
void ToiletController::SetHelperArrived(ItemCarrier& helperController) {
    helper = helperController;
    helperArrived = true;
}

void ToiletController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = true;
}

void ToiletController::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) playerInside = false;
}

void ToiletController::OnFrame() {
    if (playerInside) PlayerStep();
    if (helperArrived) HelperStep();
    CabinTimers();
}

// Time counts only in frames where someone asks, and a true answer uses up the turn even if the
// caller then moves nothing. With a delay of 0.5 and frames of 0.25 seconds, the first two calls
// return false and the third true.
bool ToiletController::Pace() {
    if (currentMoveDelay < moveDelay) {
        currentMoveDelay += Time::Delta();
        return false;
    }
    currentMoveDelay = 0;
    return true;
}

// The callers take the roll out of the hands first; here it just gets its flight target and the
// order to vanish on arrival.
void ToiletController::Swallow(ItemController& roll) {
    roll.flyToPlayer = false;
    roll.removeAfterFlying = true;
    roll.endPoint = &Owner();
    roll.FlyObject(boxCollider ? boxCollider->WorldBounds().Center() : Owner().Position(), 0);
}

void ToiletController::PlayerStep() {
    // `Pace` comes last, so a player who carries a burning computer neither advances the count nor
    // uses up a turn.
    if (!player || player->pcInHands || !Pace()) return;
    const int cabin = EmptiestCabin();
    if (cabin < 0) return;
    ItemController* roll = player->FindItem(toiletPaperID);
    if (!roll) return;
    if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("LiftUp");
    player->RemoveItemFromPlayer(*roll);
    Swallow(*roll);
    // The stock rises as the roll leaves the hand, not when it lands, so the next choice of cabin
    // already counts it.
    ++itemsCount[cabin];
    ShowStock(cabin);
    UpdateToiledData();
}

void ToiletController::HelperStep() {
    // The helper may be gone before the delivery is over; the errand then simply ends.
    if (!helper) {
        helperArrived = false;
        return;
    }
    if (!Pace()) return;
    ItemCarrier& carrier = *helper;
    const int cabin = EmptiestCabin();
    // Both cabins are full, so the helper is sent to the trash can with whatever is left.
    if (cabin < 0) {
        helperArrived = false;
        carrier.ThrowEverythingToTrashCan();
        return;
    }
    if (ItemController* roll = carrier.FindItem(toiletPaperID)) {
        carrier.RemoveItemFromPlayer(*roll);
        Swallow(*roll);
        ++itemsCount[cabin];
        ShowStock(cabin);
        UpdateToiledData();
    }
    // Asked again after the delivery, so the helper is released in the same step as the last roll,
    // and also when it came without any.
    if (!carrier.FindItem(toiletPaperID)) {
        helperArrived = false;
        carrier.SetIdle();
    }
}

// The timers run down while the rings fill up: with 4 of 10 seconds left the fill is (10 - 4) / 10
// = 0.6.
void ToiletController::CabinTimers() {
    const float visit = VisitTime();
    for (size_t cabin = 0; cabin < cabinIsEmpty.size(); ++cabin) {
        if (cabinIsEmpty[cabin]) continue;
        cabinTimers[cabin] -= Time::Delta();
        if (cabin < circleTimers.size() && circleTimers[cabin])
            circleTimers[cabin]->SetFillPercent((visit - cabinTimers[cabin]) / visit);
        // `FreeCabin` changes values but no vector's size, so the loop can go on to the next
        // cabin.
        if (cabinTimers[cabin] <= 0) FreeCabin(static_cast<int>(cabin));
    }
}

void ToiletController::FreeCabin(int cabinID) {
    if (G::O && G::O->SimpleAudioManager) {
        const Vec3 listener = player ? player->Owner().Position() : Owner().Position();
        G::O->SimpleAudioManager->PlayOneShotWithVolume("ToiletFlushing", listener, Owner().Position());
    }
    // The worker may no longer exist; the cabin is freed and its roll used up all the same.
    if (Object* walker = cabinWorker[cabinID].Get()) {
        if (auto* worker = walker->Get<WorkerController>()) worker->Run(worker->ShowWorker());
    }
    cabinIsEmpty[cabinID] = true;
    cabinWorker[cabinID] = nullptr;
    if (cabinID < static_cast<int>(circleTimers.size()) && circleTimers[cabinID])
        circleTimers[cabinID]->Owner().SetActive(false);
    cabinTimers[cabinID] = 0;
    // One roll a visit; a cabin is only ever taken with one in it.
    if (itemsCount[cabinID] > 0) --itemsCount[cabinID];
    if (cabinID < static_cast<int>(tooltipControllers.size()) && tooltipControllers[cabinID])
        tooltipControllers[cabinID]->Owner().SetActive(true);
    ShowStock(cabinID);
    UpdateToiledData();
}

// Writes stock and capacity, such as "3/12"; a cabin without a label is passed over.
void ToiletController::ShowStock(int cabinID) {
    if (cabinID >= static_cast<int>(tooltipControllers.size()) || !tooltipControllers[cabinID]) return;
    tooltipControllers[cabinID]->SetValue(std::to_string(itemsCount[cabinID]) + "/" +
                                          std::to_string(capacity));
}

// Saves both stocks, then drops the workers' calls for rolls if there is paper. Call it after each
// change of `itemsCount`, or the save and the calls fall behind.
void ToiletController::UpdateToiledData() {
    DataManager* metrics = Metrics();
    if (!metrics) return;
    for (int cabin = 0; cabin < 2; ++cabin) metrics->SetVariable(savedStock[cabin], itemsCount[cabin]);
    if (!PaperAvailable()) return;
    // The ids are collected first because deleting rows during the walk would change the table
    // being walked.
    std::vector<int> calls;
    for (const auto& request : metrics->GetTableData<MetricsTypes::worker_requests>()) {
        if (request->reason == "ToiletRoll") calls.push_back(request->id);
    }
    // The employee block is redrawn only when a call was really removed.
    if (calls.empty()) return;
    for (const int id : calls) metrics->DeleteRowData<MetricsTypes::worker_requests>(id);
    if (G::O->mainGUI) G::O->mainGUI->UpdateEmployeeBlock();
}
