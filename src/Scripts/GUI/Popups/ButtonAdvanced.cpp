/*
 * Two ways of input lead to Act: the pointer handlers for a plain button, and the click of an
 * added Button for one in a scroll view. isScrollView closes one way and opens the other, so a
 * press acts once.
 */
#include "Scripts/GUI/Popups/ButtonAdvanced.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"

void ButtonAdvanced::OnStart() {
    // An animator set beforehand wins, then one on the same object; only then is a new one added.
    if (!AnimatorComponent) {
        if (auto* own = Get<Animator>()) {
            AnimatorComponent = own;
        } else {
            AnimatorComponent = &Owner().Add<Animator>(LoadAnimations("Button"));
        }
    }
    if (isScrollView && !Get<Button>()) {
        auto& button = Owner().Add<Button>(Button::Options{.pressedColor = Rgb(0xFFFFFF)});
        ButtonComponent = &button;
        button.onClick.Listen(*this, &ButtonAdvanced::TaskOnClick);
    }
}

void ButtonAdvanced::OnPointerDown(const PointerEvent&) {
    if (actionType == actionTimeTypes::OnDown && isEnabled && !isScrollView) Act("button");
}

void ButtonAdvanced::OnPointerUp(const PointerEvent&) {
    if (actionType == actionTimeTypes::OnUp && isEnabled && !isScrollView) Act("button");
}

void ButtonAdvanced::TaskOnClick() {
    if (isEnabled && isScrollView) Act("Button");
}

void ButtonAdvanced::Act(const char* sound) {
    if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot(sound);
    if (AnimatorComponent) {
        AnimatorComponent->Rebind();
        AnimatorComponent->Play(AnimationName);
    }
    Invoke(&ButtonAdvanced::performAction, ActionDelay);
    if (!instantRepeat) {
        // The lock counts from the press, not from the action: with a delay of 0.2 seconds, 0.8
        // are left when the action runs.
        isEnabled = false;
        Invoke(&ButtonAdvanced::reenableButton, 1);
    }
}
