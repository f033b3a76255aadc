#include "Scripts/GUI/Popups/FadeInOnShow.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/CanvasGroup.h"

void FadeInOnShow::OnEnable() { Owner().GetOrAdd<CanvasGroup>().alpha = 0; }

void FadeInOnShow::OnFrame() {
    // Windows open while the game is paused too, so the fade keeps the wall clock.
    float& alpha = Owner().GetOrAdd<CanvasGroup>().alpha;
    alpha = std::min(1.0f, alpha + Time::UnscaledDelta() / seconds);
}
