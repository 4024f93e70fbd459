#pragma once
// What the lobby registers at start: the actions of the picture confirmations that send the
// player to the lobby panel that resolves a shortage.
class LobbyModule {
public:
    static void Register();
};
