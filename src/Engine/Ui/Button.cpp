/*
 * Pointer events set `pressed`, and the frame hook turns it into a tint and an eased scale. The
 * rest scale is read only while nothing is squashed, so a size set from outside is kept and the
 * squash does not compound.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Scene/Time.h"

Button::Button(const Options& options)
    : interactable(options.interactable),
      normalColor(options.normalColor),
      pressedColor(options.pressedColor),
      disabledColor(options.disabledColor),
      pressedScale(options.pressedScale) {}

void Button::OnCreate() {
    if (!target) {
        if (auto* own = Get<Graphic>()) target = Ref<Graphic>(*own);
    }
    restScale = Owner().LocalScale();
}

void Button::OnFrame() {
    const bool held = pressed && interactable;
    if (target) target->stateTint = !interactable ? disabledColor : held ? pressedColor : normalColor;
    // About a tenth of a second to squash and to spring back, whatever the game's speed.
    const float wanted = held ? pressedScale : 1.0f;
    // At a pressedScale of 0.92 the speed is 0.08 * 10 = 0.8 a second, so the way of 0.08 takes
    // 0.1 seconds.
    const float shown = MoveTowards(squash, wanted, Time::UnscaledDelta() * (1 - pressedScale) * 10);
    if (squash == 1) restScale = Owner().LocalScale();
    if (shown != squash) {
        squash = shown;
        Owner().SetLocalScale(restScale * squash);
    }
}

void Button::OnDisable() {
    pressed = false;
    if (squash != 1) Owner().SetLocalScale(restScale);
    squash = 1;
}

void Button::OnPointerDown(const PointerEvent&) { pressed = interactable; }

void Button::OnPointerUp(const PointerEvent&) { pressed = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}
