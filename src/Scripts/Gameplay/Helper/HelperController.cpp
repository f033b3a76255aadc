/*
 * Each frame the helper picks a task, waits for the bank truck or checks whether its walk has
 * ended. TaskDecider starts a walk, CheckWalk notices its end, and Arrive reports to the place
 * that workerStatus stands for. The places answer through DeliverItems, ThrowEverythingToTrashCan
 * or SetIdle, which move workerStatus on. The task's data travel in fields: itemType and itemID
 * are set when a task is chosen and decide, after loading, where the load goes.
 */
#include "Scripts/Gameplay/Helper/HelperController.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"

namespace {

using Status = HelperController::HelperStatus;

constexpr float fadeTime = 0.3f;       // seconds of every cross-fade
constexpr float fadeOutDelay = 0.35f;  // the fade-out clip plays this long before the figure shrinks
constexpr float shrinkTime = 0.3f;
// The kind that goes to the toilet; the other kinds go to zone slots.
constexpr int toiletRoll = 5;
// The kinds that the helper restocks when no disc waits, in this order: toilet rolls, then the machines'
// tomatoes, milk and beans.
constexpr int restockOrder[] = {5, 6, 4, 3};

// Takes the middle of the place's own collider, then of a child's, and falls back to the object's
// position when neither exists.
Vec3 CentreOf(const Object& place) {
    if (const auto* own = place.Get<Collider>()) return own->WorldBounds().Center();
    if (const auto* collider = place.GetInChildren<Collider>()) return collider->WorldBounds().Center();
    return place.Position();
}

}  // namespace

// The base class goes first, since it settles the hand point and hides the tray. A lookup may find
// nothing: the toilet, printer and trash can are searched for again when needed, but this class
// looks up the truck and its point only here.
void HelperController::OnCreate() {
    ItemCarrier::OnCreate();
    if (!animator) animator = Owner().GetInChildren<::Animator>();
    navMeshAgent = Get<NavAgent>();
    toiletController = FindFirst<ToiletController>();
    trashCanController = FindFirst<TrashCanController>();
    printerController = FindFirst<PrinterController>();
    bankTruckController = FindFirst<BankTruckController>();
    truckPoint = FindByTag("TruckPoint");
    workerStatus = Status::Idle;
}

// Whoever made it has put it in its place by now, so the first frame measures no jump.
void HelperController::OnStart() { lastPosition = Owner().Position(); }

// Without metrics or the dictionary the present capacity and speed stay. A helper with no staff
// row of type 3 counts as level 1 in both.
void HelperController::InitItem() {
    if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
    DataManager& design = *G::O->Dictionary;
    int capacityLevel = 1;
    int speedLevel = 1;
    if (auto row = G::O->Metrics->Find<MetricsTypes::staff>(
            [](const MetricsTypes::staff& staff) { return staff.staff_type == 3; })) {
        capacityLevel = row->capacity_level;
        speedLevel = row->speed_level;
    }
    const auto helper = design.GetRowData<DictTypes::Stuff>(3);
    capacity =
        design.GetRowData<DictTypes::Stuff_capacity_upgrade>(capacityLevel)->capacity + helper->base_capacity;
    if (navMeshAgent) {
        // The upgrade's speed is in hundredths, and the cast before the division keeps the
        // fraction: 50 with a base_speed of 2 gives 2.5, where integer division would give 2.
        navMeshAgent->speed =
            static_cast<float>(design.GetRowData<DictTypes::Stuff_speed_upgrade>(speedLevel)->speed) / 100 +
            static_cast<float>(helper->base_speed);
    }
}

// --- Carrying ---

bool HelperController::CanPlayerTakeOneMoreItem() const { return static_cast<int>(items.size()) < capacity; }

void HelperController::AddItemToPlayer(ItemController& item) {
    // Set before the flight begins: the flag makes the item aim at the one below it in the stack
    // and call ItemArrived on landing. Without it the item would not come to count as in the
    // hands.
    item.flyToHelper = true;
    ItemCarrier::AddItemToPlayer(item);
}

void HelperController::AddItemToPlayer(DispenserController& dispenserController) {
    MakeInHands(dispenserController.productionPrefab);
}

void HelperController::RemoveItemFromPlayer(ItemController& item) { ItemCarrier::RemoveItemFromPlayer(item); }

void HelperController::Carry() { CrossFade("Carrying"); }

void HelperController::CrossFade(const char* state) {
    if (animator) animator->CrossFade(state, fadeTime);
}

