#pragma once

#include "Engine/Scene/Component.h"

// Stretches a background picture over the screen's canvas at start: its height fits exactly, and its width
// covers the canvas, overflowing sideways rather than leaving bars.
class ImageScaler : public Component {
private:
    void OnStart() override;
};
