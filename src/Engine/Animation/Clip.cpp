/*
 * Builds keyframed clips through chained calls and works out a track's value at a given time. The
 * builder functions all go through `Add`, which turns a list of keys into one track for one
 * channel; number keys are first spread over three axes so that every track stores the same key
 * type. `Sample` later reads a track and leaves the curve between two keys to `Eased`.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>

namespace {

float Eased(Ease ease, float t) {
    const float left = t - 1;
    switch (ease) {
        case Ease::Smooth: return SmoothStep(t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Passes 1 before settling: t = 0 gives 0, t = 0.5 gives 1.0875 and t = 1 gives 1.
        case Ease::Overshoot: return 1 + left * left * (2.7f * left + 1.7f);
        // Holds the earlier key until the later one's time comes, when `Sample` moves on to it.
        case Ease::Step: return 0;
        case Ease::Linear: break;
    }
    return t;
}

std::vector<Clip::Key> OnAllAxes(const std::vector<Clip::NumberKey>& keys) {
    std::vector<Clip::Key> spread;
    spread.reserve(keys.size());
    for (const auto& key : keys) spread.push_back({key.time, Vec3(key.value), key.ease});
    return spread;
}

}  // namespace

// Keys must be in ascending order of time. Before the first key its value holds, after the last
// key that one's.
Vec3 Clip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || channel == Channel::Active) return last.value;
    // `next` is strictly later than `time` and `last` is not, so the divisor is above zero even
    // when keys share a time.
    return last.value +
           (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Add(std::string part, Channel channel, std::vector<Key> keys) {
    // `Sample` reads a key without a check, so an empty list must not become a track.
    if (!keys.empty()) tracks.push_back({std::move(part), channel, std::move(keys)});
    return *this;
}

Clip& Clip::Move(std::string part, std::vector<Key> keys) {
    return Add(std::move(part), Channel::Position, std::move(keys));
}

Clip& Clip::Turn(std::string part, std::vector<Key> keys) {
    return Add(std::move(part), Channel::Rotation, std::move(keys));
}

Clip& Clip::Stretch(std::string part, std::vector<Key> keys) {
    return Add(std::move(part), Channel::Scale, std::move(keys));
}

Clip& Clip::Scale(std::string part, const std::vector<NumberKey>& keys) {
    return Stretch(std::move(part), OnAllAxes(keys));
}

Clip& Clip::Fade(std::string part, const std::vector<NumberKey>& keys) {
    return Add(std::move(part), Channel::Opacity, OnAllAxes(keys));
}

Clip& Clip::Show(std::string part, const std::vector<NumberKey>& keys) {
    return Add(std::move(part), Channel::Active, OnAllAxes(keys));
}

Clip& Clip::Raise(float time, std::string name) {
    cues.push_back({time, std::move(name)});
    return *this;
}
