/*
 * Maps a window's type to a pair of animator states and plays them as the window opens and closes.
 * Hide and HideTutorial share PlayHide, which also schedules the window's destruction; Hide then
 * sets the calendar running again. The dimmer variants ease the shared shade through the host
 * registered in G::O and leave it alone while no host is registered.
 */
#include "Scripts/GUI/Popups/PopupController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Kronos.h"

namespace {

struct States {
    const char* show;
    const char* hide;
};

States StatesOf(PopupController::PopupAnimationType type) {
    using Type = PopupController::PopupAnimationType;
    switch (type) {
        case Type::WindowAlter: return {"WindowAlterShow", "WindowAlterHide"};
        case Type::WindowSmall: return {"WindowSmallShow", "WindowSmallHide"};
        case Type::WindowFullscreenCenter:
            return {"WindowFullscreenShowCenter", "WindowFullscreenHideCenter"};
        case Type::WindowFade: return {"WindowFadeIn", "WindowFadeOut"};
        case Type::WindowFullscreen: break;
    }
    // Reached by WindowFullscreen through its break and by a value outside the enum, so the caller
    // gets usable state names in either case.
    return {"WindowFullscreenShow", "WindowFullscreenHide"};
}

}  // namespace

const char* PopupController::ShowState(PopupAnimationType type) { return StatesOf(type).show; }

const char* PopupController::HideState(PopupAnimationType type) { return StatesOf(type).hide; }

void PopupController::Show() {
    if (auto* animator = Get<Animator>()) {
        animator->Rebind();
        animator->Play(ShowState(popupAnimationType));
    }
    print("Show", ShowState(popupAnimationType));
    PauseCalendar(true);
}

void PopupController::ShowWithDimmer() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->Shade(true);
    Show();
}

void PopupController::Hide() {
    PlayHide();
    print("Hide", closeTutorial, Owner().Name());
    PauseCalendar(false);
}

void PopupController::HideWithDimmer() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->Shade(false);
    Hide();
}

void PopupController::HideTutorial() { PlayHide(); }

void PopupController::SelfDestruct() { Owner().Destroy(); }

void PopupController::PlayHide() {
    // The timer does not wait for the animation, so a hide state that runs longer than this second
    // is cut off.
    Invoke(&PopupController::SelfDestruct, 1);
    // From now on presses go to whatever lies beneath, while the window fades away.
    hiding = true;
    Owner().GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    if (auto* animator = Get<Animator>()) animator->Play(HideState(popupAnimationType));
    print("Hide", HideState(popupAnimationType));
}

void PopupController::PauseCalendar(bool paused) {
    // The pause is a single flag and not a count, so the last call to write it decides.
    if (G::O && G::O->Kronos) G::O->Kronos->gamePaused = paused;
}
