/*
 * Builds the meshes of the office's amenities out of coloured boxes, cylinders, spheres and the
 * like. A model without parameters is built by a lambda on the first call, kept in a static and
 * shared by later callers; a model that takes colours or sizes is built anew at each call, so
 * callers should keep the result. Standing models have their origin on the floor and their front
 * toward +z. Parts that move or are drawn separately, such as the rods, the bag and the water, are
 * meshes of their own, with origins chosen so that they fit their partners.
 */
#include "Content/Models/Amenities.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

namespace {

constexpr Color cabinWall = Rgb(0x7FB8E0);
constexpr Color cabinDoor = Rgb(0x4F95CF);
constexpr Color porcelain = Rgb(0xF4F6F8);
constexpr Color wood = Rgb(0xB07A4A);
constexpr Color woodDark = Rgb(0x8A5A33);
constexpr Color steel = Rgb(0x9AA3AE);
constexpr Color toolRed = Rgb(0xE0453A);
constexpr Color toolYellow = Rgb(0xF2C230);
constexpr Color water = Rgb(0x4FC3F0);
constexpr Color sand = Rgb(0xE8D29A);
constexpr Color weed = Rgb(0x3FAF5A);
constexpr Color pitch = Rgb(0x3DA84E);
constexpr Color bagRed = Rgb(0xD8423A);
constexpr Color sack = Rgb(0xC89A5B);
constexpr Color gold = Rgb(0xFFC83D);

}  // namespace

MeshRef ToiletCabin() {
    static const MeshRef mesh = [] {
        MeshBuilder cabin;
        const float w = cabinWidth;
        const float d = cabinDepth;
        const float h = 1.6f;
        const float t = 0.06f;
        // Back and sides, on short feet, open at the front.
        cabin.Box({0, h / 2 + 0.08f, -d / 2 + t / 2}, {w, h, t}, cabinWall, 0.02f);
        // The side walls are set in by half their thickness, so their outer faces lie exactly at
        // the cabin's width. They start at 0.08, the height of the feet, and reach 1.68, just
        // inside the roof slab that begins at 1.675.
        for (const float x : {-w / 2 + t / 2, w / 2 - t / 2}) {
            cabin.Box({x, h / 2 + 0.08f, 0}, {t, h, d}, cabinWall, 0.02f)
                .Box({x, 0.04f, d / 2 - 0.06f}, {0.1f, 0.08f, 0.1f}, steel, 0.01f);
        }
        cabin.Box({0, h + 0.1f, 0}, {w + 0.04f, 0.05f, d + 0.04f}, cabinDoor.Darker(0.15f), 0.02f);
        // The seat and its cistern against the back.
        cabin.Box({0, 0.2f, -d / 2 + 0.42f}, {0.36f, 0.4f, 0.42f}, porcelain, 0.08f)
            .Cylinder({0, 0.4f, -d / 2 + 0.45f}, 0.22f, 0.06f, porcelain, 18)
            .Cylinder({0, 0.46f, -d / 2 + 0.45f}, 0.2f, 0.03f, Rgb(0xDDE3EA), 18)
            .Box({0, 0.78f, -d / 2 + 0.15f}, {0.46f, 0.5f, 0.2f}, porcelain, 0.05f)
            .Box({0.12f, 1.05f, -d / 2 + 0.15f}, {0.08f, 0.04f, 0.06f}, steel, 0.01f);
        // A door on its hinge at the left, standing half open toward the front.
        MeshBuilder door;
        // The door is modelled with its hinge edge at x = 0: the centre at w / 2 - 0.05 and the
        // width of w - 0.1 make it span 0 to w - 0.1. A turn about the y axis therefore swings it
        // like a real door.
        door.Box({w / 2 - 0.05f, h / 2 + 0.08f, 0}, {w - 0.1f, h - 0.1f, 0.05f}, cabinDoor, 0.02f)
            .Box({w - 0.25f, 0.9f, 0.05f}, {0.05f, 0.18f, 0.05f}, steel, 0.01f)
            .Box({w / 2 - 0.05f, 1.3f, 0.03f}, {0.36f, 0.36f, 0.01f}, porcelain, 0.01f)
            .Disc({w / 2 - 0.05f, 1.36f, 0.04f}, 0.06f, cabinDoor.Darker(0.3f), 12, {90, 0, 0})
            .Box({w / 2 - 0.05f, 1.23f, 0.04f}, {0.1f, 0.12f, 0.01f}, cabinDoor.Darker(0.3f), 0.01f);
        // Read from right to left: the door first turns about its own edge, then moves to the
        // front left corner. In the other order it would swing round the middle of the cabin. The
        // negative angle carries the free edge toward +z, out of the cabin.
        const Mat4 hinge = glm::translate(Mat4(1), Vec3(-w / 2 + 0.04f, 0, d / 2)) *
                           glm::rotate(Mat4(1), glm::radians(-55.0f), Vec3(0, 1, 0));
        cabin.Merge(door.Peek(), hinge);
        return cabin.Build();
    }();
    return mesh;
}

