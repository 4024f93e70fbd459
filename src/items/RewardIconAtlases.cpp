/*
 * Carries a layout's atlas names from its fields to the shared icon drawing, with an unset name
 * passed on as no atlas.
 */
#include "items/RewardIconAtlases.h"

#include <optional>
#include <string_view>

#include "model/PublicFunction.h"

namespace {

// The view points into the given string, so it is valid only while the members of this object live
// and stay unchanged.
std::optional<std::string_view> Named(const std::string& atlas) {
    return atlas.empty() ? std::nullopt : std::optional<std::string_view>(atlas);
}

}  // namespace

RewardIconAtlases RewardIconAtlases::Of(const engine::UiTemplateFields& fields) {
    return {fields.String("lobbyAtlas", ""), fields.String("invenAtlas", ""), fields.String("itemAtlas", "")};
}

void RewardIconAtlases::Icon(std::int32_t type, std::int64_t refId, std::int32_t amount, engine::UiSprite* frame,
                             engine::UiSprite* icon, engine::UiLabel* count) const {
    // The atlases go in as item, inven, lobby, the reverse of the members' order.
    PublicFunction::IconSetting(type, refId, amount, frame, icon, count, Named(item), Named(inven), Named(lobby));
}
