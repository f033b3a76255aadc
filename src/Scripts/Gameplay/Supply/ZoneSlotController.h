#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class ItemCarrier;
class ItemController;
class PlayerController;
class TechnicsController;
class TooltipController;

// One zone of a machine: an input that the player or the helper fills with ingredients, or the output where
// the products wait to be taken. Its items lie on fixed places, one each, and it keeps the list of what it
// holds: an item leaves that list the moment it is handed out, so that nothing is handed out twice while it
// is still on its way. Its count is saved at every change.
class ZoneSlotController : public Component {
public:
    int zoneItemID = 0;  // the `Foods` id that the slot holds; set by the machine
    int itemsCount = 0;  // items lie on places 0 to `itemsCount` - 1
    int capacity = 0;
    std::vector<Ref<Object>> itemPositions;  // the places
    Ref<TooltipController> tooltipController;
    Ref<TechnicsController> technicsController;
    bool isReceiving = false;  // an input
    float moveDelay = 0.5f;    // seconds between two transfers
    float currentMoveDelay = 0;
    Ref<PlayerController> player;
    bool playerInside = false;
    Template productionPrefab;
    int slotNumber = 0;    // 1 to 3 for the inputs, 4 for the output
    int parentItemID = 0;  // the machine's id
    bool helperArrived = false;
    Ref<ItemCarrier> helper;

    // The stored items have been created once.
    bool isInited() const { return inited; }
    void SetInited(bool value) { inited = value; }

    void InitSlot();
    // One transfer with the player, or from the helper.
    void MoveItem();
    void MoveItemFromHelper();
    // Adds one product on the next free place.
    void ManufactureItem(bool doNotUpdateData);
    // Uses up the top item.
    void DestroyAnyItem();
    void UpdateSlotDBData();
    void SetHelperArrived(ItemCarrier& arrived);

    // The item on that place, or null.
    ItemController* ItemAt(int place) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Pace();
    // Puts a carried item on the next free place.
    void Receive(ItemCarrier& from, ItemController& item);
    void RefreshLabel();
    int Places() const { return static_cast<int>(itemPositions.size()); }

    std::vector<Ref<ItemController>> held;  // by place
    bool inited = false;
};
