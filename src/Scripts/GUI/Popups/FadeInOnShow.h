#pragma once

#include "Engine/Scene/Component.h"

// Brings its object in from clear each time it is shown, so that a shade over the screen eases in with the
// window it belongs to instead of appearing in one frame.
class FadeInOnShow : public Component {
public:
    float seconds = 0.15f;

private:
    void OnEnable() override;
    void OnFrame() override;
};
