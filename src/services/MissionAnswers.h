#pragma once
// What the lobby's mission panel does with the answers of the mission change and completion,
// registered by ServicesModule. Nothing is called while no component on "SceneController"
// implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_MISSION_ANSWERS(X) \
    X("mission/change", Done, "", MissionChangeComplete, Fail, MissionChangeFail) \
    X("mission/updates", Body, "", MissionCompleteComplete, Fail, MissionCompleteFail)
// clang-format on

DH_ANSWER_INTERFACE(MissionAnswers, DH_MISSION_ANSWERS)
