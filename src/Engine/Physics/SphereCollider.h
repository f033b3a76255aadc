/*
 * Describes a ball to the base collider, which takes the centre and both flags, while the radius
 * stays here.
 */
#pragma once

#include "Engine/Physics/Collider.h"

// A ball; a stretched object stretches it to its largest scale.
class SphereCollider : public Collider {
public:
    struct Options {
        Vec3 center{0};
        float radius = 0.5f;
        bool isTrigger = false;
        bool obstructsNavigation = true;
    };

    SphereCollider() : SphereCollider(Options{}) {}
    explicit SphereCollider(const Options& options)
        : Collider(options.center, options.isTrigger, options.obstructsNavigation), radius(options.radius) {}

    // Before scaling: MakeShape is given the object's scale separately.
    float radius;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    // One number describes a ball, so the other two stay zero.
    std::array<float, 3> Dimensions() const override { return {radius, 0, 0}; }
};
