/*
 * Moves staff through their errands as a state machine: a frame measures the walking speed for the
 * animation, then runs the check that belongs to workerStatus. CheckWalk turns a short remaining
 * path into the next stage: a wait for a cabin, a leisure pose, a delivery, or the fade that ends
 * the walker. A walker sent on again needs its agent enabled and destinationReached false, or its
 * next arrival goes unnoticed. On the toilet errand it may stop for paper, then polls for a cabin,
 * and ShowWorker later sends it back to the desk.
 */
#include "Scripts/Gameplay/Workers/WorkerController.h"

#include <algorithm>
#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Amenities/TableFootballController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Workers/WishesCloudController.h"
#include "Scripts/PlayerData.h"

namespace {

constexpr float fadeTime = 0.3f;       // seconds of every cross-fade of the staff
constexpr float fadeOutDelay = 0.35f;  // the fade-out clip plays this long before the figure shrinks
constexpr float shrinkTime = 0.3f;
constexpr float leaveCabinDelay = 1;  // seconds between leaving a cabin and counting as walking to the desk

Vec3 ToiletCentre(const ToiletController& toilet) { return toilet.boxCollider->WorldBounds().Center(); }

}  // namespace

void WorkerController::OnCreate() {
    ItemCarrier::OnCreate();
    lastCoords = Owner().Position();
    // A seated worker's status, set beforehand, survives this call. Other values fall back to
    // Idle, so a walker's errand has to be set after creation.
    if (workerStatus != WorkerStatus::TableWorker) workerStatus = WorkerStatus::Idle;
    if (wishesCloud) wishesCloud->Owner().SetActive(false);
    if (!animator) animator = Owner().GetInChildren<::Animator>();
    navMeshAgent = Get<NavAgent>();
}

// Whoever made it has put it in its place by now, so the first frame measures no jump.
void WorkerController::OnStart() { lastPosition = Owner().Position(); }

void WorkerController::OnFrame() {
    const float delta = Time::Delta();
    const Vec3 position = Owner().Position();
    // A frame without elapsed time keeps the last speed instead of dividing by zero.
    if (delta > 0) speed = glm::length(position - lastPosition) / delta;
    lastPosition = position;
    // At 1.25 units per second and a maxSpeed of 2.5 the blend gets 0.5. The value is not clamped,
    // so a faster move passes 1.
    if (animator) animator->SetFloat("Forward", speed / maxSpeed);

    // A walker that the desk sends off to rest after a new game has called it back goes to work instead.
    if (calledBack && (workerStatus == WorkerStatus::GoToPointOfInterest ||
                       workerStatus == WorkerStatus::UsingPointOfInterest)) {
        // The status becomes MoveToTable in here, so the switch below already handles the walker
        // as one on its way to the desk.
        GetBackToWorkingPlace();
    }

    switch (workerStatus) {
        case WorkerStatus::GoToToilet:
            // Paper is checked before arrival. If it has run out, the agent is already off when
            // CheckWalk follows, and CheckWalk has to stop at its guard: the new status would
            // otherwise reach its default case and make a walker close to the toilet vanish.
            CheckForToiletPaper();
            CheckWalk();
            break;
        case WorkerStatus::Idle:
        case WorkerStatus::InsideCabin:
        case WorkerStatus::TableWorker: break;
        case WorkerStatus::WaitingForFreeCabin: CheckForFreeCabin(); break;
        case WorkerStatus::WaitingForToilerPaperToArrive: WaitingForToiletPaperToArrive(); break;
        // Takes the walk to the desk, both courier legs and both leisure states. A resting walker
        // had its agent switched off on arrival, which is what keeps CheckWalk from acting on it.
        default: CheckWalk(); break;
    }
}

