#pragma once
// A buff pickup: the buff pack it carries, shown as the sprite "ingame_buff_item_" + the pack's
// resource name on the object's SpriteRenderer. Picking it up belongs to the pickups' behaviour.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"

class BuffObj : public engine::Cloneable<BuffObj> {
public:
    static constexpr std::string_view kSpritePrefix = "ingame_buff_item_";

    // Keeps the pack id and shows its sprite (a pack without a row keeps the sprite, with a warning).
    void Init(std::int32_t packId);

    std::int32_t m_iBuffPackId = 0;
};
