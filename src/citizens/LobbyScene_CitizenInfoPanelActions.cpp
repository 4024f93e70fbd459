// LobbyScene_CitizenInfoPanel: the buttons that act on the shown citizen. None changes a value
// itself: each opens a panel that brings the player back, or a dialog whose OK sends a request.
#include "citizens/LobbyScene_CitizenInfoPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiInput.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonMap.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"

using namespace sheetwidgets;

namespace {

using State = LobbyScene_CitizenInfoPanel::PanelState;
using OkCancel = UI_OkCancel::State;

// Looks a text up by its key. Calls such as Text(box, "NowName", ...) pass an object first and
// resolve to a different overload, one that writes a child's label.
std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// Packs a key-value map into the shared parameter object that the dialogs take; the text argument
// is default-constructed, so the content comes from the map.
std::shared_ptr<TovikJson::JsonObjectCollection> Params(const platform::JsonMap& map) {
    return std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), map);
}

}  // namespace

// Asks CharacterManager for the present lock and calls the opposite, so one button serves both
// directions.
void LobbyScene_CitizenInfoPanel::LockBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    if (!citizen) return;
    CharacterManager& characters = CharacterManager::GetInst();
    if (characters.isLockCitizen(citizen->m_iId)) {
        characters.UnLockCitizen(citizen->m_iId);
    } else {
        characters.LockCitizen(citizen->m_iId);
    }
    // Reopening in the unchanged state draws the sheet anew with the other lock look. It has to
    // follow the toggle, or the old lock would be drawn.
    OpenPanel(m_ePanelState);
}

void LobbyScene_CitizenInfoPanel::RpCureBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!citizen || !lobby) return;
    // A citizen whose Rp is already at the maximum gets no dialog at all, so nobody is asked to
    // pay for a cure with no effect.
    if (citizen->m_iRp >= CharacterManager::GetInst().GetMaxRp(*citizen)) return;
    const std::int64_t price = RpCurePrice(*citizen);
    // Gold equal to the price is enough: with a price of 300, 299 leads to the market dialog and
    // 300 to the cure dialog.
    if (PlayerManager::GetInst().GetGold() < price) {
        platform::JsonMap params;
        params.Set("State", "RpCureInfo");
        params.Set("TapType", "Gold");
        lobby->OpenOkCancelPanel(Text("LACK_GOLD_GO_MARKET"), OkCancel::GoMarket, true, Params(params));
        return;
    }
    // The price goes into the text only. The dialog gets no parameters, so its OK has to find the
    // citizen by itself.
    lobby->OpenOkCancelPanel(Text("RP_COIN_CURE", std::to_string(price)), OkCancel::RpCureInfo, true, nullptr);
}

void LobbyScene_CitizenInfoPanel::DesireClearBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!citizen || !lobby) return;
    const auto* desire = CharacterManager::GetInst().GetDesire(citizen->m_iDesireId);
    // A desire id without a row gives a price of 0, so a ruby count of 0 passes the check below
    // and the dialog names 0 as the price.
    const std::int32_t price = desire ? desire->m_iAccelRuby : 0;
    // Too few rubies end in a plain OK dialog; unlike the gold case in RpCureBtn, no way to the
    // market is offered.
    if (PlayerManager::GetInst().GetRuby() < price) {
        lobby->OpenOkPanel(Text("LACK_RUBY"), UI_Ok::State::Normal);
        return;
    }
    lobby->OpenOkCancelPanel(Text("DESIRE_CLEAR", std::to_string(price)), OkCancel::DesireClear, true, nullptr);
}

void LobbyScene_CitizenInfoPanel::OpenChangeName() {
    engine::GameObject* box = m_pChangeNameBack.Get();
    const std::shared_ptr<Citizen> citizen = Current();
    // Both are needed before anything is switched on, so the box never appears without a citizen
    // to rename.
    if (!box || !citizen) return;
    box->SetActive(true);
    // The field is emptied at every opening; otherwise a name typed earlier, perhaps for another
    // citizen, would still stand in it.
    if (auto* input = PartOf<engine::UiInput>(box, "ChangeName")) input->SetValue("");
    Text(box, "NowName", citizen->m_pData->m_strName);
}

