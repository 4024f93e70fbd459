/*
 * Turns taps on citizen rows into a request or a dialog. Most actions first store the row's
 * citizen in the lobby's m_pSelectCharacter, because the confirmations are not handed the citizen
 * and their OK handlers work on the lobby's selection. Checks of inventory space, ruby, gold or
 * population come next, and a failed one opens a message or an offer in place of the action.
 * Prices are worked out at the tap and only shown or compared here.
 */
#include "citizens/CitizenRowActions.h"

#include <string>

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/RoomSlotRules.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonMap.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

using Request = LobbyScene_WebRequest;
using OkCancel = UI_OkCancel::State;

std::string Text(std::string_view key, std::string_view arg1 = {}, std::string_view arg2 = {}) {
    return LanguageManager::GetInst().GetText(key, arg1, arg2);
}

// Wraps the map in the shared JSON object that dialogs carry as their data; the OK handlers read
// it back by key.
std::shared_ptr<TovikJson::JsonObjectCollection> Params(const platform::JsonMap& map) {
    return std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), map);
}

void LackRuby(LobbyScene_Controller& lobby) { lobby.OpenOkPanel(Text("LACK_RUBY"), UI_Ok::State::Normal); }

// The inventory is full: the picture dialog that leads to it; true when it opened.
bool InventoryFull(LobbyScene_Controller& lobby) {
    if (RoomSlotRules::InventoryHasSpace()) return false;
    if (UI_FeedbackPanel* feedback = lobby.FeedBackPanel())
        feedback->OpenImgOkCancelPanel(Text("LACK_INVENTORY"), Text("WARNING_OK_1_WARNING"), "caution_3",
                                       UI_ImgOkCanel::State::LackInventory);
    // A full inventory gives true even when there is no feedback panel to show the dialog, so the
    // callers stop in either case.
    return true;
}

void OpenBanish(LobbyScene_Controller& lobby, const CharacterManager::CharacterOwn& citizen, UI_BanishOkCancel::State state) {
    UI_FeedbackPanel* feedback = lobby.FeedBackPanel();
    if (!feedback) return;
    platform::JsonMap params;
    // The OK handler of the single-citizen banish states reads this flag to choose the request
    // type: for CitizenKick it sends 1 with the flag and 5 without it, for WaitCitizenKick 2 and
    // 6.
    params.Set("isListKick", true);
    feedback->OpenBanishOkCancelPanel(
        Text("CITIZEN_BANISH_1"), Text("GET_BANISH_POINT", std::to_string(CharacterManager::GetInst().GetCharacterBanishPoint(citizen))),
        state, Params(params));
}

bool TutorialRuns() {
    // Existing() may give null, which counts as no tutorial running.
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

}  // namespace

void CitizenRowActions::SlotCancel(LobbyScene_Controller& lobby, const Citizen& worker, bool isProductRoom) {
    if (!worker) return;
    // Selected before the branch, because SlotProductCancel relies on it.
    lobby.m_pSelectCharacter = worker;
    if (isProductRoom) return SlotProductCancel(lobby, worker);
    Request::RoomSlotExit(worker->m_iId, false, false);
}

// Does not select the worker itself. The OK of ProductCancel acts on the lobby's selection, so the
// caller must have set it to this worker, as SlotCancel does; that OK then sends the same
// RoomSlotExit as the direct path below.
void CitizenRowActions::SlotProductCancel(LobbyScene_Controller& lobby, const Citizen& worker) {
    if (!worker) return;
    if (worker->m_isSlotStart) {
        lobby.OpenOkCancelPanel(Text("PRODUCT_ITEM_CANCEL"), OkCancel::ProductCancel, true, nullptr);
        return;
    }
    Request::RoomSlotExit(worker->m_iId, false, false);
}

void CitizenRowActions::ProductComplete(LobbyScene_Controller& lobby, const Citizen& worker) {
    if (!worker) return;
    lobby.m_pSelectCharacter = worker;
    if (InventoryFull(lobby)) return;
    // The false marks a plain collection; the OK of AccelProductItem sends the same request with
    // true.
    Request::ProductItem(worker->m_iId, false, worker->m_iProductItemRecipeId);
}

void CitizenRowActions::RubyProduct(LobbyScene_Controller& lobby, const Citizen& worker) {
    if (!worker) return;
    lobby.m_pSelectCharacter = worker;
    if (InventoryFull(lobby)) return;
    // The price holds for this moment's server time. The OK handler compares the elapsed time with
    // the recipe's need time again, so a dialog left open until the item is ready ends in a
    // message, not a request.
    const RoomSlotRules::ProductionView production = RoomSlotRules::ProductionOf(*worker, SubUtill::GetServerTime());
    // Having exactly the price is enough: with a price of 30, 30 rubies open the confirmation and
    // 29 show the lack of ruby.
    if (PlayerManager::GetInst().GetRuby() < production.price) return LackRuby(lobby);
    lobby.OpenOkCancelPanel(
        Text("PRODUCT_ITEM_ACCEL", std::to_string(production.price), Text("ITEM_" + std::to_string(production.itemId))),
        OkCancel::AccelProductItem, true, nullptr);
}

