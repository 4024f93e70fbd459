/*
 * Counts game events into the player's live missions, reports their progress to the server in
 * batches, and picks and swaps in the next missions. A counted event changes the shared mission
 * record, lists it for display and may reserve its progress; Update or the end of a run turns the
 * entries into a numbered report, whose end either settles them or keeps them for the next one.
 * The live list holds the same records as the mission table, so a change through one is seen
 * through the other, and closing a mission must reset its record. Login and mission answers
 * rebuild or edit that live list, and the text methods describe a mission and its progress.
 */
#include "model/MissionManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/CollectionEventManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/ModelRequests.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonReader.h"

namespace {

using TovikJson::JsonRead;
using Mission = MissionManager::MissionData;
using Type = MissionManager::MissionType;
using ProgressList = MissionManager::ProgressList;

constexpr float kReportEvery = 1.0f;            // seconds of report time
constexpr int kReportTries = 3;                 // reports in a row that may fail to deliver a mission's progress
constexpr std::int32_t kFreeChangeEvery = 86400;  // seconds
constexpr std::string_view kProgressApi = "mission/progress";
// Unlock conditions of maps met by clearing missions.
constexpr std::int32_t kMissionsClearedCondition = 3;

// Keeps the position of the first insertion. For missions the compared values are shared pointers,
// so two entries are equal only when they are the same record.
template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    std::erase(list, value);
}

// The lists are searched linearly rather than kept sorted, because their order of first insertion
// is part of what they hold.
ProgressList::iterator FindEntry(ProgressList& list, std::int32_t id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == id; });
}

bool HasEntry(ProgressList& list, std::int32_t id) { return FindEntry(list, id) != list.end(); }

// Inserts at the end, or overwrites in place.
void Put(ProgressList& list, std::int32_t id, std::int32_t progress) {
    if (const auto it = FindEntry(list, id); it != list.end()) {
        it->second = progress;
    } else {
        list.emplace_back(id, progress);
    }
}

// With no tutorial instance the answer is false, so reports run normally.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

// Overshooting counts as reached: progress 12 against target 10 is at the target. A target of 0 is
// met from the start.
bool AtTarget(const Mission& mission) { return mission.m_iProgress >= mission.m_iMissionRef; }

// The counting steps shared by adding and setting; change updates the progress.
void CountEvent(MissionManager& missions, Type type, std::int32_t refId, std::int32_t questId,
                const std::function<void(Mission&)>& change) {
    // Read once before the loop, so one event treats all its missions alike.
    const bool tutorialRuns = TutorialRuns();
    for (const auto& mission : PlayerManager::GetInst().m_pMissionList) {
        if (mission->m_eMissionType != type || mission->m_iMissionRefId != refId) continue;
        // A mission bound to map 3 counts only events of quest 3, while one with quest 0 takes
        // events from any map.
        if (mission->m_iQuestId != 0 && mission->m_iQuestId != questId) continue;
        // Once the completion has been shown the progress is frozen and no longer reserved; the
        // check against the target below still runs for it.
        if (!mission->m_bCheckedComp) {
            change(*mission);
            AppendOnce(missions.m_pMissionProgressList, mission);
            const std::int32_t server = mission->m_iServerType;
            // Tested after the change, so the event that reaches the target is the one that
            // reserves it. For server type 1 with target 10, progress 9 reserves nothing and 10
            // does; a further event to 11 before the report overwrites the waiting entry in place.
            // Other server types are never reserved here.
            const bool reserve = server == 0 || ((server == 1 || server == 2) && AtTarget(*mission));
            if (reserve && !tutorialRuns) Put(missions.m_pReservMissionList, mission->m_iId, mission->m_iProgress);
        }
        // Uses the progress as change left it, so a value put back to 0 by isOnce does not list
        // the mission as complete.
        if (AtTarget(*mission)) AppendOnce(missions.m_pMissionCompleteList, mission);
    }
}

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// The enum's number is part of the text key, so renumbering MissionType would select other texts:
// BestTime gives "MISSION_TYPE_8".
std::string TypeKey(Type type) { return "MISSION_TYPE_" + std::to_string(static_cast<std::int32_t>(type)); }

