/*
 * Turns what a player does into input and runs the world step by step. Gestures queue pointer
 * events or text in `next`; `Step` hands them to the game, steps the world, commits its writes,
 * moves the clock, draws and checks the log. Presses on named elements are checked first for being
 * visible and, through `hitAt`, uncovered. Gestures run their own frames, so an unexpected log
 * error can throw from the middle of one.
 */
#include "harness/Harness.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/EventSystem.h"
#include "Platform/Sql/SqlFrame.h"
#include "harness/HarnessError.h"

namespace {

// How far from its centre the thumb pushes the joystick, in layout units: well past the dead zone of any
// stick.
constexpr float steerReach = 150;

std::string Describe(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

std::string Describe(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// The product of the alphas of the object's groups and those above it.
float Opacity(const Object& object) {
    float alpha = 1;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

// The point at a share (0..1) of the way along a line of points.
Vec2 Along(const std::vector<Vec2>& line, float share) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    float left = share * length;
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::distance(line[i - 1], line[i]);
        // With the line (0, 0), (100, 0), (100, 50) and a share of 0.8, 120 of 150 units are to
        // go: 100 use up the first piece, and 20 of the next 50 give (100, 20). Pieces of no
        // length are passed over, which avoids dividing 0 by 0.
        if (left <= piece && piece > 0) return glm::mix(line[i - 1], line[i], left / piece);
        left -= piece;
    }
    return line.back();
}

}  // namespace

// The clock, the save folder and `hitAt` are set before the scene loads. The first frame runs at
// once, so an error logged while loading throws from here when there is no listener.
Harness::Harness(const HarnessOptions& options)
    : options(options), log(options.logListener), world(devices, options.seed) {
    devices.clock = options.clock;
    if (!options.saveFolder.empty()) devices.persistentFolder = options.saveFolder;
    hitAt = [](Vec2 point) { return EventSystem::Current().HitAt(point); };
    if (options.scene.empty()) return;
    SceneManager::Current().Load(options.scene);
    Frame();
}

void Harness::Step(float seconds) {
    // Emptying `next` here gives each event to one step only.
    InputFrame frame = std::exchange(next, {});
    frame.width = options.width;
    frame.height = options.height;
    Input::Current().Set(std::move(frame));
    {
        // As the real loop does (`PlaySavedFrame`): the writes of one frame are saved together; the hooks
        // between the step and the commit are what the kill test reads.
        SqlFrame commit;
        world.Step(seconds);
        if (committing) committing();
        commit.Commit();
    }
    if (committed) committed();
    // The clock moves after the step, so the game sees the time at which the frame began. The log
    // is checked after drawing, so errors from the drawing are thrown in the same step, before
    // `afterStep`.
    devices.clock += seconds;
    played += seconds;
    if (drawing && draw) draw();
    log.Check();
    if (afterStep) afterStep();
}

float Harness::Frame() {
    const float seconds = frameTimes ? frameTimes() : options.frameTime;
    Step(seconds);
    return seconds;
}

// With a fixed length, 0.51 s at 1/60 s is 30.6 frames: 30 whole ones and a last step of about
// 0.01 s. The small allowance in the division keeps a quotient such as 29.99999 from losing a
// whole frame. An explicit `frameTime` overrides the `frameTimes` hook.
void Harness::Play(float seconds, float frameTime) {
    if (frameTime <= 0 && frameTimes) {
        // Frames of varying length, the last cut to what is left.
        for (float left = seconds; left > 1e-4f;) {
            const float step = std::min(left, frameTimes());
            Step(step);
            left -= step;
        }
        return;
    }
    if (frameTime <= 0) frameTime = options.frameTime;
    // Whole frames, and a last short one for what is left, so that the steps add up to `seconds`.
    const auto frames = static_cast<long>(std::floor(seconds / frameTime + 1e-4f));
    for (long i = 0; i < frames; ++i) Step(frameTime);
    const float rest = seconds - static_cast<float>(frames) * frameTime;
    if (rest > 1e-4f * frameTime) Step(rest);
}

void Harness::Point(PointerInput::Phase phase, Vec2 point) {
    const Vec2 pixels = Screen::Current().ToPixels(point);
    next.pointer.push_back({.phase = phase, .x = pixels.x, .y = pixels.y});
}

void Harness::CheckOnScreen(Vec2 point, const std::string& what) const {
    if (!Screen::Current().Area().Contains(point))
        throw HarnessError(what + " is off the screen, at " + Describe(point));
}

void Harness::TapAt(Vec2 point) {
    CheckOnScreen(point, "The tap");
    Point(PointerInput::Phase::Down, point);
    Frame();
    Point(PointerInput::Phase::Up, point);
    Frame();
}

void Harness::Tap(const std::string& path) { TapAt(Reachable(path).Rectangle()->WorldRect().Center()); }

void Harness::Drag(Vec2 from, const std::vector<Vec2>& path, float seconds) {
    CheckOnScreen(from, "The start of the drag");
    for (const Vec2 point : path) CheckOnScreen(point, "A point of the drag");
    std::vector<Vec2> line{from};
    line.insert(line.end(), path.begin(), path.end());
    Point(PointerInput::Phase::Down, from);
    Frame();
    // 0.5 s at 1/60 s makes 30 moves, besides one frame for the press and one for the release. At
    // least one move is made, so a drag of 0 s still reaches its end.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / options.frameTime)));
    for (int i = 1; i <= frames; ++i) {
        Point(PointerInput::Phase::Move, Along(line, static_cast<float>(i) / frames));
        Frame();
    }
    Point(PointerInput::Phase::Up, line.back());
    Frame();
}

// Projects `offset` on the camera's floor axes and scales the result to length 1. With no camera,
// (3, 0, 4) gives (3, 4) and so (0.6, 0.8); a zero offset gives no push instead of a division by
// zero.
Vec2 Harness::SteeringFor(Vec3 offset) const {
    // Pushing up walks away from the camera, whichever way it faces.
    const Camera* camera = Camera::Main();
    const Vec3 ahead = camera ? Normalized(Flat(camera->Owner().Forward())) : Vec3(0, 0, 1);
    const Vec3 right = camera ? Normalized(Flat(camera->Owner().Right())) : Vec3(1, 0, 0);
    const Vec2 push(glm::dot(offset, right), glm::dot(offset, ahead));
    const float length = glm::length(push);
    return length > 0 ? push / length : Vec2(0);
}

void Harness::WalkAlong(const std::vector<Vec3>& points, float reach, float timeLimit) {
    const Ref<Object> player = FindByTag("Player");
    if (!player) throw HarnessError("There is no active object tagged Player to walk");
    const Vec2 stick = JoystickPress();
    Point(PointerInput::Phase::Down, stick);
    Frame();
    for (const Vec3 target : points) {
        // The distance is measured before each push, so a point already within reach costs no
        // frame. The stick stays held from one point to the next, while `walked` starts again for
        // each.
        for (float walked = 0; glm::length(Flat(target - player->Position())) > reach;) {
            if (walked > timeLimit) {
                // Let go before throwing, or the thumb would stay down for whatever the test does
                // next.
                Point(PointerInput::Phase::Up, stick);
                Frame();
                throw HarnessError(fmt::format("The player did not reach {} in {:.0f} s, and stands at {}",
                                               Describe(target), timeLimit, Describe(player->Position())));
            }
            Point(PointerInput::Phase::Move, stick + SteeringFor(target - player->Position()) * steerReach);
            walked += Frame();
            // The step may have removed the player, so this must come before the loop reads its
            // position again.
            if (!player) throw HarnessError("The player was destroyed on the way to " + Describe(target));
        }
    }
    Point(PointerInput::Phase::Up, stick);
    Frame();
}

Vec2 Harness::JoystickPress() const {
    const Object* stick = Find("Joystick");
    if (!stick || !stick->IsActive() || !stick->Rectangle())
        throw HarnessError("There is no joystick to hold");
    const Rect area = stick->Rectangle()->WorldRect().Intersection(Screen::Current().Area());
    // A thumb goes where the stick is free: its middle, or else the free point nearest the middle, since
    // the main screen's blocks stand over parts of it.
    std::vector<Vec2> candidates;
    for (int row = 0; row <= 8; ++row) {
        for (int column = 0; column <= 8; ++column) {
            candidates.push_back(
                area.At({0.1f + 0.1f * static_cast<float>(column), 0.1f + 0.1f * static_cast<float>(row)}));
        }
    }
    const Vec2 middle = area.Center();
    // The candidates run from 0.1 to 0.9 both ways, (0.5, 0.5) included, so sorting tries the
    // middle first. With `hitAt` unset the first one is taken.
    std::ranges::stable_sort(candidates, {}, [&](Vec2 point) { return glm::distance(point, middle); });
    for (const Vec2 point : candidates) {
        const Object* hit = hitAt ? hitAt(point) : stick;
        if (hit && hit->IsWithin(*stick)) return point;
    }
    const Object* cover = hitAt ? hitAt(middle) : nullptr;
    throw HarnessError("The joystick is covered wherever a thumb could hold it, by " +
                       (cover ? cover->Path() : std::string("nothing")));
}

// The position is read once, so a target that moves is not followed.
void Harness::WalkTo(const std::string& name, float reach) {
    const Object* target = FindByName(name);
    if (!target) throw HarnessError("There is no active object called " + name + " to walk to");
    WalkAlong({target->Position()}, reach);
}

void Harness::Type(const std::string& text) {
    next.typedText += text;
    Frame();
}

// Asking for "/" before the path keeps "Shop/Buy" from matching "OldShop/Buy". The first inactive
// match is kept, so that `Reachable` can say that it is hidden rather than missing.
Object* Harness::Find(const std::string& path) const {
    const std::string last = path.substr(path.rfind('/') + 1);
    Object* hidden = nullptr;
    for (Object* object : Lookup::Named(last)) {
        const std::string full = object->Path();
        if (full != path && !full.ends_with("/" + path)) continue;
        if (object->IsActive()) return object;
        if (!hidden) hidden = object;
    }
    return hidden;
}

bool Harness::Visible(const std::string& path) const {
    const Object* found = Find(path);
    return found && found->IsActive() && Opacity(*found) > 0;
}

// The checks run from missing to covered, each with its own message. Only the centre is tested,
// since that is where `Tap` presses.
Object& Harness::Reachable(const std::string& path) const {
    Object* found = Find(path);
    if (!found) throw HarnessError("There is no " + path + " to press");
    if (!found->IsActive()) throw HarnessError(found->Path() + " is hidden");
    if (Opacity(*found) <= 0) throw HarnessError(found->Path() + " is faded out");
    if (!found->Rectangle()) throw HarnessError(found->Path() + " is not an interface element");
    const Vec2 centre = found->Rectangle()->WorldRect().Center();
    CheckOnScreen(centre, found->Path());
    if (!hitAt) return *found;
    const Object* hit = hitAt(centre);
    if (!hit) throw HarnessError(found->Path() + " takes no press at " + Describe(centre));
    // A part of the element, such as its icon, may take the press for it.
    if (!hit->IsWithin(*found)) throw HarnessError(found->Path() + " is covered by " + hit->Path());
    return *found;
}

void Harness::SaveFrame(const std::string& path) {
    if (!read) throw HarnessError("Drawing is not available, so no frame can be saved to " + path);
    if (draw) draw();
    SavePng(read(), path);
}

// `LogWatch` drops the expected error as it arrives, so frames stepped inside `action` do not
// throw for it.
void Harness::ExpectError(const std::string& fragment, const std::function<void()>& action) {
    log.Expect(fragment, action);
}
