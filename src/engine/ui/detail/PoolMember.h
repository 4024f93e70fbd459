#pragma once
// Marks an object made by ObjectPools with its pool's path. Internal to the engine.
#include <string>

#include "engine/core/Component.h"

namespace engine::detail {

class PoolMember final : public Cloneable<PoolMember> {
public:
    std::string path;
    bool idle = false;
};

}  // namespace engine::detail
