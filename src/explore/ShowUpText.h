#pragma once
// A floating text over a unit: under parent's object at the local position and scale, it rises in
// one of four fanned directions (never twice in a row the same way over one unit, which keeps the
// slot) by half a unit in 1 s (out-quad), fades out in 0.5 s and is destroyed; then done runs. The
// tween ends with link (the text itself when null). The run's texts and the gate's misses use it.
#include <functional>
#include <string>

#include "engine/core/ColorF.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShowUpText {
public:
    static void Show(engine::Transform* parent, engine::Vector3 localPosition, engine::Vector3 localScale, const std::string& message,
                     engine::ColorF textColor, engine::ColorF outlineColor, std::function<void()> done, engine::GameObject* link);
};
