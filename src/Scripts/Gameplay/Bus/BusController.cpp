/*
 * Brings new workers and helpers to the office, one queued trip at a time. `CallBus` adds a trip;
 * `OnFrame` starts it when the bus is idle and the bank truck is not in action, then steps through
 * driving, braking, waiting and leaving. Trigger volumes along the road start the braking and the
 * doors. The doors run beside the bus's states on their own flags and `timer`, and the passenger
 * appears when they are about to close. `ActivateBus` copies the trip into members, which the
 * spawning reads later.
 */
#include "Scripts/Gameplay/Bus/BusController.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Bus/BusMotion.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"

namespace {

constexpr float wheelDegreesPerUnit = 110;
constexpr float walkerSpeed = 2;  // units per second of a new worker walking in
// Offsets from each leaf's closed position; the leaves slide apart along z.
const Vec3 leftDoorOpening{0.05f, 0, -0.7f};
const Vec3 rightDoorOpening{0.05f, 0, 0.7f};

}  // namespace

// Nothing moves yet: trips wait in the order of the calls, and several calls in a row give several
// rides.
void BusController::CallBus(Vec3 destination, Object* worker, const std::string& avatar, PurchasePoint* point,
                            bool helper) {
    queryList.push_back({.workerDestination = destination,
                         .workerPrefabName = avatar,
                         .workerToActivate = worker,
                         .purchasePoint = point,
                         .isHelper = helper});
}

void BusController::OnCreate() { bankTruckController = FindFirst<BankTruckController>(); }

void BusController::OnStart() {
    stopTimeElapsed = 0;
    waitTimeElapsed = 0;
    currentSpeed = busSpeed;
    lastPositionX = Owner().Position().x;
    if (doorLeft) leftDoorClosedPosition = doorLeft->LocalPosition();
    if (doorRight) rightDoorClosedPosition = doorRight->LocalPosition();
    audioSource = Get<AudioSource>();
    busStartPosition = Owner().Position();
}

void BusController::OnFrame() {
    // The search is repeated until a truck is found; without one the bus is never held back.
    if (!bankTruckController) bankTruckController = FindFirst<BankTruckController>();
    const bool truckBusy = bankTruckController && bankTruckController->inAction;
    // Comes before the switch, so a trip begins to move in the very frame it is taken up.
    if (currentState == BusState::WaitingForActivation && !queryList.empty() && !truckBusy) ActivateBus();

    switch (currentState) {
        case BusState::Moving: MoveBus(); break;
        case BusState::Stopping: StopBus(); break;
        case BusState::Waiting: WaitAtStop(); break;
        case BusState::Starting: StartBus(); break;
        case BusState::Stopped:
        case BusState::WaitingForActivation: break;
    }

    // The wheels follow the distance really covered, whichever state moved the bus: 0.5 units turn
    // them by 55 degrees, and a standing bus leaves them still.
    const float x = Owner().Position().x;
    if (x != lastPositionX) {
        RotateWheels(x - lastPositionX);
        lastPositionX = x;
    }
    UpdateDoors();
}

void BusController::ActivateBus() {
    // A copy, because `pop_front` destroys the element it came from.
    const BusData trip = queryList.front();
    queryList.pop_front();
    workerDestination = trip.workerDestination;
    workerPrefabName = trip.workerPrefabName;
    workerToActivate = trip.workerToActivate;
    purchasePoint = trip.purchasePoint;
    isHelper = trip.isHelper;
    // Allows this trip its one passenger; `UpdateDoors` sets the flag again on spawning.
    isWorkerSpawned = false;
    currentSpeed = busSpeed;
    stopTimeElapsed = 0;
    waitTimeElapsed = 0;
    lastPositionX = Owner().Position().x;
    // The place to which `StartBus` returns the bus when the trip is over.
    busStartPosition = Owner().Position();
    currentState = BusState::Moving;
}

void BusController::MoveBus() { BusMotion::Move(Owner(), currentSpeed); }

void BusController::StopBus() {
    if (BusMotion::Stop(Owner(), busSpeed, stopDuration, currentSpeed, stopTimeElapsed)) {
        currentState = BusState::Waiting;
    }
}

void BusController::WaitAtStop() {
    if (BusMotion::Wait(waitAtStopDelay, waitTimeElapsed)) currentState = BusState::Starting;
}

