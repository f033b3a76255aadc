#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Every angle is in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat noRotation{1, 0, 0, 0};
inline const Vec3 worldUp{0, 1, 0};

constexpr float pi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * pi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / pi; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// 0 up to 0, 1 from 1 on, and an S-curve between.
constexpr float SmoothStep(float value) {
    const float t = Clamp01(value);
    return t * t * (3 - 2 * t);
}

// The point at `t` between two values; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// The vector without its height.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// One step of a critically damped spring that takes about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 angles);
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
Quat Inverse(Quat rotation);
// Points +Z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = worldUp);
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat from, Quat to);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
