#include "Content/Models/HelperGear.h"

#include <cmath>
#include <numbers>

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace {

constexpr float headRadius = 0.27f;  // as the figure's
const Color brass = Rgb(0xE0B040);
const Color plastic = Rgb(0x26292E);
const Color cushion = Rgb(0xF08A24);

}  // namespace

MeshRef models::OverallsBib(Color denim) {
    MeshBuilder bib;
    // The bib over the chest, a pocket on it and the braces over the shoulders down the back.
    bib.Box({0, 0.2f, 0.142f}, {0.3f, 0.3f, 0.03f}, denim, 0.02f)
        .Box({0, 0.23f, 0.16f}, {0.14f, 0.1f, 0.012f}, denim.Darker(0.18f), 0.01f)
        .Box({0, 0.285f, 0.168f}, {0.14f, 0.014f, 0.006f}, brass, 0);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 0.12f;
        bib.Box({x, 0.38f, 0.135f}, {0.055f, 0.1f, 0.02f}, denim, 0.01f)
            .Box({x, 0.44f, 0}, {0.055f, 0.02f, 0.28f}, denim, 0.008f)
            .Box({x, 0.3f, -0.142f}, {0.055f, 0.28f, 0.02f}, denim, 0.01f)
            .Sphere({x, 0.34f, 0.16f}, Vec3(0.022f), brass, 8);
    }
    return bib.Build();
}

MeshRef models::Headset() {
    static const MeshRef mesh = [] {
        MeshBuilder set;
        const float r = headRadius;
        const Vec3 c(0, r, 0);
        // The band, an arch of short pieces from ear to ear over the hair.
        constexpr int pieces = 9;
        for (int piece = 0; piece < pieces; ++piece) {
            const float angle = (static_cast<float>(piece) / (pieces - 1) - 0.5f) * std::numbers::pi_v<float>;
            const Vec3 at = c + Vec3(std::sin(angle) * 0.3f, std::cos(angle) * 0.35f, -0.02f);
            set.Box(at, {0.13f, 0.035f, 0.06f}, plastic, 0.012f,
                    {0, 0, -angle * 180 / std::numbers::pi_v<float>});
        }
        // The ear cups, their cushions toward the head.
        for (const float side : {-1.0f, 1.0f}) {
            set.Cylinder(c + Vec3(side * 0.27f, 0, -0.02f), 0.1f, side * 0.05f, cushion, 16, -1, 0.01f,
                         {0, 0, -90})
                .Cylinder(c + Vec3(side * 0.31f, 0, -0.02f), 0.085f, side * 0.04f, plastic, 16, -1, 0.012f,
                          {0, 0, -90});
        }
        // The boom from the left cup round to the corner of the mouth, with the microphone at its end.
        set.Box(c + Vec3(-0.29f, -0.1f, 0.13f), {0.025f, 0.025f, 0.26f}, plastic, 0.01f, {20, -18, 0})
            .Sphere(c + Vec3(-0.2f, -0.15f, 0.26f), Vec3(0.035f), plastic, 10);
        return set.Build();
    }();
    return mesh;
}

MeshRef models::CarryCrate() {
    static const MeshRef mesh = [] {
        const Color crate = Rgb(0x2E8FD8);
        MeshBuilder box;
        box.Box({0, 0, 0}, {0.5f, 0.025f, 0.36f}, crate, 0.01f);
        for (const float side : {-1.0f, 1.0f}) {
            box.Box({0, 0.04f, side * 0.17f}, {0.5f, 0.08f, 0.02f}, crate.Darker(0.12f), 0.008f)
                .Box({side * 0.24f, 0.04f, 0}, {0.02f, 0.08f, 0.36f}, crate.Darker(0.12f), 0.008f);
        }
        return box.Build();
    }();
    return mesh;
}
