#pragma once
// The parts of a citizen that the sheet and the list rows draw alike, from the managers: the
// frame by rarity or item grade, the experience bar's fill, the place icon and the three
// equipment slots ("Suit", "Mask", "Bot", each with "Img" and "Lock").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "model/CharacterManager.h"

class CitizenParts {
public:
    using Citizen = CharacterManager::CharacterOwn;

    // base, or base + "_rare" / "_uniq" for grade 2 / 3.
    static std::string FrameByGrade(std::int32_t grade, std::string_view base = "lobby_content_profilebox");
    // (E - P) / (N - P) of the citizen's level rows (0 when they do not span).
    static float ExpRatio(const Citizen& citizen);
    // The place icon: by the room whose slots hold it (none for a room of another type, which
    // leaves the icon as it was), else the residence while back from a run, else walking.
    static std::optional<std::string> PlaceSprite(const Citizen& citizen);
    // The equipment slots under root: default images and frames, then each worn suit, mask and
    // bot; on a challenge (a map given) the locks show but for the slots holding the map's item.
    // A slot's frame is its button's normal sprite when it has a button, else its sprite's.
    static void DrawEquipment(const engine::GameObject* root, const Citizen& citizen, bool challenge);
};
