#pragma once
// What the battle modes register at start: the actions of the monster-defence confirmations (to
// the gate's room panel when no citizen guards it; giving the defence up), which work on the lobby
// through MonsterDefenceHost, and the answers of the invasion scene's and the PvP controller's
// requests (InvasionSceneAnswers, PvPControlAnswers).
class BattleModule {
public:
    static void Register();

private:
    // The lobby's battle paths (LobbyBattleAnswers), in BattleModuleLobbyAnswers.cpp.
    static void RegisterLobbyAnswers();
};
