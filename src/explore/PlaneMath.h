#pragma once
// Direction helpers of the run's flights (missiles, the bot): unit vectors, turns, angles and
// reflections of 2D vectors, in degrees counter-clockwise.
#include <cmath>

#include "engine/core/Vector2.h"

namespace plane {

constexpr float kDegPerRad = 57.29578f;

// Of length 1; the zero vector (or one of no finite length) stays zero.
inline engine::Vector2 Normalized(engine::Vector2 v) {
    const float length = v.Length();
    return length == 0 || !std::isfinite(length) ? engine::Vector2{} : engine::Vector2{v.x / length, v.y / length};
}

// Turned counter-clockwise by degrees.
inline engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float r = degrees / kDegPerRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }

// Degrees from a to b, -180..180, counter-clockwise positive; 0 when either is zero.
inline float SignedAngle(engine::Vector2 a, engine::Vector2 b) {
    if (a == engine::Vector2{} || b == engine::Vector2{}) return 0;
    return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * kDegPerRad;
}

// The direction mirrored on a surface of that unit normal.
inline engine::Vector2 Reflect(engine::Vector2 dir, engine::Vector2 normal) { return dir - normal * (2 * Dot(dir, normal)); }

}  // namespace plane
