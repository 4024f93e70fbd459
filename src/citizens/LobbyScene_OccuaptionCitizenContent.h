#pragma once
// One card of the occupation roster: the citizen's AP and DP (or "Auto" while on an expedition),
// name (cut to kNameWidth with "..."), level, HP and RP bars and small portrait ("CitizenImg"
// with "Body", "Hair", "Mask", "Suit", "Face"); its own sprite is its background. A touch opens
// the citizen's sheet, unless the citizen is away.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "model/CharacterManager.h"

class LobbyScene_OccuaptionCitizenContent : public engine::Cloneable<LobbyScene_OccuaptionCitizenContent> {
public:
    static constexpr float kNameWidth = 70;
    // The name as the card shows it: whole when it fits width, else cut to fit and "..." added.
    static std::string ShownName(const std::string& name, const std::function<float(std::string_view)>& width);

    void Init(const std::shared_ptr<CharacterManager::CharacterOwn>& citizen);
    // A card's citizen parts as the roster draws them: "Name", "Level", "Ap", "Dp", "Hp/Slider",
    // "Rp/Slider" and the portrait "CitizenImg" (its frame by rarity; the face by wish and mood).
    // Also the invasion's penalty cards.
    static void DrawCitizen(engine::GameObject* card, const CharacterManager::CharacterOwn& citizen);
    void OnClick();

    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
};
