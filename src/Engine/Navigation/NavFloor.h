#pragma once

#include "Engine/Scene/Component.h"

// A flat rectangle of floor that walkers may use, on its object's horizontal plane. Solid colliders standing
// on it are cut out of it when the navigation mesh is baked.
class NavFloor : public Component {
public:
    struct Options {
        Vec3 center{0};  // in the object's space
        Vec2 size{10};   // along the object's X and Z axes
    };

    NavFloor() : NavFloor(Options{}) {}
    explicit NavFloor(const Options& options) : center(options.center), size(options.size) {}

    Vec3 center;
    Vec2 size;

private:
    void OnEnable() override;
    void OnDisable() override;
};
