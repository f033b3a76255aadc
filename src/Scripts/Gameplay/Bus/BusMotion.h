#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"

// The way both buses drive along the road: cruising, slowing to the stop, standing, pulling away. Kept in
// one place so that the bus with passengers and the one that only passes by move alike.
struct BusMotion {
    // The share of the speed lost after a part `p` (0..1) of the slow-down: slow at first, steep at the end.
    static float Ease(float p) { return std::clamp(std::pow(std::clamp(p, 0.0f, 1.0f), 1.5f), 0.0f, 1.0f); }

    static void Move(Object& bus, float speed) {
        bus.SetPosition(bus.Position() + bus.Forward() * speed * Time::Delta());
    }

    // One frame of the slow-down; true once the bus stands.
    static bool Stop(Object& bus, float busSpeed, float stopDuration, float& currentSpeed,
                     float& stopTimeElapsed) {
        stopTimeElapsed += Time::Delta();
        currentSpeed = busSpeed * (1 - Ease(stopTimeElapsed / stopDuration));
        Move(bus, currentSpeed);
        if (currentSpeed > 0.01f) return false;
        currentSpeed = 0;
        stopTimeElapsed = 0;
        return true;
    }

    // One frame of standing at the stop; true once the wait is over.
    static bool Wait(float waitAtStopDelay, float& waitTimeElapsed) {
        waitTimeElapsed += Time::Delta();
        if (waitTimeElapsed < waitAtStopDelay) return false;
        waitTimeElapsed = 0;
        return true;
    }

    // One frame of pulling away; true once the bus is past the end of the road.
    static bool Start(Object& bus, float busSpeed, float stopDuration, float exitX, float& currentSpeed,
                      float& stopTimeElapsed) {
        stopTimeElapsed += Time::Delta();
        currentSpeed = busSpeed * Ease(stopTimeElapsed / stopDuration);
        Move(bus, currentSpeed);
        return bus.Position().x >= exitX;
    }
};
