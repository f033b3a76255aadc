#include "Content/Models/TutorialMarker.h"

#include <cmath>

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

MeshRef MarkerArrow() {
    static const MeshRef mesh = [] {
        MeshBuilder arrow;
        // A cone upside down, on a thick shaft, with a darker collar where they meet.
        arrow.Cylinder({0, 0.42f, 0}, 0.3f, 0.42f, p::coins, 24, 0, 0.02f, {180, 0, 0})
            .Cylinder({0, 0.42f, 0}, 0.31f, 0.06f, p::coins.Mixed(p::pot, 0.35f), 24)
            .Cylinder({0, 0.47f, 0}, 0.13f, 0.45f, p::coins, 16);
        return arrow.Build();
    }();
    return mesh;
}

MeshRef MarkerRing(float radius) {
    constexpr int segments = 28;
    constexpr float height = 0.025f;
    MeshBuilder ring;
    const float length = 2 * 3.14159265f * radius / segments * 1.15f;
    for (int i = 0; i < segments; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / segments;
        const float radians = glm::radians(angle);
        ring.Box({radius * std::sin(radians), height, radius * std::cos(radians)}, {length, 0.03f, 0.09f},
                 p::coins, 0.01f, {0, angle, 0});
    }
    return ring.Build();
}

MeshRef MarkerGlow(float radius) { return MeshBuilder().Disc({0, 0.02f, 0}, radius, p::coins, 32).Build(); }

}  // namespace models
