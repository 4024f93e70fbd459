#pragma once
// A 2D vector of floats (directions, offsets).
namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

}  // namespace engine
