#pragma once

#include <string>

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Ui/PointerEvents.h"
#include "Globals/Mega/MegaBehavior.h"

class Animator;
class Button;

// The standard button of the windows and the main screen: a press plays a tap animation and a click,
// runs the button's action a moment later, and locks the button for a second so that a double tap acts
// once. A button in a scroll view acts on the click instead, so that a drag across it still scrolls.
class ButtonAdvanced : public MegaBehavior, public PointerDownHandler, public PointerUpHandler {
public:
    enum class actionTimeTypes { OnDown = 0, OnUp = 1 };

    Event<> onClickAction;  // bound in the layout
    std::string AnimationName = "ButtonTap";
    float ActionDelay = 0.2f;  // seconds from the press to the action
    bool isEnabled = true;     // false while the second's lock runs
    bool instantRepeat = false;
    Ref<Animator> AnimatorComponent;
    Ref<Button> ButtonComponent;
    actionTimeTypes actionType = actionTimeTypes::OnUp;
    bool touchBlockOnClick = false;
    bool touchBlockOnClickTemporary = false;
    bool isScrollView = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void TaskOnClick();
    void performAction() { onClickAction.Raise(); }
    void reenableButton() { isEnabled = true; }

private:
    void OnStart() override;
    void Act(const char* sound);
};
