#pragma once
// The three atlases a layout gives a reward icon ("lobbyAtlas", "invenAtlas", "itemAtlas") and the
// icon drawn with them (PublicFunction::IconSetting: the grade box and the picture of an item, the
// lobby atlas picture of any other reward).
#include <cstdint>
#include <string>

#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplateFields.h"

struct RewardIconAtlases {
    std::string lobby, inven, item;

    static RewardIconAtlases Of(const engine::UiTemplateFields& fields);
    // The icon of a reward in frame and icon, its amount in count (each may be null).
    void Icon(std::int32_t type, std::int64_t refId, std::int32_t amount, engine::UiSprite* frame, engine::UiSprite* icon,
              engine::UiLabel* count) const;
};
