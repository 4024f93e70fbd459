/*
 * Sends the mailbox's fetch, reward and delete requests through one helper and carries out what
 * the lobby does with their answers. A fetched list opens the StorageList panel and a deletion
 * closes it. A claimed reward first refreshes the goods and alarms, then closes the panel, then
 * opens the reveal.
 */
#include "services/LobbyStorageRequests.h"

#include <string>

#include "data/json/JsonRead.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyRewardSteps.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

// Takes both arguments by value, so a caller without parameters can pass {} and the body is moved
// on.
void Send(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

}  // namespace

void LobbyStorageRequests::StorageGet() { Send("post/gets", {}); }

void LobbyStorageRequests::StorageReward(std::int32_t srl, std::int32_t storageType) {
    platform::JsonMap body;
    body.Set("srl", srl);
    body.Set("storageType", storageType);
    Send("post/reward", body);
}

void LobbyStorageRequests::StorageDelete(const std::vector<std::int32_t>& srls) {
    platform::JsonList list;
    for (const std::int32_t srl : srls) list.Add(srl);
    platform::JsonMap body;
    body.Set("srls", list);
    Send("post/removes", body);
}

RewardResultOpener::PanelState LobbyStorageRequests::RevealStateOf(std::int32_t storageType) {
    using State = RewardResultOpener::PanelState;
    return storageType == kDailyReward     ? State::StorageDaily
           : storageType == kKeptStoreItem ? State::StorageRePayment
                                           : State::StorageDefault;
}

void LobbyStorageRequests::StorageGetComplete() { LobbyRewardSteps::OpenPanel(LobbyHubPanel::Id::StorageList); }

void LobbyStorageRequests::StorageGetFail(std::int32_t) {}

void LobbyStorageRequests::StorageDeleteComplete() { LobbyRewardSteps::ClosePanel(LobbyHubPanel::Id::StorageList); }

void LobbyStorageRequests::StorageDeleteFail(std::int32_t) {}

void LobbyStorageRequests::StorageRewardComplete(const Body& request) {
    LobbyRewardSteps::RefreshGoodsAndAlarms();
    LobbyRewardSteps::ClosePanel(LobbyHubPanel::Id::StorageList);
    // The storageType read here is the key StorageReward put in the body. Without a readable value
    // it counts as 0, which is neither 4 nor 5, so the reveal opens in StorageDefault.
    LobbyRewardSteps::OpenReveal(RevealStateOf(TovikJson::JsonRead::Int(request, "storageType").value_or(0)),
                                 RewardResultOpener::BoxType::Default);
}

void LobbyStorageRequests::StorageRewardFail(std::int32_t failType) { LobbyDialogs::KeyedError("POST_REWARD_ERROR_", failType); }
