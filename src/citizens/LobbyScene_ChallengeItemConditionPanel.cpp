/*
 * Lists the three items the selected map's challenge run requires and the themes where each can be
 * found. Opening switches on the holder and the panel, wires the close button and fills the rows
 * from the current map. Item order, frames and images come from the static rules of
 * LobbyScene_ChallengeCitizenListPanel, so both panels draw an item alike.
 */
#include "citizens/LobbyScene_ChallengeItemConditionPanel.h"

#include "citizens/LobbyScene_ChallengeCitizenListPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/ColorPreset.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

namespace {

// Paired by index with NeedItems, so the order mask, suit, bot must be kept.
constexpr const char* kRows[] = {"Rows/Mask", "Rows/Suit", "Rows/Bot"};

}  // namespace

void LobbyScene_ChallengeItemConditionPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ChallengeItemConditionPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ChallengeItemConditionPanel>();
    });
}

std::string LobbyScene_ChallengeItemConditionPanel::Description(const std::vector<std::int32_t>& themes, bool isAd) {
    const LanguageManager& texts = LanguageManager::GetInst();
    std::string desc;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // The break goes before each name but the first, so the text has no trailing empty line.
        // Themes 1 and 4 of an ad-only item give three lines: two names and the green note.
        if (i > 0) desc += "\n";
        desc += texts.GetText("MAP_THEMA_NAME_" + std::to_string(themes[i]));
    }
    if (themes.empty()) desc = SubUtill::GetHexColor(ColorPreset::Red) + texts.GetText("EXPLORE_GET_IMPOSSIBLE") + "[-]";
    if (isAd) desc += "\n[00FF00FF]" + texts.GetText("AD_ONLY_ITEM") + "[-]";
    return desc;
}

engine::GameObject* LobbyScene_ChallengeItemConditionPanel::Shown() const {
    engine::GameObject* owner = Owner();
    // The parent is what gets switched on and off; a panel without a parent stands in for it.
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_ChallengeItemConditionPanel::IsShown() const { return Shown()->ActiveInHierarchy(); }

void LobbyScene_ChallengeItemConditionPanel::OpenChallengeItemCondition() {
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    OnClick(Owner(), "CloseBtn", [this] { CloseChallengeItemCondition(); });
    ItemSet();
}

void LobbyScene_ChallengeItemConditionPanel::CloseChallengeItemCondition() { Shown()->SetActive(false); }

void LobbyScene_ChallengeItemConditionPanel::ItemSet() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    if (!map) return;
    const auto values = LobbyScene_ChallengeCitizenListPanel::NeedItems(*map);
    const ItemManager& items = ItemManager::GetInst();
    for (std::size_t i = 0; i < values.size(); ++i) {
        engine::GameObject* row = Part(Owner(), kRows[i]);
        const auto item = items.GetItemData(values[i]);
        // A row that cannot be filled keeps its earlier contents, and the loop goes on with the
        // next item.
        if (!row || !item) continue;
        Sprite(row, "BG", std::string(LobbyScene_ChallengeCitizenListPanel::FrameOf(item->m_iGrade)));
        if (const std::string image = LobbyScene_ChallengeCitizenListPanel::ImageOf(item->m_iType, item->m_strResName); !image.empty())
            Sprite(row, "BG/Img", image);
        PublicFunction::IconSetting_Upgrade(item->m_iId, row);
        Text(row, "Name", items.GetItemName(item->m_iId));
        Text(row, "View/Desc", Description(PublicFunction::FindAppearMap(item->m_iId), item->m_isAD));
        // Done after the new text is set, so the view starts at the top of this description and
        // not where the last one was scrolled to.
        if (auto* view = PartOf<engine::UiScrollView>(row, "View")) view->ResetPosition();
    }
}
