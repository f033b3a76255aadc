/*
 * Runs each change as a loop that writes a value, advances a clock and waits `timeStep`. Fades,
 * moves, turns and scales hand `Timed` a reader, a writer and an end value, and it alone raises
 * the two events. `Swing` and `Oscillate` drive the endless effects in the same way, while `Any`,
 * the image's `Blink` and `Bounce` have loops of their own. The forms that take `Properties`
 * register their listeners first and then start the plain form, whose name and object must match
 * what was registered.
 */
#include "Globals/Utils/Transition.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"

namespace {

// Below this squared distance an endless effect has reached the end of its leg.
constexpr float arrived = 1e-10f;

// The value at `t` from `from` to `to`: `to` itself from 1 on, so that the leg of an effect always arrives.
template <class V>
V Toward(V from, V to, float t) {
    // Returning `to` itself avoids rounding in the sum, which lets callers test for arrival.
    return t >= 1 ? to : from + (to - from) * t;
}
Color Toward(Color from, Color to, float t) { return t >= 1 ? to : from.Mixed(to, t); }

float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
float SquaredDistance(Color a, Color b) {
    const glm::vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference);
}

// Elapsed game time, advanced at each step.
struct Clock {
    float elapsed = 0;
    // Set when the clock is made, so assigning `{}` restarts both the elapsed time and the moment
    // it is measured from.
    double last = Time::Now();

    void Advance() {
        elapsed += static_cast<float>(Time::Now() - last);
        last = Time::Now();
    }
    // Half a second into a change of 2 seconds gives 0.25. A time of zero or less gives 1, which
    // puts the value at its end on the first write.
    float Fraction(float time) const { return time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1; }
};

// The parameters are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first wait.
template <class V>
Routine Timed(Handle target, Ref<Object> object, std::function<V()> read, std::function<void(V)> write, V end,
              float time, bool inclusive, std::string name, bool announceStart) {
    const V start = read();
    Clock clock;
    if (announceStart) Transition::startEvent.Raise(name, object.Get());
    for (;;) {
        // Checked after each wait and before the write, since the target may have gone in between
        // and `write` would reach into it. This way out raises no completion.
        if (!target.IsAlive()) co_return;
        // With a time of 0, the exclusive form leaves at once and completes without waiting, while
        // the inclusive form writes the end, waits one step and then completes.
        if (inclusive ? clock.elapsed > time : clock.elapsed >= time) break;
        write(Toward(start, end, clock.Fraction(time)));
        clock.Advance();
        co_await Seconds(Transition::timeStep);
    }
    // The last step in the loop usually falls short: with a time of 0.025 and steps of 0.01, the
    // last fraction written is 0.8.
    write(end);
    Transition::completedEvent.Raise(name, object.Get());
}

// Between two ends, for `Blink`.
Routine Swing(Handle target, std::function<float()> read, std::function<void(float)> write, float time) {
    // An opacity arrives only on the end itself, which `Toward` reaches once the leg's time is up.
    float from = read();
    // An opacity between the ends goes to 1 first: from 0.4 it rises to 1, then falls to 0, and so
    // on.
    float to = from == 1 ? 0 : 1;
    Clock clock;
    for (;;) {
        if (!target.IsAlive()) co_return;
        const float value = Toward(from, to, clock.Fraction(time));
        write(value);
        if (value == to) {
            from = value;
            to = Transition::Approximately(value, 1) ? 0 : 1;
            // A fresh clock starts the next leg at fraction 0, from the value just reached.
            clock = {};
        } else {
            clock.Advance();
        }
        co_await Seconds(Transition::timeStep);
    }
}

