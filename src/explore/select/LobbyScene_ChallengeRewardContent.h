#pragma once
// One star reward of a theme, a row of the map selection's challenge reward popup: the stars it
// needs ("Star"), the reward ("Img", "Label", "Count") and the claim button "GetBtn" (with
// "Label"), which cannot be pressed until the theme's stars reach the reward's.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "model/MapManager.h"

class LobbyScene_ChallengeRewardContent : public engine::Cloneable<LobbyScene_ChallengeRewardContent> {
public:
    using Reward = MapManager::ChallengeRewardData;

    // What a row shows; empty reward sprite and text are left as in the template.
    struct Look {
        std::string star{}, button{}, labelKey{};
        engine::ColorF labelColor = engine::ColorF::White();
        bool pressable = true;
        std::string rewardSprite{}, rewardText{}, count{};
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(std::int32_t nowStarCnt, const Reward& reward);

    // The theme's current stars, the theme and its reward (kept by reference; MapManager owns it).
    void Init(std::int32_t nowStarCnt, std::int32_t themaId, const Reward& rewardData);
    // Claims the reward ("lobby/rewardChallenge"); a claimed one sends nothing.
    void GetReward();

private:
    std::int32_t m_iThemaId = 0;
    const Reward* m_pChallengeRewardData = nullptr;
};
