#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/World.h"
#include "Platform/InputFrame.h"
#include "Platform/Picture.h"
#include "devices/TestDevices.h"
#include "harness/LogWatch.h"

// How a harness starts the game.
struct HarnessOptions {
    std::string scene;  // loaded before the constructor returns; empty loads none
    uint64_t seed = 1;  // of the world's chance
    int width = 540;    // pixels of the screen
    int height = 960;
    float frameTime = 1.0f / 60;   // seconds of a step, unless told otherwise
    double clock = 1'700'000'000;  // Unix seconds at the start, moved on with each step
    // The save of an earlier run, which must outlive this harness; empty gives a new one of its own.
    std::string saveFolder;
    // Hears every line of the log that nobody expected; errors then go to it instead of being thrown.
    LogWatch::Listener logListener;
};

// Plays the real scenes in a world of their own: a temporary save folder, a set clock and seed, and no
// network. It acts only as a player can: it walks by dragging the joystick and taps what it can see. What a
// player could not do, and any error that the game logs unasked, throws a `HarnessError`.
class Harness {
public:
    explicit Harness(const HarnessOptions& options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // --- Time ---

    // One frame: the input gathered since the last one, the world's step and its commit, then drawing.
    void Step(float seconds);
    // Steps of `frameTime` (0: the usual) that add up to `seconds`.
    void Play(float seconds, float frameTime = 0);
    // Seconds of game time stepped so far.
    double Played() const { return played; }

    // --- What a player does. Points are in layout units from the screen's lower left corner. ---

    // Presses and lets go in the next frame.
    void TapAt(Vec2 point);
    // Taps the centre of an interface element, found as by `Find`. Throws if it is missing, hidden, faded
    // out, off the screen or covered by something else that would take the press.
    void Tap(const std::string& path);
    // Presses at `from`, moves through `path` over `seconds`, and lets go.
    void Drag(Vec2 from, const std::vector<Vec2>& path, float seconds = 0.5f);
    // Holds the joystick, the object named "Joystick", and steers the object tagged "Player" to each point in
    // turn until it is within `reach` of it across the floor. Throws if it takes longer than `timeLimit` for
    // one.
    void WalkAlong(const std::vector<Vec3>& points, float reach = 0.3f, float timeLimit = 30);
    // Walks to the first active object of that name.
    void WalkTo(const std::string& name, float reach = 1);
    // Types text into whatever has the keyboard, in the next frame.
    void Type(const std::string& text);

    // --- What a player sees ---

    // An object by its path from the root, or by the end of it, such as "Shop/Buy"; an active one first.
    Object* Find(const std::string& path) const;
    // Found, active and not faded out by a `CanvasGroup` above it.
    bool Visible(const std::string& path) const;
    // Writes the frame as it is drawn now to a PNG file. Throws while drawing is not connected.
    void SaveFrame(const std::string& path);

    // --- The log ---

    // Runs `action`, in which one error containing `fragment` must be logged.
    void ExpectError(const std::string& fragment, const std::function<void()>& action);
    // Throws for an error that was logged unasked since the last step, unless a listener hears them.
    void CheckLog() { log.Check(); }

    // --- Hooks that the program connects once a GL context and the interface exist ---

    // Draws the frame; while `drawing` is on, after every step.
    std::function<void()> draw;
    // Reads back the pixels of the frame last drawn.
    std::function<Picture()> read;
    // What would take a press at a point of the screen, or null for nothing: the interface's own answer
    // unless a test sets another. While unset, nothing counts as covered.
    std::function<Object*(Vec2 layoutPoint)> hitAt;
    bool drawing = false;
    // The length of each step that the harness takes by itself, as a real device's frames vary; while unset,
    // the options' `frameTime`.
    std::function<float()> frameTimes;
    // Runs after every step, once the log has been checked: for checks that watch the whole run.
    std::function<void()> afterStep;
    // Called in every step just before the frame's writes are committed, and just after, for whoever keeps
    // account of what each frame saved.
    std::function<void()> committing;
    std::function<void()> committed;

    TestDevices devices;

private:
    // The interface element that `Tap` would press, checked as a player would see it.
    Object& Reachable(const std::string& path) const;
    void CheckOnScreen(Vec2 point, const std::string& what) const;
    // Where a thumb can hold the joystick without pressing anything above it.
    Vec2 JoystickPress() const;
    // Which way to push the joystick to walk along `offset` on the floor.
    Vec2 SteeringFor(Vec3 offset) const;
    void Point(PointerInput::Phase phase, Vec2 point);
    // One step of the usual length; returns its seconds.
    float Frame();

    HarnessOptions options;
    LogWatch log;
    World world;
    InputFrame next;
    double played = 0;
};
