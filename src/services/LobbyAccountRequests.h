#pragma once
// The account requests of the lobby's settings, ID and promo panels, and what their answers do
// (AccountAnswers), on the lobby's "SceneController" (a scene part of ServicesModule). The builders
// queue play requests with the loading panel; the ID and password travel only in the request body
// (enciphered like every body) and, between "user/findAccount" and its confirmation, in that
// dialog's data: nothing here logs or stores them.
//
// "user/dropout", "user/updateChannel", "user/getNameByChannel" and "user/changeAccount" are
// built by LobbyScene_WebRequest, whose confirmations send them.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "services/AccountAnswers.h"

class LobbyAccountRequests : public engine::Cloneable<LobbyAccountRequests>, public AccountAnswers {
public:
    // "user/setIdPw" {"id", "pw"}.
    static void MappingRegist(const std::string& id, const std::string& pw);
    // "user/findAccount" {"id", "pw"}.
    static void MappingGet(const std::string& id, const std::string& pw);
    // "user/updateCountryCode" {"countryCode"}.
    static void SetNationCode(std::int32_t nationCode);
    // "event/promoDhOpenWithTovik" {"userCode": as entered}.
    static void PromoWithTovik(const std::string& code);

    // ---- AccountAnswers ----
    void PromoWithTovikComplete() override;
    void PromoWithTovikFail(std::int32_t failType) override;
    void MappingLoginComplete() override;
    void MappingLoginFail(std::int32_t failType) override;
    // Signs out of the game service when signed in, empties every stored login id (the Game
    // Center's too) and goes to the login scene.
    void DropOutComplete() override;
    void DropOutFail(std::int32_t failType) override;
    void MappingGetComplete(const Ret& data, const Body& request) override;
    void MappingGetFail(std::int32_t failType) override;
    void GetUserComplete() override;
    void GetUserFail(std::int32_t failType) override;
    void MappingRegistComplete() override;
    void MappingRegistFail(std::int32_t failType) override;
    void UpdateChannelComplete() override;
    void UpdateChannelFail(std::int32_t failType) override;
    void SetNationCodeComplete() override;
    void SetNationCodeFail(std::int32_t failType) override;
};
