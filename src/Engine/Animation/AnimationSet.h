#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Clip.h"

// The named states that an animator can play. One set is shared by all animators of a kind.
class AnimationSet {
public:
    struct Stop {
        float at;  // the parameter's value at which this clip plays alone
        Clip clip;
    };
    struct State {
        std::vector<Stop> stops;  // in rising order
        std::string parameter;    // blends the stops, which keep in step with one another
        std::string next;         // faded to when a clip that does not loop has finished
    };

    AnimationSet& Add(const std::string& name, Clip clip, std::string next = "");
    AnimationSet& AddBlend(const std::string& name, std::string parameter, std::vector<Stop> stops);
    // The state that plays whenever the animator's object is shown. Without one, nothing plays.
    AnimationSet& StartWith(std::string name);

    const State* Find(const std::string& name) const;
    const std::string& DefaultState() const { return defaultState; }
    // For `Animator`: `static const auto set = AnimationSet().Add(...).Shared();`
    std::shared_ptr<const AnimationSet> Shared() const { return std::make_shared<AnimationSet>(*this); }

private:
    std::map<std::string, State> states;
    std::string defaultState;
};

using Animations = std::shared_ptr<const AnimationSet>;

// Sets by resource path. An unknown path is a logged error and gives null.
void RegisterAnimations(const std::string& path, Animations set);
Animations LoadAnimations(const std::string& path);
