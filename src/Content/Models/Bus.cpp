#include "Content/Models/Bus.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace {

constexpr float length = 9;
constexpr float width = 2.5f;
constexpr float floorHeight = 0.55f;
constexpr float roofHeight = 2.5f;  // low enough that somebody on the pavement behind it shows
constexpr Color paint = Rgb(0xFF9F1C);
constexpr Color stripe = Rgb(0x45A8F5);
constexpr Color window = Rgb(0x9FD8F5);
constexpr Color rubber = Rgb(0x2E3140);
constexpr float doorWidth = 1.4f;  // the doorway, on the -X side

}  // namespace

MeshRef models::BusBody() {
    static const MeshRef mesh = [] {
        MeshBuilder bus;
        const float half = length / 2;
        const float side = width / 2;
        const float bodyHeight = roofHeight - floorHeight;
        // The shell, the skirt under it and a roof with rounded edges.
        bus.Box({0, floorHeight + bodyHeight / 2, 0}, {width, bodyHeight, length}, paint, 0.22f)
            .Box({0, 0.42f, 0}, {width - 0.1f, 0.3f, length - 0.3f}, p::metalDark, 0.05f)
            .Box({0, roofHeight + 0.06f, -0.4f}, {width - 0.5f, 0.14f, length - 2.6f}, paint.Lighter(0.25f),
                 0.06f)
            .Box({0, roofHeight + 0.2f, -1.2f}, {1.2f, 0.3f, 1.6f}, p::metal, 0.08f);
        // A blue stripe along the middle, and a band of windows on both sides.
        for (const float x : {-side, side}) {
            bus.Box({x, 1.15f, 0}, {0.03f, 0.22f, length - 0.5f}, stripe, 0.0f);
            for (float z = -half + 1.0f; z < half - 1.2f; z += 1.35f) {
                if (x < 0 && std::abs(z - models::busDoorZ) < doorWidth / 2 + 0.55f) continue;
                bus.Box({x, 1.8f, z + 0.6f}, {0.04f, 0.8f, 1.15f}, window, 0.04f);
            }
        }
        // The dark doorway behind the door leaves, and its step.
        bus.Box({-side - 0.005f, 1.35f, models::busDoorZ}, {0.03f, 1.6f, doorWidth + 0.1f}, rubber, 0.0f)
            .Box({-side + 0.1f, 0.5f, models::busDoorZ}, {0.3f, 0.1f, doorWidth}, p::metal, 0.02f);
        // The front: a big windscreen, the destination sign, lamps and a bumper.
        bus.Box({0, 1.7f, half}, {width - 0.3f, 1.1f, 0.05f}, window, 0.05f)
            .Box({0, 2.33f, half + 0.01f}, {1.5f, 0.24f, 0.04f}, rubber, 0.02f)
            .Box({0, 2.33f, half + 0.04f}, {1.2f, 0.12f, 0.02f}, p::coins, 0.0f)
            .Box({0, 0.75f, half + 0.08f}, {width - 0.1f, 0.3f, 0.16f}, p::metalDark, 0.06f)
            .Box({0, 1.05f, half}, {1.0f, 0.18f, 0.04f}, p::metal, 0.02f);
        for (const float x : {-0.85f, 0.85f}) {
            bus.Cylinder({x, 1.05f, half}, 0.15f, 0.06f, p::eyeShine, 14, -1, 0.01f, {90, 0, 0})
                .Cylinder({x, 2.15f, half + 0.35f}, 0.03f, 0.3f, p::metalDark, 6, -1, 0.0f, {90, 0, 0})
                .Box({x * 1.4f, 2.1f, half + 0.3f}, {0.1f, 0.3f, 0.08f}, p::metalDark, 0.02f);
        }
        // The back: a window, red lamps and a bumper.
        bus.Box({0, 1.8f, -half}, {width - 0.6f, 0.65f, 0.05f}, window, 0.05f)
            .Box({0, 0.75f, -half - 0.08f}, {width - 0.1f, 0.3f, 0.16f}, p::metalDark, 0.06f);
        for (const float x : {-0.95f, 0.95f}) {
            bus.Box({x, 1.1f, -half - 0.01f}, {0.3f, 0.2f, 0.04f}, p::close, 0.02f);
        }
        // Dark wheel arches, so that the wheels sit in the body.
        for (const float z : {models::busFrontAxleZ, models::busRearAxleZ}) {
            for (const float x : {-side, side}) {
                bus.Cylinder({x, 0.55f, z}, 0.62f, 0.04f, rubber, 16, -1, 0.0f,
                             {0, 0, x < 0 ? 90.0f : -90.0f});
            }
        }
        return bus.Build();
    }();
    return mesh;
}

MeshRef models::BusWheel() {
    static const MeshRef mesh = [] {
        MeshBuilder wheel;
        // Lying along X: tyre, hub and five bolts that show it turning.
        wheel.Cylinder({-0.16f, 0, 0}, 0.5f, 0.32f, rubber, 18, -1, 0.06f, {0, 0, -90})
            .Cylinder({-0.17f, 0, 0}, 0.28f, 0.34f, p::metal, 12, -1, 0.03f, {0, 0, -90});
        for (int bolt = 0; bolt < 5; ++bolt) {
            const float angle = glm::radians(72.0f * static_cast<float>(bolt));
            const Vec3 at(0, std::cos(angle) * 0.16f, std::sin(angle) * 0.16f);
            wheel.Box(at + Vec3(0.18f, 0, 0), {0.04f, 0.06f, 0.06f}, p::metalDark, 0.01f)
                .Box(at + Vec3(-0.18f, 0, 0), {0.04f, 0.06f, 0.06f}, p::metalDark, 0.01f);
        }
        return wheel.Build();
    }();
    return mesh;
}

MeshRef models::BusDoorLeaf() {
    static const MeshRef mesh = [] {
        MeshBuilder leaf;
        leaf.Box({0, 0.85f, 0}, {0.06f, 1.6f, 0.7f}, paint.Darker(0.08f), 0.03f)
            .Box({0.02f, 1.2f, 0}, {0.05f, 0.75f, 0.5f}, window, 0.03f)
            .Box({0.02f, 0.45f, 0}, {0.05f, 0.4f, 0.5f}, window.Darker(0.1f), 0.03f)
            .Box({0.045f, 0.85f, 0.3f}, {0.03f, 0.4f, 0.05f}, p::metal, 0.01f);
        return leaf.Build();
    }();
    return mesh;
}
