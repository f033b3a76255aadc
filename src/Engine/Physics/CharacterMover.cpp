#include "Engine/Physics/CharacterMover.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/World.h"

namespace {

// A move slides along at most this many surfaces; a corner stops it before.
constexpr int maxSlides = 4;
constexpr float tiny = 1e-6f;

}  // namespace

CharacterMover::CharacterMover(const Options& options)
    : Collider(options.center, false, false),
      radius(options.radius),
      height(options.height),
      skin(options.skin),
      ignoredLayers(options.ignoredLayers),
      detectCollisions(options.detectCollisions) {}

std::unique_ptr<btCollisionShape> CharacterMover::MakeShape(Vec3 scale) const {
    const float r = glm::max(radius * glm::max(scale.x, scale.z), 1e-4f);
    return std::make_unique<btCapsuleShape>(r, glm::max(height * scale.y - 2 * r, 0.0f));
}

void CharacterMover::Move(Vec3 displacement) {
    if (!IsRunning()) return;
    auto& physics = World::Current().Get<Physics>();
    physics.Place();
    Object& object = Owner();
    const Vec3 startCentre = WorldCenter();
    Vec3 centre = physics.PushOut(*this, startCentre);

    // Sideways: the height stays, and each surface met takes away the part of the motion that goes into it.
    Vec3 remaining = Flat(displacement);
    Vec3 firstNormal(0);
    for (int slide = 0; slide < maxSlides && glm::length(remaining) > tiny; ++slide) {
        const std::optional<PhysicsHit> hit = physics.Sweep(*this, centre, centre + remaining);
        if (!hit) {
            centre += remaining;
            break;
        }
        touched.push_back(hit->collider);
        const float length = glm::length(remaining);
        const Vec3 direction = remaining / length;
        Vec3 normal = Normalized(Flat(hit->normal));
        if (normal == Vec3(0)) normal = -direction;
        centre += direction * hit->distance + normal * skin;
        remaining = direction * glm::max(length - hit->distance, 0.0f);
        remaining -= normal * glm::dot(remaining, normal);
        // In a corner the second surface would push it back into the first.
        if (slide > 0 && glm::dot(remaining, firstNormal) < 0) break;
        if (slide == 0) firstNormal = normal;
    }

    // Up or down: it stops a skin short of what it meets.
    if (std::abs(displacement.y) > tiny) {
        const Vec3 vertical(0, displacement.y, 0);
        if (const std::optional<PhysicsHit> hit = physics.Sweep(*this, centre, centre + vertical)) {
            touched.push_back(hit->collider);
            const float down = displacement.y < 0 ? -1.0f : 1.0f;
            centre.y += down * glm::max(hit->distance - skin, 0.0f);
            isGrounded = down < 0 && hit->normal.y > 0.5f;
        } else {
            centre += vertical;
            isGrounded = false;
        }
    }
    centre = physics.PushOut(*this, centre);

    physics.SweepVolumes(*this, startCentre, centre);
    const Vec3 before = object.Position();
    object.SetPosition(before + (centre - startCentre));
    const float seconds = Time::Delta();
    velocity = seconds > 0 ? (object.Position() - before) / seconds : Vec3(0);
    movedThisFrame = true;
}