MeshRef RepairBench() {
    static const MeshRef mesh = [] {
        MeshBuilder bench;
        // The slab is 0.08 thick and centred 0.04 below benchTop, so its upper face is exactly at
        // benchTop. The tools on it are placed relative to that height, but the legs, the shelf
        // and the pegboard have fixed heights and need adjusting by hand if benchTop changes.
        bench.Box({0, benchTop - 0.04f, 0}, {1.8f, 0.08f, 0.8f}, wood, 0.02f);
        for (const float x : {-0.82f, 0.82f}) {
            for (const float z : {-0.32f, 0.32f})
                bench.Box({x, 0.4f, z}, {0.08f, 0.8f, 0.08f}, woodDark, 0.02f);
        }
        bench.Box({0, 0.25f, 0}, {1.7f, 0.04f, 0.7f}, woodDark, 0.01f)
            .Box({-0.55f, 0.33f, 0}, {0.5f, 0.12f, 0.4f}, toolRed, 0.03f);
        // A pegboard behind, with a wrench, a hammer and a saw on it.
        bench.Box({0, 1.45f, -0.38f}, {1.7f, 1.0f, 0.04f}, Rgb(0xD9B98C), 0.01f)
            .Box({-0.55f, 1.5f, -0.35f}, {0.06f, 0.5f, 0.03f}, steel, 0.01f)
            .Cylinder({-0.55f, 1.74f, -0.35f}, 0.08f, 0.03f, steel, 10, -1, 0.01f, {90, 0, 0})
            .Box({-0.15f, 1.45f, -0.35f}, {0.05f, 0.5f, 0.04f}, woodDark, 0.01f)
            .Box({-0.15f, 1.7f, -0.34f}, {0.24f, 0.1f, 0.06f}, p::metalDark, 0.02f)
            .Box({0.35f, 1.45f, -0.35f}, {0.45f, 0.2f, 0.02f}, steel, 0.005f)
            .Box({0.62f, 1.45f, -0.34f}, {0.1f, 0.18f, 0.05f}, toolRed, 0.02f);
        // The vice, a toolbox and a lamp on the top.
        bench.Box({0.62f, benchTop + 0.07f, 0.2f}, {0.22f, 0.14f, 0.16f}, Rgb(0x3E6FB0), 0.03f)
            .Box({0.62f, benchTop + 0.17f, 0.2f}, {0.26f, 0.06f, 0.06f}, steel, 0.01f)
            .Box({-0.62f, benchTop + 0.1f, -0.1f}, {0.42f, 0.2f, 0.22f}, toolRed, 0.03f)
            .Box({-0.62f, benchTop + 0.24f, -0.1f}, {0.22f, 0.04f, 0.04f}, p::metalDark, 0.01f)
            .Cylinder({0.55f, benchTop, -0.22f}, 0.09f, 0.03f, p::metalDark, 12)
            .Box({0.55f, benchTop + 0.25f, -0.22f}, {0.03f, 0.5f, 0.03f}, p::metalDark, 0.01f)
            .Cylinder({0.45f, benchTop + 0.42f, -0.22f}, 0.1f, 0.12f, toolYellow, 14, 0.05f, 0.01f,
                      {0, 0, 60});
        // A screwdriver lying by the mat where the computer goes.
        bench.Box({0.18f, benchTop + 0.02f, 0.28f}, {0.3f, 0.03f, 0.03f}, steel, 0.01f)
            .Box({0.38f, benchTop + 0.025f, 0.28f}, {0.12f, 0.05f, 0.05f}, toolYellow, 0.02f)
            .Box({-0.05f, benchTop + 0.005f, 0.02f}, {0.7f, 0.01f, 0.45f}, Rgb(0x3A8F5A), 0.0f);
        return bench.Build();
    }();
    return mesh;
}

