#pragma once

#include "Engine/Physics/Collider.h"

// A capsule standing along its object's up axis.
class CapsuleCollider : public Collider {
public:
    struct Options {
        Vec3 center{0};
        float radius = 0.5f;
        float height = 2;  // from end to end, at least twice the radius
        bool isTrigger = false;
        bool obstructsNavigation = true;
    };

    CapsuleCollider() : CapsuleCollider(Options{}) {}
    explicit CapsuleCollider(const Options& options)
        : Collider(options.center, options.isTrigger, options.obstructsNavigation),
          radius(options.radius),
          height(options.height) {}

    float radius;
    float height;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::array<float, 3> Dimensions() const override { return {radius, height, 0}; }
};
