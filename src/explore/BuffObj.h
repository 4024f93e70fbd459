#pragma once
// A buff pickup: the buff pack it carries, shown as the sprite "ingame_buff_item_" + the pack's
// resource name on the object's SpriteRenderer. The explorer's "Character_Target" takes it: the
// pack's buffs (Character::GetBuffPack), then the pickup is hidden and destroyed.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class BuffObj : public engine::Cloneable<BuffObj>, public engine::PhysicsListener {
public:
    static constexpr std::string_view kSpritePrefix = "ingame_buff_item_";

    // Keeps the pack id and shows its sprite (a pack without a row keeps the sprite, with a warning).
    void Init(std::int32_t packId);

    std::int32_t GetBuffId() const { return m_iBuffPackId; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    std::int32_t m_iBuffPackId = 0;
    bool m_isTaken = false;
};