// --- Each frame ---

void HelperController::OnFrame() {
    const float delta = Time::Delta();
    const Vec3 position = Owner().Position();
    // Measured from the distance really covered, so a blocked walk shows as slow. A frame of zero
    // length keeps the last speed instead of dividing by zero.
    if (delta > 0) speed = glm::length(position - lastPosition) / delta;
    lastPosition = position;
    // At 1.25 units per second and a maxSpeed of 2.5 this gives 0.5.
    if (animator) animator->SetFloat("Forward", speed / maxSpeed);

    const bool truckWaiting = bankTruckController && bankTruckController->currentState ==
                                                         BankTruckController::BankTruckState::Waiting;
    // The helper stands here with its discs and sets off only once the truck waits. The return
    // leaves the arrival check to the next frame.
    if (workerStatus == Status::CourierWaitingForTruck) {
        if (truckWaiting) {
            workerStatus = Status::CourierDeliverCDs;
            destination = truckPoint ? truckPoint->Position() : Owner().Position();
            WalkTo(destination);
        } else {
            // A truck sent away while the helper waited is called again, as from the truck point.
            CheckForBankTruck();
        }
        return;
    }
    // Asked again each frame until a task is found.
    if (workerStatus == Status::Idle) {
        TaskDecider();
        return;
    }
    CheckWalk();
    // The status is read after CheckWalk, so a change made on arrival counts in this same frame.
    if (workerStatus == Status::CourierDeliverCDs && !truckWaiting) CheckForBankTruck();
}

void HelperController::CheckWalk() {
    if (!navMeshAgent || !navMeshAgent->IsRunning() || navMeshAgent->PathPending()) return;
    remainingDistance = navMeshAgent->RemainingDistance();
    // Both distances must be small. With 0.3 of the path left but the destination 5 units away
    // there is no arrival, while a centre that the path cannot quite reach still counts within 3
    // units.
    if (remainingDistance > arrivalReach || glm::length(Owner().Position() - destination) > arrivalRange)
        return;
    destinationReached = true;
    // Switched off before Arrive, because the place may answer at once with a call that starts the
    // next walk; switching off afterwards would stop that one.
    navMeshAgent->SetEnabled(false);
    Arrive();
}

void HelperController::Arrive() {
    destinationReached = false;
    switch (workerStatus) {
        case Status::CourierGetDelivery:
            if (destinationDispenseController) destinationDispenseController->SetHelperArrived(*this);
            break;
        case Status::CourierDeliver:
            // DeliverItems chose the target by itemType, so the same test picks who is told.
            if (itemType == 2) {
                if (ToiletController* toilet = Toilet()) toilet->SetHelperArrived(*this);
            } else if (zoneSlotController) {
                zoneSlotController->SetHelperArrived(*this);
            }
            break;
        case Status::ThrowEverythingToTrashCan:
            if (trashCanController) trashCanController->SetHelperArrived(*this);
            break;
        case Status::CourierGetCDs:
            if (printerController) printerController->SetHelperArrived(*this);
            break;
        case Status::CourierDeliverCDs:
            if (bankTruckController) bankTruckController->SetHelperArrived(*this);
            break;
        default: break;
    }
}

void HelperController::WalkTo(Vec3 point) {
    // Kept for CheckWalk, which measures the straight distance to it.
    destination = point;
    if (!navMeshAgent) return;
    // Arrival switched the agent off, so it is enabled again before it gets a new destination.
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetDestination(point);
}

// Runs only in frames when no truck waits, so the timer stands still while one does. The test
// comes before the addition: from zero, the first call falls on the frame after 30 seconds have
// been gathered, and the count starts over with that frame's own time.
void HelperController::CheckForBankTruck() {
    if (truckWaitingTimer >= truckCallInterval) {
        truckWaitingTimer = 0;
        if (bankTruckController) bankTruckController->SetAction("start");
    }
    truckWaitingTimer += Time::Delta();
}

// --- Tasks ---

ToiletController* HelperController::Toilet() {
    // The toilet may be bought after the helper came.
    if (!toiletController) toiletController = FindFirst<ToiletController>();
    return toiletController.Get();
}

DispenserController* HelperController::StandOf(int kind) const {
    for (DispenserController* stand : FindAll<DispenserController>()) {
        if (stand->dispenserItemID == kind && !stand->items.empty()) return stand;
    }
    return nullptr;
}

