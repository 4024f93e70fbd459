#include "services/LobbyStorageRequests.h"

#include <string>

#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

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
