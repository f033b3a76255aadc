#pragma once

#include "Engine/Scene/Component.h"

// Grows a character into view from nothing, easing in and out, once each time its object starts.
class CharFadeIn : public Component {
public:
    float scalingTime = 2;  // seconds
    Vec3 originalScale{1};
    float timer = 0;

    void ReStart() { timer = 0; }

private:
    void OnStart() override;
    void OnFrame() override;
};
