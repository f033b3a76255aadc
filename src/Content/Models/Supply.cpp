/*
 * Builds supply-corner meshes by stacking coloured boxes in a MeshBuilder and returning its
 * result. The counter, shelf and floor pad depend on their arguments, so a new mesh is built on
 * each call; the hand tray has none and is built once. Heights count up from the floor at the
 * origin, except for the tray, which is centred on it.
 */
#include "Content/Models/Supply.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

MeshRef Counter(float width) {
    MeshBuilder counter;
    // The metal slab is centred 0.02 below counterHeight, so its top ends exactly there (0.73 +
    // 0.02 = 0.75).
    counter.Box({0, counterHeight / 2, 0}, {width, counterHeight, 0.6f}, p::plastic, 0.03f)
        .Box({0, counterHeight - 0.02f, 0}, {width + 0.04f, 0.04f, 0.64f}, p::metal, 0.015f)
        .Box({0, 0.05f, 0.29f}, {width - 0.04f, 0.1f, 0.04f}, p::metalDark, 0.01f)
        .Box({0, 0.45f, 0.301f}, {width - 0.2f, 0.04f, 0.01f}, p::wallAccent, 0);
    return counter.Build();
}

MeshRef OutputShelf(float height) {
    MeshBuilder shelf;
    // Only the front has legs; the back edge needs a machine behind it to look held up.
    shelf.Box({0, height - 0.02f, 0}, {0.72f, 0.04f, 0.46f}, p::metal, 0.012f)
        .Box({0, height + 0.01f, 0.22f}, {0.72f, 0.03f, 0.02f}, p::metalDark, 0.005f)
        .Box({-0.35f, height / 2, 0.2f}, {0.03f, height, 0.03f}, p::metalDark, 0.008f)
        .Box({0.35f, height / 2, 0.2f}, {0.03f, height, 0.03f}, p::metalDark, 0.008f);
    return shelf.Build();
}

MeshRef FloorPad(float width, float depth, Color color) {
    const float rim = 0.07f;
    MeshBuilder pad;
    // The filling's top, at 0.015, stays under the rim's at 0.022, so the two never flicker over
    // each other.
    pad.Box({0, 0.012f, 0}, {width - 0.1f, 0.006f, depth - 0.1f}, color.Mixed(p::officeFloor, 0.55f), 0)
        .Box({0, 0.016f, depth / 2 - rim / 2}, {width - 0.1f, 0.012f, rim}, color, 0.004f)
        .Box({0, 0.016f, -depth / 2 + rim / 2}, {width - 0.1f, 0.012f, rim}, color, 0.004f)
        .Box({width / 2 - rim / 2, 0.016f, 0}, {rim, 0.012f, depth - 0.1f}, color, 0.004f)
        .Box({-width / 2 + rim / 2, 0.016f, 0}, {rim, 0.012f, depth - 0.1f}, color, 0.004f);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            // The rims stop 0.05 short of each corner, and a disc of radius 0.05 rounds it off.
            pad.Cylinder({x * (width / 2 - 0.05f), 0.01f, z * (depth / 2 - 0.05f)}, 0.05f, 0.012f, color, 10);
        }
    }
    return pad.Build();
}

MeshRef HandTray() {
    static const MeshRef mesh = [] {
        MeshBuilder tray;
        tray.Box({0, 0, 0}, {0.56f, 0.03f, 0.36f}, Rgb(0x8A5A3B), 0.01f)
            .Box({0, 0.03f, 0.17f}, {0.56f, 0.03f, 0.025f}, Rgb(0x6B4A33), 0.008f)
            .Box({0, 0.03f, -0.17f}, {0.56f, 0.03f, 0.025f}, Rgb(0x6B4A33), 0.008f)
            .Box({0.27f, 0.03f, 0}, {0.025f, 0.03f, 0.36f}, Rgb(0x6B4A33), 0.008f)
            .Box({-0.27f, 0.03f, 0}, {0.025f, 0.03f, 0.36f}, Rgb(0x6B4A33), 0.008f);
        return tray.Build();
    }();
    return mesh;
}

}  // namespace models
