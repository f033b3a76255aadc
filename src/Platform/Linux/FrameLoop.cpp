#include "Platform/Linux/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "Platform/Devices.h"
#include "Platform/Linux/GameWindow.h"

namespace {

// Between looks at a minimised window. Waiting on the system's events instead polls them busily with some
// drivers.
constexpr std::chrono::milliseconds minimisedWait{100};

}  // namespace

FrameLoop::FrameLoop(GameWindow& window, Devices& devices, Game game)
    : window(window), devices(devices), game(std::move(game)), lastStep(Clock::now()) {}

void FrameLoop::Run() {
    while (Turn()) {
    }
}

bool FrameLoop::Turn() {
    InputFrame frame = window.Poll();
    if (frame.quitRequested) return false;
    Tell(frame);
    if (paused) {
        std::this_thread::sleep_for(minimisedWait);
        return true;
    }

    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - lastStep).count();
    lastStep = now;
    if (game.step) game.step(std::move(frame), std::min(elapsed, longestFrame));
    if (game.draw) game.draw();
    window.Present();
    Pace();
    return true;
}

void FrameLoop::Tell(const InputFrame& frame) {
    // Going away, the game first loses the focus and then pauses; coming back, the other way round.
    if (!frame.focused && focused) {
        focused = false;
        if (game.focus) game.focus(false);
    }
    if (frame.minimised != paused) {
        paused = frame.minimised;
        if (game.pause) game.pause(paused);
        // The time spent away is not played through.
        lastStep = Clock::now();
    }
    if (frame.focused && !focused) {
        focused = true;
        if (game.focus) game.focus(true);
    }
}

void FrameLoop::Pace() {
    const int rate = devices.targetFrameRate > 0 ? devices.targetFrameRate : devices.refreshRate;
    if (rate <= 0) return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(lastStep + period);
}
