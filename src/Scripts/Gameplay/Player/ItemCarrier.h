#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class GameCDController;
class ItemController;
struct Template;

// Whoever carries a stack of items before them: the player, the helper and the couriers. They stack, count
// and hand over by one rule, written here; each adds only how it receives items and how it looks while
// carrying. An item belongs to the stack from the moment it is appended, while it still flies to the hands,
// and counts as in the hands once its flight has ended. Items may leave in any order, flying or not, and
// the counts and the stack stay right.
class ItemCarrier : public Component {
public:
    std::vector<Ref<ItemController>> items;  // bottom first; items still flying here included
    Ref<Object> itemHandlePoint;             // where the stack stands; arriving items become its children
    Ref<Object> defaultItemHandlePoint;      // the base of the restack; `itemHandlePoint` unless set
    int actualItemsInHands = 0;              // items of `items` whose flight has ended
    Ref<Object> tray;                        // shown while anything is in the hands
    bool isCarryingAnimation = false;        // the carry pose is on

    // Items still flying count, so that no source hands out more than fits.
    virtual bool CanPlayerTakeOneMoreItem() const = 0;
    // Appends the item and flies it to the hands.
    virtual void AddItemToPlayer(ItemController& item);
    // Called by an item whose flight to these hands has ended.
    virtual void ItemArrived(ItemController& item);
    // Takes the item out of the stack, in the hands or still flying; the caller then flies it elsewhere.
    virtual void RemoveItemFromPlayer(ItemController& item);

    // The highest item of that kind, flying or not, searched from the top down; null for none.
    ItemController* FindItem(int id) const;
    ItemController* FindItem(const std::vector<int>& ids) const;
    // The same among the items whose flight has ended: what a sink that looks at the hands may take.
    ItemController* FindItemInHands(int id) const;
    GameCDController* FindGameCD() const;
    // The top of the stack, arrived or not.
    ItemController* GetLastItem() const;
    bool Holds(const ItemController& item) const;
    // The item just below this one in the stack, or null for the bottom one or an item not in it.
    ItemController* ItemBelow(const ItemController& item) const;

    // Stands every item in the hands on the one below it, straight over the hand point.
    void UpdateItemsInHands();

    // What the places of the office tell a walking carrier when they are done with it. The player hears none.
    virtual void SendCourierBack() {}
    virtual void DeliverItems() {}
    virtual void ThrowEverythingToTrashCan() {}
    virtual void SetIdle() {}

protected:
    // A carrier that has creation work of its own calls this first.
    void OnCreate() override;

    // The first item has arrived in empty hands: the tray and the pose "Carrying". The hands have been
    // emptied: the tray goes, and the carrier's own free pose comes back.
    void StartCarrying();
    void StopCarrying();
    // Cross-fades the carrier's figure to a state of its animator; a carrier without a figure shows none.
    virtual void ShowPose(const char* /*state*/) {}
    // The state in which the carrier walks and stands with empty hands.
    virtual const char* FreePose() const { return "BlendTree"; }
    // Shrinks the carrier's object to nothing over that many seconds, as a walker leaves the office.
    Routine ShrinkAway(float seconds);
    // Forgets every item at once and stops their flights, leaving them where they are.
    void DropAll();
    // Makes an item from the template on the top of the stack: made in the hands, it has arrived at once.
    void MakeInHands(const Template& item);

private:
    // Drops entries whose items are gone and recounts the arrived ones.
    void Recount();
};
