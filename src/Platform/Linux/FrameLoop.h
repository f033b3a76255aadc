#pragma once

#include <chrono>
#include <functional>

#include "Platform/InputFrame.h"

struct Devices;
class GameWindow;

// Runs the game in its window until the player closes it: each frame the input, one step of the game,
// drawing and presenting, at the frame rate that the game asks for. A minimised game neither steps nor
// draws: it sleeps, and looks at the window ten times a second.
class FrameLoop {
public:
    // What the loop drives. Every call is optional.
    struct Game {
        std::function<void(InputFrame frame, float seconds)> step;
        std::function<void()> draw;
        std::function<void(bool focused)> focus;
        std::function<void(bool paused)> pause;
    };

    static constexpr float longestFrame = 0.1f;  // seconds: a longer pause is not played through

    FrameLoop(GameWindow& window, Devices& devices, Game game);

    // Until the player asks to quit.
    void Run();
    // One frame, or one sleep while minimised. False once the player asked to quit.
    bool Turn();

private:
    using Clock = std::chrono::steady_clock;

    void Tell(const InputFrame& frame);
    void Pace();

    GameWindow& window;
    Devices& devices;
    Game game;
    Clock::time_point lastStep;
    bool focused = true;
    bool paused = false;
};
