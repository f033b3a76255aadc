#pragma once

#include "Engine/Scene/Component.h"

// Puts a slider's handle back in the middle of its track at start, and again half a second after start
// and after each time it is switched on, once the layout has had its say.
class SliderFixer : public Component {
public:
    void SetSliderY() { Owner().SetLocalPosition(Vec3(0)); }

private:
    static constexpr float settleTime = 0.5f;  // seconds

    void OnStart() override {
        SetSliderY();
        Invoke(&SliderFixer::SetSliderY, settleTime);
    }
    void OnEnable() override { Invoke(&SliderFixer::SetSliderY, settleTime); }
};
