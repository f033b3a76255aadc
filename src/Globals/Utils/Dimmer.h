#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Image.h"

// Marks the image that darkens what lies behind a window; it makes sure that its object has one.
class Dimmer : public Component {
private:
    void OnAttach() override { Owner().GetOrAdd<Image>(); }
};
