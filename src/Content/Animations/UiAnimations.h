#pragma once

#include "Engine/Animation/AnimationSet.h"

// The states of a window's animator, for the windows of `kit::Window`: for each way of opening, a show and a
// hide state ("WindowFullscreenShow" and "WindowFullscreenHide", "WindowAlterShow", "WindowSmallShow",
// "WindowFullscreenShowCenter", "WindowFadeIn" and "WindowFadeOut", and so on). None plays by default.
Animations PopupAnimations();
// "ButtonTap": the little jump of a button whose action is on its way.
Animations ButtonAnimations();
// "MoneyBarShacking": the balance shakes its head at a purchase that it cannot pay for.
Animations MoneyBarAnimations();
// "Bob": the tutorial's arrow nods at what it points to, for as long as it is shown.
Animations HelpArrowAnimations();
// Registers the interface's sets under the names by which components load them, such as "Button".
void RegisterUiAnimations();
