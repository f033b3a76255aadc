/*
 * Hides the object at zero scale, then scales it by an eased share of the time passed and finally
 * disables itself.
 */
#include "Scripts/Gameplay/Effects/CharFadeIn.h"

#include <algorithm>

namespace {

// The halves mirror each other: 0.25 gives 0.0625 and 0.75 gives 0.9375.
float EaseInOutCubic(float x) {
    const float rest = 2 - 2 * x;
    return x < 0.5f ? 4 * x * x * x : 1 - rest * rest * rest / 2;
}

}  // namespace

void CharFadeIn::OnStart() {
    originalScale = Owner().LocalScale();
    Owner().SetLocalScale(0);
}

void CharFadeIn::OnFrame() {
    if (timer > scalingTime) {
        SetEnabled(false);
        return;
    }
    const float eased = std::clamp(EaseInOutCubic(timer / scalingTime), 0.0f, 1.0f);
    Owner().SetLocalScale(originalScale * eased);
    timer += Time::Delta();
}
