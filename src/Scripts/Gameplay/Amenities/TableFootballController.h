#pragma once

#include "Engine/Scene/Component.h"

class CircleTimerController;
class PlayerController;

// The lounge's table football: still while nobody plays, and kicking, with its ring going round and its
// sound, while a worker plays at it.
class TableFootballController : public Component {
public:
    Ref<CircleTimerController> circleTimer;
    float circleTimerVal = 0;  // seconds into the ring's 5-second sweep
    bool isActive = false;
    Ref<Object> active;    // the look of a game under way
    Ref<Object> inacitve;  // the look of a still table
    Ref<PlayerController> player;

    void SetEnabledDisabled(bool enable);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};
