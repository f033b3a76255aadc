#pragma once

#include "Engine/Scene/Component.h"

class CircleTimerController;
class PlayerController;

// The lounge's aquarium, which gets dirty after a while. A player who stands at a dirty one with empty hands
// cleans it, held there until it is clean again; a cleaning that has started runs to its end even if the
// player is pushed away meanwhile. Its state is not saved.
class AquariumController : public Component {
public:
    Ref<PlayerController> player;
    bool playerInside = false;
    float currentTimer = 0;
    float timeToRepair = 10;  // seconds of a cleaning
    Ref<CircleTimerController> circleTimer;
    Ref<Object> dirty;  // shown while dirty
    bool isRepairing = false;
    bool isRepaired = false;
    float dirtTimer = 0;
    bool isDirty = false;
    float dirtTimerInterval = 300;  // seconds until it is dirty again

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartCleaning();
    void FinishCleaning();
};
