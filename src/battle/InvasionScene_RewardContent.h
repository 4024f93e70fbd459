#pragma once
// A reward row of the invasion's victory screen (on each copy of the row template, with the
// children "Sprite" and "Name"): every kind as the area details show it (gold and ruby with
// "X " + amount, a gacha's box by its id, other kinds by their reward icon and name); the sprite
// sized to its image.
#include <cstdint>

#include "engine/core/Component.h"

class InvasionScene_RewardContent : public engine::Cloneable<InvasionScene_RewardContent> {
public:
    // The layout component type "InvasionScene_RewardContent".
    static void RegisterTemplateType();

    void Init(std::int32_t type, std::int32_t refId, std::int32_t ref);
};
