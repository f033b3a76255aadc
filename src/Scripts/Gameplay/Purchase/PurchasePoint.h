#pragma once

#include <string>

#include "Engine/Math/Vectors.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"

class Collider;
class PointOfInterest;

// A worker's desk. Unbought it is a price sign on the floor that takes coins tick by tick, faster the longer
// the player stands on it; bought it is the desk where one worker makes the game in development: every few
// seconds a work step raises one of the game's counters, and now and then the worker needs food, the
// toilet or the repair of a burning computer, or goes to rest when there is nothing left to do.
class PurchasePoint : public PriceSign {
public:
    enum class TableState {
        NotWorking = 0,  // bought, the worker not yet arrived
        Working = 1,
        Sleeping = 2,  // until the wished food arrives
        GoToToilet = 3,
        UseRepairRoom = 4,  // the computer burns
        PCTaken = 5,        // the player carries the burning computer
        GoBoxing = 6,
        GoPlayFootball = 7,
        Chill = 8,
        Resting = 9,  // away at a leisure spot
    };

    int workerTypeID = 0;  // 0: bought from the start
    int placeID = 0;       // the desk's design row and saved rows
    Ref<Object> pc;        // the computer, with a child "Flame"
    float coinFlyTimer = 0;
    float coinFlyDelay = 1;
    Template bubblePrefab;
    float timeToMakeProgress = 10;  // seconds per work step
    float currentProgressTimer = 0;
    std::string productType = "code";
    float currentStatusCheckTimer = 0;
    float statusCheckTime = 30;  // seconds between need rolls
    int foodID = 0;              // the wished food, 0 for none
    bool isToiletAvailable = false;
    bool isRepairRoomAvailable = false;
    Template workerPrefab;  // the walking copy of the worker
    Vec3 workerDefaultRotation{0};
    Vec3 workerDefaultPosition{0};
    TableState currentState = TableState::NotWorking;
    int sotryRequiredLevel = 0;
    Ref<Object> flame;
    Ref<Object> pcParent;
    Vec3 pcDefaultPosition{0};
    Quat pcDefaultRotation = noRotation;
    float updateK = 0.5f;  // seconds between payment ticks
    float accelMod = 1;
    Ref<PointOfInterest> useDestination;
    bool notEnoughMoney = false;  // the money bar was shaken during this stay

    // Re-shows every desk and room sign whose story stage is now reached.
    static void UpdateSotryIndex();
    // Re-shows this sign when it is unbought and its stage is reached.
    void UpdateSotry();

    // Enters a state; `addVar` is the wished food when sleeping (0 picks one).
    void ChangeStatus(TableState status, int addVar);
    // Puts the repaired computer back on the desk and sets the worker working.
    void SetPCToDefaulState();
    // The worker is back at the desk, from the bus, the toilet or a leisure spot: the spot is free again,
    // the seated worker shows and begins work.
    void WorkerArrived();
    // The worker has just sat down: it works, or at the tutorial's step 3 with a game in development it
    // falls asleep wishing for coffee and the step is shown.
    void BeginWork();
    // A new game calls a resting worker back to the desk.
    void CallBack();
    // The desk's counter reached its target, as the game stands now.
    bool TargetMet() const;
    // Shows the seated worker at full size in its chair, as it sat when the office opened.
    void SeatWorker();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitBlock();
    void ShowOffer();
    void PurchasingItem();
    void IncrementWork();
    // The work step's bubble, from over the desk into the main screen's bar of its product.
    void FlyBubble();
    Routine IncrementWorkBar();
    void CheckStatus();
    void FindPointOfInterest();
    Routine SpawnWorker(std::string actionType);
    // The seated worker fades out of its chair as its walking copy sets off.
    void LeaveChair();
    void StartTyping();
    void StopTyping();
    void SeatedPose(const std::string& state);
    void WriteRequest(const std::string& reason);
    // The main screen's request cards, when it is there.
    void RedrawRequests();
    // The development bar that the desk's work bubbles fly to.
    std::string BarName() const;
    int Stage() const;

    bool calledBack = false;  // a new game came while the worker was leaving for a spot
    Ref<Object> walker;       // the walking copy, while there is one
};
