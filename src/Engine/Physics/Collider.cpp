/*
 * Registers colliders with Physics as they switch on and off, and builds the Bullet shapes of
 * boxes, spheres and capsules. Physics calls MakeShape when a collider's scale or dimensions
 * differ from those last used, and WorldBounds reads the box of the stored shape. Radii and half
 * edges are kept at 1e-4 or more, so that a zero size still gives a shape.
 */
#include "Engine/Physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/World.h"

namespace {

// Bullet rounds convex shapes by this much at most; thinner shapes get a thinner margin.
constexpr float roundingMargin = 0.04f;

float Largest(Vec3 scale) { return glm::max(scale.x, glm::max(scale.y, scale.z)); }

}  // namespace

Collider::Collider(Vec3 center, bool isTrigger, bool obstructsNavigation)
    : center(center), isTrigger(isTrigger), obstructsNavigation(obstructsNavigation) {}

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    if (!placed) return {};
    // Only this collider is brought up to date, since carried stacks ask for their bounds every frame.
    World::Current().Get<Physics>().Place(const_cast<Collider&>(*this));
    btVector3 min;
    btVector3 max;
    shape->getAabb(body->getWorldTransform(), min, max);
    return {Vec3(min.x(), min.y(), min.z()), Vec3(max.x(), max.y(), max.z())};
}

void Collider::OnEnable() { World::Current().Get<Physics>().Add(*this); }

void Collider::OnDisable() { World::Current().Get<Physics>().Remove(*this); }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    const Vec3 half = glm::max(glm::abs(size) * scale / 2.0f, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // A plate 0.02 thick has a half of 0.01 and gets a margin of 0.005.
    box->setMargin(glm::min(roundingMargin, glm::min(half.x, glm::min(half.y, half.z)) / 2));
    return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A Bullet sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3,
    // 2) gives 1.5.
    return std::make_unique<btSphereShape>(glm::max(radius * Largest(scale), 1e-4f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float r = glm::max(radius * glm::max(scale.x, scale.z), 1e-4f);
    // Bullet counts the height without the caps: height 2 and radius 0.5 give 1.
    return std::make_unique<btCapsuleShape>(r, glm::max(height * scale.y - 2 * r, 0.0f));
}
