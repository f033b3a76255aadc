/*
 * Models the foods and supplies as small meshes, with y = 0 as the level they are built up from.
 * Each function keeps its mesh in a local static: the first call builds it, safely even if threads
 * race, and later calls return the same one. Some build it in one chained expression passed to
 * Once, others in a lambda run on the spot, which leaves room for loops and arrays. Solids overlap
 * slightly or stand a hair apart so that no two colours share a surface.
 */
#include "Content/Models/Foods.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace {

// The foods' own colours.
constexpr Color cup = Rgb(0xFFFFFF);
constexpr Color lid = Rgb(0x5B3A29);
constexpr Color sleeve = Rgb(0xC98E55);
constexpr Color steam = Rgb(0xF4F7FF);
constexpr Color sack = Rgb(0xA8733F);
constexpr Color sackDark = Rgb(0x8A5A3B);
// Also the sheet under the raw patty and the pale specks on it, besides the label on the sack of
// beans.
constexpr Color paper = Rgb(0xF6F1E7);
constexpr Color bean = Rgb(0x5B3A29);
constexpr Color carton = Rgb(0xFFFFFF);
constexpr Color milkBlue = Rgb(0x45A8F5);
// Shared by the tomato, the slice on the juice glass and the one in the burger, so a change
// recolours all three.
constexpr Color tomatoRed = Rgb(0xE8453C);
constexpr Color tomatoShine = Rgb(0xFF8A7A);
constexpr Color leaf = Rgb(0x4CAF50);
constexpr Color glassRim = Rgb(0xDDF1FF);
constexpr Color juice = Rgb(0xD93A30);
constexpr Color straw = Rgb(0xFFC83D);
constexpr Color roll = Rgb(0xFAFAFA);
constexpr Color core = Rgb(0xC9A27A);
constexpr Color potatoSkin = Rgb(0xC9A06A);
constexpr Color potatoEye = Rgb(0x8C6F56);
constexpr Color chip = Rgb(0xFFD25E);
constexpr Color friesBox = Rgb(0xF0605D);
constexpr Color rawMeat = Rgb(0xD9776E);
constexpr Color meat = Rgb(0x7A4524);
constexpr Color bunTop = Rgb(0xE0A04F);
constexpr Color bunSide = Rgb(0xF2C983);
constexpr Color seed = Rgb(0xFFF4D6);
constexpr Color cheese = Rgb(0xFFC83D);
constexpr Color lettuce = Rgb(0x7BC05A);

// Ends a chain of builder calls so that it can initialise a static directly. The temporary builder
// lives until the whole expression is done, so the reference stays valid through Build.
MeshRef Once(const MeshBuilder& builder) { return builder.Build(); }

}  // namespace

namespace models {

MeshRef Coffee() {
    // The cup widens from 0.085 to 0.105, and the sleeve has its own taper to stay outside it: at
    // y = 0.05 the cup is about 0.091 wide in radius and the sleeve 0.097. Change one and the
    // other must follow.
    static const MeshRef mesh = Once(MeshBuilder()
                                         .Cylinder({0, 0, 0}, 0.085f, 0.17f, cup, 16, 0.105f)
                                         .Cylinder({0, 0.05f, 0}, 0.097f, 0.07f, sleeve, 16, 0.102f, 0.005f)
                                         .Cylinder({0, 0.165f, 0}, 0.112f, 0.025f, lid, 16, 0.1f, 0.01f)
                                         .Cylinder({0.04f, 0.19f, 0}, 0.018f, 0.015f, lid, 8)
                                         .Sphere({0.0f, 0.215f, 0}, {0.035f, 0.03f, 0.035f}, steam, 8)
                                         .Sphere({0.03f, 0.24f, 0.01f}, {0.028f, 0.025f, 0.028f}, steam, 8)
                                         .Sphere({0.0f, 0.262f, 0}, {0.02f, 0.018f, 0.02f}, steam, 8));
    return mesh;
}

MeshRef TomatoJuice() {
    // The juice is a band slightly wider than the glass, not a filling inside it, so it shows
    // without any transparency. The lighter disc at 0.201 lies just over the glass's top at 0.2 as
    // the surface of the drink, and the straw leans out through it.
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Cylinder({0, 0, 0}, 0.08f, 0.2f, glassRim, 16, 0.092f, 0.01f)
                 .Cylinder({0, 0.012f, 0}, 0.082f, 0.16f, juice, 16, 0.094f, 0.005f)
                 .Disc({0, 0.201f, 0}, 0.08f, juice.Lighter(0.12f), 16)
                 .Cylinder({0.03f, 0.12f, 0}, 0.012f, 0.15f, straw, 8, -1, 0.002f, {0, 0, -18})
                 .Sphere({-0.085f, 0.19f, 0}, {0.012f, 0.045f, 0.045f}, tomatoRed, 10));
    return mesh;
}

