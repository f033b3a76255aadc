#pragma once

#include "Engine/Scene/Component.h"

// A table-football rod that now and then kicks round and swings back, every one or two seconds.
class FootballKnobRotation : public Component {
public:
    float hitStrength = 90;       // degrees of a kick
    float hitSpeed = 720;         // degrees per second
    float returnSpeed = 720;      // degrees per second
    int directionMultiplier = 1;  // 1 or -1: which way it kicks

private:
    void OnStart() override;
    Routine Kicks();
    Routine Turn(float seconds, float degreesPerSecond);
};
