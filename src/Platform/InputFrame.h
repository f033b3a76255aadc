#pragma once

#include <string>
#include <vector>

// One step of the pointer, which is the mouse or the first finger. Pixels from the top left corner.
struct PointerInput {
    enum class Phase { Down, Move, Up, Wheel };

    Phase phase = Phase::Move;
    float x = 0;
    float y = 0;
    float wheel = 0;  // notches; positive scrolls towards the top
};

enum class Key { Space, Backspace, Enter };

// Everything that the player and the system did since the previous frame.
struct InputFrame {
    int width = 540;  // pixels that the game draws to
    int height = 960;
    std::vector<PointerInput> pointer;
    std::vector<Key> pressedKeys;
    std::string typedText;  // UTF-8
    float keysX = 0;        // the arrow keys and WASD held now, -1..1, +X right
    float keysY = 0;        // +Y up
    bool focused = true;
    bool minimised = false;
    bool quitRequested = false;
};
