#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/System.h"
#include "Platform/Picture.h"

// A picture in the atlas.
struct Sprite {
    Vec2 uvMin{0};   // texture coordinates of the lower left corner
    Vec2 uvMax{0};   // and of the upper right
    Vec2 size{0};    // pixels
    Vec4 border{0};  // pixels of the edges that a sliced image does not stretch: left, top, right, bottom
};

// The sprites that the build baked into one picture, found by name such as "Icons/Coin". Loaded from the
// world's asset folder at first use.
class SpriteAtlas : public System {
public:
    static SpriteAtlas& Current();

    // Null, and an error in the log once, for a name that is not in the atlas.
    const Sprite* Find(const std::string& name);
    const Picture& Pixels();

private:
    void Load();

    bool loaded = false;
    Picture picture;
    std::unordered_map<std::string, Sprite> sprites;
    std::unordered_map<std::string, bool> reported;
};
