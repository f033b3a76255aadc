#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PointerEvents.h"

// Something to press. It tints its graphic as it is pressed or disabled, squashes a little under the finger,
// and reports a click when the press is let go over it.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    struct Options {
        bool interactable = true;
        Color normalColor = Rgb(0xFFFFFF);
        Color pressedColor = Rgb(0xD9D9D9);
        Color disabledColor = Rgb(0x9A9A9A, 0.8f);
        float pressedScale = 0.92f;  // of the button's own size while it is held
    };

    Button() : Button(Options{}) {}
    explicit Button(const Options& options);

    bool interactable;
    Color normalColor;
    Color pressedColor;
    Color disabledColor;
    float pressedScale;
    // The graphic that shows the state; the one on the button's own object unless set.
    Ref<Graphic> target;

    Event<> onClick;

    bool IsPressed() const { return pressed; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool pressed = false;
    float squash = 1;  // the scale shown now, which eases towards the wanted one
    Vec3 restScale{1};
};
