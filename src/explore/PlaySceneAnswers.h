#pragma once
// What the run scene's request component (PlayScene_WebRequest, on "SceneController") does with the
// answers of the run's requests, after their parsers and the "global" block; a fail handler is given
// the error type. ExploreModule routes the paths to it; nothing is called while it is absent.
#include <cstdint>

#include "platform/JsonMap.h"

class PlaySceneAnswers {
public:
    virtual ~PlaySceneAnswers() = default;

    // "explore/exit": isDropout when the answer says the run was dropped.
    virtual void ExploreExitComplete(bool isDropout) = 0;
    virtual void ExploreExitFail(std::int32_t failType) = 0;
    virtual void ExploreResurrectionComplete() = 0;  // "explore/resurrection"
    virtual void ExploreResurrectionFail(std::int32_t failType) = 0;
    // "lobby/buyMarketSale" in the run: the sale id, and whether it was a store purchase.
    virtual void MarketBuyComplete(std::int32_t id, bool isInAppPaid) = 0;
    virtual void MarketBuyFail(std::int32_t failType, const platform::JsonMap& request) = 0;
    virtual void ClearTutorialComplete() = 0;  // "user/updateTutorialProcType" in the run
    virtual void ClearTutorialFail(std::int32_t failType) = 0;
};
