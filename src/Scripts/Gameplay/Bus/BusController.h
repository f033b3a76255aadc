#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Gameplay/Bus/BusData.h"

class AudioSource;
class BankTruckController;

// The bus that brings new staff, one trip at a time: it drives along the road, slows down at the stop,
// opens its doors, lets the new worker out (or brings the helper in), closes them, drives on and, past the
// end of the road, jumps back to its start for the next trip. It shares the road with the bank truck and
// does not set off while the truck is in action.
class BusController : public Component {
public:
    enum class BusState {
        Moving = 0,
        Stopping = 1,
        Waiting = 2,
        Starting = 3,
        Stopped = 4,
        WaitingForActivation = 5
    };

    std::string triggerTag = "DoorTrigger";
    std::vector<Ref<Object>> wheels;  // turned about their own x axes as the bus moves
    float busSpeed = 10;              // units per second
    float stopDuration = 1.2f;        // seconds of the slow-down and of the speed-up
    float waitAtStopDelay = 8;        // seconds standing at the stop
    Vec3 exitPosition{50, 0, 0};      // the end of the road; only x counts
    BusState currentState = BusState::WaitingForActivation;
    float currentSpeed = 0;
    float stopTimeElapsed = 0;
    float waitTimeElapsed = 0;
    float lastPositionX = 0;
    Ref<Object> doorLeft;
    Ref<Object> doorRight;
    float doorSpeed = 2;         // the share of the remaining way that the leaves move each second
    float doorClosingDelay = 5;  // seconds the doors stay open
    float doorOpeningDelay = 3;  // seconds from the stop's trigger volume to the doors opening
    bool isOpening = false;
    bool triggerActivated = false;
    Ref<AudioSource> audioSource;
    Vec3 leftDoorClosedPosition{0};
    Vec3 rightDoorClosedPosition{0};
    float timer = 0;
    Ref<Object> exitPoint;  // where passengers step out
    Vec3 workerDestination{0};
    std::string workerPrefabName;
    Ref<Object> workerToActivate;
    Ref<PurchasePoint> purchasePoint;
    bool isHelper = false;
    bool isWorkerSpawned = false;
    Vec3 busStartPosition{0};
    std::deque<BusData> queryList;  // first in, first out
    Ref<BankTruckController> bankTruckController;

    static constexpr const char* defaultWorker = "Characters/SM_Chr_Business_Male_04";

    // Queues a trip for a new worker, or for the helper with `isHelper`.
    void CallBus(Vec3 workerDestination, Object* worker, const std::string& avatar, PurchasePoint* point,
                 bool isHelper);
    // Trips are queued; the truck waits while this holds.
    bool CheckBusQuery() const { return !queryList.empty(); }
    void ActivateBus();
    void MoveBus();
    void StopBus();
    void WaitAtStop();
    void StartBus();
    void RotateWheels(float deltaX);
    Routine SpawnWorker();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateDoors();
};