// The sum over unlocked floors (of that room, or of every room) of the levels still open.
std::int32_t PossibleUpgrades(std::optional<std::int32_t> roomId) {
    const RoomManager& rooms = RoomManager::GetInst();
    std::int32_t sum = 0;
    for (const auto& floor : rooms.m_lRoomFloorData) {
        // Locked floors add nothing. With a maximum level of 10, open floors at levels 7 and 9
        // give 3 + 1 = 4.
        if (floor->m_isLock || (roomId && floor->m_iShelterRoomId != *roomId)) continue;
        sum += rooms.GetRoomMaxLevel(floor->m_iShelterRoomId) - floor->m_iLevel;
    }
    return sum;
}

// Whether the map's unlock conditions of the missions-cleared kind are all met (every), or any is.
bool MissionConditionsMet(const MapManager::MapData& map, bool every) {
    // One loop serves both questions: the first condition whose result differs from every decides
    // the answer. Ids without a row and conditions of another kind are passed over, so a map with
    // none of this kind gives true for "all met" and false for "any met".
    const MapManager& maps = MapManager::GetInst();
    for (const std::int32_t id : map.m_aUnlockCondition) {
        const MapManager::UnlockConditionData* condition = maps.GetUnlockConditionData(id);
        if (!condition || condition->m_iType != kMissionsClearedCondition) continue;
        if (maps.ConditionCheck(id) != every) return !every;
    }
    return every;
}

bool OpenMissionQuest(std::int32_t ref1, std::int32_t ref2) {
    const MapManager& maps = MapManager::GetInst();
    const auto map1 = maps.GetMapData(ref1);
    const auto map2 = maps.GetMapData(ref2);
    if (!map1 || !map2) return false;
    // The lower bound of 1 lets the first map stand as its own predecessor: for ref1 = 1 both prev
    // and cur are map 1.
    const auto prev = maps.GetMapData(std::max(1, ref1 - 1));
    const auto cur = maps.GetMapData(std::max(1, ref1));
    if (!prev || !cur) return false;
    // With ref1 and its predecessor open and ref1 active, the offer holds while map ref2 is locked
    // and not one of its missions-cleared conditions is met. This case returns at once, so the one
    // below is reached only when it does not apply.
    if (!prev->m_isLock && !cur->m_isLock && cur->m_isActive) return map2->m_isLock && !MissionConditionsMet(*map2, false);
    // Otherwise ref1 must itself be the locked, active map behind an open one, with all its
    // missions-cleared conditions met. For ref1 = 1 this cannot hold, since the same map would
    // have to be both open and locked.
    return !prev->m_isLock && cur->m_isLock && cur->m_isActive && MissionConditionsMet(*map1, true);
}

// An inventory level without a row counts as 0 places, so the result can be negative when items
// are held.
std::int32_t FreeInventoryRoom() {
    const InventoryManager& inventory = InventoryManager::GetInst();
    const InventoryManager::InventoryData* level = inventory.GetInventoryData(inventory.m_iNowInventoryLevel);
    return (level ? level->m_iCount : 0) - inventory.GetNowItemCount();
}

// The first element of the request's list, as a mission id.
std::optional<std::int32_t> FirstId(const platform::JsonMap& request, std::string_view key) {
    const auto list = JsonRead::List(request, key);
    // The emptiness test must come before the first element is read.
    if (!list || list->Empty()) return std::nullopt;
    return JsonRead::ToInt(*list->begin());
}

// The answer's "dailyMissionItem": an object, or a text holding one.
std::optional<platform::JsonMap> DailyMissionItem(const platform::JsonMap& answer) {
    // The object form is tried first; only when it is absent is the text form parsed, and a text
    // that does not hold an object gives no item.
    if (const auto item = JsonRead::Map(answer, "dailyMissionItem")) return item;
    const auto text = JsonRead::Text(answer, "dailyMissionItem");
    if (!text) return std::nullopt;
    const auto value = platform::JsonReader::Read(*text);
    if (value && value->IsMap()) return value->AsMap();
    return std::nullopt;
}

}  // namespace

