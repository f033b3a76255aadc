#pragma once

#include "Engine/Scene/Component.h"

// Eases the shade over the screen in with the window it belongs to, and out again as the window closes,
// instead of switching it in one frame. While it fades out it lets every press through.
class FadingShade : public Component {
public:
    float seconds = 0.15f;  // the time of either fade

    // Shows the object from clear, or turns back a fade-out already under way.
    void FadeIn();
    // Fades the object out, then hides it.
    void FadeOut();

private:
    void OnFrame() override;

    bool leaving = false;
};
