#pragma once
// The login scene's request component, on its "SceneController" beside LoginScene_Controller: the
// five requests of the login scene and their answer handlers (routed here by ShellModule). Every
// request shows the loading panel; bodies are written with their keys in the order below.
//
//   "getClientSync"          Open  {}
//   "downAssetBundle"        Auth  {} (served by the bundle loader)
//   "login"                  Auth  {"platformType": 1, "channel": [type, id], "clientVer": "84",
//                                   "assetBundleVer", "deviceId", "email": null}
//   "regist"                 Auth  the same, the id null when empty, "name" before "email"
//   "user/updateCountryCode" Play  {"countryCode"}
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/TapJoyManager.h"
#include "platform/JsonMap.h"
#include "shell/LoginSceneAnswers.h"

class LoginScene_Controller;

class LoginScene_WebRequest : public engine::Cloneable<LoginScene_WebRequest>,
                              public LoginSceneAnswers,
                              public TapJoyManager::SceneHost {
public:
    static constexpr int kPlatformType = 1;

    // The bodies, from PlayerManager's channel and bundle version and the device id.
    static platform::JsonMap LoginBody();
    static platform::JsonMap RegistBody(const std::string& name);

    void GetAssetBundleVer();
    void DownAssetBundle();
    void Login();
    void Regist(const std::string& name);
    void SetNationCode(std::int32_t countryCode);

    void AssetBundleCheck() override { DownAssetBundle(); }
    void DownAssetBundleComplete();

    void GetAssetBundleVerComplete() override;
    // Every error type of "getClientSync", "login" (but its 1, no account: the registration) and
    // "user/updateCountryCode" ends in the error dialog, naming the path and the type as it came,
    // whose OK starts the scene again.
    void GetAssetBundleVerFail(std::int32_t failType) override;
    void LoginComplete() override;
    void LoginFail(std::int32_t failType) override;
    void RegistComplete() override;
    void RegistFail(std::int32_t failType) override;
    void SetNationCodeComplete() override;
    void SetNationCodeFail(std::int32_t failType) override { OpenFailDialog(failType); }

    engine::WeakRef<LoginScene_Controller> m_pLoginScene;

private:
    static platform::JsonMap Body(bool isRegist, const std::string* name);
    static void OpenFailDialog(std::int32_t failType);
};
