#pragma once
// What the lobby's menus (ads) do with the answers of their requests, registered by LobbyModule.
// The account paths are ServicesModule's (AccountAnswers). Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_MENU_ANSWERS(X) \
    X("lobby/refreshRandomAdTs", Done, "", LobbyRandomAdReNewComplete, Fail, LobbyRandomAdReNewFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyMenuAnswers, DH_LOBBY_MENU_ANSWERS)
