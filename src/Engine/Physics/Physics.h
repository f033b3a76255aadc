#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/System.h"

class CharacterMover;
class Collider;

// Where a ray or a sweep met a collider.
struct PhysicsHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // along the ray, in units
};

// The collision world of the scene: it places the active colliders, reports trigger and collision contacts
// once a frame, and answers queries. There are no dynamics: only character movers move by collision.
class Physics : public System {
public:
    static constexpr uint32_t allLayers = ~0u;

    Physics();
    ~Physics() override;

    // The nearest solid collider on the ray (or trigger, when asked) on one of the layers of the mask.
    std::optional<PhysicsHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = 1e4f,
                                      uint32_t layerMask = allLayers, bool hitTriggers = false);
    // The colliders that overlap the ball, in the order they were switched on.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = allLayers,
                                         bool hitTriggers = false);

    // Brings every collider to its object's current pose now; steps and queries do it themselves.
    void Place();
    // Every collider in the world, in the order they were switched on.
    std::vector<Collider*> Colliders() const;
    // Changes whenever a solid collider that obstructs navigation appears, goes, moves or changes shape.
    unsigned ObstacleVersion() const { return obstacleVersion; }
    // Solid, meant to obstruct and not carried about.
    static bool Obstructs(const Collider& collider);

    void Update() override;

private:
    friend class Collider;
    friend class CharacterMover;
    struct Bullet;
    struct Contact {
        Collider* a;
        Collider* b;
        bool trigger;
    };
    using PairKey = std::pair<uint32_t, uint32_t>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The moved ones wait for the next contact pass.
    void Place(Collider& collider);

    // The first solid collider in the way of the mover's capsule from one centre to another.
    std::optional<PhysicsHit> Sweep(const CharacterMover& mover, Vec3 from, Vec3 to);
    // The centre nearest to that one where the capsule overlaps no solid collider.
    Vec3 PushOut(const CharacterMover& mover, Vec3 centre);
    // Notes the volumes that the capsule passes on its way, for the next contact pass.
    void SweepVolumes(CharacterMover& mover, Vec3 from, Vec3 to);

    void Report(const Contact& contact, bool enter);

    std::unique_ptr<Bullet> bullet;
    std::vector<Collider*> colliders;  // by id
    std::vector<Collider*> moved;
    std::vector<PairKey> swept;
    std::vector<CharacterMover*> movers;
    std::map<PairKey, Contact> contacts;
    uint32_t lastId = 0;
    unsigned obstacleVersion = 0;
};