MeshRef AquariumCabinet() {
    static const MeshRef mesh = [] {
        MeshBuilder tank;
        const float l = aquariumLength;
        const float d = 0.7f;
        const float base = 0.7f;
        const float h = 0.85f;
        tank.Box({0, base / 2, 0}, {l, base, d}, woodDark, 0.03f);
        // Two door panels, each centred on its half of the cabinet. They leave 0.06 free at the
        // outer ends and 0.12 between them, and stand 0.01 proud of the front so that their faces
        // don't coincide with it.
        for (const float x : {-l / 4, l / 4})
            tank.Box({x, base / 2, d / 2 + 0.005f}, {l / 2 - 0.12f, base - 0.16f, 0.01f}, wood, 0.01f);
        // The tank's frame: black edges round the glass.
        const float top = base + h;
        for (const float x : {-l / 2, l / 2}) {
            for (const float z : {-d / 2, d / 2})
                tank.Box({x, base + h / 2, z}, {0.05f, h, 0.05f}, p::metalDark, 0.01f);
        }
        // Horizontal bars at the bottom and top of the glass, along both the length and the depth,
        // close the frame begun by the four corner posts.
        for (const float y : {base + 0.02f, top}) {
            for (const float z : {-d / 2, d / 2}) tank.Box({0, y, z}, {l, 0.05f, 0.05f}, p::metalDark, 0.01f);
            for (const float x : {-l / 2, l / 2}) tank.Box({x, y, 0}, {0.05f, 0.05f, d}, p::metalDark, 0.01f);
        }
        tank.Box({0, top + 0.05f, 0}, {l + 0.04f, 0.06f, d + 0.04f}, p::metalDark, 0.02f);
        // Sand, stones, weeds and a little chest.
        tank.Box({0, base + 0.08f, 0}, {l - 0.06f, 0.1f, d - 0.06f}, sand, 0.03f)
            .Sphere({-0.6f, base + 0.15f, -0.1f}, {0.16f, 0.1f, 0.12f}, Rgb(0x8C8F99), 10)
            .Sphere({-0.45f, base + 0.14f, 0.12f}, {0.1f, 0.07f, 0.09f}, Rgb(0xA3A6AF), 10)
            .Box({0.55f, base + 0.2f, 0}, {0.22f, 0.14f, 0.14f}, woodDark, 0.02f)
            .Box({0.55f, base + 0.28f, 0}, {0.23f, 0.04f, 0.15f}, gold, 0.01f);
        // Each weed is a pair: a tall stem and, slightly to its right and in front, a shorter and
        // lighter one. Both start inside the sand, whose surface is at base + 0.13, so no gap
        // shows at the root.
        for (const float x : {-0.85f, -0.2f, 0.2f, 0.85f}) {
            tank.Capsule({x, base + 0.1f, -0.2f}, 0.04f, 0.5f, weed, 8)
                .Capsule({x + 0.08f, base + 0.1f, -0.16f}, 0.035f, 0.34f, weed.Lighter(0.15f), 8);
        }
        return tank.Build();
    }();
    return mesh;
}

MeshRef AquariumWater() {
    static const MeshRef mesh = [] {
        // This local name hides the colour `water`, which is why the colour is written
        // models::water below.
        MeshBuilder water;
        water.Box({0, 0.7f + 0.42f, 0}, {aquariumLength - 0.04f, 0.76f, 0.66f}, models::water, 0.0f);
        return water.Build();
    }();
    return mesh;
}

