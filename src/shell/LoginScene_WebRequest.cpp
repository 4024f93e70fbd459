/*
 * Turns the steps of the login scene into server requests, and their answers into the scene's next
 * step. Apart from the bundle download, requests go out through Send, and login and registration
 * share one body builder, so their fields cannot drift apart. The answer handlers reach the
 * controller through a weak reference tested before use, so an answer that arrives when the scene
 * is gone leaves its panels alone. Failures meet in OpenFailDialog, except for the few error types
 * that the player can act on within the scene.
 */
#include "shell/LoginScene_WebRequest.h"

#include <charconv>

#include "data/Globals.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "shell/AssetBundleLoader.h"
#include "shell/DialogParts.h"
#include "shell/LoginScene_Controller.h"
#include "shell/WebServer.h"

namespace {

void Send(std::string api, platform::JsonMap body, WebServer::Type type) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, type);
}

// Reads the leading decimal digits, so "84" gives 84. Text without leading digits leaves version
// at 0, because from_chars does not write its result on failure.
int BuildClientVersion() {
    int version = 0;
    const std::string_view text = Globals::CLIENT_VERSION;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

}  // namespace

// A null name leaves the "name" key out; LoginBody passes null and RegistBody the address of its
// own argument, which is read before this returns.
platform::JsonMap LoginScene_WebRequest::Body(bool isRegist, const std::string* name) {
    const PlayerManager& player = PlayerManager::GetInst();
    platform::JsonList channel;
    channel.Add(player.ChannelType());
    // An empty id is null in a registration but an empty string in a login: [type, null] against
    // [type, ""].
    if (isRegist && player.ChannelId().empty()) {
        channel.Add(nullptr);
    } else {
        channel.Add(player.ChannelId());
    }
    platform::JsonMap body;
    body.Set("platformType", kPlatformType);
    body.Set("channel", channel);
    body.Set("clientVer", Globals::CLIENT_VERSION);
    body.Set("assetBundleVer", player.m_iAssetBundleVer);
    body.Set("deviceId", engine::Device::UniqueId());
    // Keys are written in the order they are set, so this has to stay between "deviceId" and
    // "email".
    if (name) body.Set("name", *name);
    // The key is sent in both cases, with null when the player has no address.
    if (const auto& email = player.ChannelEmail()) {
        body.Set("email", *email);
    } else {
        body.Set("email", nullptr);
    }
    // Only a server that gave a token reads it; for others the body is as it always was.
    const std::string token = engine::Settings::GetString(PlayerManager::kLoginTokenSetting);
    // A registration leaves the token out even when one is still stored.
    if (!isRegist && !token.empty()) body.Set("loginToken", token);
    return body;
}

platform::JsonMap LoginScene_WebRequest::LoginBody() { return Body(false, nullptr); }

platform::JsonMap LoginScene_WebRequest::RegistBody(const std::string& name) { return Body(true, &name); }

void LoginScene_WebRequest::GetAssetBundleVer() { Send("getClientSync", platform::JsonMap(), WebServer::Type::Open); }

// The answer comes back to DownAssetBundleComplete through the route that ShellModule adds for
// WebServer::kAssetBundleApi.
void LoginScene_WebRequest::DownAssetBundle() { AssetBundleLoader::DownAssetBundle(); }

void LoginScene_WebRequest::Login() { Send("login", LoginBody(), WebServer::Type::Auth); }

void LoginScene_WebRequest::Regist(const std::string& name) { Send("regist", RegistBody(name), WebServer::Type::Auth); }

void LoginScene_WebRequest::SetNationCode(std::int32_t countryCode) {
    platform::JsonMap body;
    body.Set("countryCode", countryCode);
    Send("user/updateCountryCode", std::move(body), WebServer::Type::Play);
}

void LoginScene_WebRequest::GetAssetBundleVerComplete() {
    // A build newer than the server's number passes as well: with client 84, a server number of 83
    // or 84 goes on and 85 opens the update message, whose OK leads to the store page. The bundle
    // download is not started here but by AssetBundleCheck.
    if (BuildClientVersion() >= PlayerManager::GetInst().m_iClientVer) {
        TapJoyManager::Instance()->ShowPlacement(TapJoyManager::PlacementType::Login);
    } else if (LoginScene_Controller* scene = m_pLoginScene.Get()) {
        scene->OpenOkPanel(DialogParts::Text("WEB_SERVER_ERROR_96"), UI_Ok::State::Update);
    }
}

void LoginScene_WebRequest::DownAssetBundleComplete() {
    if (LoginScene_Controller* scene = m_pLoginScene.Get()) scene->LoginCheck();
}

// Login and registration meet at InAppInit: RegistComplete ends with the same call.
void LoginScene_WebRequest::LoginComplete() {
    if (LoginScene_Controller* scene = m_pLoginScene.Get()) scene->InAppInit();
}

void LoginScene_WebRequest::GetAssetBundleVerFail(std::int32_t failType) { OpenFailDialog(failType); }

void LoginScene_WebRequest::LoginFail(std::int32_t failType) {
    if (failType != 1) {
        OpenFailDialog(failType);
        return;
    }
    if (LoginScene_Controller* scene = m_pLoginScene.Get()) scene->OpenRegistPanel();
}

// Reads the server client's current request, so it belongs inside the handling of a failed answer;
// without a request the path is shown as "?". For "login" with failType 7 and an empty
// m_strErrType, the second line of the message is "error type 7".
void LoginScene_WebRequest::OpenFailDialog(std::int32_t failType) {
    WebServer* web = WebServer::Instance();
    const WebServer::RequestData* request = web->NowRequestData();
    const std::string api = request ? request->m_strApi : std::string("?");
    // The type as it came: a text that is no number is named as it is.
    const std::string type = request && !request->m_strErrType.empty() ? request->m_strErrType : std::to_string(failType);
    web->OpenFailPanel("Web server error : " + api + "\nerror type " + type);
}

void LoginScene_WebRequest::RegistComplete() {
    AnalyticsManager::GetInst().FirstTimeExperience("NickName");
    // The weak reference is resolved once and tested at each use, so the setting below is stored
    // even without a scene.
    LoginScene_Controller* scene = m_pLoginScene.Get();
    if (scene) scene->HideRegistPanel();
    // Replaces a map number left on the device earlier, and does so before InAppInit moves the
    // scene on.
    engine::Settings::SetInt("LastSelectMapId", 1);
    if (scene) scene->InAppInit();
}

void LoginScene_WebRequest::RegistFail(std::int32_t failType) {
    // A refusal with no text of its own is named in the error dialog, whose OK starts again.
    if (failType != 1 && failType != 2) return OpenFailDialog(failType);
    if (LoginScene_Controller* scene = m_pLoginScene.Get())
        scene->OpenOkPanel(DialogParts::Text("REGIST_ERROR_" + std::to_string(failType)), UI_Ok::State::Normal);
}

void LoginScene_WebRequest::SetNationCodeComplete() {
    if (LoginScene_Controller* scene = m_pLoginScene.Get()) scene->GameStartTouchUnlock();
}
