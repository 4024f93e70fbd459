#pragma once
// The mission tables: the missions and the open conditions that offer them. The player's live
// missions are these same records (PlayerManager's list holds them). Counted game events advance
// them; their progress is reported to the server in batches ("mission/progress", through
// ModelRequests), and the next mission is the client's own pick.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/RewardManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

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

    // ---- Counting (the parsers and scenes call these where the event happens) ----
    // Counts an event into the live missions (PlayerManager::m_pMissionList) of its type, reference
    // and quest (a mission of quest 0 counts any), unless their completion was shown; each changed
    // mission is listed as progressed and, at its target, as complete, and its progress is
    // reserved for the next report (server type 0 always, 1 and 2 at the target; never during the
    // tutorial).
    void IncreaseActiveMissionData(MissionType type, std::int32_t refId, std::int32_t value, std::int32_t questId);
    // The same, but the progress becomes value; with isOnce a progress short of the target goes
    // back to 0 once the mission is listed as progressed.
    void SetActiveMissionData(MissionType type, std::int32_t value, std::int32_t refId, std::int32_t questId, bool isOnce);

    // ---- Reports ("mission/progress" {"cntPerId": {"<id>": progress}}, without the loading panel) ----
    // Every report also carries what an earlier one failed to deliver (its request ended without
    // an applied answer), unless a newer value of that mission was reported or waits since; a
    // failure alone sends nothing. A mission whose progress failed in three reports in a row is
    // not carried further.
    // The report clock: while reservations wait it gathers the seconds given, and at 1 s it sends
    // them all as one report and starts again. The lobby calls it each frame with the frame's step
    // (not while the tutorial runs), the run each physics step with the fixed step.
    void Update(float seconds);
    // The end-of-run report: the live missions of server type 1 whose completion was not shown,
    // sent even when there are none (not during the tutorial); live missions of server type 2 short
    // of their target go back to 0 unsent. The reservations stay.
    void SaveMissionProgressAfterExplore();

    // The first progressed mission not yet shown, and the first complete one whose completion was
    // not shown; null when there is none. The caller sets the flag when it shows it.
    std::shared_ptr<MissionData> GetCheckedMissionProgress() const;
    std::shared_ptr<MissionData> GetCheckedMissionComplete() const;

    // ---- Choosing and swapping ----
    // The replacement for a completed or changed mission (PickRandomMission; the id is not used).
    std::shared_ptr<MissionData> PickNextMission(std::int32_t closedId) const;
    // A mission offered by a holding open condition and not live, drawn uniformly from the offers in
    // condition order, once per condition that offers it (engine::Random). Null when nothing can be
    // picked: the caller keeps the current mission.
    std::shared_ptr<MissionData> PickRandomMission() const;
    // The same pick over other records of the table (the tutorial's copies): rowOf gives the
    // record of a listed id, or null to skip the id.
    using RowOf = std::function<std::shared_ptr<MissionData>(std::int32_t id)>;
    std::shared_ptr<MissionData> PickRandomMissionOf(const RowOf& rowOf) const;
    // One open condition on the player's maps, inventory, floors, citizens and production.
    bool CheckOpenTypeCondition(MissionOpenType type, std::int32_t ref1, std::int32_t ref2) const;
    // More than a day (86400 s) of server time since the last free change.
    bool IsFreeChangeMission() const;
    // The table row of that id, or null.
    std::shared_ptr<MissionData> GetMissionData(std::int32_t id) const;

    // ---- Answers ----
    // The login's "missions" ([{"missionId", "cnt"}]): the live list, with that progress. Elements
    // that name no mission are skipped with a warning.
    void ParseMissionData(const platform::JsonList& missions);
    // "mission/change" (the request's "closeId" and "openId") and "mission/updates" (the first of
    // its "completeIds" and "openIds"): the closed mission leaves the live list, reset, and the
    // opened one takes its place. An opened id of no row, or a closed id not live, changes nothing
    // (warning). The update then sets or adds the answer's "dailyMissionItem" {"itemId", "cnt"}
    // (an object or its text) in the inventory.
    void ParseMissionChangeData(const platform::JsonMap& request);
    void ParseMissionUpdateData(const platform::JsonMap& request, const TovikJson::JsonObjectCollection& answer);

    // ---- Texts ----
    // The mission's description, with its target (empty for the kinds that have none).
    std::string GetMissionText(const MissionData& mission) const;
    // Progress against the target: "1500N / 3000N", "120m / 500m", a time text, or "3 / 10".
    std::string GetMissionProgressText(const MissionData& mission) const;

    void ClearMission() { m_lMissionDataList.clear(); }
    void AddMission(std::shared_ptr<MissionData> mission) { m_lMissionDataList.push_back(std::move(mission)); }
    void ClearMissionOpenCondi() { m_pOpenCondiList.clear(); }
    void AddMisisonOpenCondition(MissionOpenCondition condition) { m_pOpenCondiList.push_back(std::move(condition)); }

    // Mission id and progress, in order of first insertion.
    using ProgressList = std::vector<std::pair<std::int32_t, std::int32_t>>;

    std::vector<std::shared_ptr<MissionData>> m_lMissionDataList;
    std::vector<MissionOpenCondition> m_pOpenCondiList;
    std::vector<std::shared_ptr<MissionData>> m_pMissionProgressList;  // in order of first change
    std::vector<std::shared_ptr<MissionData>> m_pMissionCompleteList;  // in order of reaching the target
    // The progress to report, in order of first insertion since the last report.
    ProgressList m_pReservMissionList;
    // What failed reports did not deliver, for the next report.
    ProgressList m_pFailedMissionList;
    float m_fRequestTime = 0;                  // seconds gathered towards the next report
    std::int32_t m_iLastFreeMissionChangeTs = 0;  // server seconds
    std::shared_ptr<MissionData> m_pSelectMissionData;  // the live mission the player asked to change

private:
    // "dailyMissionItem" of a "mission/updates" answer: the daily item's stack takes its count.
    void ApplyDailyMissionItem(const platform::JsonMap& ret, std::string_view path);
    // Sends entries and the failed progress as one report.
    void WebRequest(ProgressList entries);
    // The report of that serial ended; a failed one keeps its entries that nothing newer covers.
    void ReportEnded(std::uint64_t serial, const ProgressList& entries, bool delivered);
    // The closed mission leaves the lists, reset, its undelivered progress dropped, and the opened
    // one takes its place; false (warning) when the closed one is not live or the opened one has
    // no row.
    bool CloseMission(std::int32_t closeId, std::int32_t openId, std::string_view path);

    // Mission id to the serial of the last report that carried it.
    std::map<std::int32_t, std::uint64_t> m_dLastReportOf;
    // Mission id to the reports in a row that failed to deliver its progress.
    std::map<std::int32_t, int> m_dFailedReports;
    std::uint64_t m_iReportSerial = 0;
    // Reports still on their way hold it weakly: a report ending after this instance is gone
    // changes nothing.
    std::shared_ptr<MissionManager*> m_pSelf = std::make_shared<MissionManager*>(this);

    friend class SingleInstance<MissionManager>;
    MissionManager() = default;
};