void WorkerController::CheckWalk() {
    // While a path is still being computed its remaining distance means nothing, so it is not read
    // until the path is ready.
    if (destinationReached || !navMeshAgent || !navMeshAgent->IsRunning() || navMeshAgent->PathPending() ||
        !navMeshAgent->IsOnNavMesh()) {
        return;
    }
    remainingDistance = navMeshAgent->RemainingDistance();
    if (workerStatus == WorkerStatus::GoToPointOfInterest) {
        // The leisure reach is the tighter one: with 0.2 left a walker to the desk has arrived,
        // while one bound for a spot walks on until 0.05, so that its pose fits the place.
        if (remainingDistance > spotReach) return;
        destinationReached = false;
        SetAgentOn(false);
        UsePointOfInterest();
        return;
    }
    if (remainingDistance > arrivalReach) return;
    // Latched before the stage starts, so that later frames do not start a second DisappearWorker
    // while the first is still fading.
    destinationReached = true;
    switch (workerStatus) {
        case WorkerStatus::GoToToilet: ArriveAtToilet(); break;
        case WorkerStatus::CourierDeliver:
            // SendCourierBack does not touch this flag, so it is cleared here; otherwise the
            // courier's arrival on the way back would be ignored.
            destinationReached = false;
            SetAgentOn(false);
            if (destinationDispenseController) {
                destinationDispenseController->ActivateDeactivateTimer(false);
                destinationDispenseController->SetCourierArrived(*this);
            }
            break;
        // Walkers back at the desk and returning couriers both end here; DisappearWorker tells
        // them apart by the status.
        default: Run(DisappearWorker()); break;
    }
}

// --- The toilet ---

ToiletController* WorkerController::Toilet() {
    // A failed search is not remembered: the next call searches again, and callers have to handle
    // null.
    if (!toiletController) toiletController = FindFirst<ToiletController>();
    return toiletController.Get();
}

// Runs in each frame of the walk, so paper that runs out midway stops the walker where it stands.
// The change of status makes this happen once per stop.
void WorkerController::CheckForToiletPaper() {
    ToiletController* toilet = Toilet();
    if (!toilet || toilet->PaperAvailable()) return;
    SetAgentOn(false);
    CrossFade("AngryWaiting");
    workerStatus = WorkerStatus::WaitingForToilerPaperToArrive;
    WriteToiletRollRequest();
}

// Polled while the walker stands still. Once paper is back it resumes the same errand, so
// CheckForToiletPaper watches it again and can stop it a second time.
void WorkerController::WaitingForToiletPaperToArrive() {
    ToiletController* toilet = Toilet();
    if (!toilet || !toilet->PaperAvailable()) return;
    workerStatus = WorkerStatus::GoToToilet;
    CrossFade("BlendTree");
    SetAgentOn(true);
    navMeshAgent->SetDestination(ToiletCentre(*toilet));
}

// Only starts the wait; CheckForFreeCabin picks a cabin from the next frame on. destinationReached
// stays true until ShowWorker clears it.
void WorkerController::ArriveAtToilet() {
    CrossFade("AngryWaiting");
    workerStatus = WorkerStatus::WaitingForFreeCabin;
    ToiletController* toilet = Toilet();
    if (toilet && !toilet->PaperAvailable()) WriteToiletRollRequest();
}

void WorkerController::CheckForFreeCabin() {
    ToiletController* toilet = Toilet();
    if (!toilet) return;
    const int cabin = toilet->FindFreeRandomCabin();
    // Cabin 0 is a valid index; a negative one means that none can be had, and the walker asks
    // again in the next frame.
    if (cabin >= 0) {
        toilet->TakeACabin(*this, cabin);
        // OnFrame does nothing in this state, so the polling ends here. ShowWorker leads out of
        // it.
        workerStatus = WorkerStatus::InsideCabin;
        lastCoords = Owner().Position();
        return;
    }
    // Busy cabins alone are no reason to call the player; only missing paper is.
    if (!toilet->PaperAvailable()) WriteToiletRollRequest();
}

// The row's id is the desk's placeID, so a desk holds one request at a time and a toilet call
// replaces whatever reason stood there. A person without a desk asks for nothing.
void WorkerController::WriteToiletRollRequest() {
    if (!purchasePoint || !G::O) return;
    static const std::string reason = "ToiletRoll";
    DataManager& metrics = *G::O->Metrics;
    bool exists = false;
    auto row = metrics.GetRowData<MetricsTypes::worker_requests>(purchasePoint->placeID, exists);
    if (exists) {
        // A call already made is left alone, so that a waiting walker does not rebuild the cards every frame.
        if (row->reason == reason) return;
        // Only the reason is replaced; the worker and the deadline of the existing row stay as
        // they were.
        row->reason = reason;
        metrics.UpdateRowData(row);
    } else {
        row = std::make_shared<MetricsTypes::worker_requests>();
        row->id = purchasePoint->placeID;
        row->worker_id = purchasePoint->workerTypeID;
        row->deadline = "-1";
        row->reason = reason;
        metrics.AddRowData(row);
    }
    if (G::O->mainGUI) G::O->mainGUI->UpdateEmployeeBlock();
}

