#pragma once
// The requests the world state sends itself, such as a citizen's wish progress: play requests
// without the loading panel, queued on the server client like every other. The server client is
// the shell's, above this folder, so the shell registers the queue's entry (SetSender) at start;
// without one a request is dropped with a warning.
#include <string>

#include "platform/JsonMap.h"

class ModelRequests {
public:
    // Queues a play request of that path and body, without the loading panel.
    using Sender = void (*)(std::string api, platform::JsonMap body);

    static void SetSender(Sender sender);
    // False, with a warning, when no sender is registered.
    static bool Send(std::string api, platform::JsonMap body);
};
