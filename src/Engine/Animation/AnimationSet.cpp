/*
 * Collects named states for animators through chained calls, and keeps finished sets by path in
 * one program-wide registry. A path must be registered before it is loaded; registering it again
 * replaces the set.
 */
#include "Engine/Animation/AnimationSet.h"

#include "Engine/Scene/Log.h"

namespace {

std::map<std::string, Animations> registered;

}  // namespace

AnimationSet& AnimationSet::Add(const std::string& name, Clip clip, std::string next) {
    // A plain clip becomes a lone stop, so animators play it the same way as a blend.
    states[name] = {.stops = {{0, std::move(clip)}}, .next = std::move(next)};
    return *this;
}

AnimationSet& AnimationSet::AddBlend(const std::string& name, std::string parameter,
                                     std::vector<Stop> stops) {
    states[name] = {.stops = std::move(stops), .parameter = std::move(parameter)};
    return *this;
}

AnimationSet& AnimationSet::StartWith(std::string name) {
    defaultState = std::move(name);
    return *this;
}

const AnimationSet::State* AnimationSet::Find(const std::string& name) const {
    const auto found = states.find(name);
    return found == states.end() ? nullptr : &found->second;
}

void RegisterAnimations(const std::string& path, Animations set) { registered[path] = std::move(set); }

Animations LoadAnimations(const std::string& path) {
    if (registered.contains(path)) return registered[path];
    Log::Error("No such animations: " + path);
    return nullptr;
}
