/*
 * Builds the props of a building site and a coin, each merged into one mesh. The fence is made
 * afresh for each length, while the others are built on their first call and kept in a static, so
 * later calls return the same mesh.
 */
#include "Content/Models/Worksite.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace {

// The mixer and the cone share this orange.
constexpr Color warning = Rgb(0xF58A3C);
constexpr Color concrete = Rgb(0xB7B3AD);
constexpr Color sand = Rgb(0xE3C27A);
constexpr Color drum = Rgb(0xF2C230);

}  // namespace

namespace models {

MeshRef SiteFence(float length) {
    MeshBuilder fence;
    // At least two posts, since the spacing divides by posts - 1. A length of 3.1 gives 2 + 1 = 3
    // posts, at -1.55, 0 and 1.55.
    const int posts = std::max(2, static_cast<int>(length / 1.2f) + 1);
    for (int i = 0; i < posts; ++i) {
        const float x = -length / 2 + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        fence.Box({x, 0.05f, 0}, {0.34f, 0.1f, 0.34f}, concrete, 0.03f)
            .Box({x, 0.55f, 0}, {0.07f, 1.0f, 0.07f}, p::metal, 0.02f);
    }
    // Two striped boards, red and white in turn.
    const int stripes = std::max(2, static_cast<int>(length / 0.3f));
    // The count is rounded down and the width stretched to fill the length: 3.1 gives 10 stripes
    // of 0.31.
    const float stripe = length / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -length / 2 + stripe * (static_cast<float>(i) + 0.5f);
        const Color color = i % 2 ? p::plastic : p::close;
        // The lower board swaps the two colours, so that unlike stripes stand above each other.
        fence.Box({x, 0.85f, 0.05f}, {stripe, 0.16f, 0.04f}, color, 0)
            .Box({x, 0.45f, 0.05f}, {stripe, 0.16f, 0.04f}, i % 2 ? p::close : p::plastic, 0);
    }
    return fence.Build();
}

MeshRef CementMixer() {
    static const MeshRef mesh = [] {
        MeshBuilder mixer;
        // The drum and the band round it share one centre and the same -25 degree tilt; change
        // them together or the band cuts through the drum.
        mixer.Box({0, 0.25f, 0}, {0.9f, 0.1f, 0.5f}, warning, 0.03f)
            .Cylinder({-0.35f, 0.0f, 0.3f}, 0.16f, 0.08f, p::metalDark, 14, -1, 0.01f, {0, 0, 90})
            .Cylinder({-0.35f, 0.0f, -0.3f}, 0.16f, 0.08f, p::metalDark, 14, -1, 0.01f, {0, 0, 90})
            .Box({0.3f, 0.12f, 0}, {0.08f, 0.24f, 0.08f}, p::metal, 0.01f)
            .Sphere({0, 0.72f, 0}, {0.4f, 0.38f, 0.36f}, drum, 18, {0, 0, -25})
            .Cylinder({0.28f, 0.85f, 0}, 0.2f, 0.22f, drum, 16, 0.14f, 0.02f, {0, 0, -65})
            .Box({0, 0.72f, 0}, {0.84f, 0.06f, 0.74f}, warning, 0.02f, {0, 0, -25})
            .Box({-0.5f, 0.55f, 0}, {0.5f, 0.05f, 0.05f}, p::metal, 0.01f, {0, 0, 20});
        return mixer.Build();
    }();
    return mesh;
}

MeshRef CrateStack() {
    static const MeshRef mesh = [] {
        MeshBuilder crates;
        // `at` is the middle of the crate's underside, hence the lift by half its size. The dark
        // band is 2% wider than the crate, or it would be buried inside.
        const auto crate = [&](Vec3 at, float size, float turn) {
            crates.Box(at + Vec3(0, size / 2, 0), Vec3(size), p::crate, 0.03f, {0, turn, 0})
                .Box(at + Vec3(0, size / 2, 0), {size * 1.02f, size * 0.16f, size * 1.02f}, p::crateDark,
                     0.01f, {0, turn, 0});
        };
        crate({0, 0, 0}, 0.6f, 0);
        crate({0.65f, 0, 0.1f}, 0.55f, 12);
        // It stands at 0.6, the height of the first crate, which carries it.
        crate({0.25f, 0.6f, 0.05f}, 0.5f, -8);
        return crates.Build();
    }();
    return mesh;
}

MeshRef Cone() {
    static const MeshRef mesh = [] {
        MeshBuilder cone;
        // The white band follows the taper: the cone is about 0.102 wide in radius at height 0.2
        // and 0.078 at 0.3. A new taper needs new radii for the band.
        cone.Box({0, 0.02f, 0}, {0.36f, 0.04f, 0.36f}, warning, 0.01f)
            .Cylinder({0, 0.04f, 0}, 0.14f, 0.5f, warning, 14, 0.02f)
            .Cylinder({0, 0.2f, 0}, 0.1f, 0.1f, p::plastic, 14, 0.08f);
        return cone.Build();
    }();
    return mesh;
}

MeshRef SandPile() {
    static const MeshRef mesh = [] {
        MeshBuilder pile;
        // Both mounds are centred on the floor, so only their upper halves show. The blade sits by
        // the handle's upper end, about (-0.35, 0.76) after the 30 degree tilt, and must move with
        // it.
        pile.Sphere({0, 0, 0}, {0.8f, 0.45f, 0.6f}, sand, 16)
            .Sphere({0.5f, 0, 0.3f}, {0.45f, 0.3f, 0.4f}, sand, 14)
            .Box({-0.2f, 0.5f, 0.1f}, {0.06f, 0.6f, 0.06f}, p::trunk, 0.01f, {0, 0, 30})
            .Box({-0.38f, 0.78f, 0.1f}, {0.22f, 0.04f, 0.18f}, p::metal, 0.01f, {0, 0, 30});
        return pile.Build();
    }();
    return mesh;
}

MeshRef Coin() {
    static const MeshRef mesh = [] {
        MeshBuilder coin;
        // Chunky, since a sign scales it up only fivefold and its flight to the label is short.
        coin.Cylinder({0, -0.008f, 0}, 0.05f, 0.016f, p::coins, 16, -1, 0.005f, {90, 0, 0})
            .Cylinder({0, -0.01f, 0}, 0.034f, 0.02f, p::coins.Darker(0.15f), 12, -1, 0.003f, {90, 0, 0});
        return coin.Build();
    }();
    return mesh;
}

}  // namespace models
