/*
 * Draws one theme's row of the expedition list and acts on its button. Init keeps the theme's
 * record, has LookOf turn its cleared flag, citizen and state into a Look, and applies that to the
 * row's parts. AutoExploreBtn reads the same record afresh at the click, and ActionOf picks
 * between a server check, the citizen picker and the theme's condition text. LookOf and ActionOf
 * both test the cleared flag first and the citizen second, so button and action agree.
 */
#include "citizens/LobbyScene_AutoExploreListContent.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"

using namespace sheetwidgets;

namespace {

constexpr std::int32_t kCheckFromList = 2;
constexpr int kPickerFromList = 0;  // LobbyScene_AutoExploreCitizenListPanel::PanelState AutoExploreAlram

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

// The state counts only for a cleared theme with a citizen: (true, 7, 2) gives the return icon,
// while (true, 0, 2) still gives the "not entered" look.
LobbyScene_AutoExploreListContent::Look LobbyScene_AutoExploreListContent::LookOf(bool cleared, std::int32_t characterSrl,
                                                                                  std::int32_t state) {
    if (!cleared) return {.lock = true, .buttonSprite = "auto_content_red_btn", .buttonLabelKey = "AUTO_EXPLORE_IMPOSSIBLE"};
    if (characterSrl == 0)
        return {.explore = true, .exploreLock = true, .exploreSprite = "auto_content_icon_nothing",
                .exploreLabelKey = "AUTO_EXPLORE_NOT_ENTRY", .buttonSprite = "auto_content_btn", .buttonLabelKey = "AUTO_EXPLORE_START"};
    Look look{.buttonSprite = "auto_content_yellow_btn"};
    switch (state) {
        case 1:
        case 2:
            look.explore = true;
            look.exploreSprite = state == 1 ? "auto_content_icon_ing" : "auto_content_icon_return";
            look.exploreLabelKey = state == 1 ? "AUTO_EXPLORE_ING" : "AUTO_EXPLORE_RETURN";
            look.buttonLabelKey = "AUTO_EXPLORE_TRACE";
            break;
        case 3:
        case 4:
            look.die = true;
            look.buttonLabelKey = "AUTO_EXPLORE_TRACE";
            break;
        // Another state, such as 0, shows no group, and its empty label key makes Init leave the
        // button's text alone.
        default: break;
    }
    return look;
}

// The state plays no part here: a row showing "State/Die" leads to Check as well.
LobbyScene_AutoExploreListContent::Action LobbyScene_AutoExploreListContent::ActionOf(bool cleared, std::int32_t characterSrl) {
    if (!cleared) return Action::Condition;
    return characterSrl != 0 ? Action::Check : Action::Picker;
}

void LobbyScene_AutoExploreListContent::Init(const std::shared_ptr<MapManager::ThemaData>& thema) {
    m_pThemaData = thema;
    // Without a record the row keeps its old look, and the null member makes AutoExploreBtn return
    // at once.
    if (!thema) return;
    engine::GameObject* row = Owner();
    const std::string id = std::to_string(thema->m_iId);
    Text(row, "Name", Txt("MAP_THEMA_NAME_" + id));
    Sprite(row, "BackGround", "auto_thumbnail_" + id);
    const Look look = LookOf(thema->m_isClear, thema->m_iAECharacterSrl, thema->m_iAECharacterState);
    Show(row, "State/Lock", look.lock);
    Show(row, "State/Explore", look.explore);
    Show(row, "State/Die", look.die);
    if (look.explore) {
        Show(row, "State/Explore/Lock", look.exploreLock);
        Sprite(row, "State/Explore", look.exploreSprite);
        Text(row, "State/Explore/Label", Txt(look.exploreLabelKey));
    }
    Sprite(row, "InfoBtn", look.buttonSprite);
    ButtonSprite(row, "InfoBtn", look.buttonSprite);
    if (!look.buttonLabelKey.empty()) Text(row, "InfoBtn/Label", Txt(look.buttonLabelKey));
    OnClick(row, "InfoBtn", [this] { AutoExploreBtn(); });
}

void LobbyScene_AutoExploreListContent::AutoExploreBtn() {
    const std::shared_ptr<MapManager::ThemaData> thema = m_pThemaData;
    if (!thema) return;
    // Set before the branch, so the theme stays selected on every path, even when no lobby is
    // found.
    MapManager::GetInst().SetNowSelectThema(thema->m_iId);
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    switch (ActionOf(thema->m_isClear, thema->m_iAECharacterSrl)) {
        // The check doesn't use the lobby, so only the two cases below give up without one.
        case Action::Check: LobbyScene_WebRequest::AutoExploreUpdate({{thema->m_iAECharacterSrl, thema->m_iId}}, kCheckFromList); return;
        case Action::Picker:
            if (!lobby) return;
            lobby->CloseHubPanel(LobbyHubPanel::Id::AutoExploreList);
            lobby->OpenHubPanel(LobbyHubPanel::Id::AutoExploreCitizenList, {.state = kPickerFromList, .flag = true});
            return;
        case Action::Condition:
            if (!lobby) return;
            lobby->OpenOkPanel(LobbyScene_MapSelectPanel::AutoExploreConditionText(thema->m_iId), UI_Ok::State::Normal);
            return;
    }
}
