#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"

// Keeps its object's rectangle at hand from its creation on.
class Size2D : public Component {
public:
    RectTransform* rectTransform = nullptr;

private:
    void OnCreate() override { rectTransform = Owner().Rectangle(); }
};
