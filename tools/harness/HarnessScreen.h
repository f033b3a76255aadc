#pragma once

#include <memory>

class Harness;
class WorldRenderer;

// A screen without a display for a harness: a GL context of the harness's size, with the world and the
// interface drawn and read back for its pictures. It must outlive nothing that it draws, so make it after the
// harness and let it go before.
class HarnessScreen {
public:
    // When the harness draws: after every step, or only for a picture that is asked for (`SaveFrame`, or its
    // `draw` and `read` called by hand), which keeps a long run fast.
    enum Drawing { EveryStep, OnRequest };

    HarnessScreen(Harness& harness, int width, int height, Drawing drawing = EveryStep);
    ~HarnessScreen();
    HarnessScreen(const HarnessScreen&) = delete;
    HarnessScreen& operator=(const HarnessScreen&) = delete;

    // What the world's last drawing did.
    const WorldRenderer& World() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    Harness& harness;
};
