/*
 * Brings the hired staff into the scene: helpers, and couriers sent to a dispenser. Both kinds
 * take their levels from the saved staff rows and their figures from the design tables, appear at
 * this object and are released after a short wait. Routines do the waiting, so they test their
 * references again before going on. The activeCouriers list allows one courier per dispenser until
 * RemoveCourier is called for it.
 */
#include "Scripts/Gameplay/Helper/CourierManager.h"

#include <algorithm>
#include <memory>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"

namespace {

constexpr float wakeDelay = 2;  // seconds between appearing and walking off

struct Levels {
    int capacity = 1;
    int speed = 1;
    int waiting = 1;
};

// Without a row for this staff type, all three levels stay at 1.
Levels LevelsOf(int staffType) {
    Levels levels;
    if (auto row = G::O->Metrics->Find<MetricsTypes::staff>(
            [staffType](const MetricsTypes::staff& staff) { return staff.staff_type == staffType; })) {
        levels = {row->capacity_level, row->speed_level, row->waiting_time_level};
    }
    return levels;
}

bool HasStaff(int staffType) {
    return G::O->Metrics->Find<MetricsTypes::staff>([staffType](const MetricsTypes::staff& staff) {
        return staff.staff_type == staffType;
    }) != nullptr;
}

}  // namespace

// Its templates are set by now.
void CourierManager::OnStart() { InitBlock(); }

void CourierManager::InitBlock() {
    // Set before the check of the globals, since both routines place their people here.
    spawnPoint = Owner();
    // A scene tried without the globals has no staff.
    if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
    // A courier row is added when there is none, while the helper below appears only if its row
    // already exists.
    if (!HasStaff(2)) {
        auto courier = std::make_shared<MetricsTypes::staff>();
        courier->staff_type = 2;
        courier->capacity_level = courier->speed_level = courier->waiting_time_level = 1;
        G::O->Metrics->AddRowData(courier);
    }
    if (HasStaff(3)) Run(HelperActivation());
}

void CourierManager::ActivateHelper() { Run(HelperActivation()); }

// Needs the globals to be set. Each call makes another helper, as nothing here looks for an
// existing one.
Routine CourierManager::HelperActivation() {
    DataManager& design = *G::O->Dictionary;
    const Levels levels = LevelsOf(3);
    const auto helper = design.GetRowData<DictTypes::Stuff>(3);
    const auto capacity = design.GetRowData<DictTypes::Stuff_capacity_upgrade>(levels.capacity);
    const auto speed = design.GetRowData<DictTypes::Stuff_speed_upgrade>(levels.speed);
    design.GetRowData<DictTypes::Stuff_waiting_time_upgrade>(levels.waiting);
    Object& made =
        Instantiate(baseHelperPrefab, spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint.Get());
    auto& person = made.Require<HelperController>();
    // The upgrade adds to the base: a base of 2 and an upgrade of 3 let the helper carry 5.
    person.capacity = capacity->capacity + helper->base_capacity;
    auto* agent = made.Get<NavAgent>();
    // The upgrade is in hundredths of the base speed's unit: 50 adds 0.5.
    if (agent) agent->speed = static_cast<float>(speed->speed) / 100 + static_cast<float>(helper->base_speed);
    const Ref<HelperController> hand = person;
    co_await Seconds(wakeDelay);
    // The helper may have been destroyed during the wait.
    if (!hand) co_return;
    if (auto* awake = hand->Get<NavAgent>()) awake->SetEnabled(true);
    // A task chosen in these two seconds is chosen again.
    hand->workerStatus = HelperController::HelperStatus::Idle;
}

void CourierManager::ActivateCourier(DispenserController& dispenserController) {
    Run(CourierDispatch(dispenserController));
}

// The stand comes as a Ref by value because the routine outlives the call that started it; the
// copy lives in the routine and shows whether the stand still exists.
Routine CourierManager::CourierDispatch(Ref<DispenserController> stand) {
    if (!stand || IsCourierActive(*stand)) co_return;
    stand->ActivateDeactivateTimer(true);
    // Listed before the first wait, so a second call for the same stand during the journey ends at
    // the check above.
    activeCouriers.push_back(stand);

    DataManager& design = *G::O->Dictionary;
    // Levels and rows are read before the journey, so an upgrade bought while this courier is
    // under way counts from the next one.
    const Levels levels = LevelsOf(2);
    const auto capacity = design.GetRowData<DictTypes::Stuff_capacity_upgrade>(levels.capacity);
    const auto speed = design.GetRowData<DictTypes::Stuff_speed_upgrade>(levels.speed);
    const auto waiting = design.GetRowData<DictTypes::Stuff_waiting_time_upgrade>(levels.waiting);
    const auto courierRow = design.GetRowData<DictTypes::Stuff>(2);

    // Whole seconds, not divided: a negative upgrade value shortens the journey.
    co_await Seconds(static_cast<float>(courierRow->base_waiting_time + waiting->waiting_time));
    Object& made =
        Instantiate(baseCourierPrefab, spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint.Get());
    const Ref<WorkerController> courier = made.Require<WorkerController>();
    if (auto* agent = made.Get<NavAgent>())
        agent->speed = static_cast<float>(speed->speed) / 100 + static_cast<float>(courierRow->base_speed);
    co_await Seconds(wakeDelay);
    if (!courier || !stand) co_return;
    if (auto* agent = courier->Get<NavAgent>()) {
        agent->SetEnabled(true);
        // Heads for the centre of the stand's own collider, else of one among its children, else
        // for the stand's position.
        const Collider* bounds = stand->Owner().Get<Collider>();
        if (!bounds) bounds = stand->Owner().GetInChildren<Collider>();
        agent->SetDestination(bounds ? bounds->WorldBounds().Center() : stand->Owner().Position());
    }
    courier->workerStatus = WorkerController::WorkerStatus::CourierDeliver;
    courier->isCourier = true;
    courier->destinationDispenseController = stand;
    // One item per unit of capacity: an upgrade of 1 on a base of 3 loads 4.
    for (int item = 0; item < capacity->capacity + courierRow->base_capacity; ++item)
        courier->AddItemToPlayer(*stand);
    co_await NextFrame();
}

// Frees the stand for another courier, and drops entries whose stand no longer exists along the
// way.
void CourierManager::RemoveCourier(DispenserController& dispenserController) {
    std::erase_if(activeCouriers, [&](const Ref<DispenserController>& stand) {
        return !stand || stand.Get() == &dispenserController;
    });
}

bool CourierManager::IsCourierActive(DispenserController& dispenserController) const {
    return std::ranges::any_of(activeCouriers, [&](const Ref<DispenserController>& stand) {
        return stand.Get() == &dispenserController;
    });
}

// Reaches only the helpers present now; one made later reads its levels in HelperActivation.
void CourierManager::UpdateHelperStats() {
    for (HelperController* helper : FindAll<HelperController>()) helper->InitItem();
}
