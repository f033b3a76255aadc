#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

class RectTransform;

// The bubble of one work step: it rises over the working desk, waits, then flies into the main screen's bar
// of the desk's product and is gone. It lives on the screen canvas, so its points are layout units.
class FlyToCanvas : public Component {
public:
    Ref<Object> startTransform;  // the place in the office that it rises over
    Vec3 startScale{0.5f};
    float flightTime = 1;       // seconds
    float riseHeight = 50;      // layout units
    float riseDuration = 0.5f;  // seconds
    float delayAfterRise = 1;   // seconds
    Ref<RectTransform> rectTransform;
    Vec3 originalScale{1};
    Vec3 originalPosition{0};  // the end of the flight, set by the main screen
    bool isFlying = false;
    Ref<Object> designIcon, musicIcon, modellingIcon, codeIcon, codeAltIcon, adminIcon, bugsIcon;

    // Shows the icon of the desk's product only; an unknown product shows none.
    void SetDefaultAppearance(const std::string& defaultAppearance);
    // Flies while a game is in development and the bubble is shown; otherwise it is dropped.
    void StartFly();

private:
    void OnCreate() override;
    Routine Fly();
};