void LobbyScene_CitizenInfoPanel::CloseChangeName() {
    if (engine::GameObject* box = m_pChangeNameBack.Get()) box->SetActive(false);
}

// Keeps the typed name within kNameWidth. The limit is a drawn width and not a number of
// characters, so the field's own label does the measuring and wide letters use it up sooner than
// narrow ones.
void LobbyScene_CitizenInfoPanel::OnNameInputed() {
    auto* input = PartOf<engine::UiInput>(m_pChangeNameBack.Get(), "ChangeName");
    const engine::UiLabel* label = input ? input->Label() : nullptr;
    if (!label) return;
    const std::string trimmed =
        TrimToWidth(input->Value(), [label](std::string_view text) { return label->MeasureWidth(text); }, kNameWidth);
    // Written back only when something was cut, so text that already fits is left untouched while
    // the player types.
    if (trimmed != input->Value()) input->SetValue(trimmed);
}

// Sends the field's text as it stands at the press. The shown name and the box are not touched
// here.
void LobbyScene_CitizenInfoPanel::ChangeNameBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    const auto* input = PartOf<engine::UiInput>(m_pChangeNameBack.Get(), "ChangeName");
    if (!citizen || !input) return;
    LobbyScene_WebRequest::ChangeCharacterName(citizen->m_iId, input->Value());
}

// Opens the banish confirmation, or a plain message when the rule refuses. The rule is worked out
// from the panel state, the number of citizens and the lock, before any dialog opens.
void LobbyScene_CitizenInfoPanel::KickBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!citizen || !lobby) return;
    std::int32_t citizens = 0;
    // Null entries, entries without data and other grades count as 0. A list of five with one null
    // and one of another grade therefore gives 3.
    for (const auto& inside : PlayerManager::GetInst().m_lCharacterList)
        citizens += inside && inside->m_pData && inside->m_pData->m_iGrade == CharacterManager::kGradeCitizen ? 1 : 0;
    CharacterManager& characters = CharacterManager::GetInst();
    const BanishRule rule = BanishRuleOf(m_ePanelState, citizens, characters.isLockCitizen(citizen->m_iId));
    // The message is a text key and doubles as the refusal flag: if it is empty, banishing may go
    // on and rule.state selects the dialog's kind below.
    if (!rule.message.empty()) {
        lobby->OpenOkPanel(Text(rule.message), UI_Ok::State::Normal);
        return;
    }
    UI_FeedbackPanel* feedback = lobby->FeedBackPanel();
    if (!feedback) return;
    platform::JsonMap params;
    params.Set("isListKick", false);
    feedback->OpenBanishOkCancelPanel(Text("CITIZEN_BANISH_1"),
                                      Text("GET_BANISH_POINT", std::to_string(characters.GetCharacterBanishPoint(*citizen))),
                                      rule.state, Params(params));
}

// Closes the sheet before the citizen list opens on its waiting entries. The tutorial moves on
// last, when the list has already been asked to open.
void LobbyScene_CitizenInfoPanel::CitizenCureCompleteBtn() {
    ClosePanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenCitizenListPanel(true, kListInComeWait);
    if (TutorialManager::Instance()->isEnable()) TutorialManager::Instance()->NextStep();
}

void LobbyScene_CitizenInfoPanel::OnClick_CureStation() {
    ClosePanel();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    // The floor is fixed at 3. The room has to be selected first, because OpenRoomPanel is told
    // only the kind of room and not which floor it is on.
    lobby->SelectRoomByFloor(3);
    lobby->OpenRoomPanel(LobbyScene_WebRequest::kRoomCure);
}

void LobbyScene_CitizenInfoPanel::OnClick_Customize() {
    // The popup receives the sheet's state as a plain number, so the state in which the sheet was
    // left is not lost.
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OnClick_CharacterCustomizePopup(static_cast<int>(m_ePanelState));
}

