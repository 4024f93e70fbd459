// Parsers of the language, "global", map, theme, stage and unlock-condition tables.
#include <array>
#include <iterator>
#include <string>
#include <unordered_set>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/Log.h"
#include "explore/StageManager.h"
#include "model/MapManager.h"
#include "services/TutorialManager.h"

namespace {

// Moves the records to the end of list, behind those already there. List is deduced from both
// parameters, so records must be an rvalue of the same container type; a named list needs
// std::move. Callers pass the result of ReadAll directly, and as that argument is complete before
// the insert begins, a fault while reading leaves list untouched.
template <class List>
void Append(List& list, List&& records) {
    list.insert(list.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

// Builds one map record from the reader's current row. The braces evaluate their cells from top to
// bottom, so with several bad cells in a row the first one in this order is reported. Designated
// initializers must follow the order in which MapData declares its members, so a new field goes in
// at its declared place. Cells are asked for by column name; a name changed here has to change in
// the table as well.
std::shared_ptr<MapManager::MapData> ReadMap(CsvRowReader& row) {
    return std::make_shared<MapManager::MapData>(MapManager::MapData{
        .m_iId = row.Int("id"),
        .m_iNextId = row.Int("nextId"),
        .m_strName = row.Text("name"),
        .m_iThemaId = row.Int("themaId"),
        .m_isActive = row.FlagOne("isActive"),
        .m_aChallengeRecordData = row.IntArray("challengeRecord"),
        .m_aChallengeJob = row.IntArray("challengeJob"),
        .m_aChallengeLockPrepareBuff = row.IntArray("challengeLockPrepareBuff"),
        .m_iChallengeMask = row.Int("challengeMask"),
        .m_iChallengeSuit = row.Int("challengeSuit"),
        .m_iChallengeBot = row.Int("challengeBot"),
        .m_aUnlockCondition = row.IntArray("unlockConditionId"),
        .m_iUnlockGold = row.Int("unlockGold"),
        .m_isDefault = row.FlagOne("isDefaultUnlock"),
        .m_iLevel = row.Int("level"),
        .m_aStageData = row.IntArray("stage"),
        .m_iAdBoxRate = row.Int("adBoxRate"),
        .m_aAdBoxSetRate = row.Grid("adBoxSetRate", 2),
        .m_iBossRate = row.Int("bossMonsterRate"),
        .m_iBossId = row.Int("bossMonsterId"),
        .m_iBossClearPackageId = row.Int("bossClearPackageId"),
        .m_aFirstClearItemCntRate = row.Grid("firstClearItemCountRate", 2),
        .m_aFirstClearItemSetRate = row.Grid("firstClearItemSetRate", 2),
        .m_aSecondClearItemCntRate = row.Grid("secondClearItemCountRate", 2),
        .m_aSecondClearItemSetRate = row.Grid("secondClearItemSetRate", 2),
    });
}

// Turns each grid row of five numbers into a record, by position: [7,2,1,30,5] becomes id 7, star
// 2, reward type 1, reference id 30 and reference 5. The indexes are not checked here, so the grid
// has to be five wide, which ReadThema asks for. An empty grid gives an empty list.
std::vector<MapManager::ChallengeRewardData> ChallengeRewards(const IntGrid& grid) {
    std::vector<MapManager::ChallengeRewardData> rewards;
    for (const auto reward : grid)
        rewards.push_back({
            .m_iId = reward[0],
            .m_iStar = reward[1],
            .m_iRewardType = reward[2],
            .m_iRewardRefId = reward[3],
            .m_iRewardRef = reward[4],
        });
    return rewards;
}

// The reward grid's width of 5 has to stay in step with the five indexes ChallengeRewards reads.
std::shared_ptr<MapManager::ThemaData> ReadThema(CsvRowReader& row) {
    return std::make_shared<MapManager::ThemaData>(MapManager::ThemaData{
        .m_iId = row.Int("id"),
        .m_strName = row.Text("name"),
        .m_aItemBoxIds = row.IntArray("itemBoxIds"),
        .m_aBuffBoxIds = row.IntArray("buffBoxIds"),
        .m_aAEJobIds = row.IntArray("jobs"),
        .m_iAEDamageValue = row.Int("damageValue"),
        .m_iAEEventDelayTs = row.Int("eventDelayTime"),
        .m_iAEFuel = row.Int("fuel"),
        .m_iAEGold = row.Int("gold"),
        .m_iAERevivalRuby = row.Int("rivavalRuby"),
        .m_lChallengeRewardData = ChallengeRewards(row.Grid("challengeReward", 5)),
    });
}

// Gives the stage by value, where maps and themes are shared pointers, so StageManager's list
// holds the records themselves. The gold rate is read as a whole number but the ruby rate as a
// float, so the two cells do not take the same form. The grids here are all two wide.
StageManager::StageData ReadStage(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_iSizeX = row.Int("sizeX"),
        .m_iSizeY = row.Int("sizeY"),
        .m_aMonsterSetRate = row.Grid("monsterSetRate", 2),
        .m_aMonsterItemCntRate = row.Grid("monsterItemCountRate", 2),
        .m_aMonsterItemSetRate = row.Grid("monsterItemSetRate", 2),
        .m_iBuffBoxCnt = row.Int("buffBoxCnt"),
        .m_aBoxBuffCntRate = row.Grid("boxBuffCountRate", 2),
        .m_aBoxBuffSetRate = row.Grid("boxBuffSetRate", 2),
        .m_aBuffCntRate = row.Grid("buffCountRate", 2),
        .m_aBuffSetRate = row.Grid("buffSetRate", 2),
        .m_iItemBoxCnt = row.Int("itemBoxCnt"),
        .m_aBoxItemCntRate = row.Grid("boxItemCountRate", 2),
        .m_aBoxItemSetRate = row.Grid("boxItemSetRate", 2),
        .m_aCitizenCntRate = row.Grid("citizenCountRate", 2),
        .m_aCitizenSetRate = row.Grid("citizenSetRate", 2),
        .m_aCitizenDefault = row.Grid("citizenDefaultSet", 2),
        .m_aMutationCntRate = row.Grid("mutationCountRate", 2),
        .m_aMutationSetRate = row.Grid("mutationSetRate", 2),
        .m_aMutationDefault = row.Grid("mutationDefaultSet", 2),
        .m_iGoldRate = row.Int("isGoldRate"),
        .m_iMinGold = row.Int("minGold"),
        .m_iMaxGold = row.Int("maxGold"),
        .m_fRubyRate = row.Float("isRubyRate"),
        .m_iMinRuby = row.Int("minRuby"),
        .m_iMaxRuby = row.Int("maxRuby"),
        .m_aMapPieces = row.IntArray("mapPieces"),
        .m_fSufferDamageTime = row.Float("sufferDamageTime"),
        .m_fSufferDamage = row.Float("sufferDamage"),
        .m_iRescueExp = row.Int("rescueExp"),
        .m_iBoxExp = row.Int("boxExp"),
        .m_fItemBoxOpenTime = row.Float("itemBoxOpenTime"),
        .m_fBuffBoxOpenTime = row.Float("buffBoxOpenTime"),
        .m_fRescueTime = row.Float("rescueTime"),
        .m_iRevivalRuby = row.Int("revivalRuby"),
    };
}

MapManager::UnlockConditionData ReadUnlockCondition(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_iType = row.Int("type"),
        .m_iRefId = row.Int("refId"),
        .m_iRef = row.Int("ref"),
    };
}

}  // namespace

