/*
 * Keeps one sender pointer for the whole program and moves each request into it.
 */
#include "model/ModelRequests.h"

#include "data/GameState.h"
#include "engine/core/Log.h"

namespace {

ModelRequests::Sender& Registered() {
    // Built on first use, so it does not depend on the order in which files initialise their
    // statics.
    static ModelRequests::Sender sender = nullptr;
    return sender;
}

void Clear() { Registered() = nullptr; }

}  // namespace

void ModelRequests::SetSender(Sender sender) {
    GameState::TrackRegistry(&Clear);
    Registered() = sender;
}

bool ModelRequests::Send(std::string api, platform::JsonMap body, Ended ended) {
    Sender send = Registered();
    if (!send) {
        engine::Log::Warning("no request sender is registered: \"" + api + "\" is not sent");
        // Calling an empty std::function would throw, hence the test.
        if (ended) ended(false);
        return false;
    }
    send(std::move(api), std::move(body), std::move(ended));
    return true;
}
