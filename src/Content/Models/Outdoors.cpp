/*
 * Builds the props for the street and garden from simple shapes, once each, on the first call.
 * Neighbouring shapes overlap on purpose, so that a single mesh reads as one solid thing without
 * gaps.
 */
#include "Content/Models/Outdoors.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

// The first call builds all three trees, whichever is asked for, and later calls only choose among
// them.
MeshRef Tree(int variant) {
    static const MeshRef meshes[3] = {
        [] {
            MeshBuilder tree;
            tree.Cylinder({0, 0, 0}, 0.16f, 1.2f, p::trunk, 10, 0.12f)
                .Sphere({0, 1.7f, 0}, {0.9f, 0.85f, 0.9f}, p::leaves, 14)
                .Sphere({0.45f, 1.95f, 0.2f}, Vec3(0.55f), p::leavesLight, 12)
                .Sphere({-0.4f, 1.5f, -0.25f}, Vec3(0.55f), p::leaves.Darker(0.06f), 12);
            return tree.Build();
        }(),
        [] {
            MeshBuilder tree;
            tree.Cylinder({0, 0, 0}, 0.14f, 1.6f, p::trunk, 10, 0.1f)
                .Sphere({0, 2.2f, 0}, {0.7f, 1.1f, 0.7f}, p::leavesLight, 14)
                .Sphere({0.2f, 2.7f, 0.1f}, Vec3(0.45f), p::leaves, 10);
            return tree.Build();
        }(),
        [] {
            MeshBuilder tree;
            const Color pine = Rgb(0x3F9A55);
            // The three skirts overlap by 0.3 and 0.25, so the trunk never shows between them, and
            // each is lighter than the one below.
            tree.Cylinder({0, 0, 0}, 0.13f, 0.7f, p::trunk, 8)
                .Cylinder({0, 0.5f, 0}, 0.95f, 1.0f, pine, 10, 0.3f, 0.05f)
                .Cylinder({0, 1.2f, 0}, 0.75f, 0.9f, pine.Lighter(0.08f), 10, 0.2f, 0.05f)
                .Cylinder({0, 1.85f, 0}, 0.5f, 0.85f, pine.Lighter(0.16f), 10, 0.0f, 0.0f);
            return tree.Build();
        }(),
    };
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again: -1 becomes 2, the pine, and 5 becomes 2 as well. Any integer is therefore a valid
    // variant.
    return meshes[((variant % 3) + 3) % 3];
}

MeshRef Bush() {
    static const MeshRef mesh = [] {
        MeshBuilder bush;
        // All three spheres reach below the ground, the largest to 0.3 - 0.4 = -0.1, so the bush
        // seems to grow out of it.
        bush.Sphere({0, 0.3f, 0}, {0.55f, 0.4f, 0.45f}, p::hedge, 12)
            .Sphere({0.35f, 0.28f, 0.1f}, Vec3(0.32f), p::leaves, 10)
            .Sphere({-0.32f, 0.25f, -0.05f}, Vec3(0.3f), p::hedge.Lighter(0.1f), 10);
        return bush.Build();
    }();
    return mesh;
}

MeshRef StreetLamp() {
    static const MeshRef mesh = [] {
        MeshBuilder lamp;
        // The post ends at 3.0 within the arm, and the shade, from 2.85 to 2.99, runs into the
        // arm's underside at 2.96. The light hangs at z = 0.5, so the lamp has to be turned with
        // +Z toward what it should light.
        lamp.Cylinder({0, 0, 0}, 0.12f, 0.2f, p::metalDark, 10)
            .Cylinder({0, 0.2f, 0}, 0.06f, 2.8f, p::metalDark, 10)
            .Box({0, 3.0f, 0.25f}, {0.12f, 0.08f, 0.6f}, p::metalDark, 0.02f)
            .Cylinder({0, 2.85f, 0.5f}, 0.18f, 0.14f, p::coins.Lighter(0.5f), 12, 0.1f);
        return lamp.Build();
    }();
    return mesh;
}

MeshRef BusShelter() {
    static const MeshRef mesh = [] {
        MeshBuilder shelter;
        // The stop's pole and round sign stand outside the roof, at x = 1.6, so the mesh reaches
        // to 1.9 on that side but only to -1.3 on the other. Leave room for this when placing it.
        shelter.Box({0, 2.3f, 0}, {2.6f, 0.1f, 1.2f}, p::info, 0.03f)
            .Box({0, 1.15f, -0.55f}, {2.4f, 2.2f, 0.06f}, p::frame, 0.02f)
            .Box({0, 1.3f, -0.5f}, {2.2f, 1.5f, 0.02f}, p::screenGlow.Lighter(0.4f), 0.0f)
            .Box({-1.2f, 1.15f, 0}, {0.08f, 2.3f, 1.1f}, p::frame, 0.02f)
            .Box({1.2f, 1.15f, 0}, {0.08f, 2.3f, 1.1f}, p::frame, 0.02f)
            .Box({0, 0.45f, -0.3f}, {1.8f, 0.08f, 0.36f}, Rgb(0xB07A4F), 0.02f)
            .Box({-0.7f, 0.22f, -0.3f}, {0.06f, 0.44f, 0.3f}, p::metalDark, 0.01f)
            .Box({0.7f, 0.22f, -0.3f}, {0.06f, 0.44f, 0.3f}, p::metalDark, 0.01f)
            .Cylinder({1.6f, 0, 0.4f}, 0.05f, 2.6f, p::metalDark, 8)
            .Cylinder({1.6f, 2.4f, 0.4f}, 0.3f, 0.06f, p::info, 20, -1, 0.01f, {90, 0, 0});
        return shelter.Build();
    }();
    return mesh;
}

MeshRef Bench() {
    static const MeshRef mesh = [] {
        MeshBuilder bench;
        const Color wood = Rgb(0xB07A4F);
        bench.Box({0, 0.42f, 0}, {1.5f, 0.07f, 0.45f}, wood, 0.02f)
            .Box({0, 0.72f, -0.2f}, {1.5f, 0.3f, 0.06f}, wood, 0.02f)
            .Box({-0.6f, 0.2f, 0}, {0.07f, 0.4f, 0.4f}, p::metalDark, 0.01f)
            .Box({0.6f, 0.2f, 0}, {0.07f, 0.4f, 0.4f}, p::metalDark, 0.01f);
        return bench.Build();
    }();
    return mesh;
}

MeshRef Hydrant() {
    static const MeshRef mesh = [] {
        MeshBuilder hydrant;
        // The sphere has the barrel's radius and its centre on the barrel's top, so its upper half
        // forms a dome up to 0.69.
        hydrant.Cylinder({0, 0, 0}, 0.14f, 0.55f, p::close, 12)
            .Sphere({0, 0.55f, 0}, Vec3(0.14f), p::close, 10)
            .Cylinder({0, 0.3f, 0}, 0.06f, 0.22f, p::close.Darker(0.15f), 8, -1, 0.01f, {0, 0, 90});
        return hydrant.Build();
    }();
    return mesh;
}

}  // namespace models
