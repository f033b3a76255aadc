#pragma once

#include "Engine/Scene/Component.h"

class ItemCarrier;
class PlayerController;

// The trash can, which swallows whatever the player or the helper carries, the top of the stack first.
class TrashCanController : public Component {
public:
    Ref<PlayerController> player;
    bool playerInside = false;
    bool helperArrived = false;
    float moveDelay = 0.5f;  // seconds between two items, for the player and the helper alike
    float currentMoveDelay = 0;
    Ref<ItemCarrier> helper;
    Ref<Object> mouth;  // where thrown items fly to; the can itself when unset

    void SetHelperArrived(ItemCarrier& helperController);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Pace();
    // Takes the top of that carrier's stack; false when its hands are empty.
    bool TakeTop(ItemCarrier& carrier, bool withSound);
};