// Shared by cabin visits, vanishing walkers and the seated worker. The agent stops first so that
// the figure does not slide during the clip. Callers resume after about 0.65 s and decide
// themselves whether the shrunken object is kept, hidden or destroyed.
Routine WorkerController::FadeOut() {
    SetAgentOn(false);
    CrossFade("FadeOut");
    co_await Seconds(fadeOutDelay);
    co_await ShrinkAway(shrinkTime);
}

// The object stays active at zero size, because ShowWorker has to run on it later.
Routine WorkerController::HideWorker() { co_await FadeOut(); }

Routine WorkerController::ShowWorker() {
    // No blend time is needed, since the figure is still shrunk to nothing.
    if (animator) animator->CrossFade("FadeIn", 0);
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        // The scale is set before the loop ends, so the last pass counts: 0.31 s of 0.3 s gives
        // 1.03, which the clamp brings to exactly 1.
        Owner().SetLocalScale(std::clamp(elapsed / shrinkTime, 0.0f, 1.0f));
        if (elapsed > shrinkTime) break;
        co_await NextFrame();
    }
    // Still true from the arrival at the toilet; left so, the arrival at the desk would go
    // unnoticed.
    destinationReached = false;
    SetAgentOn(true);
    if (purchasePoint && purchasePoint->destinationPoint) {
        navMeshAgent->SetDestination(purchasePoint->destinationPoint->Position());
    }
    // Switching the icon off also activates the cloud, so DisableWishes has to come second to hide
    // it.
    ToiletWishOnOff(false);
    DisableWishes();
    // The status is still InsideCabin during this second, so the fresh walk is not tested for
    // arrival yet.
    co_await Seconds(leaveCabinDelay);
    workerStatus = WorkerStatus::MoveToTable;
}

// --- Arriving, leaving and appearing ---

Routine WorkerController::DisappearWorker() {
    // Only a courier on its way back is struck off at its stand. Any other walker with a desk
    // hands over to the seated worker, and the desk goes on working. The walker's own object is
    // destroyed last, because the steps before it read its fields.
    co_await FadeOut();
    if (workerStatus == WorkerStatus::CourierBack) {
        if (auto* couriers = FindFirst<CourierManager>(); couriers && destinationDispenseController) {
            couriers->RemoveCourier(*destinationDispenseController);
        }
    } else if (purchasePoint) {
        PurchasePoint& desk = *purchasePoint;
        // BeginWork below runs even when there is nobody to seat.
        if (workerToActivate) desk.SeatWorker();
        // The spot that the desk kept for this walker, if it never got there.
        if (desk.useDestination) {
            desk.useDestination->reserved = false;
            desk.useDestination = nullptr;
        }
        PlayerData* player = G::O ? G::O->PlayerData.Get() : nullptr;
        // Serves the log line only; BeginWork is called whether or not a game is in development.
        const bool developing = player && player->currentGame;
        Log::Info("G.O.PlayerData.currentGame: " +
                  (developing ? std::to_string(player->currentGame->id) : ""));
        desk.BeginWork();
    }
    Owner().Destroy();
}

Routine WorkerController::DisappearTableWorker() {
    co_await FadeOut();
    // Hidden rather than destroyed, since the same seated worker is shown again later.
    Owner().SetActive(false);
}

Routine WorkerController::WorkerAppearance() {
    Owner().SetActive(true);
    CrossFade("TypingDoze");
    co_await NextFrame();
}

void WorkerController::DisappearTableWorkerPublic() { Run(DisappearTableWorker()); }

void WorkerController::WorkerAppearancePublic() {
    // A routine does not start on a hidden object, so the worker is shown first.
    Owner().SetActive(true);
    Run(WorkerAppearance());
}

void WorkerController::Carry() { CrossFade("Carrying"); }

// --- Leisure spots and the call back ---