// A shell 0.01 larger than AquariumWater() on every side, so that the two never share a face when
// drawn together. Keep that margin if either box is resized.
MeshRef AquariumDirt() {
    static const MeshRef mesh = [] {
        MeshBuilder dirt;
        const Color murk = Rgb(0x6E8A3A);
        dirt.Box({0, 1.12f, 0}, {aquariumLength - 0.02f, 0.78f, 0.68f}, murk, 0.0f);
        // Flat blotches centred just in front of the shell's front face at z = 0.34, so they show
        // on that side.
        for (const float x : {-0.8f, -0.3f, 0.35f, 0.8f})
            dirt.Sphere({x, 1.3f, 0.35f}, {0.2f, 0.13f, 0.02f}, Rgb(0x4E6A22), 10);
        return dirt.Build();
    }();
    return mesh;
}

// Centred on the origin and swimming toward +x: the eyes are on both flanks near the front, and
// the tail is a small box turned by 45 degrees at the back.
MeshRef Fish(Color body, Color fin) {
    MeshBuilder fish;
    fish.Sphere({0, 0, 0}, {0.11f, 0.07f, 0.04f}, body, 12)
        .Box({-0.13f, 0, 0}, {0.07f, 0.1f, 0.015f}, fin, 0.005f, {0, 0, 45})
        .Sphere({0.07f, 0.02f, 0.035f}, Vec3(0.015f), p::eye, 6)
        .Sphere({0.07f, 0.02f, -0.035f}, Vec3(0.015f), p::eye, 6);
    return fish.Build();
}

// The long side runs along x and the goals stand at its two ends. The playing surface is at 0.85,
// and the legs are as long as top - 0.2, which is where the underside of the body begins.
MeshRef FootballTable() {
    static const MeshRef mesh = [] {
        MeshBuilder table;
        const float l = 1.5f;
        const float w = 0.85f;
        const float top = 0.85f;
        table.Box({0, top - 0.1f, 0}, {l, 0.2f, w}, woodDark, 0.03f)
            .Box({0, top - 0.01f, 0}, {l - 0.12f, 0.02f, w - 0.12f}, pitch, 0.0f)
            .Box({0, top - 0.0f, 0}, {0.02f, 0.005f, w - 0.12f}, porcelain, 0.0f);
        for (const float x : {-l / 2 + 0.03f, l / 2 - 0.03f})
            table.Box({x, top + 0.08f, 0}, {0.06f, 0.18f, w}, woodDark.Darker(0.1f), 0.02f);
        for (const float z : {-w / 2 + 0.03f, w / 2 - 0.03f})
            table.Box({0, top + 0.05f, z}, {l, 0.12f, 0.06f}, woodDark.Darker(0.1f), 0.02f);
        // The goals reach 0.03 out of the end boards, with their backs sunk into the wood.
        for (const float x : {-l / 2 + 0.07f, l / 2 - 0.07f})
            table.Box({x, top + 0.04f, 0}, {0.04f, 0.08f, 0.26f}, porcelain, 0.01f);
        for (const float x : {-l / 2 + 0.12f, l / 2 - 0.12f}) {
            for (const float z : {-w / 2 + 0.12f, w / 2 - 0.12f})
                table.Box({x, (top - 0.2f) / 2, z}, {0.1f, top - 0.2f, 0.1f}, p::metalDark, 0.02f);
        }
        return table.Build();
    }();
    return mesh;
}

// The rod lies along z with its axis through the origin, so turning the mesh about z spins the
// players. The width `w` repeats that of FootballTable() and must match it.
MeshRef FootballRod(Color team) {
    MeshBuilder rod;
    const float w = 0.85f;
    // A cylinder grows from its given position, here toward +z after the 90 degree turn. The rod
    // thus spans w / 2 + 0.2 to either side, and the grips need starts of different size, 0.18 and
    // 0.3, to end up symmetrical.
    rod.Cylinder({0, 0, -w / 2 - 0.2f}, 0.015f, w + 0.4f, steel, 8, -1, 0.0f, {90, 0, 0})
        .Cylinder({0, 0, w / 2 + 0.18f}, 0.04f, 0.12f, Rgb(0x22262E), 10, -1, 0.01f, {90, 0, 0})
        .Cylinder({0, 0, -w / 2 - 0.3f}, 0.04f, 0.12f, Rgb(0x22262E), 10, -1, 0.01f, {90, 0, 0});
    for (const float z : {-0.22f, 0.0f, 0.22f}) {
        rod.Box({0, -0.05f, z}, {0.05f, 0.12f, 0.07f}, team, 0.015f)
            .Sphere({0, 0.04f, z}, Vec3(0.035f), p::cheek, 8)
            .Box({0, -0.12f, z}, {0.04f, 0.04f, 0.05f}, p::shoe, 0.01f);
    }
    return rod.Build();
}

