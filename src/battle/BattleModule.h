#pragma once
// What the battle modes register at start: the answers of the invasion scene's and the PvP
// controller's requests (InvasionSceneAnswers, PvPControlAnswers).
class BattleModule {
public:
    static void Register();
};
