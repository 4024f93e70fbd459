#pragma once
// A stand-in for the lobby scene while no module builds one: "LobbyScene" as the label "LobbyScene"
// with the player's name under it, and a dialog host. Registered only when no other
// builder of "LobbyScene" is, so the lobby's own builder (registered later) takes its place.
#include <string_view>

class LobbyPlaceholder {
public:
    static constexpr std::string_view kLabel = "LobbyScene";

    // Registers the stand-in unless "LobbyScene" has a builder already.
    static void RegisterUnlessBuilt();
};