void BusController::StartBus() {
    if (!BusMotion::Start(Owner(), busSpeed, stopDuration, exitPosition.x, currentSpeed, stopTimeElapsed))
        return;
    // Idle again, so the next queued trip can be taken up in the following frame.
    currentState = BusState::WaitingForActivation;
    currentSpeed = 0;
    Owner().SetPosition(busStartPosition);
    // The jump back does not spin the wheels.
    lastPositionX = busStartPosition.x;
}

void BusController::RotateWheels(float deltaX) {
    for (const Ref<Object>& wheel : wheels) {
        if (wheel)
            wheel->SetLocalRotation(wheel->LocalRotation() * FromEuler({deltaX * wheelDegreesPerUnit, 0, 0}));
    }
}

// Runs in three stages: a delay after the trigger, the opening with the time held open, and the
// closing, which is also the resting state. `timer` serves the first two and must be zeroed
// between them.
void BusController::UpdateDoors() {
    const float delta = Time::Delta();
    // Each frame covers this share of the distance left, so a leaf slows as it nears its target.
    // The upper limit of 1 keeps a long frame from throwing it past the target.
    const float share = std::clamp(delta * doorSpeed, 0.0f, 1.0f);
    const auto ease = [share](Object* leaf, Vec3 target) {
        if (leaf) leaf->SetLocalPosition(leaf->LocalPosition() + (target - leaf->LocalPosition()) * share);
    };
    if (triggerActivated) {
        timer += delta;
        if (timer < doorOpeningDelay) return;
        isOpening = true;
        triggerActivated = false;
        if (audioSource) audioSource->Play();
        timer = 0;
        return;
    }
    if (isOpening) {
        ease(doorLeft.Get(), leftDoorClosedPosition + leftDoorOpening);
        ease(doorRight.Get(), rightDoorClosedPosition + rightDoorOpening);
        timer += delta;
        // `doorClosingDelay` is counted from the start of the opening, so it includes the time the
        // leaves take to slide.
        if (timer < doorClosingDelay) return;
        // The doors may be triggered again during the same trip; that opens them once more but
        // brings no second passenger.
        if (!isWorkerSpawned) {
            isWorkerSpawned = true;
            if (isHelper) {
                if (auto* couriers = FindFirst<CourierManager>()) couriers->ActivateHelper();
            } else {
                Run(SpawnWorker());
            }
        }
        isOpening = false;
        timer = 0;
        if (audioSource) audioSource->Play();
        return;
    }
    // Runs in each frame in which the doors are neither waiting nor opening; leaves already shut
    // stay where they are.
    ease(doorLeft.Get(), leftDoorClosedPosition);
    ease(doorRight.Get(), rightDoorClosedPosition);
}

// Creates the worker at the bus's exit, hands over the desk and the object to activate, and after
// a second sends it walking. The part after the wait runs in a later frame and must not rely on
// the trip's members.
Routine BusController::SpawnWorker() {
    const Template recipe = LoadTemplate(workerPrefabName.empty() ? defaultWorker : workerPrefabName);
    // Copied before the wait, since the next trip would overwrite the member.
    const Vec3 destination = workerDestination;
    Object& walker = Instantiate(recipe);
    auto& person = walker.Require<WorkerController>();
    person.workerToActivate = workerToActivate;
    person.purchasePoint = purchasePoint;
    person.workerStatus = WorkerController::WorkerStatus::MoveToTable;
    walker.SetLocalEuler(walker.LocalEuler() + Vec3(0, 180, 0));
    if (exitPoint) walker.SetPosition(exitPoint->Position());
    if (auto* figure = walker.GetInChildren<Animator>()) figure->CrossFade("FadeIn", 0);
    // The plain reference could outlive the worker during the wait; this one can be tested
    // afterwards.
    const Ref<Object> walking = walker;
    co_await Seconds(1);
    if (!walking) co_return;
    auto& agent = walking->Require<NavAgent>();
    agent.SetEnabled(true);
    agent.speed = walkerSpeed;
    agent.SetDestination(destination);
}

void BusController::OnTriggerEnter(Collider& other) {
    // Just a bus under way brakes here; one that is already pulling out passes the same volume
    // without stopping again.
    if (other.Owner().HasTag("DoorTrigger") && currentState == BusState::Moving)
        currentState = BusState::Stopping;
    if (other.Owner().HasTag(triggerTag)) {
        // Restarts the delay from zero, whatever stage the doors have left in `timer`.
        timer = 0;
        triggerActivated = true;
    }
}
