#pragma once

#include <set>
#include <string>

#include "Platform/GlSurface.h"
#include "Platform/InputFrame.h"

struct Devices;
union SDL_Event;

// The game's window on the desktop: portrait, resizable, most of the screen's height, drawn at the display's
// own density. Each frame it turns the system's events into one `InputFrame`, the mouse and the first finger
// being one pointer, and it follows the game's wishes for text input and vertical sync.
class GameWindow : private GlSurface {
public:
    // Null leaves the choice of the video driver to the system. Throws a `FatalError` when there is no
    // display or no usable GL. Sets the refresh rate of the devices to that of the window's display.
    explicit GameWindow(Devices& devices, const char* driver = nullptr);

    // Everything since the previous call.
    InputFrame Poll();
    // Fills the whole drawable area with one colour; channels 0..1.
    void Clear(float red, float green, float blue);
    // Shows what was drawn.
    void Present();

    // Of the display that the window is on, in hertz.
    int RefreshRate() const;

private:
    void Take(const SDL_Event& event, InputFrame& frame);
    void TakeKey(const SDL_Event& event, InputFrame& frame);
    void AddPointer(InputFrame& frame, PointerInput step);
    void FollowWishes();

    Devices& devices;
    std::set<int> heldKeys;  // scan codes, as the keys sit on any layout
    long long finger = -1;   // the touch that acts as the pointer, or -1
    bool mouseHeld = false;
    bool focused = true;
    bool minimised = false;
    bool textInput = false;
    int swapInterval = -1;  // as last set; -1 before the first frame
};
