#pragma once

#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

class Graphic;

// A graphic as it is drawn and hit: with the opacity of the groups above it, and the clip of the scroll
// views.
struct CanvasItem {
    Graphic* graphic;
    float alpha;
    bool blocksRaycasts;
    Rect clip;
};

// The root of a tree of interface elements. A screen canvas covers the whole screen, in layout units, and
// is drawn over the world in the order of `sortOrder`, then of creation. A world canvas stands on a 3D
// object, measured in world units, and is drawn into the world's picture without hiding behind anything.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };
    struct Options {
        Mode mode = Mode::Screen;
        int sortOrder = 0;       // higher draws above and takes the pointer first
        bool billboard = false;  // a world canvas turns to face the camera
    };

    Canvas() : Canvas(Options{}) {}
    explicit Canvas(const Options& options) : options(options) {}

    Mode GetMode() const { return options.mode; }
    int SortOrder() const { return options.sortOrder; }
    void SetSortOrder(int value) { options.sortOrder = value; }
    bool IsBillboard() const { return options.billboard; }

    // The screen canvases, lowest first, or the world canvases in the order of creation. Nested canvases
    // belong to the tree that holds them.
    static std::vector<Canvas*> Roots(Mode mode);

    // Covers the screen or turns to the camera, as its mode asks.
    void Refresh();
    // Its active graphics in drawing order.
    void Collect(std::vector<CanvasItem>& items) const;

private:
    void OnAttach() override;
    // A scene with an interface hands it the pointer and lays it out.
    void OnCreate() override;

    Options options;
};