// A press on an equipment slot leads to the workshop with the worn item when the sheet is in the
// Workshop state, and to the item list for that slot in every other state.
void LobbyScene_CitizenInfoPanel::OpenSlot(std::int32_t itemType) {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!citizen || !lobby) return;
    if (m_ePanelState == State::Workshop) {
        // The worn item (id; its wearer the selected citizen) handed to the workshop, opened with
        // isFirst false; whether it takes the item as its target is the workshop's.
        const auto item = citizen->GetEquipItem(itemType);
        // An empty slot has nothing to hand over. Returning before HideSheet keeps the sheet on
        // screen.
        if (!item) return;
        HideSheet();
        lobby->OpenHubPanel(LobbyHubPanel::Id::Workshop, {.flag = false, .id = item->m_iSrl});
        return;
    }
    // Here an empty slot is fine, since the list is opened by item type and not by a worn item.
    HideSheet();
    lobby->OpenHubPanel(LobbyHubPanel::Id::EquipItemList, {.state = EquipListStateOf(itemType), .type = itemType});
}

void LobbyScene_CitizenInfoPanel::GuideBtn() {
    HideSheet();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenGuideListPanel(kGuideListCitizenInfo);
}

void LobbyScene_CitizenInfoPanel::DirectGuideBtn() {
    HideSheet();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
        lobby->OpenGuidePanel(static_cast<int>(kGuideId), kGuideCitizenInfo);
}

// Checks an expedition in a fixed order (theme, fuel, gold) and sends the request only if all
// pass. Nothing is deducted here.
void LobbyScene_CitizenInfoPanel::AutoExploreStart() {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    const std::shared_ptr<MapManager::ThemaData> theme = MapManager::GetInst().GetNowSelectThema();
    if (!citizen || !lobby || !theme) return;
    // A theme that fails this is only logged; the player sees no dialog and no request goes out.
    if (!CanChooseTheme(*theme)) {
        engine::Log::Warning("theme " + std::to_string(theme->m_iId) + " has no damage value: no expedition to it");
        return;
    }
    // The cost depends on the citizen's present Hp and Rp as well as on the theme, so it is worked
    // out at each press and not kept.
    const ExpeditionCost cost = ExpeditionCostOf(CharacterManager::GetInst().GetNowHp(*citizen), citizen->m_iRp, *theme);
    const PlayerManager& player = PlayerManager::GetInst();
    // Fuel comes before gold, so a player short of both is told about the fuel only. An amount
    // equal to the cost passes in both checks.
    if (player.GetFuel() < cost.fuel) {
        if (UI_FeedbackPanel* feedback = lobby->FeedBackPanel())
            feedback->OpenImgOkCancelPanel(Text("LACK_FUEL"), Text("LACK_FUEL_WARNING"), "caution_8",
                                           UI_ImgOkCanel::State::LackFuel);
        return;
    }
    if (player.GetGold() < cost.gold) {
        lobby->OpenOkPanel(Text("LACK_GOLD"), UI_Ok::State::Normal);
        return;
    }
    SendAutoExploreStart(citizen->m_iId, theme->m_iId, AutoExploreStartType(*lobby));
}

// Tells by the picker's state where the expedition was started from. A missing picker gives -1,
// and every state other than kPickerFromList counts as a start from the map selection.
std::int32_t LobbyScene_CitizenInfoPanel::AutoExploreStartType(const LobbyScene_Controller& lobby) {
    const LobbyHubPanel* picker = lobby.HubOwner(LobbyHubPanel::Id::AutoExploreCitizenList);
    const int state = picker ? picker->PanelState(LobbyHubPanel::Id::AutoExploreCitizenList) : -1;
    return state == kPickerFromList ? kAutoExploreFromList : kAutoExploreFromMapSelect;
}

void LobbyScene_CitizenInfoPanel::SendAutoExploreStart(std::int32_t srl, std::int32_t themaId, std::int32_t type) {
    // Reported before the request is sent, so the event counts attempts, including those the
    // server turns down.
    AnalyticsManager::GetInst().RetentionAutoExploreStart(themaId);
    platform::JsonMap body;
    body.Set("characterSrl", srl);
    body.Set("themaId", themaId);
    body.Set("type", type);
    WebServer::Instance()->StartWebRequest("autoExplore/start", body, true, WebServer::Type::Play);
}
