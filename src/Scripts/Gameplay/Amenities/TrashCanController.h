#pragma once

#include "Engine/Scene/Component.h"

class ItemCarrier;

// The trash can by the door. This is the part that the helper uses: once it stands there, the can takes
// the top item of its stack each half second until its hands are empty, and the helper goes idle.
class TrashCanController : public Component {
public:
    float moveDelay = 0.5f;  // seconds between two items thrown away
    float currentMoveDelay = 0;
    bool helperArrived = false;
    Ref<ItemCarrier> helper;

    void SetHelperArrived(ItemCarrier& arrived);

private:
    void OnFrame() override;
};
