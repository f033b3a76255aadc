#include "Engine/Scene/Random.h"

#include "Engine/Scene/World.h"

namespace {

// SplitMix64: the standard distributions differ between libraries, and a seed must mean one game everywhere.
uint64_t Next(uint64_t& state) {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next(World::Current().randomState) % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return static_cast<float>(Next(World::Current().randomState) >> 40) / (1 << 24); }