// ---- Counting ----

void MissionManager::IncreaseActiveMissionData(MissionType type, std::int32_t refId, std::int32_t value, std::int32_t questId) {
    // Clearing the flag makes the mission due for display again after every counted event, even if
    // its earlier progress was already shown.
    CountEvent(*this, type, refId, questId, [&](Mission& mission) {
        mission.m_bCheckedProg = false;
        mission.m_iProgress += value;
    });
}

void MissionManager::SetActiveMissionData(MissionType type, std::int32_t value, std::int32_t refId, std::int32_t questId, bool isOnce) {
    CountEvent(*this, type, refId, questId, [&](Mission& mission) {
        // The comparison needs the old progress, so it comes before the assignment. Setting the
        // same value again does not bring the mission back for display.
        if (mission.m_iProgress != value) mission.m_bCheckedProg = false;
        mission.m_iProgress = value;
        // With target 300, old progress 0 and value 120, the flag is cleared first and the
        // progress then falls back to 0, so the mission is still listed as progressed. A value of
        // 300 stays.
        if (isOnce && !AtTarget(mission)) mission.m_iProgress = 0;
    });
}

// ---- Reports ----

void MissionManager::Update(float seconds) {
    // With nothing reserved the clock stands still and keeps the time already gathered; failed
    // entries alone do not start it.
    if (m_pReservMissionList.empty()) return;
    m_fRequestTime += seconds;
    if (m_fRequestTime < kReportEvery) return;
    // Time beyond the second is dropped, not carried over: steps of 0.4 s send on the third, at
    // 1.2 s, and the next count starts at 0.
    m_fRequestTime = 0;
    // The list is emptied before the send, so events counted from here on form the next batch.
    WebRequest(std::exchange(m_pReservMissionList, {}));
}

// Type 1 missions are sent here whether or not they reached their target, unlike the reservations,
// which take them only at the target.
void MissionManager::SaveMissionProgressAfterExplore() {
    ProgressList entries;
    for (const auto& mission : PlayerManager::GetInst().m_pMissionList) {
        if (mission->m_iServerType == 1 && !mission->m_bCheckedComp) Put(entries, mission->m_iId, mission->m_iProgress);
        // This reset also happens during the tutorial; only the sending below is held back.
        if (mission->m_iServerType == 2 && !AtTarget(*mission)) mission->m_iProgress = 0;
    }
    // An empty list still makes a request, which also takes along whatever earlier reports failed
    // to deliver.
    if (!TutorialRuns()) WebRequest(std::move(entries));
}

void MissionManager::WebRequest(ProgressList entries) {
    // The given entries win over failed ones for the same mission. With entries {7: 12} and failed
    // {7: 10, 9: 3} the report carries 7: 12 and 9: 3.
    for (const auto& [id, progress] : m_pFailedMissionList)
        if (!HasEntry(entries, id)) entries.emplace_back(id, progress);
    m_pFailedMissionList.clear();
    // Serials grow with each report, so two reports under way at once can be told apart when they
    // end, in whichever order that is.
    const std::uint64_t serial = ++m_iReportSerial;
    platform::JsonMap counts;
    for (const auto& [id, progress] : entries) {
        counts.Set(platform::JsonText(std::to_string(id)), progress);
        // Must be recorded before the send. Overwriting the serial takes the mission away from an
        // older report still under way: if reports 5 and 6 both carry mission 7, the end of 5 no
        // longer decides anything about it.
        m_dLastReportOf[id] = serial;
    }
    platform::JsonMap body;
    body.Set("cntPerId", counts);
    // The callback holds its own copy of the entries, because the report's values are needed again
    // if it fails and the live progress may have moved on by then.
    ModelRequests::Send(std::string(kProgressApi), body, [self = std::weak_ptr(m_pSelf), serial, entries](bool answered) {
        if (const auto alive = self.lock()) (*alive)->ReportEnded(serial, entries, answered);
    });
}

