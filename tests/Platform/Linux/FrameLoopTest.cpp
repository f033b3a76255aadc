/*
 * Drives the frame loop turn by turn in an offscreen window and checks its pacing, the seconds it
 * hands to the game, its rest while minimised and its end. The fixture's callbacks only note what
 * they are told, in steps, told and draws, and a test can make each step slow through stepCost.
 * Window events are pushed into SDL's queue before a turn, which then picks them up.
 */
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Platform/Devices.h"
#include "Platform/Linux/FrameLoop.h"
#include "Platform/Linux/GameWindow.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The loop in an offscreen window, driving a game that notes what it is told.
class FrameLoopTest : public testing::Test {
protected:
    // Without vertical sync only the loop's own waiting sets the pace that the tests measure.
    FrameLoopTest() { devices.vSync = false; }

    static void Push(SDL_WindowEventID id) {
        SDL_Event event{};
        // The type is the first field of each member of the SDL_Event union, so setting it through
        // window also sets event.type.
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<uint8_t>(id)};
        SDL_PushEvent(&event);
    }

    Devices devices;
    GameWindow window{devices, "offscreen"};
    std::vector<float> steps;
    std::vector<std::string> told;
    int draws = 0;
    // How long each step sleeps; zero unless a test wants slow frames.
    std::chrono::milliseconds stepCost{0};
    // Declared last, because it takes the window and the devices, and its callbacks write to the
    // members above.
    FrameLoop loop{window,
                   devices,
                   {.step =
                        [this](InputFrame, float seconds) {
                            steps.push_back(seconds);
                            std::this_thread::sleep_for(stepCost);
                        },
                    .draw = [this] { ++draws; },
                    .focus = [this](bool focused) { told.push_back(focused ? "focus" : "blur"); },
                    .pause = [this](bool paused) { told.push_back(paused ? "pause" : "resume"); }}};
};

TEST_F(FrameLoopTest, PacesFramesToTheTargetRate) {
    devices.targetFrameRate = 50;
    const auto start = Clock::now();
    // Eleven turns have ten waits of 20 ms between them, so 0.2 s is the least they can take.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(loop.Turn());
    const float seconds = std::chrono::duration<float>(Clock::now() - start).count();
    // Only the lower bounds are sure: a busy machine may run any frame late, never early.
    EXPECT_GE(seconds, 0.2f);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(draws, 11);
    // The first two steps are left out: the full interval is asked only of those after them.
    for (size_t i = 2; i < steps.size(); ++i) {
        EXPECT_GE(steps[i], 0.019f) << "frame " << i;
        EXPECT_LE(steps[i], FrameLoop::longestFrame) << "frame " << i;
    }
}

TEST_F(FrameLoopTest, ARateOfZeroFollowsTheScreen) {
    devices.targetFrameRate = 0;
    // At 25 a second a frame lasts 40 ms, so the five waits between six turns take 0.2 s.
    devices.refreshRate = 25;
    const auto start = Clock::now();
    for (int i = 0; i < 6; ++i) loop.Turn();
    EXPECT_GE(std::chrono::duration<float>(Clock::now() - start).count(), 0.2f);
}

TEST_F(FrameLoopTest, ALongFrameCountsAsATenthOfASecond) {
    // A rate this high adds almost no waiting, so the slow step alone makes the frame long.
    devices.targetFrameRate = 1000;
    stepCost = 250ms;
    loop.Turn();
    loop.Turn();
    ASSERT_EQ(steps.size(), 2u);
    // The second turn comes at least 250 ms after the first, yet the game is told only of the
    // longest frame allowed.
    EXPECT_EQ(steps[1], FrameLoop::longestFrame);
}

TEST_F(FrameLoopTest, AMinimisedGameSleepsWithoutSteppingAndSaysSo) {
    devices.targetFrameRate = 1000;
    loop.Turn();
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_MINIMIZED);

    const auto start = Clock::now();
    // std::clock counts the processor time of the whole process, which stands still while it
    // sleeps; the wall clock above runs on.
    const std::clock_t busyBefore = std::clock();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(loop.Turn());
    const double busy = static_cast<double>(std::clock() - busyBefore) / CLOCKS_PER_SEC;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(draws, 1);
    // Six turns in more than half a second: each rests for over 80 ms on average instead of
    // keeping to the rate of 1000.
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(busy, seconds / 100) << "a core's share of " << busy / seconds;

    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.Turn();
    // Each change is told once and in the order of the events, although six turns went by while
    // minimised.
    EXPECT_EQ(told, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    ASSERT_EQ(steps.size(), 2u);
    // The time away is not played through.
    EXPECT_LT(steps[1], 0.05f);
}

TEST_F(FrameLoopTest, EndsWhenThePlayerClosesTheWindow) {
    loop.Turn();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The request is already waiting, so Run has to return before it makes another step; the count
    // stays at the one from Turn.
    loop.Run();
    EXPECT_EQ(steps.size(), 1u);
}

}  // namespace
