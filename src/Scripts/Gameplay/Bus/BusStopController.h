#pragma once

#include "Engine/Scene/Component.h"

// A bus that drives once along the road with the same motion as the staff bus, stops at the stop, drives on
// and stays for good at the end of the road. It has no doors, queue or passengers.
class BusStopController : public Component {
public:
    enum class BusState { Moving = 0, Stopping = 1, Waiting = 2, Starting = 3, Stopped = 4 };

    float busSpeed = 10;        // units per second
    float stopDuration = 1.2f;  // seconds
    float waitAtStopDelay = 6;  // seconds
    Vec3 exitPosition{50, 0, 0};
    BusState currentState = BusState::Moving;
    float currentSpeed = 0;
    float stopTimeElapsed = 0;
    float waitTimeElapsed = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};