void MissionManager::ReportEnded(std::uint64_t serial, const ProgressList& entries, bool delivered) {
    std::size_t kept = 0;
    std::size_t dropped = 0;
    for (const auto& [id, progress] : entries) {
        const auto last = m_dLastReportOf.find(id);
        // A later report carries a newer value (or the mission has left the live list).
        if (last == m_dLastReportOf.end() || last->second != serial) continue;
        // This report was the latest for the mission, so its claim ends here whether it was
        // delivered or not.
        m_dLastReportOf.erase(last);
        if (delivered) {
            // A delivery ends the run of failures, so only failures in a row count towards the
            // limit.
            m_dFailedReports.erase(id);
            continue;
        }
        // A mission without an entry starts at 0, so its first failure makes 1 and is kept; the
        // third makes 3 and reaches the limit.
        if (++m_dFailedReports[id] >= kReportTries) {
            // So that a value the server refuses does not hold back every later report.
            m_dFailedReports.erase(id);
            // Only the resending stops. The mission keeps its progress, and a later reservation
            // reports it again with a fresh count of failures.
            ++dropped;
        } else if (!HasEntry(m_pReservMissionList, id)) {
            // Reached only when no reservation for the mission waits, since that one will carry
            // its progress anyway. The failure count was raised in both cases.
            Put(m_pFailedMissionList, id, progress);
            ++kept;
        }
    }
    if (kept > 0)
        engine::Log::Warning(std::string(kProgressApi) + " failed: the progress of " + std::to_string(kept) +
                             " missions goes with the next report");
    if (dropped > 0)
        engine::Log::Warning(std::string(kProgressApi) + " failed " + std::to_string(kReportTries) + " times: the progress of " +
                             std::to_string(dropped) + " missions is not sent again");
}

// The mission stays in the list after it is shown, and the flag alone hides it, so repeated calls
// return the same mission until the caller sets the flag.
std::shared_ptr<MissionManager::MissionData> MissionManager::GetCheckedMissionProgress() const {
    for (const auto& mission : m_pMissionProgressList)
        if (!mission->m_bCheckedProg) return mission;
    return nullptr;
}

// Here the flag does more than hide the mission: once the caller sets it, CountEvent stops
// changing the progress.
std::shared_ptr<MissionManager::MissionData> MissionManager::GetCheckedMissionComplete() const {
    for (const auto& mission : m_pMissionCompleteList)
        if (!mission->m_bCheckedComp) return mission;
    return nullptr;
}

// ---- Choosing ----

std::shared_ptr<MissionManager::MissionData> MissionManager::PickNextMission(std::int32_t /*closedId*/) const {
    return PickRandomMission();
}

std::shared_ptr<MissionManager::MissionData> MissionManager::PickRandomMission() const {
    // The default lookup returns the table's own records, so the picked mission can go straight
    // into the live list.
    return PickRandomMissionOf([this](std::int32_t id) { return GetMissionData(id); });
}

