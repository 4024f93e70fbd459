// The lobby's builders of the exploration, map-unlock and expedition requests.
#include <string>

#include "engine/core/Log.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/BuffManager.h"
#include "model/MapManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

// Both arguments are taken by value and moved into the queue; a caller's named body is copied on
// the way in and stays its own.
void SendPlay(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

// {"characterSrl", "themaId"} to the path.
void SendExpedition(const char* path, std::int32_t characterSrl, std::int32_t themaId) {
    // The return, re-explore, end, fast-return and resurrection requests share this body and
    // differ only in their path. The start has its own builder because it also sends "type".
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("themaId", themaId);
    SendPlay(path, body);
}

}  // namespace

void LobbyScene_WebRequest::ExploreReturn() {
    const LobbyScene_Controller* driver = Driver();
    // The driver is tested first, because the selection can only be read through it.
    if (!driver || !driver->m_pSelectCharacter) {
        engine::Log::Warning("character/reportExplore: no citizen is selected");
        return;
    }
    platform::JsonMap body;
    body.Set("srl", driver->m_pSelectCharacter->m_iId);
    SendPlay("character/reportExplore", body);
}

void LobbyScene_WebRequest::UnlockMap(std::int32_t id) {
    platform::JsonMap body;
    body.Set("mapId", id);
    SendPlay("explore/unlockMap", body);
}

// All three preconditions are checked before anything is logged or stored, so a start that is not
// sent leaves no analytics entry and keeps MapManager's previous play type.
void LobbyScene_WebRequest::ExploreStart(std::int32_t playType, bool isAD) {
    const LobbyScene_Controller* driver = Driver();
    MapManager& maps = MapManager::GetInst();
    const auto map = maps.GetNowSelectMap();
    if (!driver || !driver->m_pSelectCharacter || !map) {
        engine::Log::Warning("explore/start: no citizen or no map is selected");
        return;
    }
    AnalyticsManager& analytics = AnalyticsManager::GetInst();
    // Only the challenge and normal types are logged; any other play type is still sent, without
    // an entry.
    if (playType == MapManager::kPlayChallenge) analytics.RetentionChallengeStart(std::to_string(map->m_iId));
    if (playType == MapManager::kPlayNormal) analytics.RetentionExploreStart(std::to_string(map->m_iId));
    platform::JsonList buffs;
    // The ids keep the order of BuffManager's list. With no buff chosen the loop adds nothing and
    // "prepareBuffIds" goes out as an empty list, not as a missing key.
    for (const std::int32_t id : BuffManager::GetInst().m_lSelectPrepareBuffIds) buffs.Add(id);
    platform::JsonMap body;
    body.Set("characterSrl", driver->m_pSelectCharacter->m_iId);
    body.Set("mapId", map->m_iId);
    body.Set("prepareBuffIds", buffs);
    body.Set("playType", playType);
    body.Set("ad", isAD);
    // Stored before the request is queued, so code that handles the answer already finds the type
    // of this run.
    maps.selectPlayType = playType;
    SendPlay("explore/start", body);
}

void LobbyScene_WebRequest::ChallengeRewardGet(std::int32_t themaId, std::int32_t rewardId) {
    platform::JsonMap body;
    body.Set("themaId", themaId);
    body.Set("challengeReward", rewardId);
    SendPlay("lobby/rewardChallenge", body);
}

void LobbyScene_WebRequest::AutoExploreStart(std::int32_t characterSrl, std::int32_t themaId, std::int32_t type) {
    // Logged when the request is built, not when the server accepts it, so the entry counts
    // attempts.
    AnalyticsManager::GetInst().RetentionAutoExploreStart(themaId);
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("themaId", themaId);
    body.Set("type", type);
    SendPlay("autoExplore/start", body);
}

// One expedition of citizen 41 in theme 3 with type 2 sends {"autoExploreDatas": [{"characterSrl":
// 41, "themaId": 3}], "type": 2}. An empty list is sent too, with an empty array.
void LobbyScene_WebRequest::AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) {
    platform::JsonList datas;
    for (const MapManager::AutoExploreInfo& info : list) {
        platform::JsonMap entry;
        entry.Set("characterSrl", info.m_iCharacterSrl);
        entry.Set("themaId", info.m_iThemaId);
        datas.Add(entry);
    }
    platform::JsonMap body;
    body.Set("autoExploreDatas", datas);
    body.Set("type", type);
    SendPlay("autoExplore/check", body);
}

// Builds a fresh list from the theme data on each call, in the form AutoExploreUpdate takes; later
// changes to the themes do not reach it.
std::vector<MapManager::AutoExploreInfo> LobbyScene_WebRequest::RunningAutoExplores() {
    std::vector<MapManager::AutoExploreInfo> list;
    for (const auto& thema : MapManager::GetInst().m_lThemaDataList) {
        // A citizen serial of 0 marks a theme without an expedition, and null entries are passed
        // over. The braces fill by position, citizen first and theme second: theme 1 with serial 0
        // and theme 2 with serial 41 give just {41, 2}.
        if (thema && thema->m_iAECharacterSrl != 0) list.push_back({thema->m_iAECharacterSrl, thema->m_iId});
    }
    return list;
}

void LobbyScene_WebRequest::AutoExploreReturnStart(std::int32_t characterSrl, std::int32_t themaId) {
    SendExpedition("autoExplore/return", characterSrl, themaId);
}

void LobbyScene_WebRequest::AutoExploreReExplore(std::int32_t characterSrl, std::int32_t themaId) {
    AnalyticsManager::GetInst().RetentionAutoExploreReStart(themaId);
    SendExpedition("autoExplore/reExplore", characterSrl, themaId);
}

void LobbyScene_WebRequest::AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) {
    AnalyticsManager::GetInst().RetentionAutoExploreEnd(themaId);
    SendExpedition("autoExplore/end", characterSrl, themaId);
}

void LobbyScene_WebRequest::AutoExploreFastReturnEnd(std::int32_t characterSrl, std::int32_t themaId) {
    // This entry names the ruby spend and carries no theme id, unlike the entries for re-explore
    // and end.
    AnalyticsManager::GetInst().RetentionRubySpend("AutoExploreFastReturn");
    SendExpedition("autoExplore/fastReturn", characterSrl, themaId);
}

void LobbyScene_WebRequest::AutoExploreRevival(std::int32_t characterSrl, std::int32_t themaId) {
    SendExpedition("autoExplore/resurrection", characterSrl, themaId);
}
