/*
 * Keeps a Bullet collision world in step with the scene's colliders, answers ray, sphere and sweep
 * queries in it, and reports when contacts begin and end. Nothing is simulated: Place copies
 * changed poses into the bodies and queues those colliders in `moved`. CharacterMover::Move finds
 * its way with PushOut and Sweep, and leaves behind the surfaces it touched and the volumes it
 * swept through. Update compares these and fresh overlap tests with the contacts known so far and
 * sends the differences through Report. Pairs are keyed by collider ids, lower id first.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <set>

#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Carrier.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/World.h"

namespace {

// Units of depth below which shapes count as touching, not overlapping.
constexpr float overlapTolerance = 1e-4f;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Collider* ColliderOf(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }
Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// A layer outside 0 to 31 has no bit, so such a collider matches no mask, not even one with all
// bits set; the range check also keeps the shift defined. Layer 3 matches a mask of 8.
bool OnLayers(const Collider& collider, uint32_t layerMask) {
    const int layer = collider.Owner().Layer();
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1u);
}

// What stops a mover: solid, not its own or carried by it, and on a layer that it does not ignore.
bool Stops(const CharacterMover& mover, const Collider& other) {
    return &other != &mover && !other.isTrigger && !other.Owner().IsWithin(mover.Owner()) &&
           OnLayers(other, ~mover.ignoredLayers);
}

btTransform Upright(Vec3 centre) { return btTransform(btQuaternion::getIdentity(), ToBullet(centre)); }

// Surfaces whose normal rises more steeply than this are ground (about 45 degrees).
constexpr float groundNormal = 0.7f;

// Keeps the nearest hit whose surface faces the motion; touching or leaving a surface does not stop it.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
    MoverSweep(const CharacterMover& mover, Vec3 from, Vec3 to)
        : ClosestConvexResultCallback(ToBullet(from), ToBullet(to)),
          mover(mover),
          direction(Normalized(to - from)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Stops(mover, *ColliderOf(proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Returning the closest fraction unchanged drops the hit and lets the sweep go on. The dot
        // product is -1 head on and 0 along the surface, so a mover sliding along a wall or
        // backing away from it is not held.
        if (glm::dot(FromBullet(normal), direction) > -1e-4f) return m_closestHitFraction;
        // Nor does ground underfoot stop a move along it: sunk a hair into two floors that meet, the
        // capsule meets the edge of the next one at once, with a normal that is nearly straight up.
        if (std::abs(direction.y) < 1e-4f && normal.y() > groundNormal) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

    const CharacterMover& mover;
    Vec3 direction;
};

}  // namespace

// The order of the members matters: later ones hold the addresses of earlier ones, and they are
// destroyed in reverse, so the world goes first.
struct Physics::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Pairs are found by queries when they are needed, so the broadphase keeps none.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

Physics::Physics() : System(Phase::Physics), bullet(std::make_unique<Bullet>()) {
    bullet->world.setForceUpdateAllAabbs(false);
}

// The colliders own the bodies, so these are taken out of the world before it goes. With `placed`
// cleared, WorldBounds gives an empty box.
Physics::~Physics() {
    for (Collider* collider : colliders) {
        bullet->world.removeCollisionObject(collider->body.get());
        collider->placed = false;
    }
}

std::vector<Collider*> Physics::Colliders() const { return colliders; }

bool Physics::Obstructs(const Collider& collider) {
    return !collider.isTrigger && collider.obstructsNavigation && !collider.Owner().GetInParents<Carrier>();
}

// Gives the collider a new id at each switching on, so that keys from an earlier time do not match
// it. The body is made once and reused. Clearing `placed` makes Place put it into the world even
// if the pose has not changed since.
void Physics::Add(Collider& collider) {
    collider.id = ++lastId;
    collider.placed = false;
    if (!collider.body) {
        collider.body = std::make_unique<btCollisionObject>();
        collider.body->setUserPointer(&collider);
    }
    if (collider.isTrigger) collider.body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    colliders.push_back(&collider);
    if (auto* mover = dynamic_cast<CharacterMover*>(&collider)) movers.push_back(mover);
    Place(collider);
}

// Takes the collider out at once and reports its partings now instead of at the next Update. A
// second call finds `placed` false and does nothing.
void Physics::Remove(Collider& collider) {
    if (!collider.placed) return;
    bullet->world.removeCollisionObject(collider.body.get());
    collider.placed = false;
    std::erase(colliders, &collider);
    std::erase(moved, &collider);
    std::erase(movers, &collider);
    for (CharacterMover* mover : movers) std::erase(mover->touched, &collider);
    if (Obstructs(collider)) ++obstacleVersion;
    // The partings are collected first and reported last, because a callback may switch another
    // collider off, which comes back here and would erase from `contacts` in the middle of the
    // loop.
    std::vector<Contact> parted;
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        if (contact->second.a == &collider || contact->second.b == &collider) {
            parted.push_back(contact->second);
            contact = contacts.erase(contact);
        } else {
            ++contact;
        }
    }
    for (const Contact& contact : parted) Report(contact, false);
}

void Physics::Place() {
    for (Collider* collider : colliders) Place(*collider);
}

void Physics::Place(Collider& collider) {
    const Object& object = collider.Owner();
    const unsigned version = object.PoseVersion();
    const std::array<float, 3> dimensions = collider.Dimensions();
    if (collider.placed && version == collider.poseVersion && dimensions == collider.shapeDimensions) return;
    const Vec3 scale = glm::abs(object.Scale());
    const bool reshape =
        !collider.shape || scale != collider.shapeScale || dimensions != collider.shapeDimensions;
    if (reshape) {
        collider.shape = collider.MakeShape(scale);
        collider.shapeScale = scale;
        collider.shapeDimensions = dimensions;
        // The assignment above freed the old shape, which the body still points to until this
        // line.
        collider.body->setCollisionShape(collider.shape.get());
    }
    collider.poseVersion = version;
    const Quat rotation = object.Rotation();
    // Shapes are centred on the origin, so the body sits at the collider's centre in the world,
    // not at the object's position.
    collider.body->setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                                 ToBullet(object.ToWorld(collider.center))));
    if (collider.placed) {
        bullet->world.updateSingleAabb(collider.body.get());
    } else {
        // Bullet works out the bounding box as a body is added, so its shape and pose must be set
        // by now.
        bullet->world.addCollisionObject(collider.body.get());
        collider.placed = true;
    }
    if (std::find(moved.begin(), moved.end(), &collider) == moved.end()) moved.push_back(&collider);
    if (Obstructs(collider)) ++obstacleVersion;
}

std::optional<PhysicsHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                           bool hitTriggers) {
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider& collider = *ColliderOf(proxy);
            return (hitTriggers || !collider.isTrigger) && OnLayers(collider, layerMask);
        }
        uint32_t layerMask = allLayers;
        bool hitTriggers = false;
    };
    Place();
    const Vec3 to = origin + Normalized(direction) * maxDistance;
    Ray ray(ToBullet(origin), ToBullet(to));
    ray.layerMask = layerMask;
    ray.hitTriggers = hitTriggers;
    bullet->world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    // The hit fraction runs from 0 to 1 along the ray: 0.25 with a maxDistance of 20 is a hit at 5
    // units.
    return PhysicsHit{ColliderOf(ray.m_collisionObject), FromBullet(ray.m_hitPointWorld),
                      Normalized(FromBullet(ray.m_hitNormalWorld)), ray.m_closestHitFraction * maxDistance};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                              bool hitTriggers) {
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider* collider = ColliderOf(proxy);
            return collider && (hitTriggers || !collider->isTrigger) && OnLayers(*collider, layerMask);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            if (point.getDistance() > -overlapTolerance) return 0;
            // Bullet may pass the two bodies in either order, so both are looked at; the probe has
            // no user pointer and drops out as null.
            for (const auto* wrapper : {first, second}) {
                if (Collider* collider = ColliderOf(wrapper->getCollisionObject())) found.push_back(collider);
            }
            return 0;
        }
        uint32_t layerMask = allLayers;
        bool hitTriggers = false;
        std::vector<Collider*> found;
    };
    Place();
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(Upright(center));
    Overlaps overlaps;
    overlaps.layerMask = layerMask;
    overlaps.hitTriggers = hitTriggers;
    bullet->world.contactTest(&probe, overlaps);
    std::vector<Collider*> found = std::move(overlaps.found);
    // A collider is found once per contact point. Sorting by id puts the copies side by side for
    // `unique` and gives the result in the order of registration.
    std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Finds the first surface that stops the mover's capsule between two centres, without moving
// anything. It does not bring the bodies up to date; Move calls Place before its sweeps. A
// fraction of 0.5 on a 0.4 unit move gives a distance of 0.2.
std::optional<PhysicsHit> Physics::Sweep(const CharacterMover& mover, Vec3 from, Vec3 to) {
    MoverSweep sweep(mover, from, to);
    const auto* capsule = static_cast<const btConvexShape*>(mover.shape.get());
    bullet->world.convexSweepTest(capsule, Upright(from), Upright(to), sweep);
    if (!sweep.hasHit()) return std::nullopt;
    return PhysicsHit{ColliderOf(sweep.m_hitCollisionObject), FromBullet(sweep.m_hitPointWorld),
                      Normalized(FromBullet(sweep.m_hitNormalWorld)),
                      sweep.m_closestHitFraction * glm::length(to - from)};
}

// Returns the centre moved out of the solids it overlaps. The mover's own body stands at the trial
// centre during the test and is put back at the end, because its pose must go on matching the
// version that Place recorded. Leaving one solid can lead into another, so it tries up to four
// times.
Vec3 Physics::PushOut(const CharacterMover& mover, Vec3 centre) {
    struct Penetrations : btCollisionWorld::ContactResultCallback {
        explicit Penetrations(const CharacterMover& mover) : mover(mover) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Stops(mover, *ColliderOf(proxy));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float depth = -point.getDistance();
            if (depth <= 0) return 0;
            // The normal points from the second body towards the first.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB) *
                                (ColliderOf(first->getCollisionObject()) == &mover ? 1.0f : -1.0f);
            push += normal * depth;
            return 0;
        }
        const CharacterMover& mover;
        Vec3 push{0};
    };
    btCollisionObject* body = mover.body.get();
    const btTransform placed = body->getWorldTransform();
    for (int attempt = 0; attempt < 4; ++attempt) {
        body->setWorldTransform(Upright(centre));
        Penetrations penetrations(mover);
        bullet->world.contactTest(body, penetrations);
        if (glm::length(penetrations.push) < 1e-5f) break;
        // Half a skin is added so that the next sweep does not start in contact: a depth of 0.05
        // with a skin of 0.02 moves the centre by 0.06.
        centre += penetrations.push + Normalized(penetrations.push) * (mover.skin * 0.5f);
    }
    body->setWorldTransform(placed);
    return centre;
}

// Notes the trigger volumes between the start and the end of a whole move, so that one crossed in
// a single step is still entered although no overlap is left when Update runs. The path is the
// straight line between the two centres, not the slides.
void Physics::SweepVolumes(CharacterMover& mover, Vec3 from, Vec3 to) {
    struct Volumes : btCollisionWorld::ConvexResultCallback {
        bool needsCollision(btBroadphaseProxy* proxy) const override { return ColliderOf(proxy)->isTrigger; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            found.push_back(ColliderOf(result.m_hitCollisionObject));
            // An unchanged fraction keeps the sweep from ending at the first volume, so the ones
            // behind it are found too.
            return m_closestHitFraction;
        }
        std::vector<Collider*> found;
    };
    if (glm::length(to - from) < 1e-6f) return;
    Volumes volumes;
    const auto* capsule = static_cast<const btConvexShape*>(mover.shape.get());
    bullet->world.convexSweepTest(capsule, Upright(from), Upright(to), volumes);
    for (Collider* volume : volumes.found) swept.emplace_back(std::minmax(mover.id, volume->id));
}

void Physics::Update() {
    Place();

    // Overlaps of volumes and bodies, among those that moved or appeared.
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        explicit Overlaps(const Collider& self) : self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return ColliderOf(proxy)->isTrigger != self.isTrigger;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            // Faces that only touch do not overlap.
            if (point.getDistance() > -overlapTolerance) return 0;
            const Collider* a = ColliderOf(first->getCollisionObject());
            const Collider* b = ColliderOf(second->getCollisionObject());
            found.insert(std::minmax(a->id, b->id));
            return 0;
        }
        const Collider& self;
        std::set<PairKey> found;
    };
    std::set<uint32_t> movedIds;
    std::set<PairKey> overlapping(swept.begin(), swept.end());
    for (Collider* collider : moved) {
        movedIds.insert(collider->id);
        Overlaps overlaps(*collider);
        bullet->world.contactTest(collider->body.get(), overlaps);
        overlapping.insert(overlaps.found.begin(), overlaps.found.end());
    }
    // Cleared before the callbacks at the end, so that whatever they switch on is queued for the
    // next Update.
    moved.clear();
    swept.clear();

    std::map<uint32_t, Collider*> byId;
    for (Collider* collider : colliders) byId.emplace(collider->id, collider);
    std::vector<std::pair<Contact, bool>> reports;
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        const auto [first, second] = contact->first;
        // A volume pair of which neither side moved was not tested, so its absence from
        // `overlapping` says nothing and the contact stays. If (3, 7) is known and 7 moved, its
        // absence is an exit. Touches of movers are settled further down.
        const bool retest =
            contact->second.trigger ? movedIds.contains(first) || movedIds.contains(second) : false;
        if (retest && !overlapping.contains(contact->first)) {
            reports.emplace_back(contact->second, false);
            contact = contacts.erase(contact);
        } else {
            ++contact;
        }
    }
    for (const PairKey& pair : overlapping) {
        if (contacts.contains(pair)) continue;
        const Contact contact{byId.at(pair.first), byId.at(pair.second), true};
        contacts.emplace(pair, contact);
        reports.emplace_back(contact, true);
    }

    // Touches of movers, from their own moves of this frame.
    for (CharacterMover* mover : movers) {
        // A mover that made no move since the last Update keeps its touches, because its empty
        // list would otherwise read as having left everything.
        if (!std::exchange(mover->movedThisFrame, false)) continue;
        std::set<PairKey> touching;
        if (mover->detectCollisions) {
            for (Collider* other : mover->touched) touching.insert(std::minmax(mover->id, other->id));
        }
        mover->touched.clear();
        for (auto contact = contacts.begin(); contact != contacts.end();) {
            const bool mine = !contact->second.trigger &&
                              (contact->first.first == mover->id || contact->first.second == mover->id);
            if (mine && !touching.contains(contact->first)) {
                reports.emplace_back(contact->second, false);
                contact = contacts.erase(contact);
            } else {
                ++contact;
            }
        }
        for (const PairKey& pair : touching) {
            if (contacts.contains(pair)) continue;
            const Contact contact{byId.at(pair.first), byId.at(pair.second), false};
            contacts.emplace(pair, contact);
            reports.emplace_back(contact, true);
        }
    }

    // Callbacks may switch colliders off, which reports their partings at once.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> alive;
    // The references are taken from the plain pointers before the first callback runs, while the
    // colliders still exist. Afterwards a reference that tests false marks a report whose collider
    // is gone.
    alive.reserve(reports.size());
    for (const auto& [contact, enter] : reports) alive.emplace_back(contact.a, contact.b);
    for (size_t i = 0; i < reports.size(); ++i) {
        const auto& [contact, enter] = reports[i];
        if (!alive[i].first || !alive[i].second) continue;
        // Remove has already erased the contact if a callback switched one side off, so the enter
        // is dropped. Switching it on again does not revive it: its id is then new, say 9 instead
        // of 3, and (7, 9) is not a known contact.
        if (enter && !contacts.contains(std::minmax(contact.a->id, contact.b->id))) continue;
        Report(contact, enter);
    }
}

void Physics::Report(const Contact& contact, bool enter) {
    World& world = World::Current();
    const Ref<Collider> a = contact.a;
    const Ref<Collider> b = contact.b;
    const auto tell = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self || !other) return;
        world.Tell(self->Owner(), [&](Component& component) {
            // Checked again for each component, because the callback of an earlier one may have
            // destroyed the other collider.
            if (!other) return;
            if (contact.trigger) {
                enter ? component.OnTriggerEnter(*other) : component.OnTriggerExit(*other);
            } else {
                enter ? component.OnCollisionEnter(*other) : component.OnCollisionExit(*other);
            }
        });
    };
    tell(a, b);
    tell(b, a);
}
