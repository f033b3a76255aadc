/*
 * Draws the load's progress as a bar and a percentage, moving the shown value towards the last one
 * heard.
 */
#include "Globals/Loading/LoadingProgress.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/Global.h"
#include "Globals/Loading/SceneLoader.h"

void LoadingProgress::OnCreate() {
    Show(0);
    if (!G::O || !G::O->SceneLoader) return;
    G::O->SceneLoader->ProgressListeners.Listen(
        *this, [this](const std::string&, float progress) { target = progress; });
}

void LoadingProgress::OnFrame() {
    // Only ever moves upwards; at 2.5 bars a second, a jump from 0 to 1 takes 0.4 seconds.
    if (shown < target) Show(MoveTowards(shown, target, fillSpeed * Time::Delta()));
}

void LoadingProgress::Show(float amount) {
    shown = amount;
    if (bar) bar->fillAmount = amount;
    if (label) label->text = fmt::format("{}%", static_cast<int>(std::lround(amount * 100)));
}
