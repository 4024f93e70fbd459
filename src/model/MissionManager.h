#pragma once
// The mission tables: the missions and the open conditions that offer them. The player's live
// missions are these same records (PlayerManager's list holds them).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/SingleInstance.h"
#include "model/RewardManager.h"

class MissionManager : public SingleInstance<MissionManager> {
public:
    // The game event a mission counts.
    enum class MissionType : std::int32_t {
        ProductionGold = 0,
        TotalItem = 1,
        SpecificItem = 2,
        TotalMonster = 3,
        SpecificMonster = 4,
        TotalCitizenLvUp = 5,
        SpecificStructure = 6,
        BestDistance = 7,
        BestTime = 8,
        RescueMutant = 9,
        TotalStructure = 10,
        AccDistance = 11,
        AccExploreTime = 12,
        ExploreGetGold = 13,
        NormalGetItem = 14,
        RareGetItem = 15,
        UniqueGetItem = 16,
        MaskGetItem = 17,
        MaskNormalGetItem = 18,
        MaskRareGetItem = 19,
        MaskUniqueGetItem = 20,
        ClothGetItem = 21,
        ClothNormalGetItem = 22,
        ClothRareGetItem = 23,
        ClothUniqueGetItem = 24,
        BotGetItem = 25,
        BotNormalGetItem = 26,
        BotRareGetItem = 27,
        BotUniqueGetItem = 28,
        AccRescueMutant = 29,
        SellItem = 30,
        SellMask = 31,
        SellCloth = 32,
        SellBot = 33,
        SellMaterial = 34,
        DecomItem = 35,
        DecomMask = 36,
        DecomCloth = 37,
        DecomBot = 38,
        CureMutant = 39,
        EquipMask = 40,
        EquipCloth = 41,
        EquipBot = 42,
        MakeItem = 43,
        MakeMask = 44,
        MakeCloth = 45,
        MakeBot = 46,
    };

    // When an open condition offers its missions.
    enum class MissionOpenType : std::int32_t {
        AllowEverything = 0,
        OpenedQuestId = 1,
        RemainItemSpace = 2,
        TotalPossibleUpgradeBuild = 3,
        SpecificPossibleUpgradeBuild = 4,
        CitizenCntLess = 5,
        UnlockedWorkshop = 6,
        ProductionAmount = 7,
        OpenMissionQuestId = 8,
    };

    // One mission ("missions").
    struct MissionData {
        std::int32_t m_iId = 0;
        MissionType m_eMissionType{};
        std::int32_t m_iMissionRefId = 0;  // the counted thing; 0 for totals
        std::int32_t m_iQuestId = 0;       // the map it is bound to; 0 any map
        std::int32_t m_iMissionRef = 0;    // target
        RewardManager::Type m_eRewardType{};
        std::int32_t m_iRewardRefId = 0;
        std::int32_t m_iRewardRef = 0;
        bool m_isLobbyMission = false;
        std::int32_t m_iServerType = 0;  // reporting class
        bool m_isDefault = false;
        std::int32_t m_iShowRank = 0;
        std::int32_t m_iProgress = 0;  // live
        bool m_bCheckedProg = false;   // live
        bool m_bCheckedComp = false;   // live
    };

    // One open condition ("missions_open_condition").
    struct MissionOpenCondition {
        MissionOpenType m_eOpenType{};
        std::int32_t m_iOpenRef1 = 0;
        std::int32_t m_iOpenRef2 = 0;
        std::vector<std::int32_t> m_aMissionIds{};
    };

    // Counts an event into the live missions (PlayerManager::m_pMissionList) of its type, reference
    // and quest (a mission of quest 0 counts any), unless their completion was shown; each changed
    // mission is listed as progressed and, at its target, as complete, and its progress is
    // reserved for the next report (server type 0 always, 1 and 2 at the target; never during the
    // tutorial). Sending the reports comes with the missions' own work.
    void IncreaseActiveMissionData(MissionType type, std::int32_t refId, std::int32_t value, std::int32_t questId);

    void ClearMission() { m_lMissionDataList.clear(); }
    void AddMission(std::shared_ptr<MissionData> mission) { m_lMissionDataList.push_back(std::move(mission)); }
    void ClearMissionOpenCondi() { m_pOpenCondiList.clear(); }
    void AddMisisonOpenCondition(MissionOpenCondition condition) { m_pOpenCondiList.push_back(std::move(condition)); }

    std::vector<std::shared_ptr<MissionData>> m_lMissionDataList;
    std::vector<MissionOpenCondition> m_pOpenCondiList;
    std::vector<std::shared_ptr<MissionData>> m_pMissionProgressList;  // in order of first change
    std::vector<std::shared_ptr<MissionData>> m_pMissionCompleteList;  // in order of reaching the target
    // Mission id to the progress to report, in order of first insertion since the last report.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_pReservMissionList;

private:
    friend class SingleInstance<MissionManager>;
    MissionManager() = default;
};
