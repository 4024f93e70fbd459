#pragma once
// The portrait of a named citizen in its profile frame, as the collection book and the citizen
// collection draw it from layers under the frame: "Face" ("thumbnail_" + the face's citizen
// picture + "_happy"), "Body" (the skin of its colour and sex), "Hair" (only for a hair id other
// than 0), "Suit" and "Mask" (only when the item is of that type; a woman's suit takes "_w" unless
// the suit is one look for both sexes); a worn bot is not drawn. The frame takes the rarity's.
#include <optional>
#include <string>
#include <string_view>

#include "model/CharacterManager.h"

namespace engine {
class GameObject;
}

class NamedCitizenThumb {
public:
    using Named = CharacterManager::CitizenNamedData;

    // "lobby_content_profilebox_uniq" for rarity 3, "..._rare" for 2, else "lobby_content_profilebox".
    static std::string FrameOf(std::int32_t rareType);
    // The suit layer's picture, or none when the id names no suit.
    static std::optional<std::string> SuitSprite(const Named& named);
    // The mask layer's picture, or none when the id names no mask.
    static std::optional<std::string> MaskSprite(const Named& named);
    // The layers under frame drawn and shown (the others hidden), each at its picture's own size;
    // hairAtlas, when given, is the hair's atlas.
    static void Draw(engine::GameObject* frame, const Named& named, std::optional<std::string_view> hairAtlas = std::nullopt);
    // The four abilities under grid ("Con", "Dex", "Str", "Luck"): each child label reads the value,
    // the separator and the constant ABILITY_<...>_MAX as text, and its "Slider" (a filled sprite)
    // is filled to the value over that maximum.
    static void DrawAbilities(engine::GameObject* grid, const Named& named, std::string_view label, std::string_view separator);
};
