#pragma once
// The lobby requests that the driver's hub, tick and taps send but whose builders and answers
// belong to other request groups (the mailbox, the tower ranking, the promotion code, the
// automatic expeditions, the random event). The services module's LobbyHubRequestSender implements
// it on "SceneController"; the driver calls it through Seam.
#include <cstdint>
#include <string>
#include <vector>

#include "model/MapManager.h"

class LobbyHubRequests {
public:
    virtual ~LobbyHubRequests() = default;
    // "post/gets" {}.
    virtual void StorageGet() = 0;
    // "infinityExplore/getInfinityRank" {}.
    virtual void GetInfinityShelterInfo() = 0;
    // "event/promoDhOpenWithTovik" {"userCode"}.
    virtual void PromoWithTovik(const std::string& code) = 0;
    // "autoExplore/check" {"autoExploreDatas": [{"characterSrl", "themaId"}], "type"}.
    virtual void AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) = 0;
    // "autoExplore/end" {"characterSrl", "themaId"}.
    virtual void AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) = 0;
    // "lobby/rewardRandomEvent" {"srl"}: the random event of a working citizen's figure.
    virtual void RandomEvent(std::int32_t srl) = 0;
};
