#pragma once

#include "Engine/Scene/Component.h"

class CircleTimerController;
class PlayerController;

// The repair room's bench. A player who walks in with a burning computer lays it on the bench and stands
// at it until it is mended; then the computer, no longer burning, goes back into the hands for its desk.
// A repair that has started runs to its end even if the player is pushed out of the room meanwhile.
class RepairRoomController : public Component {
public:
    Ref<PlayerController> player;
    bool playerInside = false;
    float currentTimer = 0;
    float timeToRepair = 10;  // seconds; the player's own repair time from the first repair on
    Ref<CircleTimerController> circleTimer;
    Ref<Object> pcDummy;  // hidden; where the computer lies on the bench
    bool isRepairing = false;
    bool isRepaired = false;
    Ref<Object> stepsPlace;  // where the first-time trail leads
    Ref<Object> sparks;      // shown while a repair is under way; optional

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartRepair();
    void FinishRepair();
};
