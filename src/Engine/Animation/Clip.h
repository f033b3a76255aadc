#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"

// How a value travels from the key before to this one.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Step };

// What a track moves. Values are relative to the rest pose, which is the pose that the part had when its
// animator first touched it, so a clip fits every figure and every layout.
enum class Channel {
    Position,  // added
    Rotation,  // Euler degrees, added
    Scale,     // multiplied
    Opacity,   // x: the alpha of the part's CanvasGroup
    Active,    // x: 1 shows the part and 0 hides it
};

// A keyframed motion of an object and the parts below it. The functions chain:
// `Clip(1).Loop().Turn("Body/Arm", {{0, {0, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {0, 0, 0}}})`.
// A part is a path of child names, a single name at any depth, or "" for the animator's own object.
class Clip {
public:
    struct Key {
        float time;  // seconds
        Vec3 value;
        Ease ease = Ease::Smooth;
    };
    struct NumberKey {
        float time;
        float value;
        Ease ease = Ease::Smooth;
    };
    struct Track {
        std::string part;
        Channel channel;
        std::vector<Key> keys;

        Vec3 Sample(float time) const;
    };
    struct Cue {
        float time;
        std::string name;
    };

    explicit Clip(float length = 0) : length(length) {}

    Clip& Loop();
    Clip& Move(std::string part, std::vector<Key> keys);
    Clip& Turn(std::string part, std::vector<Key> keys);
    Clip& Stretch(std::string part, std::vector<Key> keys);
    Clip& Scale(std::string part, const std::vector<NumberKey>& keys);
    Clip& Fade(std::string part, const std::vector<NumberKey>& keys);
    Clip& Show(std::string part, const std::vector<NumberKey>& keys);
    // Has the animator raise its event with this name whenever the clip passes that time.
    Clip& Raise(float time, std::string name);

    float length;  // seconds
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;

private:
    Clip& Add(std::string part, Channel channel, std::vector<Key> keys);
};
