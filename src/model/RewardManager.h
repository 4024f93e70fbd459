#pragma once
// The one reward record of the game, the reward arrays of the answers and the reward tables:
// packages, gacha names, daily rewards and the PvP rank rewards.
//
// Parsing an array applies what changes the model at once (prepare buffs, citizens, items) and
// keeps the records for the reward reveal, which adds the gold and rubies as it shows them; fuel
// and the other amounts arrive in the "global" block. Received named citizens and items gather in
// list_Get until the reveal closes and marks them collected (NewCollectionAdd).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonList.h"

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

    // A received named citizen (Character, its named id) or item (Item, its serial) that the reveal
    // marks collected when it closes.
    struct GetItemData {
        Type m_eType{};
        std::int64_t m_iRefId = 0;
    };

    // Elements {"type", "refId", "ref"} (for a citizen, "ref" is its object): the parsed list holds
    // this array's records in order; prepare buffs, citizens (waiting outside) and items (into the
    // inventory) are applied. An element that does not read, or a citizen, buff or item whose "ref"
    // does not, is skipped with an error line.
    void ParseRewardData(const platform::JsonList& rewards);
    // The array under that key of an answer ("rewards", "reward", "clearRewards"); a missing key is
    // an empty array.
    void ParseRewardData(const TovikJson::JsonObjectCollection& answer, std::string_view key);
    // Marks the gathered named citizens (and their three items) and items collected, then empties
    // the list.
    void NewCollectionAdd();

    // The rewards of a package; the id is taken by the item-id rule (mod 10000 from 10000 on). Null
    // for a package without rows.
    const std::vector<RewardData>* GetRewardPackgeComponent(std::int64_t id) const;
    // The first rank row (ascending bounds) whose rank is at least that rank; null beyond the last.
    const PvPRankRewardData* GetPvPRewardData(std::int32_t rank) const;

    std::vector<RewardData> m_lParseRewardDataList;  // the last parsed array, taken by the reveal
    std::vector<GetItemData> list_Get;               // received since the reveal last closed
    std::int32_t rewardPackageId = -1;               // of the last run's clear rewards; -1 none

    // Package id to its rewards in row order.
    std::map<std::int32_t, std::vector<RewardData>> m_dPackageRewardDataList;
    std::vector<Gacha> m_lGachaDataList;
    std::vector<DailyRewardData> m_lDailyRewardDataList;
    std::vector<PvPRankRewardData> m_lPvPRankRewardDataList;

private:
    // Applies what the reward changes at once; false when its reference does not read.
    bool Apply(const RewardData& reward);

    friend class SingleInstance<RewardManager>;
    RewardManager() = default;
};