MeshRef FootballBall() {
    static const MeshRef mesh = [] {
        MeshBuilder ball;
        // Raised by its own radius, so the origin is the point where the ball touches the table.
        ball.Sphere({0, 0.035f, 0}, Vec3(0.035f), porcelain, 10);
        return ball.Build();
    }();
    return mesh;
}

// The hook is straight above the origin, with its underside at 2.25. Base and post stand behind
// it, at negative z, which leaves the floor under the bag free.
MeshRef BoxingFrame() {
    static const MeshRef mesh = [] {
        MeshBuilder frame;
        frame.Box({0, 0.05f, -0.45f}, {0.7f, 0.1f, 0.6f}, p::metalDark, 0.03f)
            .Box({0, 1.2f, -0.6f}, {0.1f, 2.3f, 0.1f}, p::metalDark, 0.02f)
            .Box({0, 2.3f, -0.3f}, {0.1f, 0.1f, 0.7f}, p::metalDark, 0.02f)
            .Box({0, 2.28f, 0}, {0.06f, 0.06f, 0.06f}, steel, 0.01f);
        return frame.Build();
    }();
    return mesh;
}

// The origin is the point of suspension and the whole bag lies below it, so rotating the mesh
// swings it like a pendulum. Its lowest edge is at -1.4: hung at 2.25, it clears the floor by
// 0.85.
MeshRef BoxingBag() {
    static const MeshRef mesh = [] {
        MeshBuilder bag;
        bag.Box({0, -0.15f, 0}, {0.03f, 0.3f, 0.03f}, steel, 0.005f)
            .Cylinder({0, -1.35f, 0}, 0.24f, 1.05f, bagRed, 18, -1, 0.08f)
            .Cylinder({0, -0.42f, 0}, 0.2f, 0.12f, Rgb(0x22262E), 18)
            .Cylinder({0, -1.4f, 0}, 0.245f, 0.12f, Rgb(0x22262E), 18)
            .Box({0, -0.85f, 0.24f}, {0.2f, 0.12f, 0.01f}, porcelain, 0.005f);
        return bag.Build();
    }();
    return mesh;
}

// The origin is at the middle of the bottom edge. The bars are set in by half their thickness, so
// the outline is exactly width by height: for a width of 1 the uprights are centred at -0.47 and
// 0.47.
MeshRef DoorPanel(float width, float height) {
    MeshBuilder panel;
    const float bar = 0.06f;
    for (const float x : {-width / 2 + bar / 2, width / 2 - bar / 2})
        panel.Box({x, height / 2, 0}, {bar, height, bar}, p::frame, 0.01f);
    for (const float y : {bar / 2, height - bar / 2})
        panel.Box({0, y, 0}, {width, bar, bar}, p::frame, 0.01f);
    // The push bar stays at a height of 1 whatever the size, so the door must be taller than that
    // and wider than 0.2.
    panel.Box({0, 1.0f, 0}, {width - 0.2f, 0.05f, bar + 0.02f}, steel, 0.01f);
    return panel.Build();
}

// Has the same origin as DoorPanel(). The pane is only 0.08 smaller than the door while the bars
// take up 0.12, so its edges are tucked 0.02 into the frame on each side and leave no gap.
MeshRef DoorPane(float width, float height) {
    MeshBuilder pane;
    pane.Box({0, height / 2, 0}, {width - 0.08f, height - 0.08f, 0.02f}, Rgb(0xFFFFFF), 0.0f);
    return pane.Build();
}