MeshRef Beans() {
    // The label straddles the sack's front at z = 0.085 and stands 0.006 proud of it; the bean
    // bulges out from the label in turn.
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Box({0, 0.115f, 0}, {0.23f, 0.23f, 0.17f}, sack, 0.06f)
                 .Box({0, 0.24f, 0}, {0.2f, 0.05f, 0.13f}, sackDark, 0.02f)
                 .Cylinder({0, 0.2f, 0}, 0.06f, 0.03f, sackDark, 10)
                 .Box({0, 0.12f, 0.086f}, {0.15f, 0.12f, 0.01f}, paper, 0.005f)
                 .Sphere({0, 0.12f, 0.093f}, {0.035f, 0.05f, 0.015f}, bean, 10)
                 .Box({0, 0.12f, 0.1f}, {0.008f, 0.07f, 0.006f}, paper.Darker(0.1f), 0));
    return mesh;
}

MeshRef Milk() {
    static const MeshRef mesh = [] {
        // The prism's side of 0.12 gives a diagonal of about 0.17, the depth of the carton, so the
        // slopes start right at its edges and the lower half hides inside. The ridge comes to
        // about 0.305, within the fin's 0.27 to 0.31. A new depth needs a new side, the depth
        // divided by the square root of two.
        MeshBuilder milk;
        // A square prism turned on its edge makes the gable; the fin along its ridge is the carton's seal.
        milk.Box({0, 0.11f, 0}, {0.17f, 0.22f, 0.17f}, carton, 0.015f)
            .Box({0, 0.1f, 0}, {0.175f, 0.08f, 0.175f}, milkBlue, 0.01f)
            .Box({0, 0.22f, 0}, {0.165f, 0.12f, 0.12f}, carton, 0.0f, {45, 0, 0})
            .Box({0, 0.29f, 0}, {0.17f, 0.04f, 0.018f}, carton.Darker(0.06f), 0.004f)
            .Cylinder({0, 0.245f, 0.04f}, 0.024f, 0.025f, milkBlue, 10, -1, 0.005f, {45, 0, 0})
            .Sphere({0, 0.1f, 0.09f}, {0.04f, 0.028f, 0.01f}, carton, 10);
        return milk.Build();
    }();
    return mesh;
}

MeshRef ToiletRoll() {
    // No hole is cut: the core and its dark inside are two discs laid 0.001 and 0.002 above the
    // roll's top.
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Cylinder({0, 0, 0}, 0.1f, 0.2f, roll, 18, -1, 0.015f)
                 .Disc({0, 0.201f, 0}, 0.038f, core, 12)
                 .Disc({0, 0.202f, 0}, 0.026f, core.Darker(0.35f), 12)
                 .Box({0.07f, 0.09f, 0.075f}, {0.09f, 0.17f, 0.006f}, roll.Darker(0.04f), 0.0f, {0, -45, 0}));
    return mesh;
}

MeshRef Tomato() {
    // Three bars crossing at the middle, 60 degrees apart, make a star of six leaf tips. They sit
    // at 0.19, the top of a sphere centred at its own height of 0.095.
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Sphere({0, 0.095f, 0}, {0.115f, 0.095f, 0.115f}, tomatoRed, 16)
                 .Sphere({-0.045f, 0.14f, 0.06f}, {0.025f, 0.018f, 0.02f}, tomatoShine, 8)
                 .Box({0, 0.19f, 0}, {0.13f, 0.012f, 0.035f}, leaf, 0.004f, {0, 30, 0})
                 .Box({0, 0.19f, 0}, {0.13f, 0.012f, 0.035f}, leaf, 0.004f, {0, 90, 0})
                 .Box({0, 0.19f, 0}, {0.13f, 0.012f, 0.035f}, leaf, 0.004f, {0, 150, 0})
                 .Cylinder({0, 0.19f, 0}, 0.012f, 0.03f, leaf.Darker(0.2f), 6));
    return mesh;
}

MeshRef Potato() {
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Sphere({0, 0.075f, 0}, {0.13f, 0.075f, 0.09f}, potatoSkin, 14, {0, 20, 8})
                 .Sphere({0.05f, 0.12f, 0.04f}, Vec3(0.012f), potatoEye, 6)
                 .Sphere({-0.06f, 0.11f, -0.02f}, Vec3(0.01f), potatoEye, 6)
                 .Sphere({-0.02f, 0.09f, 0.08f}, Vec3(0.01f), potatoEye, 6));
    return mesh;
}

