#include "model/ModelRequests.h"

#include "data/GameState.h"
#include "engine/Log.h"

namespace {

ModelRequests::Sender& Registered() {
    static ModelRequests::Sender sender = nullptr;
    return sender;
}

void Clear() { Registered() = nullptr; }

}  // namespace

void ModelRequests::SetSender(Sender sender) {
    GameState::TrackRegistry(&Clear);
    Registered() = sender;
}

bool ModelRequests::Send(std::string api, platform::JsonMap body) {
    Sender send = Registered();
    if (!send) {
        engine::Log::Warning("no request sender is registered: \"" + api + "\" is not sent");
        return false;
    }
    send(std::move(api), std::move(body));
    return true;
}
