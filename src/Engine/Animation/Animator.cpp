/*
 * Plays the states of an AnimationSet on an object. Every update the system calls Advance on each
 * running animator, which starts the default state if none is set, moves the time on, writes the
 * pose, raises the cues just passed and then fades to any next state. CrossFade switches state and
 * writes a pose at once. Time is kept in laps, where 1 is one whole clip whatever its length, so
 * blended clips stay in step.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"

namespace {

constexpr float followOnFade = 0.15f;  // seconds

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Update() override {
        const std::vector<Component*>& animators = Lookup::OfType<Animator>();
        // By index: a cue's listener may make more animators.
        for (size_t i = 0; i < animators.size(); ++i) {
            auto& animator = static_cast<Animator&>(*animators[i]);
            if (animator.IsRunning()) World::Current().Guard(animator, [&animator] { animator.Advance(); });
        }
    }
};

}  // namespace

void Animator::OnAttach() { World::Current().Get<AnimationSystem>(); }

void Animator::OnDisable() {
    // Only hiding the object forgets the state, so that the default starts over at the next
    // showing; switching off the animator alone keeps it.
    if (Owner().IsActive()) return;
    state = nullptr;
    stateName.clear();
}

void Animator::StartDefault() {
    if (!state && animations && !animations->DefaultState().empty()) Play(animations->DefaultState());
}

void Animator::CrossFade(const std::string& name, float seconds) {
    const AnimationSet::State* wanted = animations ? animations->Find(name) : nullptr;
    if (!wanted) return Log::Error(Owner().Path() + " has no animation state " + name);
    // A finished state may be asked for again, which lets a tap clip replay.
    if (wanted == state && !finished) return;
    fadeTime = state ? seconds : 0;
    fadeElapsed = 0;
    state = wanted;
    stateName = name;
    laps = 0;
    finished = false;
    fresh = true;
    rig.Freeze();
    WritePose();
}

void Animator::Rebind() {
    state = nullptr;
    stateName.clear();
    rig.Write(1);
    StartDefault();
}

void Animator::SetFloat(const std::string& parameter, float value, float dampTime) {
    // The damping follows elapsed time, not the number of frames: when the delta equals dampTime,
    // about 63 per cent of the way is covered.
    const float share = dampTime > 0 ? 1 - std::exp(-Time::Delta() / dampTime) : 1;
    SetFloat(parameter, Lerp(GetFloat(parameter), value, share));
}

float Animator::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

Animator::Blend Animator::CurrentBlend() const {
    const auto& stops = state->stops;
    const float value = stops.size() > 1 ? GetFloat(state->parameter) : 0;
    // With stops at 0, 1 and 3, a value of 2 falls between the last two with a share of 0.5.
    // Outside the range the end stop plays alone.
    const auto upper = std::ranges::upper_bound(stops, value, {}, &AnimationSet::Stop::at);
    if (upper == stops.begin()) return {upper->clip, upper->clip, 0};
    const auto lower = upper - 1;
    if (upper == stops.end()) return {lower->clip, lower->clip, 0};
    return {lower->clip, upper->clip, (value - lower->at) / (upper->at - lower->at)};
}

void Animator::WritePose() {
    const Blend blend = CurrentBlend();
    const auto phase = static_cast<float>(blend.lower.loops ? laps - std::floor(laps) : laps);
    rig.Mix(Owner(), blend.lower, phase * blend.lower.length, 1 - blend.share);
    if (blend.share > 0) rig.Mix(Owner(), blend.upper, phase * blend.upper.length, blend.share);
    rig.Write(fadeElapsed < fadeTime ? SmoothStep(fadeElapsed / fadeTime) : 1);
}

void Animator::Advance() {
    StartDefault();
    if (!state || (finished && fadeElapsed >= fadeTime)) return;
    const float seconds = ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    const Blend blend = CurrentBlend();
    const Clip& clip = blend.share < 0.5f ? blend.lower : blend.upper;
    const float length = Lerp(blend.lower.length, blend.upper.length, blend.share);
    // Cues must lie after the start, so the first step counts from just below zero to include one
    // at time 0.
    const double from = std::exchange(fresh, false) ? -1e-9 : laps;
    laps = length > 0 ? laps + seconds * speed / length : 1;
    finished = !clip.loops && laps >= 1;
    if (finished) laps = 1;
    fadeElapsed += seconds;
    WritePose();
    RaiseCues(clip, from, laps);
    // A listener may have hidden the object or started another state, so both are looked at again
    // after the cues.
    if (state && finished && !state->next.empty()) CrossFade(state->next, followOnFade);
}

void Animator::RaiseCues(const Clip& clip, double from, double to) {
    const int lastLap = clip.loops ? static_cast<int>(to) : 0;
    for (int lap = clip.loops ? static_cast<int>(from) : 0; lap <= lastLap; ++lap) {
        for (const Clip::Cue& cue : clip.cues) {
            // A looping clip that goes from 1.9 to 2.1 laps raises a cue at a twentieth of its
            // length, as 2.05 lies in that span.
            const double at = lap + (clip.length > 0 ? static_cast<double>(cue.time / clip.length) : 0);
            if (at > from && at <= to) onEvent.Raise(cue.name);
        }
    }
}
