#pragma once

#include <string>

#include "Scripts/Gameplay/Player/ItemCarrier.h"

class Animator;
class DispenserController;
class NavAgent;
class PointOfInterest;
class PurchasePoint;
class ToiletController;
class WishesCloudController;

// Every person of the office but the player and the helper: the worker seated at a bought desk, its walking
// copy (out of the bus, to the toilet or a leisure spot and back) and the couriers that refill a stand. A
// walker follows its navigation agent; on arrival it starts the next stage of its errand or vanishes, seating
// the desk's worker again. A courier carries by the same rule as the player and the helper.
class WorkerController : public ItemCarrier {
public:
    enum class WorkerStatus {
        MoveToTable = 0,  // walking to the desk's destination point
        GoToToilet = 1,
        Idle = 2,
        WaitingForFreeCabin = 3,  // at the toilet, every cabin busy or out of rolls
        InsideCabin = 4,
        CourierDeliver = 5,  // a courier walking to its stand
        CourierBack = 6,     // a courier walking back to where it was created
        GoToPointOfInterest = 7,
        UsingPointOfInterest = 8,            // resting at a leisure spot until called back
        TableWorker = 9,                     // the seated worker at a desk
        WaitingForToilerPaperToArrive = 10,  // stopped on the way: no roll anywhere
    };

    Ref<Object> handGroup;  // not read
    Ref<::Animator> animator;
    Ref<NavAgent> navMeshAgent;  // none on a seated worker
    float speed = 0;             // units per second, measured over the last frame
    Vec3 lastPosition{0};
    float maxSpeed = 2.5f;  // the speed at which "Forward" reaches 1
    bool destinationReached = false;
    Ref<Object> workerToActivate;  // the desk's seated worker, shown again when a walker arrives back
    Ref<PurchasePoint> purchasePoint;
    int foodID = 0;  // the food shown in the wish cloud; not read
    Ref<WishesCloudController> wishesCloud;
    WorkerStatus workerStatus = WorkerStatus::Idle;
    Ref<ToiletController> toiletController;  // found on first need
    Vec3 lastCoords{0};                      // where it was created, or where it entered a cabin
    float remainingDistance = 0;
    Ref<DispenserController> destinationDispenseController;  // the stand a courier serves
    Ref<PointOfInterest> lastPointOfInterest;
    bool isCourier = false;

    // A remaining path this short counts as arrived, at a leisure spot and elsewhere.
    static constexpr float spotReach = 0.05f;
    static constexpr float arrivalReach = 0.4f;

    // Calls every resting or idle person back to its desk when a new game is created, and stops the table
    // football.
    static void CallToArms();
    void GetBackToWorkingPlace();
    void SendCourierBack() override;

    // A courier is loaded at its dispatch with a copy of the stand's product, in the hands at once.
    void AddItemToPlayer(DispenserController& dispenserController);
    using ItemCarrier::AddItemToPlayer;
    bool CanPlayerTakeOneMoreItem() const override { return true; }

    // Entering and leaving a toilet cabin; the toilet starts them.
    Routine HideWorker();
    Routine ShowWorker();

    void SetWishes(const std::string& prefabName, int food);
    void SetFire();
    void ToiletWishOnOff(bool enabled);
    void DisableWishes();

    // For animation events of the templates.
    void DisappearTableWorkerPublic();
    void WorkerAppearancePublic();
    void Carry();

    // The desk's seated worker leaves its chair, and comes back at a restored desk.
    Routine DisappearTableWorker();
    Routine WorkerAppearance();

protected:
    void ShowPose(const char* state) override { CrossFade(state); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CheckWalk();
    void ArriveAtToilet();
    Routine DisappearWorker();
    // Shrinks the object to nothing over 0.3 s after the fade-out clip has had 0.35 s.
    Routine FadeOut();
    void CheckForToiletPaper();
    void WaitingForToiletPaperToArrive();
    void CheckForFreeCabin();
    void UsePointOfInterest();
    // Asks the player for rolls on the main screen; the row and the cards change only when the call is new.
    void WriteToiletRollRequest();
    ToiletController* Toilet();
    void SetAgentOn(bool on);
    void CrossFade(const std::string& state);

    // Set by a call back: a walker that is then sent off to rest turns round and goes to its desk.
    bool calledBack = false;
};
