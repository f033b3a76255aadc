#pragma once

#include "Engine/Scene/Component.h"

// Keeps its camera at a fixed offset from a target, gliding after it rather than jumping.
class CameraRig : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 17, -12};   // from the target to the camera, in world units
    float smoothTime = 0.25f;  // seconds to make up most of a sudden move

    // Puts the camera where it belongs at once, as after a scene load.
    void Snap();

private:
    void OnStart() override { Snap(); }
    void OnLateFrame() override;

    Vec3 velocity{0};
};