// ---- Texts and constants ----

void CsvManager::LanguageSystemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, true); }
void CsvManager::LanguageItemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }
void CsvManager::LanguageMonsterSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }

// Works in two passes: the first reads and checks all rows into entries, the second copies them
// into one map per language. The store is shared by all language tables, the built-in ones
// included, so a key must be new across all of them and not just within this table.
void CsvManager::LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex) {
    constexpr std::size_t kCount = LanguageManager::kLanguageCount;
    struct Entry {
        std::string_view m_strKey;
        std::array<std::string_view, kCount> m_aTexts;
    };
    LanguageManager& store = LanguageManager::GetInst();
    try {
        // Every row is checked before the store changes, so a fault adds nothing.
        CsvRowReader row(csv);
        // Entries and keys hold views, not copies, so they may only be used while csv and row are
        // alive; the second pass therefore stays inside this block.
        std::vector<Entry> entries;
        std::unordered_set<std::string_view> keys;
        while (row.Next()) {
            Entry entry;
            entry.m_strKey = row.Cell("id");
            if (store.m_dKorean.contains(entry.m_strKey) || !keys.insert(entry.m_strKey).second)
                row.Fail("id", "the text key \"" + std::string(entry.m_strKey) + "\" is already in the text store");
            for (std::size_t i = 0; i < kCount; ++i) entry.m_aTexts[i] = row.Cell(LanguageManager::kLanguages[i].column);
            entries.push_back(entry);
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            TextMap& table = store.*LanguageManager::kLanguages[i].table;
            // Makes room for old and new keys at once, so 100 stored and 40 read ask for 140 and
            // the inserts need no regrowth on the way.
            table.reserve(table.size() + entries.size());
            for (const Entry& entry : entries) table.try_emplace(std::string(entry.m_strKey), entry.m_aTexts[i]);
        }
    } catch (const CsvFault& fault) {
        if (logIndex && fault.Line() > 0)
            engine::Log::Error("Language 테이블 문제. 인덱스 : " + std::to_string(fault.Line() - 1));
        // Passes the same fault on to Guarded, which logs its full text and returns it to the
        // caller of the load.
        throw;
    }
}