MeshRef CoinBag() {
    static const MeshRef mesh = [] {
        MeshBuilder bag;
        bag.Sphere({0, 0.24f, 0}, {0.25f, 0.24f, 0.22f}, sack, 14)
            .Cylinder({0, 0.44f, 0}, 0.08f, 0.08f, sack.Darker(0.15f), 12, 0.1f)
            .Cylinder({0, 0.52f, 0}, 0.12f, 0.07f, sack, 12, 0.05f)
            .Cylinder({0, 0.24f, 0.2f}, 0.1f, 0.03f, gold, 16, -1, 0.01f, {90, 0, 0})
            .Box({0, 0.24f, 0.235f}, {0.03f, 0.11f, 0.01f}, gold.Darker(0.25f), 0.0f);
        // Three loose coins lying on the floor round the front of the sack.
        for (const Vec3 at : {Vec3(0.3f, 0, 0.12f), Vec3(-0.28f, 0, 0.15f), Vec3(0.18f, 0, 0.3f)})
            bag.Cylinder(at, 0.07f, 0.025f, gold, 14, -1, 0.008f);
        return bag.Build();
    }();
    return mesh;
}

MeshRef Fryer() {
    static const MeshRef mesh = [] {
        MeshBuilder fryer;
        fryer.Box({0, 0.45f, 0}, {0.9f, 0.9f, 0.62f}, steel, 0.04f)
            .Box({0, 0.91f, 0}, {0.8f, 0.04f, 0.52f}, steel.Darker(0.2f), 0.01f)
            .Box({0, 0.92f, 0}, {0.72f, 0.02f, 0.44f}, Rgb(0xE8B03A), 0.0f);
        for (const float x : {-0.19f, 0.19f}) {
            fryer.Box({x, 0.97f, 0.02f}, {0.3f, 0.1f, 0.36f}, p::metalDark, 0.02f)
                .Box({x, 1.0f, 0.02f}, {0.26f, 0.03f, 0.32f}, Rgb(0xF2CF5B), 0.01f)
                .Box({x, 1.04f, 0.3f}, {0.04f, 0.04f, 0.28f}, p::metalDark, 0.01f);
        }
        // The panel's front face is at z = 0.32 and the flat knobs float 0.002 before it; in the
        // same plane the two would flicker.
        fryer.Box({0, 0.55f, 0.315f}, {0.6f, 0.2f, 0.01f}, p::metalDark, 0.01f)
            .Disc({-0.15f, 0.55f, 0.322f}, 0.05f, toolRed, 12, {90, 0, 0})
            .Disc({0.15f, 0.55f, 0.322f}, 0.05f, toolYellow, 12, {90, 0, 0});
        return fryer.Build();
    }();
    return mesh;
}

MeshRef Grill() {
    static const MeshRef mesh = [] {
        MeshBuilder grill;
        grill.Box({0, 0.45f, 0}, {1.0f, 0.9f, 0.62f}, steel, 0.04f)
            .Box({0, 0.92f, 0}, {0.92f, 0.04f, 0.54f}, p::metalDark, 0.01f)
            .Box({0, 1.25f, -0.28f}, {0.96f, 0.6f, 0.06f}, steel.Darker(0.1f), 0.02f)
            .Box({0, 1.56f, -0.2f}, {0.96f, 0.06f, 0.22f}, steel.Darker(0.2f), 0.02f);
        // The plate's upper side is at 0.94, so the patties start at that height and rest on it.
        for (const Vec3 at :
             {Vec3(-0.25f, 0.94f, 0.05f), Vec3(0.05f, 0.94f, -0.05f), Vec3(0.3f, 0.94f, 0.1f)})
            grill.Cylinder(at, 0.1f, 0.04f, Rgb(0x7A4428), 14, -1, 0.01f);
        grill.Box({0, 0.55f, 0.315f}, {0.7f, 0.2f, 0.01f}, p::metalDark, 0.01f);
        // The body is as deep as the fryer's, so the knobs use the same z of 0.322, just clear of
        // the panel.
        for (const float x : {-0.2f, 0.0f, 0.2f})
            grill.Disc({x, 0.55f, 0.322f}, 0.045f, toolRed, 12, {90, 0, 0});
        return grill.Build();
    }();
    return mesh;
}

}  // namespace models
