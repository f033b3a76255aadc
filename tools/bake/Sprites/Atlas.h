#pragma once

#include <optional>
#include <vector>

#include "bake/Sprites/Picture.h"

// The one texture that holds every sprite. Each picture sinks to the highest free place, so it
// packs best when the tallest are added first.
class Atlas {
public:
    static constexpr int size = 2048;  // pixels; every OpenGL ES 3.0 device takes this
    static constexpr int margin = 2;   // pixels around each picture, so 4 between neighbours

    struct Place {
        int x = 0, y = 0;
    };

    // The top left corner that the picture was given, or nothing when there is no room.
    std::optional<Place> Add(const Picture& picture);
    const Picture& Sheet() const { return sheet; }

private:
    Picture sheet = Picture::Blank(size, size);
    std::vector<int> filledTo = std::vector<int>(size);  // first free row of each column
};