std::shared_ptr<MissionManager::MissionData> MissionManager::PickRandomMissionOf(const RowOf& rowOf) const {
    const auto& live = PlayerManager::GetInst().m_pMissionList;
    std::vector<std::shared_ptr<MissionData>> candidates;
    for (const MissionOpenCondition& condition : m_pOpenCondiList) {
        // The conditions are checked against the player's present state at each pick; nothing is
        // remembered between calls.
        if (!CheckOpenTypeCondition(condition.m_eOpenType, condition.m_iOpenRef1, condition.m_iOpenRef2)) continue;
        for (const std::int32_t id : condition.m_aMissionIds) {
            const auto row = rowOf(id);
            const bool isLive = std::any_of(live.begin(), live.end(), [&](const auto& mission) { return mission->m_iId == id; });
            // Duplicates are kept on purpose of the weighting: if two holding conditions offer
            // mission 4 and one offers mission 9, the candidates are 4, 4, 9 and mission 4 has two
            // chances in three.
            if (row && !isLive) candidates.push_back(row);
        }
    }
    if (candidates.empty()) return nullptr;
    // The range must exclude its upper end, since an index equal to the size would lie past the
    // last candidate; the empty list has already returned.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool MissionManager::CheckOpenTypeCondition(MissionOpenType type, std::int32_t ref1, std::int32_t ref2) const {
    const RoomManager& rooms = RoomManager::GetInst();
    switch (type) {
        case MissionOpenType::AllowEverything: return true;
        case MissionOpenType::OpenedQuestId: {
            const auto map1 = MapManager::GetInst().GetMapData(ref1);
            const auto map2 = MapManager::GetInst().GetMapData(ref2);
            // Offered between the two unlocks: map ref1 is open and map ref2 still locked. If
            // either map has no data the condition does not hold.
            return map1 && map2 && !map1->m_isLock && map2->m_isLock;
        }
        // Strictly less: with 50 places, 47 items and ref1 = 5, the 3 free places satisfy it,
        // while 5 free places would not.
        case MissionOpenType::RemainItemSpace: return FreeInventoryRoom() < ref1;
        case MissionOpenType::TotalPossibleUpgradeBuild: return PossibleUpgrades(std::nullopt) >= ref1;
        // Here ref1 names the room and ref2 is the number of open levels needed; in the total
        // above, ref1 is that number.
        case MissionOpenType::SpecificPossibleUpgradeBuild: return PossibleUpgrades(ref1) >= ref2;
        case MissionOpenType::CitizenCntLess: return PlayerManager::GetInst().GetCitizenCount() < ref1;
        case MissionOpenType::UnlockedWorkshop:
            return std::any_of(rooms.m_lRoomFloorData.begin(), rooms.m_lRoomFloorData.end(), [&](const auto& floor) {
                // The floor record does not hold the room's kind, so the room row is looked up,
                // and a floor whose room has no row does not count.
                const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
                return !floor->m_isLock && room && room->m_iType == RoomManager::kTypeFactory;
            });
        case MissionOpenType::ProductionAmount: {
            const std::int32_t amount = rooms.GetTotalProductionAmount();
            // Both ends are included, so ref1 = ref2 = 100 holds at exactly 100.
            return ref1 <= amount && amount <= ref2;
        }
        case MissionOpenType::OpenMissionQuestId: return OpenMissionQuest(ref1, ref2);
    }
    // Reached by a type number outside the enum; such a condition offers nothing.
    return false;
}

bool MissionManager::IsFreeChangeMission() const {
    // Widened to 64 bits so that the subtraction cannot overflow. The day must be exceeded: a
    // difference of 86400 is not yet free, 86401 is.
    return std::int64_t{SubUtill::GetServerTime()} - m_iLastFreeMissionChangeTs > kFreeChangeEvery;
}

// Returns the shared record and not a copy, so a caller that changes its progress or flags changes
// the table row too.
std::shared_ptr<MissionManager::MissionData> MissionManager::GetMissionData(std::int32_t id) const {
    for (const auto& mission : m_lMissionDataList)
        if (mission->m_iId == id) return mission;
    return nullptr;
}

// ---- Answers ----

void MissionManager::ParseMissionData(const platform::JsonList& missions) {
    auto& live = PlayerManager::GetInst().m_pMissionList;
    // The old list goes before the new one is read, so an answer without a usable entry leaves no
    // live missions.
    live.clear();
    for (const platform::JsonValue& element : missions) {
        // An element that is not an object is read as an empty one and then falls under the same
        // warning as an entry with missing fields.
        const platform::JsonMap entry = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto id = JsonRead::Int(entry, "missionId");
        const auto count = JsonRead::Int(entry, "cnt");
        const auto row = id ? GetMissionData(*id) : nullptr;
        if (!row || !count) {
            engine::Log::Warning("missions: skipped an entry that names no mission or no count");
            continue;
        }
        row->m_iProgress = *count;
        live.push_back(row);
    }
}