// Around the start, for `Shake` and `Pulse`.
Routine Oscillate(Ref<Object> target, std::function<Vec3()> read, std::function<void(Vec3)> write, float time,
                  Vec2 range) {
    // The first leg covers half the range and the later ones all of it, each in the same time.
    // From x = 10 with a range of 4, the ends are 12, 8, 12, 8.
    const Vec3 start = read();
    Vec3 from = start;
    Vec3 to(start.x + range.x * 0.5f, start.y + range.y * 0.5f, start.z);
    float direction = -1;
    Clock clock;
    for (;;) {
        if (!target) co_return;
        const Vec3 value = Toward(from, to, clock.Fraction(time));
        write(value);
        if (SquaredDistance(value, to) < arrived) {
            from = value;
            to = Vec3(value.x + range.x * direction, value.y + range.y * direction, value.z);
            direction = direction <= 0 ? 1 : -1;
            clock = {};
        } else {
            clock.Advance();
        }
        co_await Seconds(Transition::timeStep);
    }
}

// The end of a turn as the engine reads it back, with the start kept.
Vec3 NormalisedEnd(Object& object, Vec3 angles, bool local) {
    // The engine may read a rotation back as other numbers than were set, so the angles are set,
    // read and undone. The old rotation is restored as a quaternion, without a trip through Euler
    // angles, before `Timed` reads its start.
    const Quat before = local ? object.LocalRotation() : object.Rotation();
    local ? object.SetLocalEuler(angles) : object.SetEuler(angles);
    const Vec3 end = local ? object.LocalEuler() : object.Euler();
    local ? object.SetLocalRotation(before) : object.SetRotation(before);
    return end;
}

}  // namespace

// The image must exist at the call, because its handle, owner and colour are read here. The whole
// colour is written at each step, so a colour set elsewhere during the fade is overwritten.
Routine Transition::FadeIn(Ref<Image> img, float time) {
    return Timed<Color>(
        img->GetHandle(), img->Owner(), [img] { return img->color; },
        [img](Color color) { img->color = color; }, img->color.WithAlpha(1), time, false, "FadeIn", false);
}

Routine Transition::FadeOut(Ref<Image> img, float time) {
    return Timed<Color>(
        img->GetHandle(), img->Owner(), [img] { return img->color; },
        [img](Color color) { img->color = color; }, img->color.WithAlpha(0), time, false, "FadeOut", false);
}

Routine Transition::FadeIn(Ref<CanvasGroup> canvas, float time) {
    return Timed<float>(
        canvas->GetHandle(), canvas->Owner(), [canvas] { return canvas->alpha; },
        [canvas](float alpha) { canvas->alpha = alpha; }, 1, time, false, "FadeIn", false);
}

Routine Transition::FadeOut(Ref<CanvasGroup> canvas, float time) {
    return Timed<float>(
        canvas->GetHandle(), canvas->Owner(), [canvas] { return canvas->alpha; },
        [canvas](float alpha) { canvas->alpha = alpha; }, 0, time, false, "FadeOut", false);
}

Routine Transition::Move(Ref<Object> transform, Vec3 newPos, float time) {
    return Timed<Vec3>(
        transform->GetHandle(), transform, [transform] { return transform->Position(); },
        [transform](Vec3 position) { transform->SetPosition(position); }, newPos, time, true, "Move", false);
}

Routine Transition::MoveLocal(Ref<Object> transform, Vec3 newPos, float time) {
    return Timed<Vec3>(
        transform->GetHandle(), transform, [transform] { return transform->LocalPosition(); },
        [transform](Vec3 position) { transform->SetLocalPosition(position); }, newPos, time, true,
        "MoveLocal", true);
}

Routine Transition::MoveLocal(Ref<Object> transform, Vec3 newPos, float time, float delay) {
    co_await Seconds(delay);
    // The target may go during the delay, and the plain `MoveLocal` dereferences it straight away.
    if (transform) co_await MoveLocal(transform, newPos, time);
}

