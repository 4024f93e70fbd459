#pragma once
// What the lobby's battle panels (monster defence, invasion, PvP ranks, the tower) do with the answers
// of their requests, registered by BattleModule. Nothing is called while no component on
// "SceneController" implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_BATTLE_ANSWERS(X) \
    X("infinityExplore/getHighFloorPlayer", Body, "", GetInfinityShelterClearCharacterInfoSuccess, Fail, GetInfinityShelterClearCharacterInfoFail) \
    X("infinityExplore/getInfinityRank", Done, "", GetInfinityShelterInfoSuccess, Fail, GetInfinityShelterInfoFail) \
    X("monsterDefence/exit", Done, "", MonsterDefenceExitSuccess, Fail, MonsterDefenceExitFail) \
    X("monsterDefence/start", Done, "", MonsterDefenceStartSuccess, Fail, MonsterDefenceStartFail) \
    X("occupation/captureStart", Body, "", InvasionStartComplete, Fail, InvasionStartFail) \
    X("pvp/getWeeklyRank", Done, "", GetPvPRankComplete, Fail, GetPvPRankFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyBattleAnswers, DH_LOBBY_BATTLE_ANSWERS)
