#include "harness/HarnessScreen.h"

#include "Engine/Render/WorldRenderer.h"
#include "Engine/Ui/UiRenderer.h"
#include "Platform/OffscreenContext.h"
#include "harness/Harness.h"

struct HarnessScreen::Parts {
    Parts(int width, int height) : context(width, height) {}

    // First, so that the renderers find a context when they are made and it is still there when they go.
    OffscreenContext context;
    WorldRenderer world;
    UiRenderer interface;
};

HarnessScreen::HarnessScreen(Harness& harness, int width, int height, Drawing drawing)
    : parts(std::make_unique<Parts>(width, height)), harness(harness) {
    harness.draw = [this] {
        parts->world.Draw();
        parts->interface.Draw();
    };
    harness.read = [] { return WorldRenderer::ReadPixels(); };
    harness.drawing = drawing == EveryStep;
}

HarnessScreen::~HarnessScreen() {
    harness.drawing = false;
    harness.draw = nullptr;
    harness.read = nullptr;
}

const WorldRenderer& HarnessScreen::World() const { return parts->world; }
