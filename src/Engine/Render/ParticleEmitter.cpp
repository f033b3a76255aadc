#include "Engine/Render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

float ParticleEmitter::SizeAt(float lifeShare) const {
    const float t = Clamp01(lifeShare);
    const float swell = SmoothStep(t / 0.15f);
    return (startSize + (endSize - startSize) * t) * (0.4f + 0.6f * swell);
}

Color ParticleEmitter::ColorAt(float lifeShare) const {
    const float t = Clamp01(lifeShare);
    Color color = startColor.Mixed(endColor, t);
    // Fading in over the first tenth keeps new puffs from popping up.
    color.a *= SmoothStep(t / 0.1f);
    return color;
}

void ParticleEmitter::OnStart() {
    // Each emitter has its own sequence, the same in every run.
    noise = std::hash<std::string>{}(Owner().Path()) | 1;
}

void ParticleEmitter::OnFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.velocity *= std::max(0.0f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting || rate <= 0) {
        owed = 0;
        return;
    }
    owed += rate * seconds;
    const Vec3 origin = Owner().Position();
    while (owed >= 1) {
        owed -= 1;
        if (static_cast<int>(particles.size()) >= maxParticles) continue;
        const auto around = [this] { return Vec3(Chance(), Chance(), Chance()) * 2.0f - 1.0f; };
        Particle particle;
        particle.position = origin + around() * radius;
        particle.velocity = startVelocity + around() * spread;
        particle.life = std::max(0.05f, lifetime * (0.75f + 0.5f * Chance()));
        // Puffs made in one long frame would all stand together; spread them over it.
        particle.age = owed / rate;
        particle.position += particle.velocity * particle.age;
        particles.push_back(particle);
    }
}

void ParticleEmitter::OnDisable() {
    particles.clear();
    owed = 0;
}

float ParticleEmitter::Chance() {
    // SplitMix64, as the world's own chance, but with a state of this emitter.
    uint64_t bits = noise += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return static_cast<float>(bits >> 40) / (1 << 24);
}
