#pragma once

#include "Scripts/Gameplay/Player/ItemCarrier.h"

class Animator;
class BankTruckController;
class DispenserController;
class NavAgent;
class PrinterController;
class ToiletController;
class TrashCanController;
class ZoneSlotController;

// The hired office hand. It walks the navigation mesh by itself: it takes the printed discs from the printer
// to the bank truck first, and otherwise restocks the toilet and the machines' inputs from the stands,
// throwing into the trash can what it cannot unload. It carries by the same rule as the player, and the
// places it walks to serve it once it tells them that it has arrived.
class HelperController : public ItemCarrier {
public:
    enum class HelperStatus {
        Idle = 0,
        CourierGetDelivery = 1,         // walking to a stand to load
        CourierDeliver = 2,             // walking to a slot or the toilet to unload
        ThrowEverythingToTrashCan = 3,  // walking to the trash can
        CourierGetCDs = 4,              // walking to the printer
        CourierDeliverCDs = 5,          // walking to, or standing at, the truck point
        CourierWaitingForTruck = 6,     // loaded with discs, waiting for the truck to stand at the office
    };

    Ref<Object> handGroup;  // not read
    int capacity = 3;
    Ref<::Animator> animator;
    Ref<NavAgent> navMeshAgent;
    float speed = 0;  // units per second, measured over the last frame
    Vec3 lastPosition{0};
    float maxSpeed = 2.5f;  // the speed at which "Forward" reaches 1
    bool destinationReached = false;
    int foodID = 0;  // not read
    HelperStatus workerStatus = HelperStatus::Idle;
    Ref<ToiletController> toiletController;  // looked for again while the office has none
    float remainingDistance = 0;
    Ref<DispenserController> destinationDispenseController;
    Ref<ZoneSlotController> zoneSlotController;
    Vec3 destination{0};
    int itemID = 0;    // the item kind of the current restocking task
    int itemType = 0;  // 1 a machine's ingredient, 2 toilet rolls, 3 discs
    Ref<TrashCanController> trashCanController;
    Ref<PrinterController> printerController;
    Ref<BankTruckController> bankTruckController;
    Ref<Object> truckPoint;       // tagged "TruckPoint": where the discs are handed to the truck
    float truckWaitingTimer = 0;  // seconds since the truck was last called while it did not stand here

    static constexpr float arrivalReach = 0.4f;  // of the remaining path
    static constexpr float arrivalRange = 3;     // straight distance to the destination
    static constexpr float truckCallInterval = 30;

    bool CanPlayerTakeOneMoreItem() const override;
    void AddItemToPlayer(ItemController& item) override;
    // A copy of the stand's item, made in the hands.
    void AddItemToPlayer(DispenserController& dispenserController);
    void RemoveItemFromPlayer(ItemController& item) override;

    void TaskDecider();
    void DeliverItems() override;
    void ThrowEverythingToTrashCan() override;
    void SetIdle() override;
    void CheckForBankTruck();
    // Re-reads the capacity and the walking speed from the helper's levels.
    void InitItem();
    void Carry();
    void WorkerAppearancePublic();
    Routine HideWorker();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowPose(const char* state) override { CrossFade(state); }
    void CheckWalk();
    void Arrive();
    void WalkTo(Vec3 point);
    void CrossFade(const char* state);
    // The first stand of that kind that has places, or null.
    DispenserController* StandOf(int kind) const;
    // Whether a sink of that kind has room.
    bool SinkHasRoom(int kind);
    ToiletController* Toilet();
    Routine ShowWorker();
};
