#pragma once

#include "Engine/Scene/Component.h"

// Turns a fan's blades about their own axis for as long as they are shown.
class FanRotation : public Component {
public:
    float rotationSpeed = 45;  // degrees per second
    float nextRotation = 0;    // degrees about Z

private:
    void OnFrame() override {
        const Vec3 angles = Owner().LocalEuler();
        nextRotation = angles.z + rotationSpeed * Time::Delta();
        Owner().SetLocalEuler({angles.x, angles.y, nextRotation});
    }
};
