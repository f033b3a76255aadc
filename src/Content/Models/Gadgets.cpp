/*
 * Builds the fan and the security camera as pairs of meshes, each made on the first call and then
 * reused. A moving part has its turning point at its origin, so the object that shows it can
 * simply be rotated, but has to be placed at the right spot on the still part. For the blades that
 * is `fanHubHeight`.
 */
#include "Content/Models/Gadgets.h"

#include <cmath>

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

MeshRef FanStand() {
    static const MeshRef mesh = [] {
        MeshBuilder fan;
        fan.Cylinder({0, 0, 0}, 0.26f, 0.06f, p::metalDark, 20)
            .Cylinder({0, 0.06f, 0}, 0.03f, fanHubHeight - 0.16f, p::metal, 10)
            .Sphere({0, fanHubHeight, -0.12f}, {0.12f, 0.12f, 0.16f}, p::plastic, 14);
        // The guard: a ring of bars round the blades.
        for (int i = 0; i < 16; ++i) {
            // The angle runs from the top toward +X, and turning each bar by its negative lays it
            // along the ring. Sixteen bars of 0.14 exceed the circumference of about 2.14, so the
            // ring closes.
            const float angle = 360.0f * static_cast<float>(i) / 16;
            const float radians = glm::radians(angle);
            fan.Box({0.34f * std::sin(radians), fanHubHeight + 0.34f * std::cos(radians), 0.02f},
                    {0.14f, 0.025f, 0.025f}, p::metal, 0.005f, {0, 0, -angle});
        }
        return fan.Build();
    }();
    return mesh;
}

MeshRef FanBlades() {
    static const MeshRef mesh = [] {
        MeshBuilder blades;
        blades.Sphere(Vec3(0), {0.06f, 0.06f, 0.05f}, p::info, 12);
        // A blade's tip is at 0.17 + 0.15 = 0.32, just inside the guard's inner edge at 0.3275.
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            const float radians = glm::radians(angle);
            blades.Sphere({0.17f * std::sin(radians), 0.17f * std::cos(radians), 0}, {0.07f, 0.15f, 0.015f},
                          p::info.Lighter(0.25f), 12, {0, 0, -angle});
        }
        return blades.Build();
    }();
    return mesh;
}

MeshRef SecurityCameraMount() {
    static const MeshRef mesh = [] {
        MeshBuilder mount;
        mount.Box({0, 0, 0.02f}, {0.16f, 0.2f, 0.04f}, p::metal, 0.01f)
            .Box({0, 0, 0.14f}, {0.05f, 0.05f, 0.22f}, p::metal, 0.01f);
        return mount.Build();
    }();
    return mesh;
}

MeshRef SecurityCameraHead() {
    static const MeshRef mesh = [] {
        MeshBuilder head;
        head.Box({0, -0.06f, 0.1f}, {0.16f, 0.14f, 0.34f}, p::plastic, 0.03f)
            .Box({0, -0.06f, 0.28f}, {0.12f, 0.1f, 0.04f}, p::metalDark, 0.01f)
            .Sphere({0.04f, 0.0f, 0.29f}, Vec3(0.015f), p::close, 8);
        return head.Build();
    }();
    return mesh;
}

}  // namespace models