Routine Transition::MoveRect(Ref<RectTransform> transform, Vec2 newPos, float time) {
    return Timed<Vec2>(
        transform->GetHandle(), transform->Owner(), [transform] { return transform->AnchoredPosition(); },
        [transform](Vec2 position) { transform->SetAnchoredPosition(position); }, newPos, time, true,
        "MoveRect", false);
}

// The three angles are interpolated as plain numbers: between ends that read as 350 and 10, the
// halfway value is 180.
Routine Transition::Rotate(Ref<Object> transform, Vec3 newRotation, float time) {
    return Timed<Vec3>(
        transform->GetHandle(), transform, [transform] { return transform->Euler(); },
        [transform](Vec3 angles) { transform->SetEuler(angles); },
        NormalisedEnd(*transform, newRotation, false), time, true, "Rotate", false);
}

Routine Transition::RotateLocal(Ref<Object> transform, Vec3 newRotation, float time) {
    return Timed<Vec3>(
        transform->GetHandle(), transform, [transform] { return transform->LocalEuler(); },
        [transform](Vec3 angles) { transform->SetLocalEuler(angles); },
        NormalisedEnd(*transform, newRotation, true), time, true, "RotateLocal", false);
}

// Only the x scale is read, so the first write already makes the scale uniform: (2, 1, 1) becomes
// (2, 2, 2).
Routine Transition::Scale(Ref<Object> transform, float scaleFactor, float time) {
    return Timed<Vec3>(
        transform->GetHandle(), transform, [transform] { return Vec3(transform->LocalScale().x); },
        [transform](Vec3 scale) { transform->SetLocalScale(scale); }, Vec3(scaleFactor), time, true, "Scale",
        false);
}

Routine Transition::Any(float startValue, float finishValue, float time,
                        std::function<void(float, float)> listener) {
    float current = startValue;
    Clock clock;
    for (;;) {
        if (listener) listener(current, clock.elapsed);
        // Tested after the listener is called, so the final value is heard too. Equal start and
        // finish values give one call and no wait. No completion event is raised here.
        if (Approximately(current, finishValue)) co_return;
        current = Toward(startValue, finishValue, clock.Fraction(time));
        clock.Advance();
        co_await Seconds(timeStep);
    }
}

Routine Transition::Blink(Ref<Image> img, float time) {
    Color from = img->color;
    Color to = from.WithAlpha(from.a == 1 ? 0 : 1);
    Clock clock;
    for (;;) {
        if (!img) co_return;
        const Color value = Toward(from, to, clock.Fraction(time));
        img->color = value;
        // The distance takes in all four channels, but only alpha differs between the ends, as
        // `WithAlpha` keeps the colour.
        if (SquaredDistance(value, to) < arrived) {
            from = value;
            to = value.WithAlpha(Approximately(value.a, 1) ? 0 : 1);
            clock = {};
        } else {
            clock.Advance();
        }
        co_await Seconds(timeStep);
    }
}

Routine Transition::Blink(Ref<CanvasGroup> canvasGroup, float time) {
    return Swing(
        canvasGroup->GetHandle(), [canvasGroup] { return canvasGroup->alpha; },
        [canvasGroup](float alpha) { canvasGroup->alpha = alpha; }, time);
}

// The swing is centred on the position read at the start. Stopping the routine leaves the object
// wherever it was last put, so a caller that wants the old position back must keep it.
Routine Transition::Shake(Ref<Object> transform, float time, float xRange, float yRange) {
    return Oscillate(
        transform, [transform] { return transform->Position(); },
        [transform](Vec3 position) { transform->SetPosition(position); }, time, {xRange, yRange});
}

Routine Transition::Pulse(Ref<Object> transform, float time, float xRange, float yRange) {
    return Oscillate(
        transform, [transform] { return transform->LocalScale(); },
        [transform](Vec3 scale) { transform->SetLocalScale(scale); }, time, {xRange, yRange});
}

