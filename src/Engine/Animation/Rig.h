#pragma once

#include <map>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Object.h"

// The parts of one object tree that clips have moved, with their rest poses. It mixes clips into a pose and
// writes it. A part that the present clips leave alone goes back to rest and is then not written any more.
class Rig {
public:
    // Adds a clip's share to the pose in the making; the weights of one pose add up to 1.
    void Mix(Object& root, const Clip& clip, float time, float weight);
    // Writes the mixed pose, `progress` (0..1) of the way from the pose at `Freeze`.
    void Write(float progress);
    // Remembers the pose last written, to fade from.
    void Freeze();

private:
    // One channel of one part. Its values are offsets from rest, so that zero means untouched.
    struct Slot {
        Ref<Object> part;
        Channel channel;
        Vec3 rest;
        Vec3 mixed{0};
        Vec3 frozen{0};
        Vec3 written{0};

        void Apply() const;
    };

    const std::vector<int>& SlotsOf(Object& root, const Clip& clip);
    int SlotOf(Object& part, Channel channel);

    std::vector<Slot> slots;
    std::map<const Clip*, std::vector<int>> bindings;  // for each track a slot, or -1
};