// The old constants go first and the new ones are gathered in a local map, so after a fault the
// global map is empty rather than partly filled.
void CsvManager::GlobalSetting(const AssetBundle::Asset& csv) {
    TextMap& constants = GlobalManager::GetInst().m_dGlobalMap;
    constants.clear();
    CsvRowReader row(csv);
    TextMap read;
    while (row.Next()) {
        const std::string_view key = row.Cell("key");
        // try_emplace keeps the first value and reports the second, so a repeated key is a fault
        // instead of one value quietly replacing the other.
        if (!read.try_emplace(std::string(key), row.Cell("value")).second)
            row.Fail("key", "the key \"" + std::string(key) + "\" occurs twice");
    }
    constants = std::move(read);
}

// ---- Maps and themes ----

void CsvManager::MapsSetting(const AssetBundle::Asset& csv) {
    auto& tutorial = TutorialManager::Instance().m_lTutoMapData;
    // Both lists are emptied before any reading, since AddMapsSetting only appends: without this,
    // a second load would hold each map twice.
    MapManager::GetInst().m_lMapDataList.clear();
    tutorial.clear();
    AddMapsSetting(csv);
    // The rows are read a second time instead of copying the list, because its elements are shared
    // pointers. The tutorial thus gets MapData objects of its own, and a change to one of them
    // does not show in the main map list.
    CsvRowReader row(csv);
    tutorial = row.ReadAll(ReadMap);
}

// Adds behind the maps already loaded without emptying the list, so it can serve a further table
// of the same columns.
void CsvManager::AddMapsSetting(const AssetBundle::Asset& csv) {
    CsvRowReader row(csv);
    Append(MapManager::GetInst().m_lMapDataList, row.ReadAll(ReadMap));
}

void CsvManager::MapThemasSetting(const AssetBundle::Asset& csv) {
    auto& themas = MapManager::GetInst().m_lThemaDataList;
    auto& tutorial = TutorialManager::Instance().m_lTutoThemaData;
    // Cleared before the reader is built, so that a missing table, which faults there or later,
    // leaves no old themes behind.
    themas.clear();
    tutorial.clear();
    CsvRowReader row(csv);
    auto records = row.ReadAll(ReadThema);
    tutorial = row.ReadAll(ReadThema);
    // Assigned last, after both reads, so a fault in either leaves the main theme list empty.
    themas = std::move(records);
}

void CsvManager::MapUnlockConditionsSetting(const AssetBundle::Asset& csv) {
    auto& conditions = MapManager::GetInst().m_lUnlockConditionDataList;
    conditions.clear();
    CsvRowReader row(csv);
    // The list is assigned only once ReadAll has returned, so a bad row leaves it empty.
    conditions = row.ReadAll(ReadUnlockCondition);
}

// ---- Stages ----

void CsvManager::MapStagesSetting(const AssetBundle::Asset& csv) {
    // Never empties the stage list: records already there keep their place in front, and reading
    // the same table again adds its stages a second time.
    CsvRowReader row(csv);
    Append(StageManager::GetInst().m_lStageDataList, row.ReadAll(ReadStage));
}
