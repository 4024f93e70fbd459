// Parsers of the buff, monster, missile, mission and inventory-level tables.
#include <algorithm>
#include <string>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/CsvFill.h"
#include "engine/core/Log.h"
#include "model/BuffManager.h"
#include "model/MissileManager.h"
#include "model/MonsterManager.h"
#include "model/InventoryManager.h"
#include "model/MissionManager.h"
#include "model/TutorialManager.h"

namespace {

// The drop sets of those ids in order, the same records as MonsterManager's drop list; an id
// without a drop set is logged as a warning and left out.
std::vector<std::shared_ptr<MonsterManager::MonsterDropData>> GetMonsterDropItem(
    const std::vector<std::int32_t>& dropId) {
    // The drop list must be filled before the monsters are read, so MonsterDropSetting has to run
    // before MonsterSetting; with an empty list every drop id ends in the warning and the monsters
    // get no drops. The shared pointers keep a monster's drop records alive even after the drop
    // list is refilled, so such monsters go on using the earlier records until they are read
    // again.
    const auto& drops = MonsterManager::GetInst().m_lMonsterDropDataList;
    std::vector<std::shared_ptr<MonsterManager::MonsterDropData>> found;
    for (const std::int32_t id : dropId) {
        // The first drop set with the id wins. For the ids 5, 9, 5 with only 5 in the table, the
        // result is two pointers to the same record and one warning for 9.
        const auto it = std::find_if(drops.begin(), drops.end(), [id](const auto& drop) { return drop->m_iId == id; });
        // A drop id without its row only loses that drop: a warning, not a fault of the load.
        if (it == drops.end()) engine::Log::Warning("None Drop ID");
        else found.push_back(*it);
    }
    return found;
}


// Ranges longer than this are taken for a broken cell rather than a list of missions.
constexpr std::int64_t kMaxMissionRange = 100000;

// Runs read; a fault it throws is logged with its line index (the header is line 0) as a
// warning, then passed on.
template <class Read>
void WarnLineOfFault(Read&& read) {
    // Only CsvFault is caught; other exceptions pass through unlogged. A fault whose line is not
    // above 0 is rethrown without a message, and the bare throw keeps the original exception for
    // the caller. A fault with Line() 3 is logged as 2.
    try {
        read();
    } catch (const CsvFault& fault) {
        if (fault.Line() > 0) engine::Log::Warning("테이블 펑~ : " + std::to_string(fault.Line() - 1));
        throw;
    }
}

// The designated initializers are evaluated from top to bottom, so with several bad cells in a row
// the first one in this order decides which fault is raised. The type number is cast without a
// range check.
BuffManager::buffData ReadBuff(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_eType = static_cast<BuffManager::Type>(row.Int("type")),
        .m_iConditionValue = row.Int("conditionValue"),
        .m_iConsumeType = row.Int("consumeType"),
        .m_iConsumeValue = row.Int("consumeValue"),
        .m_iConsumeAccrueType = row.Int("consumeAccrueType"),
        .m_fValue = row.Float("value"),
        .m_isValueAccrue = row.BoolWord("isValueAccrue"),
        .m_isDebuff = row.BoolWord("isDebuff"),
        .m_isGetEffectShow = row.BoolWord("isGetEffectShow"),
        .m_isActiveEffectShow = row.BoolWord("isActiveEffectShow"),
        .m_strResName = row.Text("resName"),
        .m_isRevivalReAdd = row.BoolWord("isRevivalReAdd"),
    };
}

// The resource name is read without its carriage return, unlike in ReadBuff: one left on the cell
// would become part of the name and no longer match the resource.
BuffManager::BuffSetData ReadBuffPack(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_aBuffIds = row.IntArray("buffIds"),
        .m_strResName = row.TextWithoutCr("resName"),
    };
}

BuffManager::PrepareBuff ReadPrepareBuff(CsvRowReader& row) {
    return {.m_iId = row.Int("id"), .m_strResName = row.TextWithoutCr("resName")};
}

