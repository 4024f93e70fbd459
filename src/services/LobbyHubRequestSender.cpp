/*
 * Passes each hub request straight on to a static builder of the group it belongs to, with its
 * arguments unchanged. The object holds no state and gives no result back.
 */
#include "services/LobbyHubRequestSender.h"

#include "battle/LobbyBattleRequests.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "services/LobbyAccountRequests.h"
#include "services/LobbyStorageRequests.h"

void LobbyHubRequestSender::StorageGet() { LobbyStorageRequests::StorageGet(); }

void LobbyHubRequestSender::GetInfinityShelterInfo() { LobbyBattleRequests::GetInfinityShelterInfo(); }

void LobbyHubRequestSender::PromoWithTovik(const std::string& code) { LobbyAccountRequests::PromoWithTovik(code); }

// Neither an empty list nor the value of type is checked here; both go to the builder as given.
void LobbyHubRequestSender::AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) {
    LobbyScene_WebRequest::AutoExploreUpdate(list, type);
}

void LobbyHubRequestSender::AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) {
    LobbyScene_WebRequest::AutoExploreReturnEnd(characterSrl, themaId);
}

void LobbyHubRequestSender::RandomEvent(std::int32_t srl) { LobbyScene_WebRequest::RandomEvent(srl); }
