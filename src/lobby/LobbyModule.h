#pragma once
// What the lobby registers at start: the actions of the picture confirmations that send the
// player to the lobby panel that resolves a shortage, and of the lobby's own confirmations (the
// gate repair, the tutorial offer, the game-service account link and the account change), and the
// answers of the lobby's requests (LobbyModuleAnswers.cpp), handled by the lobby's request
// components (LobbyFloorAnswers, LobbyEventAnswers, LobbyMenuAnswers).
class LobbyModule {
public:
    static void Register();

private:
    static void RegisterAnswers();
};
