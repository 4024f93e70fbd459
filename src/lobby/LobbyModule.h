#pragma once
// What the lobby registers at start: the actions of the picture confirmations that send the
// player to the lobby panel that resolves a shortage, and of the lobby's own confirmations (the
// gate repair, the tutorial offer, the game-service account link and the account change).
class LobbyModule {
public:
    static void Register();
};
