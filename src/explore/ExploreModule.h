#pragma once
// What the run registers at start: the actions of its confirmations (the ruby revival, the end of
// a run without revival, the ad box), which work on the run driver through PlaySceneHost, and the
// answers of the run's requests, handled by the run scene's request component (PlaySceneAnswers);
// and the layout component type "MapCreator" of the stage map layouts.
class ExploreModule {
public:
    static void Register();

private:
    // The lobby's expedition paths (LobbyExploreAnswers), in ExploreModuleLobbyAnswers.cpp.
    static void RegisterLobbyAnswers();
    // The lobby's map selection panel and the handlers of its expedition paths (LobbyExploreRequests).
    static void RegisterLobbyParts();
    // The missiles (the monsters' volley task, the layout component types "MissileObj",
    // "ExplosionObj" and "Bot"), in ExploreModuleMissiles.cpp.
    static void RegisterMissiles();
};
