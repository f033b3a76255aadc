#pragma once

#include "Engine/Animation/AnimationSet.h"

// The states that every person's animator knows, for the figures of BuildPerson.
// On foot: "Blend Tree" or "BlendTree" (standing to walking by the parameter "Forward"), "Carrying" (the same
// with the arms holding a tray), "FadeIn", "FadeOut", "AngryWaiting", "PCRepair", "Boxing1", "Football",
// "Idle1" to "Idle4", "Grounding1" and "Grounding2" (sitting on the floor).
// At a desk: "Working" (typing), "TypingDoze", "Sleeping" (head down; shows the part "Zz") and "Panic1".
Animations PersonAnimations();