// Made as a shared record because GetMonsterDropItem hands the same object to each monster that
// names its id.
std::shared_ptr<MonsterManager::MonsterDropData> ReadMonsterDrop(CsvRowReader& row) {
    return std::make_shared<MonsterManager::MonsterDropData>(MonsterManager::MonsterDropData{
        .m_iId = row.Int("id"),
        .m_aMonsterItemCntRate = row.Grid("monsterItemCountRate", 2),
        .m_aMonsterItemSetRate = row.Grid("monsterItemSetRate", 2),
    });
}

// The columns are read first, since the drop records are looked up from the finished m_aDropId.
MonsterManager::MonsterData ReadMonster(CsvRowReader& row) {
    MonsterManager::MonsterData monster{
        .m_iId = row.Int("id"),
        .m_strResName = row.Text("resName"),
        .m_strThumbnailName = row.Text("thumbnailName"),
        .m_iGrade = row.Int("grade"),
        .m_iHp = row.Int("hp"),
        .m_iSpeed = row.Int("speed"),
        .m_iCollisionDamage = row.Int("collisionDamage"),
        .m_iExp = row.Int("exp"),
        .m_strShowName = row.Text("showName"),
        .m_iLongAttackMissileId = row.Int("longAttackMissileId"),
        .m_iLongAttackDamage = row.Int("longAttackDamage"),
        .m_fLongAttackDelay = row.Float("longAttackDelay"),
        .m_iPollutionDamage = row.Int("pollutionDamage"),
        .m_aDropId = row.IntArray("dropId"),
        .m_iMoveId = row.Int("moveId"),
        .m_iPatternType = row.Int("patternType"),
        .m_aPatternId = row.IntArray("patternId"),
    };
    // m_aDropId keeps the ids that found no drop set while li_MonsterDrop leaves them out, so the
    // two lists can differ in length and must not be walked by a common index.
    monster.li_MonsterDrop = GetMonsterDropItem(monster.m_aDropId);
    return monster;
}

MonsterManager::MonsterMoveData ReadMonsterMove(CsvRowReader& row) {
    MonsterManager::MonsterMoveData move{
        .id = row.Int("id"),
        .name = row.Text("name"),
        .standByMove = row.Int("standByMove"),
        .standByAction = row.Int("standByAction"),
        .detectionRange = row.Float("detectionRange"),
        .detectionStopRange = row.Float("detectionStopRange"),
        .detectionAfterMove = row.Int("detectionAfterMove"),
        .detectionAfterAction = row.Int("detectionAfterAction"),
        .collisionAction = row.Int("collisionAction"),
        .splatterDistance = row.Float("splatterDistance"),
        .splatterData = row.TextWithoutCr("splatterData"),
    };
    // Both flags are derived, not read from columns: a range or distance of 0 or below switches
    // the behaviour off. A detectionRange of 3.5 sets isDetection, 0 clears it. Code that changes
    // one of these distances later has to update its flag too.
    move.isDetection = move.detectionRange > 0;
    move.isPollutionMove = move.splatterDistance > 0;
    return move;
}

MonsterManager::MonsterSetData ReadMonsterSet(CsvRowReader& row) {
    return {.m_iId = row.Int("id"), .m_aSet = row.Grid("monsterSet", 2)};
}

// Each call makes a new object, which MissionSetting relies on to give the tutorial its own
// records. The three reference columns missionRefId, questId and rewardRefId are read as optional;
// the other numbers are not. The mission and reward types are cast without a range check.
std::shared_ptr<MissionManager::MissionData> ReadMission(CsvRowReader& row) {
    return std::make_shared<MissionManager::MissionData>(MissionManager::MissionData{
        .m_iId = row.Int("id"),
        .m_eMissionType = static_cast<MissionManager::MissionType>(row.Int("missionType")),
        .m_iMissionRefId = row.OptionalInt("missionRefId"),
        .m_iQuestId = row.OptionalInt("questId"),
        .m_iMissionRef = row.Int("missionRef"),
        .m_eRewardType = static_cast<RewardManager::Type>(row.Int("rewardType")),
        .m_iRewardRefId = row.OptionalInt("rewardRefId"),
        .m_iRewardRef = row.Int("rewardRef"),
        .m_isLobbyMission = row.FlagNonZero("isLobbyMission"),
        .m_iServerType = row.Int("serverType"),
        .m_isDefault = row.FlagNonZero("isDefault"),
    });
}

