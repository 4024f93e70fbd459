#pragma once
// What the login scene's request component (LoginScene_WebRequest, on "SceneController") does with
// the answers of the login scene's requests, after their parsers and the "global" block; a fail
// handler is given the error type. ShellModule routes the paths to it; nothing is called while it
// is absent.
#include <cstdint>

class LoginSceneAnswers {
public:
    virtual ~LoginSceneAnswers() = default;

    virtual void GetAssetBundleVerComplete() = 0;  // "getClientSync"
    virtual void GetAssetBundleVerFail(std::int32_t failType) = 0;
    virtual void LoginComplete() = 0;  // "login"
    virtual void LoginFail(std::int32_t failType) = 0;
    virtual void RegistComplete() = 0;  // "regist"
    virtual void RegistFail(std::int32_t failType) = 0;
    // "user/updateCountryCode"; in the lobby, the lobby's request component takes it.
    virtual void SetNationCodeComplete() = 0;
    virtual void SetNationCodeFail(std::int32_t failType) = 0;
};
