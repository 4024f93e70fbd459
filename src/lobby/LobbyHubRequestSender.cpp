/*
 * Forwards the expedition and random-event calls unchanged to static senders of
 * LobbyScene_WebRequest, while the other calls end in a warning. No state is kept here, so the
 * order of calls does not matter.
 */
#include "lobby/LobbyHubRequestSender.h"

#include <string_view>

#include "engine/core/Log.h"
#include "lobby/LobbyScene_WebRequest.h"

namespace {

void NotBuilt(std::string_view api) { engine::Log::Warning(std::string(api) + ": no builder for this request yet; nothing sent"); }

}  // namespace

void LobbyHubRequestSender::StorageGet() { NotBuilt("post/gets"); }

void LobbyHubRequestSender::GetInfinityShelterInfo() { NotBuilt("infinityExplore/getInfinityRank"); }

// The code parameter stays unnamed because it is not used; the warning carries only the request
// path.
void LobbyHubRequestSender::PromoWithTovik(const std::string&) { NotBuilt("event/promoDhOpenWithTovik"); }

void LobbyHubRequestSender::AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) {
    LobbyScene_WebRequest::AutoExploreUpdate(list, type);
}

void LobbyHubRequestSender::AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) {
    LobbyScene_WebRequest::AutoExploreReturnEnd(characterSrl, themaId);
}

void LobbyHubRequestSender::RandomEvent(std::int32_t srl) { LobbyScene_WebRequest::RandomEvent(srl); }
