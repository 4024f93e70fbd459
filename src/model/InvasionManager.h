#pragma once
// The occupation stages of invasion battles. Not dropped at login: every table load empties and
// refills the list.
#include <cstdint>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonMap.h"

class InvasionManager : public SingleInstance<InvasionManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    // One occupation area ("occupations").
    struct OccupationData {
        std::int32_t m_iId = 0;
        std::int32_t m_iGold = 0;
        std::int32_t m_iFuel = 0;
        std::int32_t m_iTotalDp = 0;
        std::int32_t m_iAp = 0;
        std::int32_t m_iUnitCount = 0;
        std::int32_t m_iAvoidRate = 0;
        std::int32_t m_iCriticalRate = 0;
        std::vector<std::int32_t> m_aDefaultGenIds;
        std::vector<std::int32_t> m_aMaskIds;
        std::vector<std::int32_t> m_aSuitIds;
        IntGrid m_aRewards;  // [reward type, reference id, amount]
        bool m_isUniq = false;
        std::int32_t m_iBackGroundId = 0;
        bool m_isClear = false;  // live: the area has been taken
    };

    // The occupation of that id, or null.
    OccupationData* GetOccupationData(std::int32_t id);

    std::vector<OccupationData> m_lOccupationDataList;
    bool m_isInvasionGetReward = false;  // the end of an occupation battle brought rewards

    // ---- The invasion battle's answers ----
    // The area the player chose on the stage map (its id; 0 none). Kept as the id so that a table
    // reload cannot leave it pointing at a dropped row.
    std::int32_t m_pNowSelectOccupation = 0;

    // The id of the last row, in table order, that is cleared, plus 1; 1 when none is.
    std::int32_t GetNowActiveOccupation() const;
    // "occupation/captureStart": the answer carries nothing for the areas.
    void ParseOccupationStartData() {}
    // "occupation/captureEnd", given the answer's "ret" and the request body: the chosen area takes
    // the body's "isClear"; the answer's "rewards", when present, go to the reward list and set
    // m_isInvasionGetReward; after a lost battle every citizen (grade 2) whose serial is in the
    // body's "penaltySrls" is left with HP 1 and RP 0.
    void ParseOccupationEndData(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request);

private:
    friend class SingleInstance<InvasionManager>;
    InvasionManager() = default;
};
