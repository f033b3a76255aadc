#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

class CanvasGroup;
class Image;
class RectTransform;

// Timed changes of scene objects: fades, moves, turns and scales, a ramp of a number, and endless effects
// (blink, shake, pulse, a damped bounce). Each gives a routine that any component may run and stop. Values
// change linearly in game time, in steps of `timeStep`; a change that runs to its end sets its final value
// exactly and announces itself on `completedEvent`. A change whose target goes ends quietly.
class Transition {
public:
    // The name of the change, such as "FadeIn", and the object that it changed.
    using TransitionEvent = Event<const std::string&, Object*>;
    using Listener = TransitionEvent::Listener;

    // The arguments of the forms that take listeners.
    struct Properties {
        Ref<Object> transform;
        Ref<RectTransform> rectTransform;  // the target of `MoveRect`
        float time = 0;                    // seconds
        float delay = 0;                   // seconds before `MoveLocal` begins
        float scaleFactor = 1;
        Vec3 newPosition{0};
        Listener startListener;
        Listener completeListener;  // hears only this change of this object, once
        // Filled by the library.
        Ref<Object> _obj;
        std::string _transName;
        int _finalListener = 0;  // the number of the completion handler on `completedEvent`
    };

    static inline float timeStep = 0.01f;  // seconds of game time between two steps
    static inline TransitionEvent startEvent;
    static inline TransitionEvent completedEvent;

    // The colour stays; only its alpha goes to 1 or 0.
    static Routine FadeIn(Ref<Image> img, float time);
    static Routine FadeIn(Ref<CanvasGroup> canvas, float time);
    static Routine FadeOut(Ref<Image> img, float time);
    static Routine FadeOut(Ref<CanvasGroup> canvas, float time);
    static Routine Move(Ref<Object> transform, Vec3 newPos, float time);
    // Also announces its first step on `startEvent`.
    static Routine MoveLocal(Ref<Object> transform, Vec3 newPos, float time);
    static Routine MoveLocal(Ref<Object> transform, Vec3 newPos, float time, float delay);
    static Routine MoveRect(Ref<RectTransform> transform, Vec2 newPos, float time);
    // Euler angles in degrees, each turned on its own without taking the shorter way.
    static Routine Rotate(Ref<Object> transform, Vec3 newRotation, float time);
    static Routine RotateLocal(Ref<Object> transform, Vec3 newRotation, float time);
    // From the uniform scale of the current x scale to `scaleFactor`.
    static Routine Scale(Ref<Object> transform, float scaleFactor, float time);

    // Passes (value, elapsed seconds) at every step, from `startValue` up to `finishValue` itself.
    static Routine Any(float startValue, float finishValue, float time,
                       std::function<void(float, float)> listener);

    // Endless: opacity swings between its current value and 0 or 1, one swing each `time` seconds.
    static Routine Blink(Ref<Image> img, float time);
    static Routine Blink(Ref<CanvasGroup> canvasGroup, float time);
    // Endless: the world position swings in x and y by half the ranges either way, a leg each `time`.
    static Routine Shake(Ref<Object> transform, float time, float xRange, float yRange);
    // The same on the local scale.
    static Routine Pulse(Ref<Object> transform, float time, float xRange, float yRange);
    // The local x and y scale swing out by `deltaScale` and back, each swing `damping` smaller, until it is
    // 0.005 or less. With no damping it never ends.
    static Routine Bounce(Ref<Object> transform, float deltaScale, float time, float damping);
    // Waits a frame and changes nothing.
    static Routine Alpha(Ref<Image> img, float alphaTo, float time);
    // Waits, writes how long it really waited, and changes nothing.
    static Routine Alpha(Ref<CanvasGroup> canvas, float alphaTo, float time);

    static Routine Scale(Properties props);
    static Routine Move(Properties props);
    static Routine MoveLocal(Properties props);
    static Routine MoveRect(Properties props);
    // Puts the record's listeners on the events; the completion handler removes both at its change's end.
    static Properties PrepareListeners(Properties props);

    static bool CompareVectors(Vec3 a, Vec3 b);
    // Equal within a millionth of the larger, as float sums drift.
    static bool Approximately(float a, float b);
};
