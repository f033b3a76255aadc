#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/System.h"
#include "Platform/InputFrame.h"

// What the player did since the previous frame. The program hands in one `InputFrame` before each step; the
// interface reads the pointer from here, and the joystick the held keys.
class Input : public System {
public:
    static Input& Current();

    // Also sizes the screen to the frame's pixels. The events in it belong to the next step alone.
    void Set(InputFrame value);
    const InputFrame& Frame() const { return frame; }

    // Where the pointer was last seen, in layout units from the screen's lower left corner.
    Vec2 PointerPosition() const { return pointerPosition; }
    // Between a press and its release.
    bool PointerHeld() const { return pointerHeld; }

private:
    InputFrame frame;
    Vec2 pointerPosition{0};
    bool pointerHeld = false;
};
