/*
 * Turns a press and its drag into a steering vector. A press sets the centre, `Follow` keeps the
 * knob's offset within `radius`, and `Direction` scales that to length 1, or reads the keys when
 * nothing is held.
 */
#include "Engine/Ui/Joystick.h"

#include "Engine/Scene/Input.h"

void Joystick::OnStart() {
    if (base) base->SetActive(false);
}

Vec2 Joystick::Direction() const {
    if (held) return radius > 0 ? offset / radius : Vec2(0);
    const InputFrame& frame = Input::Current().Frame();
    const Vec2 keys(frame.keysX, frame.keysY);
    const float length = glm::length(keys);
    // Diagonal keys (1, 1) have length 1.41 and become (0.71, 0.71), so diagonals are no faster.
    return length > 1 ? keys / length : keys;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    held = true;
    center = event.position;
    offset = Vec2(0);
    if (base) {
        base->SetActive(true);
        base->SetPosition(Vec3(center, base->Position().z));
    }
    if (knob) knob->SetLocalPosition(Vec3(0));
}

void Joystick::OnDrag(const PointerEvent& event) { Follow(event.position); }

void Joystick::OnFrame() {
    // Also between the steps that count as a drag, so that the knob answers the smallest move.
    if (held) Follow(Input::Current().PointerPosition());
}

void Joystick::Follow(Vec2 pointer) {
    offset = pointer - center;
    const float length = glm::length(offset);
    // With radius 150, a pointer 300 to the right gives (150, 0).
    if (length > radius) offset *= radius / length;
    if (knob) {
        const Vec3 world(center + offset, knob->Position().z);
        knob->SetPosition(world);
    }
}

void Joystick::OnPointerUp(const PointerEvent&) { Let(); }

// Disabling ends the hold as well, so no stale offset keeps steering.
void Joystick::OnDisable() { Let(); }

void Joystick::Let() {
    held = false;
    offset = Vec2(0);
    if (base) base->SetActive(false);
}