void WorkerController::UsePointOfInterest() {
    // Set even when no spot is known, so that the person still counts as resting and can be called
    // back.
    workerStatus = WorkerStatus::UsingPointOfInterest;
    if (!lastPointOfInterest) return;
    const PointOfInterest& spot = *lastPointOfInterest;
    Owner().SetRotation(spot.Owner().Rotation());
    switch (spot.pointOfInterestType) {
        case PointOfInterest::PointOfInterestType::Boxing: CrossFade("Boxing1"); break;
        case PointOfInterest::PointOfInterestType::Football:
            CrossFade("Football");
            // Stays on until CallToArms; a single player who leaves through GetBackToWorkingPlace
            // does not stop the table.
            if (auto* table = FindFirst<TableFootballController>()) table->SetEnabledDisabled(true);
            break;
        case PointOfInterest::PointOfInterestType::Chill: {
            static const std::array<const char*, 6> poses = {"Idle1", "Idle2",      "Idle3",
                                                             "Idle4", "Grounding1", "Grounding2"};
            CrossFade(poses[Random::Range(0, static_cast<int>(poses.size()))]);
            break;
        }
    }
}

void WorkerController::CallToArms() {
    // Everybody is asked, and GetBackToWorkingPlace itself passes over those who must not be
    // moved, such as seated workers and couriers.
    for (WorkerController* person : FindAll<WorkerController>()) person->GetBackToWorkingPlace();
    if (auto* table = FindFirst<TableFootballController>()) table->SetEnabledDisabled(false);
}

void WorkerController::GetBackToWorkingPlace() {
    switch (workerStatus) {
        case WorkerStatus::GoToToilet:
        case WorkerStatus::WaitingForFreeCabin:
        case WorkerStatus::InsideCabin:
        case WorkerStatus::TableWorker: return;
        default: break;
    }
    if (isCourier || !purchasePoint) return;
    // Nothing resets this, so it holds until the walker is destroyed at its desk.
    calledBack = true;
    destinationReached = false;
    SetAgentOn(true);
    Log::Info("name: " + Owner().Name());
    Log::Info("purchasePoint: " + purchasePoint->Owner().Name());
    if (navMeshAgent && purchasePoint->destinationPoint) {
        navMeshAgent->SetDestination(purchasePoint->destinationPoint->Position());
    }
    CrossFade("BlendTree");
    workerStatus = WorkerStatus::MoveToTable;
    if (lastPointOfInterest) {
        // Released before the reference is dropped; otherwise the spot would stay marked as
        // reserved after the walker has gone.
        lastPointOfInterest->reserved = false;
        lastPointOfInterest = nullptr;
    }
}

// --- Couriers ---

void WorkerController::SendCourierBack() {
    SetAgentOn(true);
    workerStatus = WorkerStatus::CourierBack;
    // For a courier this is still the place of its creation, as only entering a cabin overwrites
    // it.
    if (navMeshAgent) navMeshAgent->SetDestination(lastCoords);
}

void WorkerController::AddItemToPlayer(DispenserController& dispenserController) {
    MakeInHands(dispenserController.productionPrefab);
}

// --- The wish cloud ---

void WorkerController::SetWishes(const std::string& prefabName, int food) {
    foodID = food;
    if (!wishesCloud) return;
    wishesCloud->Owner().SetActive(true);
    wishesCloud->SetFood(prefabName);
}

void WorkerController::SetFire() {
    if (!wishesCloud) return;
    wishesCloud->Owner().SetActive(true);
    wishesCloud->SetFireOnOff(true);
}

void WorkerController::ToiletWishOnOff(bool enabled) {
    if (!wishesCloud) return;
    wishesCloud->Owner().SetActive(true);
    wishesCloud->SetToiletOnOff(enabled);
}

void WorkerController::DisableWishes() {
    foodID = 0;
    // The icons keep their state; the next wish call sets them anew.
    if (wishesCloud) wishesCloud->Owner().SetActive(false);
}

void WorkerController::SetAgentOn(bool on) {
    // FadeOut also runs on seated workers, which have no agent, so a missing one is simply passed
    // over.
    if (navMeshAgent) navMeshAgent->SetEnabled(on);
}

void WorkerController::CrossFade(const std::string& state) {
    if (animator) animator->CrossFade(state, fadeTime);
}
