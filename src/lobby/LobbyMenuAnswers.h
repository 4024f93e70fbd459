#pragma once
// What the lobby's menus (account, ads, promotion) do with the answers of their requests,
// registered by LobbyModule; the account paths after the login scene's handlers. Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_MENU_ANSWERS(X) \
    X("event/promoDhOpenWithTovik", Done, "", PromoWithTovikComplete, Fail, PromoWithTovikFail) \
    X("lobby/refreshRandomAdTs", Done, "", LobbyRandomAdReNewComplete, Fail, LobbyRandomAdReNewFail) \
    X("user/changeAccount", Done, "", MappingLoginComplete, Fail, MappingLoginFail) \
    X("user/dropout", Done, "", DropOutComplete, Fail, DropOutFail) \
    X("user/findAccount", RetBody, "", MappingGetComplete, Fail, MappingGetFail) \
    X("user/getNameByChannel", Done, "", GetUserComplete, Fail, GetUserFail) \
    X("user/setIdPw", Done, "", MappingRegistComplete, Fail, MappingRegistFail) \
    X("user/updateChannel", Done, "", UpdateChannelComplete, Fail, UpdateChannelFail) \
    X("user/updateCountryCode", Done, "", SetNationCodeComplete, Fail, SetNationCodeFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyMenuAnswers, DH_LOBBY_MENU_ANSWERS)
