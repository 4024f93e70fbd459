/*
 * Previews one row of the named-citizen table as a card with abilities and a dressed figure. Awake
 * collects the widgets once, and Show then looks up the row and draws everything from it through
 * the static rules, which depend on their arguments alone. The row is kept in characterData, so it
 * stays alive while it is drawn. A widget missing from the layout is skipped and the rest is still
 * drawn.
 */
#include "citizens/LobbyScene_CharacterExplainPanel.h"

#include <algorithm>
#include <utility>

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTemplates.h"

using namespace sheetwidgets;

void LobbyScene_CharacterExplainPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CharacterExplainPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CharacterExplainPanel>();
    });
}

void LobbyScene_CharacterExplainPanel::Awake() {
    const engine::GameObject* root = Owner();
    lb_Name = PartOf<engine::UiLabel>(root, "Character/Name");
    sp_BG = PartOf<engine::UiSprite>(root, "Character/RewardBack");
    rewardCharacterAnim = PartOf<engine::Skeleton>(root, "Character/CharacterAnim");
    lb_CON = PartOf<engine::UiLabel>(root, "Character/AbilityGrid/Con/Stat");
    lb_DEX = PartOf<engine::UiLabel>(root, "Character/AbilityGrid/Dex/Stat");
    lb_STR = PartOf<engine::UiLabel>(root, "Character/AbilityGrid/Str/Stat");
    lb_LUCK = PartOf<engine::UiLabel>(root, "Character/AbilityGrid/Luck/Stat");
    sp_CON = PartOf<engine::UiSprite>(root, "Character/AbilityGrid/Con/Slider");
    sp_DEX = PartOf<engine::UiSprite>(root, "Character/AbilityGrid/Dex/Slider");
    sp_STR = PartOf<engine::UiSprite>(root, "Character/AbilityGrid/Str/Slider");
    sp_LUCK = PartOf<engine::UiSprite>(root, "Character/AbilityGrid/Luck/Slider");
    OnClick(root, "CloseBtn", [this] { Hide(); });
}

// ---- Rules ----

std::string LobbyScene_CharacterExplainPanel::BackOf(std::int32_t rareType) {
    switch (rareType) {
        case 2: return "shop_gacha_bg_rare";
        case 3: return "shop_gacha_bg_uniq";
        default: return "shop_gacha_bg_nomal";
    }
}

std::string LobbyScene_CharacterExplainPanel::StatText(std::int32_t value, std::string_view maxText) {
    return std::to_string(value) + " / " + std::string(maxText);
}

float LobbyScene_CharacterExplainPanel::Fill(std::int32_t value, std::string_view maxText) {
    const auto max = SubUtill::GetFloatCell(maxText);
    // Text that is no number, zero and negative maxima all end here, before the division. Written
    // as a negated comparison, the test also catches NaN, for which every ordering comparison is
    // false.
    if (!max || !(max.Value() > 0)) return 0;
    // Clamped because an ability may exceed its maximum: 7 against "20" fills 0.35, and 25 against
    // "20" fills 1 instead of 1.25.
    return std::clamp(static_cast<float>(value) / max.Value(), 0.0f, 1.0f);
}

CharacterManager::CharacterBaseData LobbyScene_CharacterExplainPanel::BaseOf(const Named& row) {
    // Builds a stand-alone record, because the costume calls in Show take a CharacterBaseData and
    // not a table row. Changing it does not touch the table.
    CharacterManager::CharacterBaseData base;
    base.m_strName = row.m_strName;
    base.m_iRareType = row.m_iRareType;
    base.m_iSexType = row.m_iSexType;
    base.m_iSkinColorId = row.m_iSkinColorId;
    base.m_iHairId = row.m_iHairId;
    base.m_iFaceId = row.m_iFaceId;
    base.m_iJobId = row.m_iJobId;
    base.m_iGrade = CharacterManager::kGradeCitizen;
    base.m_iCon = row.m_iCon;
    base.m_iDex = row.m_iDex;
    base.m_iStr = row.m_iStr;
    base.m_iLuck = row.m_iLuck;
    base.m_iStartPollutionLevel = 0;
    return base;
}

ItemManager::ItemList LobbyScene_CharacterExplainPanel::ItemsOf(const Named& row) {
    ItemManager::ItemList items;
    for (const std::int32_t id : {row.m_iMaskItemId, row.m_iSuitItemId, row.m_iBotItemId}) {
        // An id of 0 means an empty slot and adds nothing, so ids 0, 12 and 0 give a list of one
        // item and the position in the list does not tell the slot.
        if (id != 0) items.push_back(std::make_shared<ItemManager::Item>(id, 1));
    }
    return items;
}

// ---- Panel ----

void LobbyScene_CharacterExplainPanel::Show(std::int32_t id) {
    // Looked up before anything is switched on, so an unknown id leaves the panel as visible or
    // hidden as it was. characterData is null from then on.
    characterData = CharacterManager::GetInst().GetCitizenNamedData(id);
    if (!characterData) {
        engine::Log::Warning("the character preview has no named citizen " + std::to_string(id));
        return;
    }
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(true);
    Owner()->SetActive(true);
    const Named& row = *characterData;
    if (engine::UiLabel* name = lb_Name.Get()) name->SetText(row.m_strName);
    if (engine::UiSprite* back = sp_BG.Get()) back->SetSpriteName(BackOf(row.m_iRareType));

    const GlobalManager& constants = GlobalManager::GetInst();
    // Puts each value next to its constant and its two widgets, so that one loop draws all four
    // abilities. The raw widget pointers are used only within this call.
    const struct {
        std::int32_t value;
        const char* maxName;
        engine::UiLabel* label;
        engine::UiSprite* bar;
    } abilities[] = {
        {row.m_iCon, "ABILITY_CON_MAX", lb_CON.Get(), sp_CON.Get()},
        {row.m_iDex, "ABILITY_DEX_MAX", lb_DEX.Get(), sp_DEX.Get()},
        {row.m_iStr, "ABILITY_STR_MAX", lb_STR.Get(), sp_STR.Get()},
        {row.m_iLuck, "ABILITY_LUCK_MAX", lb_LUCK.Get(), sp_LUCK.Get()},
    };
    for (const auto& ability : abilities) {
        // The constant is read once as text; the label prints it unchanged and Fill parses the
        // same text, so number and bar agree.
        const std::string max = constants.GetConstValue(ability.maxName);
        if (ability.label) ability.label->SetText(StatText(ability.value, max));
        if (ability.bar) ability.bar->SetFillAmount(Fill(ability.value, max));
    }

    if (engine::Skeleton* figure = rewardCharacterAnim.Get()) {
        const CharacterManager& characters = CharacterManager::GetInst();
        // The three costume calls share this one record, so face and equipment are chosen for the
        // same sex, skin and hair as the body.
        const CharacterManager::CharacterBaseData base = BaseOf(row);
        characters.SetBaseCostume(*figure, base);
        characters.SetFaceCostume(*figure, base, "happy");
        characters.SetEquipItemCostume(*figure, base, ItemsOf(row));
    }
}

void LobbyScene_CharacterExplainPanel::Hide() {
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(false);
}

bool LobbyScene_CharacterExplainPanel::IsShown() const {
    const engine::GameObject* holder = Owner()->Parent();
    // Reads the two own flags that Show and Hide set, not the state of the whole hierarchy. An
    // inactive object above the holder therefore does not make this false.
    return Owner()->ActiveSelf() && (!holder || holder->ActiveSelf());
}
