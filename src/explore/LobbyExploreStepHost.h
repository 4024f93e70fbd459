#pragma once
// The lobby's side of the exploration answers' steps (LobbyExploreSteps, added to the lobby's
// "SceneController" by ExploreModule): the free-bed guide of the HP check, the alarm bar's
// expedition and gate-wait checks, and the recipe-get panel through the panel hub (a placeholder
// until its part owns it).
#include "engine/core/Component.h"
#include "explore/LobbyExploreSteps.h"

class LobbyExploreStepHost : public engine::Cloneable<LobbyExploreStepHost>, public LobbyExploreSteps {
public:
    void OpenItemRecipeGetPanel() override;
    void CitizenHpCheck() override;
    void AutoExploreAlarmCheck() override;
    void ExploreWaitAlarmCheck() override;
};
