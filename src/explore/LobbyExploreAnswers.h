#pragma once
// What the lobby's expedition panels do with the answers of the automatic expeditions, the run's
// start, the map unlock and a returned explorer's report, registered by ExploreModule. Nothing is
// called while no component on "SceneController" implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_EXPLORE_ANSWERS(X) \
    X("autoExplore/check", RetBody, "", AutoExploreUpdateComplete, Fail, AutoExploreUpdateFail) \
    X("autoExplore/end", Body, "", AutoExploreReturnEndComplete, Fail, AutoExploreReturnEndFail) \
    X("autoExplore/fastReturn", Body, "", AutoExploreFastReturnEndComplete, Fail, AutoExploreFastReturnEndFail) \
    X("autoExplore/giveup", Body, "", AutoExploreGiveUpComplete, Fail, AutoExploreGiveUpFail) \
    X("autoExplore/reExplore", Done, "", AutoExploreReExploreComplete, Fail, AutoExploreReExploreFail) \
    X("autoExplore/resurrection", Done, "", AutoExploreRevivalComplete, Fail, AutoExploreRevivalFail) \
    X("autoExplore/return", Done, "", AutoExploreReturnStartComplete, Fail, AutoExploreReturnStartFail) \
    X("autoExplore/start", Body, "", AutoExploreStartComplete, Fail, AutoExploreStartFail) \
    X("character/reportExplore", Body, "", ExploreReturnComplete, Fail, ExploreReturnFail) \
    X("explore/start", Done, "", ExploreStartComplete, Fail, ExploreStartFail) \
    X("explore/unlockMap", Body, "", UnlockMapComplete, Fail, UnlockMapFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyExploreAnswers, DH_LOBBY_EXPLORE_ANSWERS)
