/*
 * Makes the two flat meshes of a floor marker, a ring of short boxes and a disc. Each call builds
 * anew for its radius.
 */
#include "Content/Models/TutorialMarker.h"

#include <cmath>

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

MeshRef MarkerRing(float radius) {
    constexpr int segments = 28;
    constexpr float height = 0.025f;
    MeshBuilder ring;
    // Each box is 15% longer than its share of the circle, about 0.258 instead of 0.224 at radius
    // 1, to close the wedges between straight pieces.
    const float length = 2 * 3.14159265f * radius / segments * 1.15f;
    for (int i = 0; i < segments; ++i) {
        // The box turns in degrees, while sine and cosine need radians.
        const float angle = 360.0f * static_cast<float>(i) / segments;
        const float radians = glm::radians(angle);
        // White, so that it reads on the yellow, blue and green pads alike.
        ring.Box({radius * std::sin(radians), height, radius * std::cos(radians)}, {length, 0.03f, 0.1f},
                 p::plastic, 0.01f, {0, angle, 0});
    }
    return ring.Build();
}

MeshRef MarkerGlow(float radius) { return MeshBuilder().Disc({0, 0.02f, 0}, radius, p::coins, 32).Build(); }

}  // namespace models
