#pragma once
// The hub's requests of other groups (LobbyHubRequests) sent through the lobby's request
// catalogue (LobbyScene_WebRequest): the expedition checks and ends and a figure's random event.
// The mailbox's "post/gets", the tower's "infinityExplore/getInfinityRank" and the promotion's
// "event/promoDhOpenWithTovik" have no builder yet: they log a warning and send nothing. Put on
// the lobby's "SceneController" by the scene's builder.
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
