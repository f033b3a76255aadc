#pragma once

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class PopupGUI;

// The base of every window: it opens and closes with the animation that `popupAnimationType` picks on the
// window's own animator, holds the calendar still while it is shown, and destroys its window a second after
// it closes. A window that is closing takes no presses and lets them through, so the player can walk off.
class PopupController : public MegaBehavior {
public:
    enum class PopupAnimationType {
        WindowFullscreen = 0,
        WindowAlter = 1,
        WindowSmall = 2,
        WindowFullscreenCenter = 3,
        WindowFade = 4,
    };

    Ref<PopupGUI> popupGUI;  // the host that opened the window
    float cameraCurrentSetting = 0;
    PopupAnimationType popupAnimationType = PopupAnimationType::WindowFullscreen;
    int closeTutorial = 0;  // only logged on closing
    bool noLock = false;

    // Plays the show state and pauses the calendar.
    void Show();
    void ShowWithDimmer();
    // Plays the hide state, lets the calendar run and destroys the window after 1 s.
    void Hide();
    void HideWithDimmer();
    // As `Hide`, but the calendar stays paused.
    void HideTutorial();
    void SelfDestruct();

    bool IsHiding() const { return hiding; }
    // The animator states that a type plays; an unknown type plays those of `WindowFullscreen`.
    static const char* ShowState(PopupAnimationType type);
    static const char* HideState(PopupAnimationType type);

private:
    void PlayHide();
    static void PauseCalendar(bool paused);

    bool hiding = false;
};