void CitizenRowActions::SelectItemRecipe(LobbyScene_Controller& lobby, const Citizen& worker) {
    if (!worker) return;
    lobby.m_pSelectCharacter = worker;
    lobby.CloseRoomPanel();
    lobby.OpenItemRecipeList(true);
}

void CitizenRowActions::RubyHpCure(LobbyScene_Controller& lobby, const Citizen& worker) {
    if (!worker) return;
    lobby.m_pSelectCharacter = worker;
    // As with production, the OK handler tests the HP once more and sends the speed-up only while
    // it is below the maximum.
    const RoomSlotRules::CureView cure = RoomSlotRules::HpCureOf(*worker, SubUtill::GetServerTime());
    if (PlayerManager::GetInst().GetRuby() < cure.price) return LackRuby(lobby);
    lobby.OpenOkCancelPanel(Text("CITIZEN_HP_ACCEL_CURE", std::to_string(cure.price), SubUtill::NameMarkup(worker->m_pData->m_strName)),
                            OkCancel::CitizenHpAccelCure, true, nullptr);
}

// Leaves the lobby's selection alone, since the panel is given the worker directly.
void CitizenRowActions::OpenGoldProductInfo(LobbyScene_Controller& lobby, const Citizen& worker) {
    LobbyScene_RoomPanel* panel = lobby.RoomPanel();
    if (worker && panel) panel->OpenProductGoldInfo(*worker);
}

void CitizenRowActions::RpCureBtn(LobbyScene_Controller& lobby, const Citizen& citizen) {
    if (!citizen) return;
    lobby.m_pSelectCharacter = citizen;
    // The selection has already moved to this citizen when full RP ends the tap.
    if (citizen->m_iRp >= CharacterManager::GetInst().GetMaxRp(*citizen)) return;
    const std::int64_t price = LobbyScene_CitizenInfoPanel::RpCurePrice(*citizen);
    if (PlayerManager::GetInst().GetGold() < price) {
        platform::JsonMap params;
        params.Set("State", "RpCureList");
        params.Set("TapType", "Gold");
        lobby.OpenOkCancelPanel(Text("LACK_GOLD_GO_MARKET"), OkCancel::GoMarket, true, Params(params));
        return;
    }
    // The OK of RpCureList sends RpCure with type 2, where RpCureInfo sends 1.
    lobby.OpenOkCancelPanel(Text("RP_COIN_CURE", std::to_string(price)), OkCancel::RpCureList, true, nullptr);
}

void CitizenRowActions::RemoveCharacter(LobbyScene_Controller& lobby, const Citizen& citizen) {
    if (!citizen) return;
    CharacterManager& characters = CharacterManager::GetInst();
    const auto rule = LobbyScene_CitizenInfoPanel::BanishRuleOf(LobbyScene_CitizenInfoPanel::PanelState::ListSelect,
                                                                characters.GetNowCharacterCount(CharacterManager::kGradeCitizen),
                                                                characters.isLockCitizen(citizen->m_iId));
    // The message is a text key, and an empty one means the banish may go ahead. A refused tap
    // returns before the selection is touched.
    if (!rule.message.empty()) {
        lobby.OpenOkPanel(Text(rule.message), UI_Ok::State::Normal);
        return;
    }
    lobby.m_pSelectCharacter = citizen;
    OpenBanish(lobby, *citizen, UI_BanishOkCancel::State::CitizenKick);
}

// Asks no BanishRuleOf, so neither the count of citizens at home nor a lock stops it.
void CitizenRowActions::RemoveWaitCharacter(LobbyScene_Controller& lobby, const Citizen& citizen) {
    if (!citizen) return;
    lobby.m_pSelectCharacter = citizen;
    OpenBanish(lobby, *citizen, UI_BanishOkCancel::State::WaitCitizenKick);
}

void CitizenRowActions::InComeRoom(LobbyScene_Controller& lobby, const Citizen& citizen) {
    if (!citizen) return;
    lobby.m_pSelectCharacter = citizen;
    // Tested before the shelter's space, so during the tutorial neither the move request nor the
    // population dialog can follow this tap.
    if (TutorialRuns()) return TutorialManager::Instance()->NextStep();
    if (RoomSlotRules::ShelterHasRoom()) return Request::CitizenConvertInside(citizen->m_iId);
    if (UI_FeedbackPanel* feedback = lobby.FeedBackPanel())
        feedback->OpenImgOkCancelPanel(Text("WARNING_OK_CANCEL_2_MAIN"), Text("WARNING_OK_CANCEL_2_WARNING"), "caution_2",
                                       UI_ImgOkCanel::State::LackPopulation);
}
