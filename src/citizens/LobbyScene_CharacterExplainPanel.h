#pragma once
// The preview of one named citizen (a row of the named-citizen table), from the layout kTemplate
// under the lobby's "CharacterExplainPanel": its name, a background by rarity, its four abilities
// against their maxima and its skeletal figure dressed in its hair, face and equipment. It sends
// nothing and changes no state.
//
// Named children: "Character/Name", "Character/RewardBack", "Character/CharacterAnim",
// "Character/AbilityGrid/<Con|Dex|Str|Luck>/Stat" and ".../Slider" (filled sprites), "CloseBtn".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"

namespace engine {
class Skeleton;
class UiLabel;
class UiSprite;
}  // namespace engine

class LobbyScene_CharacterExplainPanel : public engine::Cloneable<LobbyScene_CharacterExplainPanel> {
public:
    using Named = CharacterManager::CitizenNamedData;

    static constexpr std::string_view kTemplate = "ui/CharacterExplainPanel";

    static void RegisterLayout();

    // ---- Rules it draws by ----
    // "shop_gacha_bg_rare" for rarity 2, "shop_gacha_bg_uniq" for 3, else "shop_gacha_bg_nomal".
    static std::string BackOf(std::int32_t rareType);
    // "value / max", max as the constant's text.
    static std::string StatText(std::int32_t value, std::string_view maxText);
    // value / max, read with a point as the decimal separator; 0 when max is no positive number.
    static float Fill(std::int32_t value, std::string_view maxText);
    // The figure's look: the row's name, rarity, sex, skin colour, hair, face, job and abilities,
    // grade citizen, start pollution level 0.
    static CharacterManager::CharacterBaseData BaseOf(const Named& row);
    // One item of count 1 per mask, suit and bot id that is not 0, in that order, the id its serial.
    static ItemManager::ItemList ItemsOf(const Named& row);

    // Shows the panel and draws that named citizen; an id without a row shows nothing (logged).
    void Show(std::int32_t id);
    void Hide();
    bool IsShown() const;

    engine::WeakRef<engine::UiLabel> lb_Name;
    engine::WeakRef<engine::UiSprite> sp_BG;
    engine::WeakRef<engine::Skeleton> rewardCharacterAnim;
    engine::WeakRef<engine::UiLabel> lb_CON, lb_DEX, lb_STR, lb_LUCK;
    engine::WeakRef<engine::UiSprite> sp_CON, sp_DEX, sp_STR, sp_LUCK;
    std::shared_ptr<Named> characterData;

protected:
    void Awake() override;
};
