#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class CircleTimerController;
class CourierManager;
class ItemCarrier;
class PlayerController;

// A stand that holds items of one kind on fixed places and hands them out one by one to the player or the
// helper. A stacked stand gives from the top and is refilled by a courier; a regenerating one grows each
// taken item back on its own place. A courier fills only empty places, so no stand ever holds more than
// it has places. The count of a stacked stand is saved at every change.
class DispenserController : public Component {
public:
    std::vector<Ref<Object>> items;   // one per place; none where the item has been taken
    std::vector<Vec3> itemPositions;  // world positions of the places
    std::vector<Vec3> itemScales;     // local scales
    std::vector<Quat> itemRotations;  // world rotations
    bool playerInside = false;
    int itemsLeft = 0;
    int maxItems = 0;            // the places
    float dispenseDelay = 0.5f;  // seconds between two hand-outs or refills
    float currentDelayTimer = 0;
    Ref<PlayerController> player;
    int dispenserItemID = 0;  // the `Foods` id; 0 stores no count
    bool deafultShow = true;  // false hides the items at creation
    bool isRegenerated = false;
    float regenTimer = 30;  // seconds until a taken item grows back
    std::vector<float> currentTimers;
    std::vector<bool> isRegenerating;
    Template productionPrefab;
    bool courierArrived = false;
    Ref<ItemCarrier> courier;
    bool helperArrived = false;
    Ref<ItemCarrier> helper;
    Ref<CourierManager> courierManager;
    Ref<CircleTimerController> courierTimer;  // shown while a courier is on the way; optional
    bool waitingForCourier = false;
    float courierTimerVal = 0;  // seconds into the ring's 5-second sweep

    void InitItems();
    void DBInit();
    void ShowHideItems(bool show);
    void DispenseItem();
    void DispenseItemToHelper();
    void RegenItems();
    void MoveItem();
    void AnimateCourierTimer();
    void ActivateDeactivateTimer(bool enable);
    void SetCourierArrived(ItemCarrier& arrived);
    void SetHelperArrived(ItemCarrier& arrived);
    void UpdateBData();
    Routine SetDefaultHandlePosition();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Pace();
    // The place whose item goes next, or -1 for none.
    int NextToGive() const;
    // The empty place that a refill fills next, or -1 for none.
    int NextToFill() const;
    // Takes the item of that place off the stand.
    void GiveAway(int place, ItemCarrier& to);
};