// One free place is enough. Each entry of the toilet's itemsCount is held against the same
// capacity: counts of 3 and 2 with a capacity of 3 mean room.
bool HelperController::SinkHasRoom(int kind) {
    if (kind == toiletRoll) {
        const ToiletController* toilet = Toilet();
        return toilet &&
               std::ranges::any_of(toilet->itemsCount, [&](int rolls) { return rolls < toilet->capacity; });
    }
    return std::ranges::any_of(FindAll<ZoneSlotController>(), [kind](const ZoneSlotController* slot) {
        return slot->zoneItemID == kind && slot->itemsCount < slot->capacity;
    });
}

// Discs come before restocking. If nothing can be done, the status stays Idle and the next frame
// asks again.
void HelperController::TaskDecider() {
    if (!printerController) printerController = FindFirst<PrinterController>();
    if (printerController && printerController->itemsLeft > 0) {
        CrossFade("BlendTree");
        WalkTo(CentreOf(printerController->Owner()));
        workerStatus = Status::CourierGetCDs;
        itemType = 3;
        return;
    }
    for (const int kind : restockOrder) {
        // A kind needs both a sink with room and a stocked stand, so nothing is fetched that has
        // nowhere to go. If the toilet is full and no stand has kind 6, the search moves on to
        // kind 4.
        if (!SinkHasRoom(kind)) continue;
        DispenserController* stand = StandOf(kind);
        if (!stand) continue;
        CrossFade("BlendTree");
        WalkTo(CentreOf(stand->Owner()));
        workerStatus = Status::CourierGetDelivery;
        destinationDispenseController = stand;
        // DeliverItems later finds the slot by this kind.
        itemID = kind;
        itemType = kind == toiletRoll ? 2 : 1;
        return;
    }
}

// Called once the helper has loaded. Discs start no walk here: OnFrame sends the helper to the
// truck point when the truck waits. Other loads go straight to the toilet or a slot.
void HelperController::DeliverItems() {
    if (itemType == 3) {
        // A shelf emptied by someone else before the helper got there leaves nothing to wait with.
        if (!FindGameCD()) {
            SetIdle();
            return;
        }
        workerStatus = Status::CourierWaitingForTruck;
        return;
    }
    if (itemType == 2) {
        ToiletController* toilet = Toilet();
        if (!toilet) return;
        workerStatus = Status::CourierDeliver;
        WalkTo(toilet->boxCollider ? toilet->boxCollider->WorldBounds().Center()
                                   : toilet->Owner().Position());
        return;
    }
    for (ZoneSlotController* slot : FindAll<ZoneSlotController>()) {
        if (slot->zoneItemID != itemID) continue;
        workerStatus = Status::CourierDeliver;
        // Arrive reports to this slot, so it is set together with the walk toward it.
        zoneSlotController = slot;
        const auto* box = slot->Owner().Get<BoxCollider>();
        WalkTo(box ? box->WorldBounds().Center() : slot->Owner().Position());
    }
}

void HelperController::ThrowEverythingToTrashCan() {
    if (!trashCanController) trashCanController = FindFirst<TrashCanController>();
    workerStatus = Status::ThrowEverythingToTrashCan;
    // With no trash can the destination is the spot where the helper stands.
    WalkTo(trashCanController ? trashCanController->Owner().Position() : Owner().Position());
}

// Frees the helper for TaskDecider on a later frame. Clearing the timer gives the next load of
// discs a full 30 seconds before the truck is called.
void HelperController::SetIdle() {
    truckWaitingTimer = 0;
    workerStatus = Status::Idle;
    static constexpr const char* idles[] = {"Idle1", "Idle2", "Idle3", "Idle4"};
    // The index must stay within 0 to 3, so the bounds change with the list.
    CrossFade(idles[Random::Range(0, 4)]);
}

// --- Appearing and leaving ---

void HelperController::WorkerAppearancePublic() {
    // A routine does not start on a hidden object, so the helper is shown first.
    Owner().SetActive(true);
    Run(ShowWorker());
}

Routine HelperController::ShowWorker() {
    Owner().SetActive(true);
    CrossFade("TypingDoze");
    co_await NextFrame();
}

// The agent stops first, so the figure does not walk on while it fades. The whole exit takes about
// 0.65 seconds: 0.35 of the clip, then 0.3 of shrinking.
Routine HelperController::HideWorker() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    CrossFade("FadeOut");
    co_await Seconds(fadeOutDelay);
    co_await ShrinkAway(shrinkTime);
}
