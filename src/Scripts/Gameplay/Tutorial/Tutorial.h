#pragma once

#include "Engine/Scene/Component.h"

// The tutorial's cards and markers. This is the part that the walkers use: the step and its advance.
class Tutorial : public Component {
public:
    static inline int tutorialStep = 1;

    static void ShowTutorialStep(bool noIncrement) {
        if (!noIncrement) ++tutorialStep;
    }
};
