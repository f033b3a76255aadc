#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Ui/PointerEvents.h"

class Image;

// An on and off switch: a tap flips it, the knob slides to its side and the track takes that side's
// colour. Windows listen to `onChanged` for what the switch stands for.
class ToggleSwitch : public Component, public PointerClickHandler {
public:
    Ref<Image> track;
    Ref<Object> knob;
    Color onColor = Rgb(0x4CC764);
    Color offColor = Rgb(0x8A93BF);
    float travel = 44;  // layout units the knob moves either way from the middle

    Event<bool> onChanged;

    bool IsOn() const { return on; }
    // Shows the state without telling the listeners, as a window does when it opens.
    void Set(bool value);

private:
    void OnCreate() override { Set(on); }
    void OnPointerClick(const PointerEvent& event) override;

    bool on = false;
};