bool MissionManager::CloseMission(std::int32_t closeId, std::int32_t openId, std::string_view path) {
    auto& live = PlayerManager::GetInst().m_pMissionList;
    const auto it = std::find_if(live.begin(), live.end(), [&](const auto& mission) { return mission->m_iId == closeId; });
    const auto opened = GetMissionData(openId);
    // Both sides are checked before anything changes, so a refused swap leaves the lists and the
    // records as they were.
    if (it == live.end() || !opened) {
        engine::Log::Warning(std::string(path) + ": mission " + std::to_string(closeId) + " is not live or mission " +
                             std::to_string(openId) + " has no row; the live missions stay");
        return false;
    }
    // Keeps hold of the closed record, since its place in the live list is overwritten at the end
    // while the steps between still need it.
    const std::shared_ptr<MissionData> closed = *it;
    EraseValue(m_pMissionProgressList, closed);
    EraseValue(m_pMissionCompleteList, closed);
    // The record goes on living in the table and can be picked again later, so its flags and
    // progress must not carry over into that next time.
    closed->m_bCheckedComp = false;
    closed->m_bCheckedProg = false;
    closed->m_iProgress = 0;
    // Its undelivered progress is no longer wanted.
    std::erase_if(m_pFailedMissionList, [&](const auto& entry) { return entry.first == closeId; });
    // With this entry gone, a report still under way finds no claim for the mission when it ends,
    // so a failure cannot put the old progress back in the failed list.
    m_dLastReportOf.erase(closeId);
    m_dFailedReports.erase(closeId);
    *it = opened;
    // The opened mission has taken the closed one's position, so the order of the other live
    // missions does not change.
    return true;
}

void MissionManager::ParseMissionChangeData(const platform::JsonMap& request) {
    constexpr std::string_view path = "mission/change";
    const auto closeId = JsonRead::Int(request, "closeId");
    const auto openId = JsonRead::Int(request, "openId");
    if (!closeId || !openId) return engine::Log::Warning(std::string(path) + ": the request lacks its \"closeId\" or \"openId\"");
    CloseMission(*closeId, *openId, path);
}

void MissionManager::ParseMissionUpdateData(const platform::JsonMap& request, const TovikJson::JsonObjectCollection& answer) {
    constexpr std::string_view path = "mission/updates";
    // Only the first id of each list is used; further ids in the request have no effect here.
    const auto closeId = FirstId(request, "completeIds");
    const auto openId = FirstId(request, "openIds");
    if (closeId && openId) {
        CloseMission(*closeId, *openId, path);
    } else {
        engine::Log::Warning(std::string(path) + ": the request lacks its \"completeIds\" or \"openIds\"");
    }
    // The rewards are applied even when the swap above was refused or its ids were lacking.
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    // Testing for the key first keeps an answer without a daily item from raising the warning
    // about its missing fields.
    if (JsonRead::Find(ret, "dailyMissionItem")) ApplyDailyMissionItem(ret, path);
    if (const auto counters = JsonRead::List(ret, "collectionReward"))
        CollectionEventManager::GetInst().ParseEventCount_Json(*counters);
}

void MissionManager::ApplyDailyMissionItem(const platform::JsonMap& ret, std::string_view path) {
    const auto item = DailyMissionItem(ret);
    // A missing or unreadable item leaves both values empty, so one check below covers it together
    // with either missing field.
    const auto srl = item ? JsonRead::Int64(*item, "itemId") : std::nullopt;
    const auto count = item ? JsonRead::Int(*item, "cnt") : std::nullopt;
    if (!srl || !count) return engine::Log::Warning(std::string(path) + ": \"dailyMissionItem\" lacks its \"itemId\" or \"cnt\"");
    InventoryManager& inventory = InventoryManager::GetInst();
    if (const auto stack = inventory.GetItem(*srl)) {
        // The answer's count is the new total and replaces the old one: a stack of 3 with "cnt" 5
        // becomes 5, not 8.
        stack->m_iCount = *count;
    } else {
        inventory.AddItems(*srl, *count);
    }
}

// ---- Texts ----

