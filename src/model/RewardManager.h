#pragma once
// The one reward record of the game and the reward tables: packages, gacha names, daily rewards
// and the PvP rank rewards.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"

class RewardManager : public SingleInstance<RewardManager> {
public:
    enum class Type : std::int32_t {
        Gold = 1,
        Ruby = 2,
        PrepareBuff = 3,
        Package = 4,
        Gacha = 5,
        Character = 6,
        Item = 7,
        MutationGacha = 8,
        CitizenGacha = 9,
        NamedCitizenGacha = 10,
        Entity = 11,
        Fuel = 12,
        NamedCitizen = 13,
    };

    // One reward.
    struct RewardData {
        Type m_eType{};
        std::int64_t m_iRefId = 0;
        std::string m_strRef;           // an amount in decimal, or a citizen's JSON text
        std::int32_t m_iShowNameID = 0;  // package rows only: the named citizen the package shows
    };

    // One gacha's name ("reward_gachas").
    struct Gacha {
        std::int32_t m_iId = 0;
        std::string m_strShowName;
    };

    // One day's reward ("daily_rewards").
    struct DailyRewardData {
        std::int32_t m_iDay = 0;
        Type m_eType{};
        std::int32_t m_iRefId = 0;
        std::int32_t m_iRef = 0;
    };

    // The rewards of the ranks up to m_iRank ("pvp_rank_rewards").
    struct PvPRankRewardData {
        std::int32_t m_iRank = 0;
        IntGrid m_aRewards;  // [reward type, reference id, amount]
    };

    // The rewards of a package; the id is taken by the item-id rule (mod 10000 from 10000 on). Null
    // for a package without rows.
    const std::vector<RewardData>* GetRewardPackgeComponent(std::int64_t id) const;

    // Package id to its rewards in row order.
    std::map<std::int32_t, std::vector<RewardData>> m_dPackageRewardDataList;
    std::vector<Gacha> m_lGachaDataList;
    std::vector<DailyRewardData> m_lDailyRewardDataList;
    std::vector<PvPRankRewardData> m_lPvPRankRewardDataList;

private:
    friend class SingleInstance<RewardManager>;
    RewardManager() = default;
};
