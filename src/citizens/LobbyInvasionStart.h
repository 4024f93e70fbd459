#pragma once
// The start of an invasion as the occupation details send it: "occupation/captureStart" {"id"}
// from the lobby's battle requests (src/battle), found on the lobby's "SceneController".
#include <cstdint>

class LobbyInvasionStart {
public:
    virtual ~LobbyInvasionStart() = default;
    virtual void SendInvasionStart(std::int32_t id) = 0;
};
