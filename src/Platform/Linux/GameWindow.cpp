#include "Platform/Linux/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "Platform/Devices.h"
#include "Platform/FatalError.h"

namespace {

constexpr float heightOfDisplay = 0.85f;  // share of the usable height that the window takes at first
constexpr float aspect = 9.0f / 16;       // width over height, as on a phone held upright
constexpr int fallbackRefreshRate = 60;   // hertz, when the display does not say

// -1, 0 or 1 for a pair of opposite keys.
float Axis(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace

GameWindow::GameWindow(Devices& devices, const char* driver) : devices(devices) {
    StartVideo(driver);
    // Left to itself, SDL falls back on drivers that show nothing, and the game would play unseen.
    const std::string_view chosen = SDL_GetCurrentVideoDriver();
    if (!driver && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (chosen == "offscreen" || chosen == "dummy")) {
        throw FatalError("Cannot reach a display: there is no desktop to open the window on");
    }
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(1, static_cast<int>(std::lround(usable.h * heightOfDisplay)));
    const int width = std::max(1, static_cast<int>(std::lround(height * aspect)));
    Open("Gold Master", width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The system starts taking text at once; the game asks for it only while a field is being edited.
    SDL_StopTextInput();
    devices.refreshRate = RefreshRate();
    FollowWishes();
}

InputFrame GameWindow::Poll() {
    FollowWishes();
    InputFrame frame;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Take(event, frame);
    SDL_GL_GetDrawableSize(window, &frame.width, &frame.height);
    // While the player types, the letters are text and not steps.
    const auto held = [this](SDL_Scancode arrow, SDL_Scancode letter) {
        return heldKeys.contains(arrow) || (!textInput && heldKeys.contains(letter));
    };
    frame.keysX = Axis(held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A), held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D));
    frame.keysY = Axis(held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S), held(SDL_SCANCODE_UP, SDL_SCANCODE_W));
    frame.focused = focused;
    frame.minimised = minimised;
    return frame;
}

void GameWindow::Clear(float red, float green, float blue) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GameWindow::Present() { SDL_GL_SwapWindow(window); }

int GameWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return fallbackRefreshRate;
    return mode.refresh_rate;
}

void GameWindow::Take(const SDL_Event& event, InputFrame& frame) {
    int windowWidth = 1;
    int windowHeight = 1;
    int pixelsWide = 1;
    int pixelsHigh = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    // The mouse counts in the window's points, which are larger than pixels on a dense display.
    const float scaleX = static_cast<float>(pixelsWide) / std::max(1, windowWidth);
    const float scaleY = static_cast<float>(pixelsHigh) / std::max(1, windowHeight);
    const auto mouse = [&](PointerInput::Phase phase, int x, int y) {
        AddPointer(frame, {.phase = phase, .x = x * scaleX, .y = y * scaleY});
    };
    const auto touch = [&](PointerInput::Phase phase) {
        AddPointer(frame,
                   {.phase = phase, .x = event.tfinger.x * pixelsWide, .y = event.tfinger.y * pixelsHigh});
    };

    switch (event.type) {
        case SDL_QUIT: frame.quitRequested = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: frame.quitRequested = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    // The keys let go while another window has the focus are never reported.
                    heldKeys.clear();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch reaches the game as itself, not again as the mouse that the system makes of it.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            mouse(mouseHeld ? PointerInput::Phase::Down : PointerInput::Phase::Up, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && finger < 0) {
                mouse(PointerInput::Phase::Move, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                AddPointer(frame, {.phase = PointerInput::Phase::Wheel,
                                   .x = event.wheel.mouseX * scaleX,
                                   .y = event.wheel.mouseY * scaleY,
                                   .wheel = event.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
            if (finger < 0 && !mouseHeld) {
                finger = static_cast<long long>(event.tfinger.fingerId);
                touch(PointerInput::Phase::Down);
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(event.tfinger.fingerId) == finger) touch(PointerInput::Phase::Move);
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(event.tfinger.fingerId) == finger) {
                touch(PointerInput::Phase::Up);
                finger = -1;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKey(event, frame); break;
        case SDL_TEXTINPUT:
            if (textInput) frame.typedText += event.text.text;
            break;
    }
}

void GameWindow::TakeKey(const SDL_Event& event, InputFrame& frame) {
    const SDL_Scancode key = event.key.keysym.scancode;
    if (event.type == SDL_KEYUP) {
        heldKeys.erase(key);
        return;
    }
    heldKeys.insert(key);
    // Holding Backspace goes on deleting; holding the others does not press them again.
    if (key == SDL_SCANCODE_BACKSPACE) frame.pressedKeys.push_back(Key::Backspace);
    if (event.key.repeat) return;
    if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) frame.pressedKeys.push_back(Key::Enter);
    if (key == SDL_SCANCODE_SPACE) frame.pressedKeys.push_back(Key::Space);
}

void GameWindow::AddPointer(InputFrame& frame, PointerInput step) {
    // Of several moves in a row only the last one matters.
    if (step.phase == PointerInput::Phase::Move && !frame.pointer.empty() &&
        frame.pointer.back().phase == PointerInput::Phase::Move) {
        frame.pointer.back() = step;
        return;
    }
    frame.pointer.push_back(step);
}

void GameWindow::FollowWishes() {
    if (devices.textInput != textInput) {
        textInput = devices.textInput;
        textInput ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    const int interval = devices.vSync ? 1 : 0;
    if (interval != swapInterval) {
        swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
}
