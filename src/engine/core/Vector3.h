/*
 * Value arithmetic on three floats, built the same way as Vector2, which converts to it implicitly
 * and is got back with XY.
 */
#pragma once
// A 3D vector of floats: positions and scales of objects (z is depth).
#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit, z = 0
    bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }

    // Drops the depth, so going to Vector2 and back leaves z at 0.
    constexpr Vector2 XY() const { return {x, y}; }
    // Depth counts here and in Distance: (3, 4, 12) has length 13, while XY().Length() gives 5.
    // Objects at different depths are therefore further apart than their x and y suggest.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

}  // namespace engine
