/*
 * Keeps the latest input frame and follows the pointer through its steps.
 */
#include "Engine/Scene/Input.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/World.h"

Input& Input::Current() { return World::Current().Get<Input>(); }

void Input::Set(InputFrame value) {
    frame = std::move(value);
    Screen& screen = Screen::Current();
    screen.Resize(frame.width, frame.height);
    // Steps apply in order: Down then Up within one frame leaves pointerHeld false, though both
    // remain in frame.pointer.
    for (const PointerInput& step : frame.pointer) {
        if (step.phase == PointerInput::Phase::Wheel) continue;
        pointerPosition = screen.FromPixels({step.x, step.y});
        if (step.phase == PointerInput::Phase::Down) pointerHeld = true;
        if (step.phase == PointerInput::Phase::Up) pointerHeld = false;
    }
}