std::string MissionManager::GetMissionText(const MissionData& mission) const {
    const std::string target = std::to_string(mission.m_iMissionRef);
    // Text X, "ITEM", then Y with the target.
    const auto kindOf = [&](std::string_view x, std::string_view y) { return Text(x) + " " + Text("ITEM") + " " + Text(y, target); };
    // Rarity G of kind X collected.
    const auto rarityOf = [&](std::string_view g, std::string_view x) {
        return Text(g) + " " + Text(x) + " " + Text("ITEM") + " " + Text("COLLECT_NUM", target);
    };
    // The kinds listed here build their text from several pieces or have none; the rest leave the
    // switch and use one text per type number.
    switch (mission.m_eMissionType) {
        case Type::BestTime:
        // The target is in seconds for these two, so it is turned into a time text before it is
        // put in.
        case Type::AccExploreTime: return Text(TypeKey(mission.m_eMissionType), SubUtill::GetStringTimeBySecond(mission.m_iMissionRef));
        case Type::ExploreGetGold: return Text("NORMAL_GOODS") + " " + Text("NORMAL_GOODS_NUM", target);
        case Type::MaskGetItem: return kindOf("MASK", "COLLECT_NUM");
        case Type::ClothGetItem: return kindOf("SUIT", "COLLECT_NUM");
        case Type::BotGetItem: return kindOf("BOT", "COLLECT_NUM");
        case Type::SellMask: return kindOf("MASK", "SELL_NUM");
        case Type::SellCloth: return kindOf("SUIT", "SELL_NUM");
        case Type::SellBot: return kindOf("BOT", "SELL_NUM");
        case Type::DecomMask: return kindOf("MASK", "DECOMPOSE_NUM");
        case Type::DecomCloth: return kindOf("SUIT", "DECOMPOSE_NUM");
        case Type::DecomBot: return kindOf("BOT", "DECOMPOSE_NUM");
        case Type::MaskNormalGetItem: return rarityOf("NORMAL", "MASK");
        case Type::MaskRareGetItem: return rarityOf("RARE", "MASK");
        case Type::MaskUniqueGetItem: return rarityOf("UNIQ", "MASK");
        case Type::ClothNormalGetItem: return rarityOf("NORMAL", "SUIT");
        case Type::ClothRareGetItem: return rarityOf("RARE", "SUIT");
        case Type::ClothUniqueGetItem: return rarityOf("UNIQ", "SUIT");
        case Type::BotNormalGetItem: return rarityOf("NORMAL", "BOT");
        case Type::BotRareGetItem: return rarityOf("RARE", "BOT");
        case Type::BotUniqueGetItem: return rarityOf("UNIQ", "BOT");
        case Type::SpecificItem:
        case Type::SpecificMonster:
        case Type::SpecificStructure:
        case Type::TotalStructure: return "";
        default: break;
    }
    const auto value = static_cast<std::int32_t>(mission.m_eMissionType);
    // Keeps a number outside the enum from forming a key. MakeBot is the upper bound, so a type
    // added after it gets no text until this limit moves.
    if (value < 0 || value > static_cast<std::int32_t>(Type::MakeBot)) return "";
    // TotalMonster with target 10 asks for "MISSION_TYPE_3" with "10" as its argument.
    return Text(TypeKey(mission.m_eMissionType), target);
}

std::string MissionManager::GetMissionProgressText(const MissionData& mission) const {
    const std::string progress = std::to_string(mission.m_iProgress);
    const std::string target = std::to_string(mission.m_iMissionRef);
    // The units are fixed letters and do not pass through the language table.
    switch (mission.m_eMissionType) {
        case Type::ProductionGold: return progress + "N / " + target + "N";
        case Type::BestDistance: return progress + "m / " + target + "m";
        case Type::BestTime:
        // The time kinds show only the time reached, without the target that the other kinds put
        // after the slash.
        case Type::AccExploreTime: return SubUtill::GetStringTimeBySecond(mission.m_iProgress);
        default: return progress + " / " + target;
    }
}
