/*
 * Sends the lobby's account requests as JSON bodies and turns each answer into what the player
 * sees next. The static builders all go through Send, while the overrides run later, when an
 * answer has come in, and keep no state between the two. Answers reach the screen through the
 * lobby's dialogs, through the account panels found by Seam, or by a fade to the login scene. A
 * step whose dialog host or panel is absent is skipped.
 */
#include "services/LobbyAccountRequests.h"

#include <memory>

#include "data/LanguageManager.h"
#include "data/Seam.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonRead.h"
#include "lobby/LobbyDialogs.h"
#include "model/PlayerManager.h"
#include "platform/Services.h"
#include "services/AccountPanels.h"
#include "shell/AutoFade.h"
#include "shell/DialogParts.h"
#include "shell/UI_OkCancel.h"
#include "shell/WebServer.h"

namespace {

void Send(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

// Used for the two ID requests and again for the data of the login confirmation, so the keys stay
// the same in both.
platform::JsonMap IdPw(const std::string& id, const std::string& pw) {
    platform::JsonMap body;
    body.Set("id", id);
    body.Set("pw", pw);
    return body;
}

void OkText(const std::string& text) {
    if (SceneDialogHost* lobby = LobbyDialogs::Driver()) lobby->OpenOkPanel(text, UI_Ok::State::Normal);
}

// data is moved into the dialog and is null for the questions that need nothing carried over to
// their confirmation.
void OkCancel(const std::string& text, UI_OkCancel::State state, SceneDialogHost::Data data = nullptr) {
    if (SceneDialogHost* lobby = LobbyDialogs::Driver()) lobby->OpenOkCancelPanel(text, state, false, std::move(data));
}

// "path", a line break, the localised text of the key prefix followed by the error type.
void PathError(std::string_view path, std::string_view prefix, std::int32_t failType) {
    // With path "user/setIdPw" and failType 3 the second line is the text of
    // "USER_MAPPING_SET_ID_PW_3".
    OkText(std::string(path) + "\n" + DialogParts::Text(std::string(prefix) + std::to_string(failType)));
}

// step is a pointer to member, so one lookup and null check serves each of the panel calls; call
// is the name handed to Seam for that lookup.
void WithPanels(std::string_view call, void (AccountPanels::*step)()) {
    if (AccountPanels* panels = Seam::Find<AccountPanels>(call)) (panels->*step)();
}

}  // namespace

void LobbyAccountRequests::MappingRegist(const std::string& id, const std::string& pw) {
    Send("user/setIdPw", IdPw(id, pw));
}

void LobbyAccountRequests::MappingGet(const std::string& id, const std::string& pw) {
    Send("user/findAccount", IdPw(id, pw));
}

void LobbyAccountRequests::SetNationCode(std::int32_t nationCode) {
    platform::JsonMap body;
    body.Set("countryCode", nationCode);
    Send("user/updateCountryCode", body);
}

void LobbyAccountRequests::PromoWithTovik(const std::string& code) {
    platform::JsonMap body;
    body.Set("userCode", code);
    Send("event/promoDhOpenWithTovik", body);
}

void LobbyAccountRequests::PromoWithTovikComplete() {
    WithPanels("ClosePromoCodePanel", &AccountPanels::ClosePromoCodePanel);
    LobbyDialogs::Message("TOVIK_PROMO_COMPLETE");
}

void LobbyAccountRequests::PromoWithTovikFail(std::int32_t failType) {
    OkText(DialogParts::Text("PROMO_ERROR_" + std::to_string(failType)));
}

void LobbyAccountRequests::MappingLoginComplete() { AutoFade::LoadLevel("LoginScene"); }

void LobbyAccountRequests::MappingLoginFail(std::int32_t failType) {
    PathError("user/changeAccount", "USER_MAPPING_CHANGE_ACCOUNT_", failType);
}

// The stored login settings are cleared before the login scene is loaded, so that scene starts
// without the dropped account's ids.
void LobbyAccountRequests::DropOutComplete() {
    platform::GameServices& games = platform::Services::Games();
    if (games.IsSignedIn()) games.SignOut();
    PlayerManager::ClearLoginSettings();
    AutoFade::LoadLevel("LoginScene");
}

void LobbyAccountRequests::DropOutFail(std::int32_t) {}

void LobbyAccountRequests::MappingGetComplete(const Ret& data, const Body& request) {
    using TovikJson::JsonRead;
    // The ID and password come from the request that was sent, not from the answer, and a missing
    // one becomes an empty string. The shared pointer keeps them alive as long as the dialog holds
    // its data.
    auto account = std::make_shared<TovikJson::JsonObjectCollection>(
        platform::JsonText(), IdPw(JsonRead::Text(request, "id").value_or(""), JsonRead::Text(request, "pw").value_or("")));
    const std::string name = JsonRead::Text(JsonRead::MapOf(data), "nickName").value_or("");
    OkCancel(LanguageManager::GetInst().GetText("MAPPING_GET_SUCCESS", name), UI_OkCancel::State::MappingLogin,
             std::move(account));
}

void LobbyAccountRequests::MappingGetFail(std::int32_t failType) {
    PathError("user/findAccount", "USER_MAPPING_GET_ACCOUNT_", failType);
}

// The name shown is whatever m_strTempNickName holds at this moment, so it must be filled before
// this is called.
void LobbyAccountRequests::GetUserComplete() {
    OkCancel(LanguageManager::GetInst().GetText("MAPPING_ALLREADY", PlayerManager::GetInst().m_strTempNickName),
             UI_OkCancel::State::GoogleMapping);
}

// Only error type 1 leads on to the mapping question, in the same dialog state as GetUserComplete;
// other values show nothing.
void LobbyAccountRequests::GetUserFail(std::int32_t failType) {
    if (failType == 1) OkCancel(DialogParts::Text("MAPPING_START"), UI_OkCancel::State::GoogleMapping);
}

void LobbyAccountRequests::MappingRegistComplete() {
    WithPanels("CloseMappingRegistPanel", &AccountPanels::CloseMappingRegistPanel);
    LobbyDialogs::Message("MAPPING_REGIST_SUCCESS");
}

void LobbyAccountRequests::MappingRegistFail(std::int32_t failType) {
    PathError("user/setIdPw", "USER_MAPPING_SET_ID_PW_", failType);
}

void LobbyAccountRequests::UpdateChannelComplete() {
    LobbyDialogs::Message("MAPPING_SUCCESS");
    WithPanels("OpenSettingPanel", &AccountPanels::OpenSettingPanel);
}

void LobbyAccountRequests::UpdateChannelFail(std::int32_t) {}

void LobbyAccountRequests::SetNationCodeComplete() { WithPanels("NowFlagSet", &AccountPanels::NowFlagSet); }

void LobbyAccountRequests::SetNationCodeFail(std::int32_t failType) {
    OkText(LobbyDialogs::RefusalText("user/updateCountryCode", failType));
}