// "a~b": the ids a, a + 1, ..., b; an end one below the start gives none.
platform::Result<std::vector<std::int32_t>> MissionIdRange(std::string_view cell, std::size_t tilde) {
    using R = platform::Result<std::vector<std::int32_t>>;
    const auto first = SubUtill::GetIntCell(cell.substr(0, tilde));
    const auto last = SubUtill::GetIntCell(cell.substr(tilde + 1));
    if (!first || !last) return R::Failure("not a list, nor two integers joined by \"~\"");
    // Counted in 64 bits, because the difference of two 32-bit ids can overflow. "10~13" gives 4,
    // "7~7" gives 1, "7~6" gives 0 and so an empty list, "7~5" gives -1 and fails.
    const std::int64_t count = std::int64_t{last.Value()} - first.Value() + 1;
    if (count < 0) return R::Failure("the range ends below its start");
    // Checked before the reserve, so a mistyped end cannot ask for a huge block of memory.
    // "1~100000" is just accepted, "0~100000" holds one id too many and fails.
    if (count > kMaxMissionRange) return R::Failure("the range holds more than " + std::to_string(kMaxMissionRange) + " ids");
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(count));
    // The counter is 64 bits wide too: with a 32-bit one a range ending at the largest id would
    // overflow on the last increment. Each id lies between the two 32-bit ends, so the cast back
    // loses nothing.
    for (std::int64_t id = first.Value(); id <= last.Value(); ++id) ids.push_back(static_cast<std::int32_t>(id));
    return R::Success(std::move(ids));
}

MissionManager::MissionOpenCondition ReadMissionOpenCondition(CsvRowReader& row) {
    MissionManager::MissionOpenCondition condition{
        .m_eOpenType = static_cast<MissionManager::MissionOpenType>(row.Int("openType")),
        .m_iOpenRef1 = row.Int("openRef1"),
        .m_iOpenRef2 = row.Int("openRef2"),
    };
    // The cell has two forms, told apart by a tilde: without one it is read as a plain integer
    // list, with one as a range split at the first tilde. The range's Result goes through row.Get
    // together with the column name, so a failure is handled there and not here.
    const std::string_view cell = row.Cell("missionIds");
    const std::size_t tilde = cell.find('~');
    condition.m_aMissionIds = tilde == std::string_view::npos ? row.IntArray("missionIds")
                                                               : row.Get("missionIds", MissionIdRange(cell, tilde));
    return condition;
}

// Two fields differ in name from their columns: m_iCount is the level's maxCount and m_iUpgrade
// the upgrade's price in rubies.
InventoryManager::InventoryData ReadInventoryLevel(CsvRowReader& row) {
    return {.m_iLevel = row.Int("level"), .m_iCount = row.Int("maxCount"), .m_iUpgrade = row.Int("upgradeRuby")};
}

// attackType is one list while attackValue, from the column attackTypeValue, is a list of lists;
// their lengths are not compared here. isRadial is read with FlagOne, not with the FlagNonZero
// used for the mission flags.
MissileManager::MissileData ReadMissile(CsvRowReader& row) {
    return {
        .id = row.Int("id"),
        .damage = row.Int("damage"),
        .speed = row.Float("speed"),
        .distance = row.Float("distance"),
        .isRadial = row.FlagOne("isRadial"),
        .count = row.Int("count"),
        .angle = row.Int("angle"),
        .size = row.Float("size"),
        .attackType = row.IntList("attackType"),
        .attackValue = row.IntLists("attackTypeValue"),
        .moveType = row.Int("moveType"),
        .moveValue = row.Float("moveTypeValue"),
        .minTime = row.Float("minTime"),
        .maxTime = row.Float("maxTime"),
        .repeatCount = row.Int("repeatCount"),
        .repeatTime = row.Float("repeatTime"),
        .resourceName = row.TextWithoutCr("resName"),
    };
}

}  // namespace

