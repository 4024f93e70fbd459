#pragma once
// The coin bursts of the lobby's gold sequences that answer handlers start (a sale, a completed
// mission, a citizen's random event). The component that builds them implements it on
// "SceneController" (found with SceneController::Find); until then the handlers skip them.
#include <cstdint>

#include "engine/core/Vector3.h"

class LobbyScene_CharacterUnit;

class LobbyGoldEffects {
public:
    virtual ~LobbyGoldEffects() = default;

    // LobbyScene_Controller::GettingGoldEffect: count coins burst from the world position, spread
    // between the two angles (degrees) and from the start to the end distance.
    virtual void GettingGoldEffect(engine::Vector3 position, float startAngle, float endAngle, float startDistance,
                                   float endDistance, std::int32_t count) = 0;
    // LobbyScene_Controller::RandomCreateGold: the random event's coins from the figure, as many as
    // CharacterManager's m_iRandomEventGold gives.
    virtual void RandomCreateGold(LobbyScene_CharacterUnit& figure) = 0;
};
