#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Ui/PointerEvents.h"

// A stick that appears wherever the player presses inside its object's rectangle, usually the lower part of
// the screen, and follows the finger within a radius. Without a finger on it, the held arrow keys steer. It
// sits beneath the buttons, so they keep their presses, and a drag keeps going under a window that opens.
class Joystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Ref<Object> base;    // shown where the press began; hidden otherwise
    Ref<Object> knob;    // a child of `base`, moved with the finger
    float radius = 150;  // layout units that the knob may leave the centre by

    // -1..1 on each axis, no longer than 1: +X right, +Y up. Zero when nothing steers.
    Vec2 Direction() const;
    bool IsHeld() const { return held; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Follow(Vec2 pointer);
    void Let();

    bool held = false;
    Vec2 center{0};  // of the base, in layout units of the screen
    Vec2 offset{0};  // of the knob from the centre, within the radius
};