MeshRef Fries() {
    static const MeshRef mesh = [] {
        MeshBuilder fries;
        // One entry per chip in both arrays; the loop's bound of 8 is written by hand and must
        // change with them.
        const float xs[] = {-0.06f, -0.03f, 0.0f, 0.03f, 0.06f, -0.045f, 0.015f, 0.045f};
        const float tilt[] = {-8, 5, -3, 9, -6, 4, -10, 6};
        for (int index = 0; index < 8; ++index) {
            // The first five chips form the front row and the other three the back one. Heights
            // step by index modulo 3, so centres lie at 0.19, 0.20 or 0.21, and the lower ends
            // stay hidden below the box's top at 0.17.
            const float z = index < 5 ? 0.015f : -0.025f;
            fries.Box({xs[index], 0.19f + 0.01f * static_cast<float>(index % 3), z}, {0.022f, 0.13f, 0.022f},
                      chip, 0.004f, {0, 0, tilt[index]});
        }
        fries.Box({0, 0.085f, 0}, {0.17f, 0.17f, 0.1f}, friesBox, 0.02f)
            .Box({0, 0.13f, 0.052f}, {0.1f, 0.05f, 0.005f}, p::coins, 0.004f);
        return fries.Build();
    }();
    return mesh;
}

MeshRef Patty() {
    static const MeshRef mesh =
        Once(MeshBuilder()
                 .Box({0, 0.005f, 0}, {0.26f, 0.01f, 0.26f}, paper, 0.002f, {0, 12, 0})
                 .Cylinder({0, 0.01f, 0}, 0.11f, 0.06f, rawMeat, 16, 0.105f, 0.02f)
                 .Sphere({0.03f, 0.072f, 0.02f}, {0.02f, 0.005f, 0.02f}, paper, 6)
                 .Sphere({-0.04f, 0.072f, -0.03f}, {0.015f, 0.004f, 0.015f}, paper, 6));
    return mesh;
}

MeshRef Bun() {
    static const MeshRef mesh = [] {
        MeshBuilder bun;
        bun.Cylinder({0, 0, 0}, 0.11f, 0.05f, bunSide, 16, -1, 0.02f)
            .Sphere({0, 0.05f, 0}, {0.115f, 0.085f, 0.115f}, bunTop, 16);
        const Vec3 seeds[] = {{0.03f, 0.13f, 0.01f},  {-0.04f, 0.125f, 0.03f},  {0.0f, 0.13f, -0.04f},
                              {0.06f, 0.11f, -0.04f}, {-0.06f, 0.115f, -0.02f}, {0.02f, 0.12f, 0.06f}};
        // Each seed's turn comes from its x, in degrees: 0.03 gives 27 and -0.04 gives -36, so
        // they look scattered yet come out the same on each run.
        for (const Vec3 at : seeds) bun.Sphere(at, {0.012f, 0.006f, 0.007f}, seed, 6, {0, at.x * 900, 0});
        return bun.Build();
    }();
    return mesh;
}

MeshRef Burger() {
    static const MeshRef mesh = [] {
        MeshBuilder burger;
        // Layers are stacked by hand, each starting about where the one below ends, so a thicker
        // one means raising everything above it. The cheese is turned 45 degrees so that its
        // corners, about 0.141 out, show past the meat at 0.118 and the lettuce at 0.122.
        burger.Cylinder({0, 0, 0}, 0.11f, 0.04f, bunSide, 16, -1, 0.015f)
            .Cylinder({0, 0.04f, 0}, 0.118f, 0.04f, meat, 16, -1, 0.015f)
            .Box({0, 0.085f, 0}, {0.2f, 0.012f, 0.2f}, cheese, 0.003f, {0, 45, 0})
            .Cylinder({0, 0.09f, 0}, 0.122f, 0.02f, lettuce, 12, -1, 0.008f)
            .Cylinder({0, 0.11f, 0}, 0.1f, 0.015f, tomatoRed, 14, -1, 0.005f)
            .Cylinder({0, 0.125f, 0}, 0.11f, 0.02f, bunSide, 16, -1, 0.008f)
            .Sphere({0, 0.14f, 0}, {0.112f, 0.09f, 0.112f}, bunTop, 16);
        // Heights follow the dome, whose top is at 0.23, and must be set again if it changes.
        const Vec3 seeds[] = {{0.03f, 0.225f, 0.01f},
                              {-0.04f, 0.22f, 0.03f},
                              {0.0f, 0.225f, -0.04f},
                              {0.06f, 0.205f, -0.04f},
                              {-0.06f, 0.21f, -0.02f}};
        for (const Vec3 at : seeds) burger.Sphere(at, {0.012f, 0.006f, 0.007f}, seed, 6, {0, at.x * 900, 0});
        return burger.Build();
    }();
    return mesh;
}

}  // namespace models
