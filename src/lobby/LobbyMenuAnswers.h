#pragma once
// What the lobby's menus (purchase, ads) do with the answers of their requests, registered by
// LobbyModule; the tutorial path before the run's. The account paths are ServicesModule's
// (AccountAnswers). Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_MENU_ANSWERS(X) \
    X("lobby/buyMarketSale", Body, "", MarketBuyComplete, FailBody, MarketBuyFail) \
    X("lobby/rePayment", Body, "", RemainInAppProductGetComplete, Fail, RemainInAppProductGetFail) \
    X("lobby/refreshRandomAdTs", Done, "", LobbyRandomAdReNewComplete, Fail, LobbyRandomAdReNewFail) \
    X("user/updateTutorialProcType", Flag, "isOnGoing", ClearTutorialComplete, Fail, ClearTutorialFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyMenuAnswers, DH_LOBBY_MENU_ANSWERS)
