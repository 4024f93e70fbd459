#pragma once
// The enabled world drawables, for the camera's draw pass. Internal to the engine.
#include <cstdint>
#include <vector>

namespace engine {
class WorldDrawable;
}

namespace engine::detail {

struct DrawList {
    std::vector<WorldDrawable*> drawables;
    std::uint64_t nextOrder = 1;

    static DrawList& Get();
};

}  // namespace engine::detail
