/*
 * Vector steps, damping and rotations in degrees on top of glm, which works in radians. Lengths
 * below a tiny limit count as zero, so that no direction comes from a division by almost nothing.
 */
#include "Engine/Math/Vectors.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float tiny = 1e-6f;

float WrapAngle(float angle) {
    constexpr float roundingNoise = 1e-3f;
    // -90 becomes 270, but noise such as -0.0005 becomes 0 and not 359.9995.
    if (std::abs(angle) < roundingNoise) return 0;
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3(0);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Uses the exact solution of the spring, so the result hardly depends on the frame rate. The
// caller keeps `velocity` from one call to the next.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, tiny);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + stiffness * offset) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

Quat AngleAxis(float angle, Vec3 axis) { return glm::angleAxis(Radians(angle), axis); }

// The conjugate equals the inverse only for a quaternion of length 1.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, {0, 1, 0}) * AngleAxis(angles.x, {1, 0, 0}) * AngleAxis(angles.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, heading and roll are one and the same turn.
    const bool vertical = level < 1e-4f;
    const float x = std::atan2(-m[2].y, level);
    const float y = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    // When vertical, the whole turn goes into the heading and the roll is set to 0.
    const float z = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    return {WrapAngle(Degrees(x)), WrapAngle(Degrees(y)), WrapAngle(Degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 direction = Normalized(forward);
    if (direction == Vec3(0)) return noRotation;
    // An `up` along the direction would leave the roll undefined, so +Z stands in for it.
    const bool alongUp = glm::length(glm::cross(direction, up)) < tiny;
    return glm::quatLookAtLH(direction, alongUp ? Vec3(0, 0, 1) : up);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence `abs`. The `min` keeps rounding
    // from pushing `acos` outside its domain.
    return Degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and a limit of 30 it slerps by a third. Equal rotations return early,
    // before the division.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}