// ---- Buffs ----

void CsvManager::BuffSetting(const AssetBundle::Asset& csv) { CsvFill::Replace(BuffManager::GetInst().m_lBuffDataList, csv, ReadBuff); }

void CsvManager::BuffPackSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(BuffManager::GetInst().m_lBuffPackDataList, csv, ReadBuffPack);
}

void CsvManager::PrepareBuffSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(BuffManager::GetInst().m_lPrepareBuffDataList, csv, ReadPrepareBuff);
}

// ---- Monsters ----

void CsvManager::MonsterDropSetting(const AssetBundle::Asset& csv) {
    // Run this before MonsterSetting, which resolves its drop ids against this list.
    CsvFill::Replace(MonsterManager::GetInst().m_lMonsterDropDataList, csv, ReadMonsterDrop);
}


void CsvManager::MonsterSetting(const AssetBundle::Asset& csv) {
    // Appends where the other tables replace: rows already in the list stay in front, so loading
    // the same table twice leaves each monster in it twice.
    WarnLineOfFault([&] { CsvFill::Append(MonsterManager::GetInst().m_lMonsterDataList, csv, ReadMonster); });
}

void CsvManager::MonsterMoveSetting(const AssetBundle::Asset& csv) {
    WarnLineOfFault([&] { CsvFill::Replace(MonsterManager::GetInst().m_lMonsterMoveDataList, csv, ReadMonsterMove); });
}

void CsvManager::MonsterSetSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MonsterManager::GetInst().m_lMonsterSetDataList, csv, ReadMonsterSet);
}

// ---- Missions and inventory levels ----

void CsvManager::MissionSetting(const AssetBundle::Asset& csv) {
    // Both lists are emptied before anything is parsed, and the missions are added only after both
    // reads have succeeded. A fault in a row therefore leaves both lists empty rather than half
    // filled or holding old data.
    MissionManager& missions = MissionManager::GetInst();
    auto& tutorial = TutorialManager::Instance()->m_lTutoMissionData;
    missions.ClearMission();
    tutorial.clear();
    CsvRowReader row(csv);
    auto records = row.ReadAll(ReadMission);
    // A second read instead of a copy of the first result: copying would only copy the shared
    // pointers, and a change to a tutorial mission would then show up in MissionManager's mission
    // as well.
    tutorial = row.ReadAll(ReadMission);
    for (auto& mission : records) missions.AddMission(std::move(mission));
}

void CsvManager::MissionOpenConditionSetting(const AssetBundle::Asset& csv) {
    MissionManager& missions = MissionManager::GetInst();
    missions.ClearMissionOpenCondi();
    CsvRowReader row(csv);
    // ReadAll finishes the whole table before the first condition is added, so a bad row leaves
    // the manager with no conditions, not with some of them.
    for (auto& condition : row.ReadAll(ReadMissionOpenCondition)) missions.AddMisisonOpenCondition(std::move(condition));
}

void CsvManager::InventorySetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(InventoryManager::GetInst().m_lInventoryDataList, csv, ReadInventoryLevel);
}

// ---- Missiles ----

void CsvManager::MissileSetting(const AssetBundle::Asset& csv) {
    // The list belongs to MissileManager; monsters name a missile only by the number in
    // longAttackMissileId, so neither table has to be loaded before the other.
    CsvFill::Replace(MissileManager::Instance().m_lMissileDataList, csv, ReadMissile);
}
