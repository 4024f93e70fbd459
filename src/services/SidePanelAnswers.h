#pragma once
// What the lobby's side panels (missions, mailbox) do with the answers of their requests, registered
// by ServicesModule. Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_SIDE_PANEL_ANSWERS(X) \
    X("post/gets", Done, "", StorageGetComplete, Fail, StorageGetFail) \
    X("post/removes", Done, "", StorageDeleteComplete, Fail, StorageDeleteFail) \
    X("post/reward", Body, "", StorageRewardComplete, Fail, StorageRewardFail)
// clang-format on

DH_ANSWER_INTERFACE(SidePanelAnswers, DH_SIDE_PANEL_ANSWERS)
