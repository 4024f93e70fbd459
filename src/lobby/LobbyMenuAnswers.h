#pragma once
// What the lobby's menus (account, purchase, ads, promotion) do with the answers of their requests,
// registered by LobbyModule; the account paths after the login scene's handlers, the tutorial path
// before the run's. Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_MENU_ANSWERS(X) \
    X("event/promoDhOpenWithTovik", Done, "", PromoWithTovikComplete, Fail, PromoWithTovikFail) \
    X("lobby/buyMarketSale", Body, "", MarketBuyComplete, FailBody, MarketBuyFail) \
    X("lobby/rePayment", Body, "", RemainInAppProductGetComplete, Fail, RemainInAppProductGetFail) \
    X("lobby/refreshRandomAdTs", Done, "", LobbyRandomAdReNewComplete, Fail, LobbyRandomAdReNewFail) \
    X("user/changeAccount", Done, "", MappingLoginComplete, Fail, MappingLoginFail) \
    X("user/dropout", Done, "", DropOutComplete, Fail, DropOutFail) \
    X("user/findAccount", RetBody, "", MappingGetComplete, Fail, MappingGetFail) \
    X("user/getNameByChannel", Done, "", GetUserComplete, Fail, GetUserFail) \
    X("user/setIdPw", Done, "", MappingRegistComplete, Fail, MappingRegistFail) \
    X("user/updateChannel", Done, "", UpdateChannelComplete, Fail, UpdateChannelFail) \
    X("user/updateCountryCode", Done, "", SetNationCodeComplete, Fail, SetNationCodeFail) \
    X("user/updateTutorialProcType", Flag, "isOnGoing", ClearTutorialComplete, Fail, ClearTutorialFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyMenuAnswers, DH_LOBBY_MENU_ANSWERS)
