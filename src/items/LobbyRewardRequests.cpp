/*
 * Builds the lobby's reward claims and queues them on the web server as play requests. Each
 * builder names its path and integer fields and leaves the rest to Send, except the random ad
 * renewal, which LobbyScene_WebRequest builds. Nothing is returned or awaited here; the results
 * arrive later through the RewardAnswers methods of the same class.
 */
#include "items/LobbyRewardRequests.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "lobby/LobbyScene_WebRequest.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

// The body of the named integers, in order, queued under api.
void Send(std::string api, std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    // An empty list still sends a body, just one without keys, as BanishPointGacha does.
    // GetCharacterReward(3, 7) gives characterId 3 and id 7. The keys are views, so pass literals
    // or strings that outlive the call.
    platform::JsonMap body;
    for (const auto& [key, value] : values) body.Set(key, value);
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

}  // namespace

void LobbyRewardRequests::LobbyRandomAdReNew() { LobbyScene_WebRequest::LobbyRandomAdReNew(); }
void LobbyRewardRequests::RewardAd(std::int32_t type) { Send("lobby/rewardAd", {{"adType", type}}); }
void LobbyRewardRequests::AdRewardPrepareBuff(std::int32_t id) { Send("lobby/rewardAdPick", {{"id", id}}); }
void LobbyRewardRequests::BanishPointGacha() { Send("lobby/rewardBanish", {}); }
void LobbyRewardRequests::GetGuideMissionReward(std::int32_t id) { Send("lobby/rewardTutorial", {{"tutorialDepth", id}}); }
// The key eventSrl is read back from the request by GetCollectionRewardSuccess, so a new name must
// be changed in both places.
void LobbyRewardRequests::GetCollectionReward(std::int32_t srl) { Send("lobby/rewardCollection", {{"eventSrl", srl}}); }
void LobbyRewardRequests::GetADItem(std::int32_t id) { Send("lobby/rewardAdCollection", {{"eventItem", id}}); }
void LobbyRewardRequests::GetCharacterReward(std::int32_t characterId, std::int32_t id) {
    Send("lobby/rewardCharacter", {{"characterId", characterId}, {"id", id}});
}
void LobbyRewardRequests::GetSetCharacterReward(std::int32_t id) { Send("lobby/rewardSetCharacter", {{"id", id}}); }
