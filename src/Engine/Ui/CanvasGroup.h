#pragma once

#include "Engine/Scene/Component.h"

// Fades its object and everything below it as one, and can make them all let the pointer through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};
