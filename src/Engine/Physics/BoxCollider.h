#pragma once

#include "Engine/Physics/Collider.h"

// A box along its object's axes.
class BoxCollider : public Collider {
public:
    struct Options {
        Vec3 center{0};
        Vec3 size{1};
        bool isTrigger = false;
        bool obstructsNavigation = true;
    };

    BoxCollider() : BoxCollider(Options{}) {}
    explicit BoxCollider(const Options& options)
        : Collider(options.center, options.isTrigger, options.obstructsNavigation), size(options.size) {}

    Vec3 size;  // full edge lengths in the object's space

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::array<float, 3> Dimensions() const override { return {size.x, size.y, size.z}; }
};
