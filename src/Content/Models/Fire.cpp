/*
 * Builds, on the first call, one shared flame of five cones that taper to a point.
 */
#include "Content/Models/Fire.h"

#include "Engine/Render/MeshBuilder.h"

namespace models {

MeshRef Flame() {
    static const MeshRef mesh = [] {
        constexpr Color outer = Rgb(0xF0502D);
        constexpr Color middle = Rgb(0xFF9A2E);
        constexpr Color core = Rgb(0xFFE15C);
        MeshBuilder fire;
        // All three middle cones reach z = 0.2 at the base, but the inner ones slope back less, so
        // their brighter colours show from +Z.
        fire.Cylinder({0, 0, 0}, 0.2f, 0.5f, outer, 9, 0.0f, 0.0f)
            .Cylinder({-0.17f, 0, 0.02f}, 0.12f, 0.34f, outer, 8, 0.0f, 0.0f, {0, 0, 14})
            .Cylinder({0.17f, 0, -0.02f}, 0.12f, 0.38f, outer, 8, 0.0f, 0.0f, {0, 0, -12})
            .Cylinder({0, 0, 0.06f}, 0.14f, 0.36f, middle, 8, 0.0f, 0.0f)
            .Cylinder({0.02f, 0, 0.12f}, 0.08f, 0.22f, core, 8, 0.0f, 0.0f);
        return fire.Build();
    }();
    return mesh;
}

}  // namespace models
