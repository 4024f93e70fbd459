#pragma once
// The tower's clear-record card (layout kTemplate under the lobby's "InfinityClearUserPanel"), over
// the floor panel: the citizen with which another player cleared the player's floor, as held by
// InfinityShelterManager (look, name, job, level, abilities with the mask's and suit's bonuses, HP
// and RP, equipment and a named citizen's skill), and the search for another player's record after
// a rewarded ad; without a record the empty card. Its background's height follows the rows shown.
//
// Named children: "BackGround" (pivot at its top) with "Title", "CloseBtn", "SearchBtn",
// "ConfirmBtn", "SearchNone" and "CharacterInfo" ("UserName", "Name", "CitizenImg" with "Body",
// "Hair", "Suit", "Mask", "Face", "Job"; "AbilityGrid/<Con|Dex|Str|Luck>/<Stat|Slider>", "Level",
// "Exp/Slider", "Rp/<Label|Slider>", "Hp/<Label|Slider>", "SkillnEquipGrid" with "SkillBack" and
// "EquipItem_0" to "EquipItem_2", each holding an item row).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/InfinityShelterManager.h"

class InfinityClearUserPanel : public engine::Cloneable<InfinityClearUserPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/InfinityClearUserPanel";
    static constexpr int MAX_EQUIP = 3;
    static constexpr float kEmptyHeight = 520, kSkillHeight = 1120, kPlainHeight = 945, kEquipRowHeight = 175;
    static void RegisterLayout();

    // The background's height for the rows shown.
    static float HeightOf(bool skillShown, int equipRowsShown);

    // What the card writes for a record.
    struct Sheet {
        std::array<std::string, 4> abilities;  // CON, DEX, STR, LUCK: "total / max"
        std::array<float, 4> abilityFill{};
        std::string level;  // "MAX" or "Lv." and the level
        float expFill = 0;
        std::int32_t hp = 0, rp = 0;
    };
    static Sheet SheetOf(const InfinityShelterManager::ClearCharacterData& r);

    void Show();
    void Hide();
    bool IsShown() const;
    float Height() const;
    void OnClick_Close() { Hide(); }
    // "infinityExplore/getHighFloorPlayer" with the ad flag, the held record's floor and every
    // serial shown so far.
    void OnClick_SearchUser();

protected:
    void Awake() override;

private:
    engine::GameObject* Holder() const;
    void FillCharacter(const InfinityShelterManager::ClearCharacterData& r);
    void SetHeight(float height);

    engine::WeakRef<engine::GameObject> sp_BG, charInfoObj, gr_Grid;
    std::array<engine::WeakRef<engine::GameObject>, MAX_EQUIP> equipItems;
};
