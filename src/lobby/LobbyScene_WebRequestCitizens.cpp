// LobbyScene_WebRequest: the builders of the citizen requests not sent by the confirmations.
#include "lobby/LobbyScene_WebRequest.h"

#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

// Each builder in this file ends here. Both arguments are taken by value and moved on, so a
// builder's own body is copied once and not shared with the queue.
void SendPlay(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

}  // namespace

void LobbyScene_WebRequest::CitizenConvertInside(std::int32_t srl) {
    platform::JsonMap body;
    body.Set("srl", srl);
    SendPlay("character/convertInside", body);
}

// The name goes out unchanged, even when empty; nothing is trimmed or checked here.
void LobbyScene_WebRequest::ChangeCharacterName(std::int32_t srl, const std::string& name) {
    platform::JsonMap body;
    body.Set("srl", srl);
    body.Set("name", name);
    SendPlay("character/updateName", body);
}

// The citizen's key is "characterSrl" here but "srl" in the two builders above.
void LobbyScene_WebRequest::GoldLevelUp(std::int32_t srl, std::int32_t failCount) {
    platform::JsonMap body;
    body.Set("characterSrl", srl);
    body.Set("failCount", failCount);
    SendPlay("character/lvUpByGold", body);
}
