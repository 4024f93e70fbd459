#pragma once
// The help pages and the beginner guide's steps. Not dropped at login: every table load empties
// and refills both lists. The player's place in the guide is PlayerManager::m_iGuideStep: steps
// below it are done, the step of that id is the current one.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SingleInstance.h"

class GuideManager : public SingleInstance<GuideManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    // One help page ("guides").
    struct GuideData {
        std::int32_t m_iId = 0;
        std::string m_strImgName;
    };

    // One guide step ("guide_steps").
    struct GuideStepData {
        std::int32_t m_iId = 0;           // step number
        std::int32_t m_iRewardType = 0;   // 1 gold, 2 ruby
        std::int32_t m_iRewardValue = 0;
    };

    // The first row of that id, or null.
    const GuideData* GetGuideData(std::int32_t id) const;
    const GuideStepData* GetGuideStepData(std::int32_t id) const;
    // Every step is done: the guide step is past the number of step rows.
    bool IsGuideFinished(std::int32_t guideStep) const;

    std::vector<GuideData> m_lGuideList;
    std::vector<GuideStepData> m_lGuideStep;

private:
    friend class SingleInstance<GuideManager>;
    GuideManager() = default;
};