Routine Transition::Bounce(Ref<Object> transform, float deltaScale, float time, float damping) {
    const Vec3 rest = transform->LocalScale();
    float amplitude = deltaScale;
    Vec3 from = rest;
    Vec3 to(rest.x + amplitude, rest.y + amplitude, rest.z);
    int legs = 0;
    Clock clock;
    for (;;) {
        if (!transform) co_return;
        // A `deltaScale` that starts at 0.005 or less, negative ones included, ends here on the
        // first pass with the scale unchanged.
        if (amplitude <= 0.005f) {
            transform->SetLocalScale(rest);
            co_return;
        }
        const Vec3 value = Toward(from, to, clock.Fraction(time));
        transform->SetLocalScale(value);
        if (SquaredDistance(value, to) < arrived) {
            // Even legs go outward and odd ones return. The amplitude shrinks only after a return,
            // so both legs of a swing have the same size.
            const bool wasOutward = legs++ % 2 == 0;
            from = value;
            if (!wasOutward) amplitude *= 1 - damping;
            to = wasOutward ? rest : Vec3(rest.x + amplitude, rest.y + amplitude, rest.z);
            clock = {};
        } else {
            clock.Advance();
        }
        co_await Seconds(timeStep);
    }
}

Routine Transition::Alpha(Ref<Image>, float, float) { co_await NextFrame(); }

Routine Transition::Alpha(Ref<CanvasGroup>, float, float time) {
    const double start = Time::Now();
    co_await Seconds(time);
    Log::Info(fmt::format("{}    {}  {}", time, Time::Now() - start, Time::Delta()));
    co_await NextFrame();
}

Routine Transition::Scale(Properties props) {
    // Object and name are filled in before `PrepareListeners` copies the record; the name must
    // equal the one that the plain `Scale` gives `Timed`, or the completion is never recognised.
    props._obj = props.transform;
    props._transName = "Scale";
    PrepareListeners(props);
    return Scale(props.transform, props.scaleFactor, props.time);
}

Routine Transition::Move(Properties props) {
    props._obj = props.transform;
    props._transName = "Move";
    PrepareListeners(props);
    return Move(props.transform, props.newPosition, props.time);
}

Routine Transition::MoveLocal(Properties props) {
    props._obj = props.transform;
    props._transName = "MoveLocal";
    PrepareListeners(props);
    return MoveLocal(props.transform, props.newPosition, props.time, props.delay);
}

Routine Transition::MoveRect(Properties props) {
    // `MoveRect` announces the rectangle's owner, so that object is the one to compare with.
    props._obj = &props.rectTransform->Owner();
    props._transName = "MoveRect";
    PrepareListeners(props);
    return MoveRect(props.rectTransform, props.newPosition, props.time);
}

Transition::Properties Transition::PrepareListeners(Properties props) {
    // The handler runs long after this call returns, so it shares ownership of a copy of the
    // record.
    const auto kept = std::make_shared<Properties>(props);
    const int startId = kept->startListener ? startEvent.Listen(kept->startListener) : 0;
    if (kept->completeListener) {
        // The handler needs its own number to remove itself, but `Listen` gives that number only
        // on return; the shared cell is filled afterwards.
        const auto self = std::make_shared<int>();
        *self = completedEvent.Listen([kept, startId, self](const std::string& name, Object* object) {
            // `completedEvent` is shared by all changes, so those with another name or object are
            // passed over.
            if (name != kept->_transName || object != kept->_obj.Get()) return;
            kept->completeListener(name, object);
            if (startId) startEvent.Remove(startId);
            completedEvent.Remove(*self);
        });
        kept->_finalListener = props._finalListener = *self;
    }
    return props;
}

bool Transition::CompareVectors(Vec3 a, Vec3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

bool Transition::Approximately(float a, float b) {
    // The tolerance scales with the values: 1 and 1.0000005 are equal, but 0 and 0.000001 are not.
    // The tiny floor lets 0 equal 0, which the strict comparison would otherwise refuse.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}
