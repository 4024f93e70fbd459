#pragma once
// The run's request catalogue: a component on the run's "SceneController" beside its driver. Each
// builder fills one request body from its arguments and queues it as a play request with the
// loading panel (WebServer::StartWebRequest).
#include <cstdint>

#include "engine/Component.h"

class PlayScene_Controller;

class PlayScene_WebRequest : public engine::Cloneable<PlayScene_WebRequest> {
public:
    // "explore/resurrection" {"characterSrl", "stageId"}: the ruby revival of the dead explorer on
    // that stage; logs the ruby spend "ExploreRevival".
    static void ExploreResurrection(std::int32_t characterSrl, std::int32_t stageId);
    // "explore/exit", the run report, from the driver's counters: "characterSrl", "hp" (whole
    // points, below 1 but above 0 counted as 1), "rp", "exp", "isWatchableAd", "playType", then
    // "challengeTime", "pickupRuby", "pickupGold" (the gold bonus event applied but on a tower
    // floor), "isClear" (a map not cleared yet) when they apply, and with HP left "pickupItems"
    // and "killMonsterIds" when not empty. Without an explorer unit the citizen's own HP and RP
    // are sent. Logs the run's analytics first.
    static void ExploreExit(const PlayScene_Controller& run);
};
