#pragma once

#include "Engine/Scene/Component.h"

// Swings its object's heading from where it started up to `targetRotation` and back, for ever: a security
// camera looking round the room.
class camera_rotation : public Component {
public:
    float rotationSpeed = 45;    // degrees per second
    float targetRotation = 100;  // the far end of the swing, an absolute heading in degrees
    float startRotation = 0;
    float nextRotation = 0;
    bool firstStroke = true;  // on the way out

private:
    void OnStart() override;
    void OnFrame() override;
};
