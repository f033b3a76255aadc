#pragma once

#include <map>
#include <string>

#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"

// Plays one state of its set at a time on its object and the parts below it. Hiding the object forgets the
// state. An unknown state name is a logged error.
class Animator : public Component {
public:
    explicit Animator(Animations animations = nullptr) : animations(std::move(animations)) {}

    Animations animations;
    float speed = 1;
    bool ignoresTimeScale = false;
    // Raised with the name of each cue that a clip passes.
    Event<const std::string&> onEvent;

    // Neither restarts a state that is still playing; `Rebind` first for that.
    void Play(const std::string& name) { CrossFade(name, 0); }
    void CrossFade(const std::string& name, float seconds);
    // Back to the rest pose and the default state.
    void Rebind();

    void SetFloat(const std::string& parameter, float value) { parameters[parameter] = value; }
    // Moves the value part of the way, so that calls in every frame reach it in about `dampTime` seconds.
    void SetFloat(const std::string& parameter, float value, float dampTime);
    float GetFloat(const std::string& parameter) const;

    // Empty while none plays.
    const std::string& State() const { return stateName; }
    bool HasState(const std::string& name) const { return animations && animations->Find(name); }
    // A clip that does not loop has reached its end.
    bool IsFinished() const { return finished; }

    // Called by the engine once a frame.
    void Advance();

private:
    // Two neighbouring stops of the state and the share of the upper one.
    struct Blend {
        const Clip& lower;
        const Clip& upper;
        float share;
    };

    void OnAttach() override;
    void OnStart() override { StartDefault(); }
    void OnDisable() override;

    void StartDefault();
    Blend CurrentBlend() const;
    void WritePose();
    void RaiseCues(const Clip& clip, double from, double to);

    Rig rig;
    std::map<std::string, float> parameters;
    const AnimationSet::State* state = nullptr;
    std::string stateName;
    double laps = 0;  // clip lengths played
    float fadeTime = 0;
    float fadeElapsed = 0;
    bool finished = false;
    bool fresh = false;  // not advanced yet, so a cue at time 0 is still to come
};
