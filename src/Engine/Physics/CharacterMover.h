#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Physics/Carrier.h"
#include "Engine/Physics/Collider.h"

// Walks a standing capsule through the scene: each move slides along the walls and furniture that it meets,
// never enters a solid collider and never passes through one however long the frame. It stands on solid
// colliders, so the floor needs one. The volumes that it passes through report enter and exit even when a
// single move carries it through.
class CharacterMover : public Collider, public Carrier {
public:
    struct Options {
        Vec3 center{0, 0.9f, 0};
        float radius = 0.3f;
        float height = 1.8f;         // from end to end
        float skin = 0.02f;          // the gap kept to what it touches
        uint32_t ignoredLayers = 0;  // a bit for each layer whose colliders it walks through
        bool detectCollisions = true;
    };

    CharacterMover() : CharacterMover(Options{}) {}
    explicit CharacterMover(const Options& options);

    // Moves by that many units in the world. Sideways motion slides; downward motion stops on the ground.
    void Move(Vec3 displacement);

    float radius;
    float height;
    float skin;
    uint32_t ignoredLayers;
    // Whether its touches report collision enter and exit; its own moves collide either way.
    bool detectCollisions;

    // Units per second of the last move.
    Vec3 velocity{0};
    // The last downward move ended on something.
    bool isGrounded = false;

private:
    friend class Physics;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::array<float, 3> Dimensions() const override { return {radius, height, 0}; }

    std::vector<Collider*> touched;  // in the moves of this frame
    bool movedThisFrame = false;
};
