#pragma once
// The run's request catalogue: a component on the run's "SceneController" beside its driver. Each
// builder fills one request body from its arguments and queues it as a play request with the
// loading panel (WebServer::StartWebRequest). It is the run's InAppManager::SceneHost: a store
// purchase delivered during the run goes to the server from here.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "explore/PlaySceneAnswers.h"
#include "shell/InAppManager.h"

class PlayScene_Controller;

class PlayScene_WebRequest : public engine::Cloneable<PlayScene_WebRequest>,
                             public PlaySceneAnswers,
                             public InAppManager::SceneHost {
public:
    // "explore/resurrection" {"characterSrl", "stageId"}: the ruby revival of the dead explorer on
    // that stage; logs the ruby spend "ExploreRevival".
    static void ExploreResurrection(std::int32_t characterSrl, std::int32_t stageId);
    // "explore/exit", the run report, from the driver's counters: "characterSrl", "hp" (whole
    // points, below 1 but above 0 counted as 1), "rp" (the explorer's, truncated), "exp",
    // "isWatchableAd", "playType", then "challengeTime", "pickupRuby", "pickupGold" (the gold
    // bonus event applied but on a tower floor), "isClear" (a map not cleared yet) when they
    // apply, and with HP left "pickupCharacters", "pickupItems" and "killMonsterIds" when not
    // empty. Without an explorer unit the citizen's own HP and RP are sent. Logs the run's
    // analytics first.
    static void ExploreExit(const PlayScene_Controller& run);
    // "user/updateTutorialProcType" {"tutorialProcType": 1}: the tutorial skipped from the run
    // (PlayScene_WebRequestTutorial.cpp).
    static void ClearTutorial();
    // "lobby/buyMarketSale" {"id"}: a ruby or gold sale bought in the run's shop. The run's
    // purchases carry no "marketType".
    static void MarketBuy(std::int32_t marketId);
    // "lobby/buyMarketSale" {"id", "inAppPaidObj", "platformType": 1}: a store purchase made in the
    // run (InAppManager::SceneHost), verify its receipt record; the market type is not sent.
    void MarketBuy(int marketId, const std::string& verify, int marketType) override;

    // ---- PlaySceneAnswers ----
    // "dh_snd_heartbeat" stops; a dropped run gets "EXPLORE_EXIT_ERROR_9" (GameExit), else the
    // ending scene after the last boss or the lobby.
    void ExploreExitComplete(bool isDropout) override;
    // "EXPLORE_EXIT_ERROR_" + the type; the run stays and may report again.
    void ExploreExitFail(std::int32_t failType) override;
    // The result panel hidden, the explorer revived at full HP and RP, the revival counted.
    void ExploreResurrectionComplete() override;
    void ExploreResurrectionFail(std::int32_t) override {}
    // Analytics by the sale's buy type and, for a store purchase, the store's pending purchase
    // confirmed; the run's shop closes, the result panel's goods are redrawn and the reveal opens
    // in state PlayMarket with the sale's box.
    void MarketBuyComplete(std::int32_t id, bool isInAppPaid) override;
    // "MARKET_BUY_ERROR_" + the type; for type 2 the server holds the purchase already, so the
    // store's pending purchase of the request's sale is confirmed.
    void MarketBuyFail(std::int32_t failType, const platform::JsonMap& request) override;
    // The skip is taken: TutorialManager::SkipTutorial. A refusal changes nothing.
    void ClearTutorialComplete() override;
    void ClearTutorialFail(std::int32_t) override {}
};
