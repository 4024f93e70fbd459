#pragma once
// The requests the world state sends itself, such as a citizen's wish progress: play requests
// without the loading panel, queued on the server client like every other. The server client is
// the shell's, above this folder, so the shell registers the queue's entry (SetSender) at start;
// without one a request is dropped with a warning.
#include <functional>
#include <string>

#include "platform/JsonMap.h"

class ModelRequests {
public:
    // Told once, when the request has ended: true when its answer came without an error and was
    // applied; false when it failed (no answer, an unreadable one, an error type, a held request
    // dropped) or could not be sent. Never told when the client is reset with the request queued.
    using Ended = std::function<void(bool answered)>;
    // Queues a play request of that path and body, without the loading panel, and tells ended (when
    // set) as the request ends.
    using Sender = void (*)(std::string api, platform::JsonMap body, Ended ended);

    static void SetSender(Sender sender);
    // False, with a warning, when no sender is registered; ended is then told false at once.
    static bool Send(std::string api, platform::JsonMap body, Ended ended = {});
};
