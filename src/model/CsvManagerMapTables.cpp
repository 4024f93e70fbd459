// Parsers of the map, theme, stage and unlock-condition tables.
#include <memory>
#include <vector>

#include "data/CsvFill.h"
#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "model/MapManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"

namespace {

// Records of their own with the same values (the rows read again give the same).
template <class Record>
std::vector<std::shared_ptr<Record>> Copies(const std::vector<std::shared_ptr<Record>>& records) {
    // The new pointers own new objects, so a change made through one list is not seen through the
    // other. The copy is one level deep: a pointer held inside a record would still be shared. An
    // entry must not be null, since it is dereferenced, and an empty list gives an empty list.
    std::vector<std::shared_ptr<Record>> copies;
    copies.reserve(records.size());
    for (const auto& record : records) copies.push_back(std::make_shared<Record>(*record));
    return copies;
}

// Returns a shared pointer because the map list holds such pointers, the form Copies needs to make
// separate objects for the tutorial. Columns are asked for by their names in the table, which
// often differ from the field names: stage fills m_aStageData and bossMonsterRate fills
// m_iBossRate.
std::shared_ptr<MapManager::MapData> ReadMap(CsvRowReader& row) {
    // Designated initialisers have to follow the order in which MapData declares its fields, so a
    // new column goes at the place of its field. A field not named here keeps the default from its
    // declaration.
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

// Turns each row of five numbers into a record with named fields, keeping the order. The row 7, 3,
// 1, 200, 50 becomes id 7, star 3, reward type 1, reference id 200 and reference 50. Indexes 0 to
// 4 are used without a check, so the grid must be read with a width of 5, as ReadThema does. An
// empty grid gives no rewards.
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

std::shared_ptr<MapManager::ThemaData> ReadThema(CsvRowReader& row) {
    // The revival price is looked up as rivavalRuby here but as revivalRuby in the stage table.
    // The string is the lookup key, so it can only change together with the table.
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

StageManager::StageData ReadStage(CsvRowReader& row) {
    // Stages are returned by value, not as shared pointers like maps and themes. The gold rate is
    // read as a whole number and the ruby rate as a float, so only the latter can carry a
    // fraction.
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

// ---- Maps and themes ----

void CsvManager::MapsSetting(const AssetBundle::Asset& csv) {
    auto& tutorial = TutorialManager::Instance()->m_lTutoMapData;
    // Both lists are emptied first because AddMapsSetting only appends; otherwise a second load
    // would keep the maps of the first.
    MapManager::GetInst().m_lMapDataList.clear();
    tutorial.clear();
    AddMapsSetting(csv);
    // The copy is taken once, after the rows are in. Maps appended later through AddMapsSetting
    // alone do not reach the tutorial: with 10 maps loaded here and 3 added afterwards, the main
    // list has 13 and the tutorial still 10.
    tutorial = Copies(MapManager::GetInst().m_lMapDataList);
}

void CsvManager::AddMapsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Append(MapManager::GetInst().m_lMapDataList, csv, ReadMap);
}

void CsvManager::MapThemasSetting(const AssetBundle::Asset& csv) {
    auto& themas = MapManager::GetInst().m_lThemaDataList;
    auto& tutorial = TutorialManager::Instance()->m_lTutoThemaData;
    // Emptied before the read, so that a read that throws leaves no tutorial themes from an
    // earlier table.
    tutorial.clear();
    CsvFill::Replace(themas, csv, ReadThema);
    // Has to follow Replace, since it copies whatever the theme list holds at that moment.
    tutorial = Copies(themas);
}

void CsvManager::MapUnlockConditionsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MapManager::GetInst().m_lUnlockConditionDataList, csv, ReadUnlockCondition);
}

// ---- Stages ----

void CsvManager::MapStagesSetting(const AssetBundle::Asset& csv) {
    // Stages add up over calls. Nothing is cleared here, so starting afresh means emptying the
    // list beforehand.
    CsvFill::Append(StageManager::GetInst().m_lStageDataList, csv, ReadStage);
}
