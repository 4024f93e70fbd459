#pragma once
// What the lobby's account panels do with the answers of the account requests ("user/..." and the
// promotion), registered by ServicesModule; LobbyAccountRequests implements it on the lobby's
// "SceneController". "user/updateCountryCode" reaches the login scene's handler first while that
// scene is up. Nothing is called while no component implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_ACCOUNT_ANSWERS(X) \
    X("event/promoDhOpenWithTovik", Done, "", PromoWithTovikComplete, Fail, PromoWithTovikFail) \
    X("user/changeAccount", Done, "", MappingLoginComplete, Fail, MappingLoginFail) \
    X("user/dropout", Done, "", DropOutComplete, Fail, DropOutFail) \
    X("user/findAccount", RetBody, "", MappingGetComplete, Fail, MappingGetFail) \
    X("user/getNameByChannel", Done, "", GetUserComplete, Fail, GetUserFail) \
    X("user/setIdPw", Done, "", MappingRegistComplete, Fail, MappingRegistFail) \
    X("user/updateChannel", Done, "", UpdateChannelComplete, Fail, UpdateChannelFail) \
    X("user/updateCountryCode", Done, "", SetNationCodeComplete, Fail, SetNationCodeFail)
// clang-format on

DH_ANSWER_INTERFACE(AccountAnswers, DH_ACCOUNT_ANSWERS)
