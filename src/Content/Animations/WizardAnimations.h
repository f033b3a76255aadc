#pragma once

#include "Engine/Animation/AnimationSet.h"

// The wizard's strip of screens, `width` layout units apart: "ForwardN" slides in screen N from the right
// and "BackN" from the left, for N from 1 to `screens`.
Animations WizardStripAnimations(float width, int screens);
// The wizard's tip bubble, hidden at rest: "ShowTip" pops it up for a few seconds, "TipOn" shows it until
// "TipOff".
Animations TipAnimations();
