#include "Scripts/GUI/Popups/FadingShade.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/CanvasGroup.h"

void FadingShade::FadeIn() {
    auto& group = Owner().GetOrAdd<CanvasGroup>();
    if (!Owner().IsActive()) group.alpha = 0;
    group.blocksRaycasts = true;
    leaving = false;
    Owner().SetActive(true);
}

void FadingShade::FadeOut() {
    if (!Owner().IsActive()) return;
    Owner().GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    leaving = true;
}

void FadingShade::OnFrame() {
    // Windows open and close while the game is paused too, so the fade keeps the wall clock.
    float& alpha = Owner().GetOrAdd<CanvasGroup>().alpha;
    const float step = Time::UnscaledDelta() / seconds;
    alpha = std::clamp(alpha + (leaving ? -step : step), 0.0f, 1.0f);
    if (leaving && alpha == 0) {
        leaving = false;
        Owner().SetActive(false);
    }
}
