/*
 * Turns weighted clip samples into offsets from each part's rest pose and applies them to the
 * scene. `Mix` binds a clip's tracks to slots on first use and adds up offsets. `Write` then
 * blends these with the frozen pose, clears them for the next frame and touches the parts whose
 * offset changed. `Freeze` must come before the mixes of a fade, since it copies what was last
 * written.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"

namespace {

Object* FindPart(Object& root, const std::string& part) {
    if (part.empty()) return &root;
    Object* found = root.FindChild(part);
    // A direct path wins over a part of that name deeper down.
    return found ? found : root.FindBelow(part);
}

Vec3 ReadRest(Object& part, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return part.Rectangle() ? Vec3(part.Rectangle()->AnchoredPosition(), 0) : part.LocalPosition();
        case Channel::Rotation: return part.LocalEuler();
        case Channel::Scale: return part.LocalScale();
        // Adds the group if it is missing, which lets `Apply` require it later.
        case Channel::Opacity: return Vec3(part.GetOrAdd<CanvasGroup>().alpha);
        case Channel::Active: break;
    }
    return Vec3(part.IsActiveSelf() ? 1 : 0);
}

// The key value that leaves a part at rest.
Vec3 Neutral(Channel channel, Vec3 rest) {
    if (channel == Channel::Position || channel == Channel::Rotation) return Vec3(0);
    return channel == Channel::Scale ? Vec3(1) : rest;
}

}  // namespace

void Rig::Slot::Apply() const {
    const Vec3 value = rest + written;
    switch (channel) {
        case Channel::Position:
            return part->Rectangle() ? part->Rectangle()->SetAnchoredPosition(value)
                                     : part->SetLocalPosition(value);
        case Channel::Rotation: return part->SetLocalEuler(value);
        // Scale offsets are relative: a key of 1.5 is stored as 0.5, so a rest scale of 2 becomes
        // 3.
        case Channel::Scale: return part->SetLocalScale(rest * (1.0f + written));
        case Channel::Opacity: part->Require<CanvasGroup>().alpha = value.x; return;
        case Channel::Active: return part->SetActive(value.x > 0.5f);
    }
}

// Clips that move the same channel of a part share one slot, so their weighted offsets add up
// there.
int Rig::SlotOf(Object& part, Channel channel) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].part.Get() == &part && slots[i].channel == channel) return static_cast<int>(i);
    }
    slots.push_back({part, channel, ReadRest(part, channel)});
    return static_cast<int>(slots.size()) - 1;
}

const std::vector<int>& Rig::SlotsOf(Object& root, const Clip& clip) {
    // Bound once per clip address. A missing part is stored as -1, which keeps indices in step
    // with the tracks and logs the error just once.
    const auto [entry, isNew] = bindings.try_emplace(&clip);
    if (!isNew) return entry->second;
    for (const Clip::Track& track : clip.tracks) {
        Object* part = FindPart(root, track.part);
        if (!part) Log::Error(root.Path() + " has no part to animate called " + track.part);
        entry->second.push_back(part ? SlotOf(*part, track.channel) : -1);
    }
    return entry->second;
}

void Rig::Mix(Object& root, const Clip& clip, float time, float weight) {
    const std::vector<int>& bound = SlotsOf(root, clip);
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] < 0) continue;
        Slot& slot = slots[bound[i]];
        slot.mixed += (clip.tracks[i].Sample(time) - Neutral(slot.channel, slot.rest)) * weight;
    }
}

void Rig::Write(float progress) {
    // By index: showing a part may start another clip, which adds slots.
    for (size_t i = 0; i < slots.size(); ++i) {
        // Clearing the sum here means that a slot no clip mixes next time gets offset zero and
        // returns to rest.
        const Vec3 mixed = std::exchange(slots[i].mixed, Vec3(0));
        const Vec3 offset = progress < 1 ? Lerp(slots[i].frozen, mixed, progress) : mixed;
        if (std::exchange(slots[i].written, offset) != offset && slots[i].part) slots[i].Apply();
    }
}

void Rig::Freeze() {
    for (Slot& slot : slots) slot.frozen = slot.written;
}
