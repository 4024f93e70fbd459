#pragma once
// The hub's requests of other groups (LobbyHubRequests), each sent by the builder of its group: the
// mailbox's "post/gets" (LobbyStorageRequests), the tower's "infinityExplore/getInfinityRank"
// (LobbyBattleRequests), the promotion's "event/promoDhOpenWithTovik" (LobbyAccountRequests), and
// the expedition checks and ends and a figure's random event (the lobby's request catalogue,
// LobbyScene_WebRequest). Put on the lobby's "SceneController" by ServicesModule.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "lobby/LobbyHubRequests.h"

class LobbyHubRequestSender : public engine::Cloneable<LobbyHubRequestSender>, public LobbyHubRequests {
public:
    void StorageGet() override;
    void GetInfinityShelterInfo() override;
    void PromoWithTovik(const std::string& code) override;
    void AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) override;
    void AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) override;
    void RandomEvent(std::int32_t srl) override;
};
