#include "explore/PlayScene_WebRequest.h"

#include "model/AnalyticsManager.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

void PlayScene_WebRequest::ExploreResurrection(std::int32_t characterSrl, std::int32_t stageId) {
    AnalyticsManager::GetInst().RetentionRubySpend("ExploreRevival");
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("stageId", stageId);
    WebServer::Instance()->StartWebRequest("explore/resurrection", body, true, WebServer::Type::Play);
}
