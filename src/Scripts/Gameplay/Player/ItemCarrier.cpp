/*
 * Keeps the stack in `items`, from which the count, the positions and the carry pose follow. An
 * added item flies first; ItemArrived then marks it as landed, recounts, starts the pose and
 * restacks. Removal unlinks the item, closes the gap and ends the pose once the list is empty.
 * Entries can outlive their items, so the searches skip empty ones and Recount drops them.
 */
#include "Scripts/Gameplay/Player/ItemCarrier.h"

#include <algorithm>

#include "Scripts/Gameplay/Player/GameCDController.h"
#include "Scripts/Gameplay/Player/ItemController.h"

void ItemCarrier::OnCreate() {
    if (!defaultItemHandlePoint) defaultItemHandlePoint = itemHandlePoint;
    if (tray) tray->SetActive(false);
}

// The item is appended first, so its index is its place from the bottom: the third gets 2. The
// carrier link must be set for the flight to find the item below. `itemHandlePoint` must exist.
void ItemCarrier::AddItemToPlayer(ItemController& item) {
    items.emplace_back(item);
    item.carrier = this;
    item.inHands = false;
    item.FlyObject(*itemHandlePoint, static_cast<int>(items.size()) - 1);
}

void ItemCarrier::ItemArrived(ItemController& item) {
    // An item taken out of the stack during its flight is no longer ours, wherever it lands.
    if (!Holds(item)) return;
    // Set before Recount, or this item would be missing from the count and the restack.
    item.inHands = true;
    Recount();
    StartCarrying();
    UpdateItemsInHands();
}

void ItemCarrier::RemoveItemFromPlayer(ItemController& item) {
    std::erase_if(items, [&item](const Ref<ItemController>& entry) { return entry.Get() == &item; });
    item.carrier = nullptr;
    item.inHands = false;
    UpdateItemsInHands();
    // Flying items count too: the tray and pose stay while one is still on its way.
    if (items.empty()) StopCarrying();
}

ItemController* ItemCarrier::FindItem(int id) const { return FindItem(std::vector<int>{id}); }

ItemController* ItemCarrier::FindItem(const std::vector<int>& ids) const {
    // The order of ids does not matter, only the height in the stack: with kinds 5 and 3 from the
    // bottom up, asking for {5, 3} gives the 3.
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        ItemController* item = entry->Get();
        if (item && std::ranges::find(ids, item->itemID) != ids.end()) return item;
    }
    return nullptr;
}

ItemController* ItemCarrier::FindItemInHands(int id) const {
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        ItemController* item = entry->Get();
        if (item && item->inHands && item->itemID == id) return item;
    }
    return nullptr;
}

GameCDController* ItemCarrier::FindGameCD() const {
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        // Discs are known by their type, not by itemID; an entry whose item is gone fails the cast
        // and is skipped.
        if (auto* disc = dynamic_cast<GameCDController*>(entry->Get())) return disc;
    }
    return nullptr;
}

ItemController* ItemCarrier::GetLastItem() const {
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        if (ItemController* item = entry->Get()) return item;
    }
    return nullptr;
}

bool ItemCarrier::Holds(const ItemController& item) const {
    return std::ranges::any_of(items,
                               [&item](const Ref<ItemController>& entry) { return entry.Get() == &item; });
}

// Flying items count as below, and empty entries are passed over: for A, a gone item and C, the
// one below C is A.
ItemController* ItemCarrier::ItemBelow(const ItemController& item) const {
    ItemController* below = nullptr;
    for (const Ref<ItemController>& entry : items) {
        ItemController* current = entry.Get();
        if (current == &item) return below;
        if (current) below = current;
    }
    return nullptr;
}

void ItemCarrier::UpdateItemsInHands() {
    // Dropping empty entries first is what allows the loop to dereference each one.
    Recount();
    Object* base = defaultItemHandlePoint ? defaultItemHandlePoint.Get() : itemHandlePoint.Get();
    if (!base) return;
    // Items still in flight are skipped, so that a gap left by one taken from the middle closes at once.
    const ItemController* below = nullptr;
    for (const Ref<ItemController>& entry : items) {
        ItemController& item = *entry;
        if (!item.inHands) continue;
        Object& object = item.Owner();
        // With items 0.2 high, the first stands at the base, the second 0.2 above it and the third
        // 0.4.
        object.SetPosition(below ? below->Owner().Position() + worldUp * below->Height() : base->Position());
        const Vec3 local = object.LocalPosition();
        // Keeps the height just set but centres the item over its parent.
        object.SetLocalPosition({0, local.y, 0});
        below = &item;
    }
}

// Each item is unlinked before the list is cleared, so a later landing cannot reach this carrier.
// The tray and pose are left as they are.
void ItemCarrier::DropAll() {
    for (const Ref<ItemController>& entry : items) {
        if (!entry) continue;
        entry->carrier = nullptr;
        entry->inHands = false;
        entry->flyToPlayer = false;
        entry->flyToHelper = false;
        entry->readyToFly = false;
    }
    items.clear();
    actualItemsInHands = 0;
}

void ItemCarrier::Recount() {
    std::erase_if(items, [](const Ref<ItemController>& entry) { return !entry; });
    actualItemsInHands = static_cast<int>(
        std::ranges::count_if(items, [](const Ref<ItemController>& entry) { return entry->inHands; }));
}

void ItemCarrier::StartCarrying() {
    // The flag keeps each further arrival from starting the cross-fade again.
    if (items.empty() || isCarryingAnimation) return;
    if (tray) tray->SetActive(true);
    ShowPose("Carrying");
    isCarryingAnimation = true;
}

void ItemCarrier::StopCarrying() {
    if (tray) tray->SetActive(false);
    ShowPose(FreePose());
    isCarryingAnimation = false;
}

Routine ItemCarrier::ShrinkAway(float seconds) {
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        // Scale follows elapsed time: over 0.3 seconds it is 0.5 at 0.15. The loop ends only after
        // a step past the full time, so the last scale written is 0.
        Owner().SetLocalScale(std::clamp(1 - elapsed / seconds, 0.0f, 1.0f));
        if (elapsed > seconds) break;
        co_await NextFrame();
    }
}
