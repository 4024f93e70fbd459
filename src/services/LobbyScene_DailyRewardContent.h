#pragma once
// One day of the login calendar: "RewardImg" with its "Img" and "Count", "Title", "Label", "Day"
// and the tick "Checker", shown for a day taken and stamped in (from twice its size and clear to
// its size and opaque in kStampSeconds) for the day just granted.
#include "engine/core/Component.h"
#include "model/RewardManager.h"

class LobbyScene_DailyRewardContent : public engine::Cloneable<LobbyScene_DailyRewardContent> {
public:
    static constexpr float kStampSeconds = 1.5f;

    static void RegisterLayout();

    void Init(const RewardManager::DailyRewardData& data, bool isTodayGet);
};
