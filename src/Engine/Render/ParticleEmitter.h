#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

// Soft puffs that leave its object, for flames, steam and smoke. They live in the world, so a moving
// emitter leaves a trail. Their chance is its own and never the world's, since drawing must not change
// the game.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;   // seconds
        float life = 1;  // seconds
    };

    bool emitting = true;            // off lets the puffs in the air live out their lives
    float rate = 12;                 // puffs per second
    float lifetime = 1.2f;           // seconds, each puff living 75 to 125 percent of it
    float radius = 0.05f;            // units round the object where puffs start
    Vec3 startVelocity{0, 0.8f, 0};  // units per second, in the world
    float spread = 0.2f;             // units per second of random velocity added in every direction
    Vec3 gravity{0, 0.3f, 0};        // units per second per second: up for rising steam, down for sparks
    float drag = 0.5f;               // share of the velocity lost per second
    float startSize = 0.15f;         // units across
    float endSize = 0.4f;
    Color startColor = Rgb(0xFFFFFF, 0.8f);
    Color endColor = Rgb(0xFFFFFF, 0);
    int maxParticles = 64;

    const std::vector<Particle>& Particles() const { return particles; }
    // At a share of a puff's life, 0..1. Puffs swell in and then grow by `startSize` to `endSize`.
    float SizeAt(float lifeShare) const;
    Color ColorAt(float lifeShare) const;
    void Clear() { particles.clear(); }

private:
    void OnStart() override;
    void OnFrame() override;
    // Puffs do not hang in the air while their object is hidden.
    void OnDisable() override;
    float Chance();  // 0..1

    std::vector<Particle> particles;
    float owed = 0;  // puffs due but not yet made
    uint64_t noise = 0;
};
