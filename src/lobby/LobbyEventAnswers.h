#pragma once
// What the lobby's request component (LobbyScene_WebRequest) does with the answers of the requests
// whose effects are the lobby's own figures, floor views and tutorial: a citizen's random-event
// bonus, the gate repair and the tutorial's end, registered by LobbyModule. Nothing is called while
// no component on "SceneController" implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_EVENT_ANSWERS(X) \
    X("lobby/rewardRandomEvent", Done, "", RandomEventComplete, Fail, RandomEventFail) \
    X("shelterFloor/repairGateHp", Done, "", RepairGateHpComplete, Fail, RepairGateHpFail) \
    X("user/updateTutorialProcType", Flag, "isOnGoing", ClearTutorialComplete, Fail, ClearTutorialFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyEventAnswers, DH_LOBBY_EVENT_ANSWERS)
