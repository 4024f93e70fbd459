#pragma once
// The run's request catalogue: a component on the run's "SceneController" beside its driver. Each
// builder fills one request body from its arguments and queues it as a play request with the
// loading panel (WebServer::StartWebRequest).
#include <cstdint>

#include "engine/Component.h"

class PlayScene_WebRequest : public engine::Cloneable<PlayScene_WebRequest> {
public:
    // "explore/resurrection" {"characterSrl", "stageId"}: the ruby revival of the dead explorer on
    // that stage; logs the ruby spend "ExploreRevival".
    static void ExploreResurrection(std::int32_t characterSrl, std::int32_t stageId);
};
