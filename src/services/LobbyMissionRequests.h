#pragma once
// The answers of the lobby's mission change and completion (MissionAnswers), on the lobby's
// "SceneController" (added by ServicesModule): the sound, the currency labels, the completed
// mission's analytics and coins from its row, the alarm bar's checks and the mission panel again.
// The panel comes through LobbyMissionSteps and the coins through LobbyGoldEffects, each skipped
// while none is there. Refusals show the raw error text (path and error type), so the player knows
// the action failed.
#include <cstdint>

#include "engine/core/Component.h"
#include "services/MissionAnswers.h"

class LobbyMissionRequests : public engine::Cloneable<LobbyMissionRequests>, public MissionAnswers {
public:
    static constexpr std::int32_t kCompleteCoins = 10;

    void MissionChangeComplete() override;
    void MissionChangeFail(std::int32_t failType) override;
    void MissionCompleteComplete(const Body& request) override;
    void MissionCompleteFail(std::int32_t failType) override;
};
