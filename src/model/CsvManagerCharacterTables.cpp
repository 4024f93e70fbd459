// Parsers of the citizen tables: abilities, generation and gachas, happiness, cure steps, levels,
// rarities, hairs, faces and names.
#include <algorithm>
#include <memory>
#include <string>

#include "data/CsvFill.h"
#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "model/CharacterManager.h"

namespace {

using CM = CharacterManager;

// The row's key is the ability value itself, kept in m_iValue; no id is read. As in all readers
// here that use designated initializers, the entries must follow the order in which the struct
// declares its fields, and a field added to the struct but not listed here silently keeps its
// default.
CM::AbilityConData ReadCon(CsvRowReader& row) {
    return {
        .m_iValue = row.Int("con"),
        .m_iPlusHp = row.Int("plusHp"),
        .m_iPlusCreateGold = row.Int("plusProductGold"),
        .m_iBanishPoint = row.Int("banishPoint"),
    };
}

// The two avoid rates are separate columns and must not be swapped: avoidRate goes to
// m_iAvoidRate, invasionAvoidRate to m_iInvasionAvoidRate.
CM::AbilityDexData ReadDex(CsvRowReader& row) {
    return {
        .m_iValue = row.Int("dex"),
        .m_iAvoidRate = row.Int("avoidRate"),
        .m_iPlusCreateGold = row.Int("plusProductGold"),
        .m_iInvasionAvoidRate = row.Int("invasionAvoidRate"),
        .m_iBanishPoint = row.Int("banishPoint"),
    };
}

// The item maximum has two bonuses, a plain one and one for the auto column; each is kept as read
// and neither is added to the other.
CM::AbilityStrData ReadStr(CsvRowReader& row) {
    return {
        .m_iValue = row.Int("str"),
        .m_iPlusGetItemMaxCnt = row.Int("plusGetItemMaxCnt"),
        .m_iAutoPlusGetItemMaxCnt = row.Int("autoPlusGetItemMaxCnt"),
        .m_iPlusCreateGold = row.Int("plusProductGold"),
        .m_iBanishPoint = row.Int("banishPoint"),
    };
}

// The column minusZeroItemCntRate fills m_iMinusItemZeroCntRate; the words stand in a different
// order in the two names, so a search for one does not find the other.
CM::AbilityLuckData ReadLuck(CsvRowReader& row) {
    return {
        .m_iValue = row.Int("luck"),
        .m_iPlusCreateGold = row.Int("plusProductGold"),
        .m_iRandomEventRate = row.Int("randomEventRate"),
        .m_iMinusItemZeroCntRate = row.Int("minusZeroItemCntRate"),
        .m_iInvasionCriticalRate = row.Int("invasionCriticalRate"),
        .m_iBanishPoint = row.Int("banishPoint"),
    };
}

// The three lists are read independently and their lengths are not compared, so an index into one
// need not be valid in another.
CM::CharacterGenData ReadDefaultGen(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_aSexType = row.IntArray("sexType"),
        .m_aSkinColor = row.IntArray("skinColorId"),
        .m_aJobId = row.IntArray("jobId"),
    };
}

// The column is called pollutionLevel, but its grid is kept as the starting level,
// m_aStartPollutionLevel.
CM::MutationGenData ReadMutationGen(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_aStartPollutionLevel = row.Grid("pollutionLevel", 2),
        .m_aMaskId = row.IntArray("itemMaskId"),
        .m_aSuitId = row.IntArray("itemSuitId"),
    };
}

// The mutation and named-citizen gacha tables.
template <class Gacha>
Gacha ReadGachaName(CsvRowReader& row) {
    // Works for any aggregate that declares m_iId before m_strShowName; a gacha type with further
    // fields would leave those at their defaults.
    return {
        .m_iId = row.Int("id"),
        .m_strShowName = row.Text("showName"),
    };
}

// The generation ids are stored as plain numbers without a lookup, so this table may be loaded
// before or after the one they refer to. An id without a row is not noticed here.
CM::MutationPollutionLevelData ReadPollutionLevel(CsvRowReader& row) {
    return {
        .m_iLevel = row.Int("level"),
        .m_aCitizenGenIds = row.IntArray("citizenGenIds"),
    };
}

// The columns con, dex, str and luck hold arrays here, while ReadNamed and the ability readers
// take columns of the same names as single integers. That an array really has a lower and an upper
// end, in that order, is not checked.
CM::CitizenGenData ReadCitizenGen(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_iRareType = row.Int("rareType"),
        .m_aConPotentialRange = row.IntArray("con"),
        .m_aDexPotentialRange = row.IntArray("dex"),
        .m_aStrPotentialRange = row.IntArray("str"),
        .m_aLuckPotentialRange = row.IntArray("luck"),
        .m_aMaskId = row.IntArray("itemMaskId"),
        .m_aSuitId = row.IntArray("itemSuitId"),
        .m_aBotId = row.IntArray("itemBotId"),
    };
}

// The column genId fills m_aCitizenGenIds and defaultGenId fills m_aDefaultGenIds; both are read
// as grids, not as flat id lists.
CM::CitizenGachaData ReadCitizenGacha(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_aDefaultGenIds = row.Grid("defaultGenId", 2),
        .m_aCitizenGenIds = row.Grid("genId", 2),
    };
}

// Not collected.
std::shared_ptr<CM::CitizenNamedData> ReadNamed(CsvRowReader& row) {
    // A named citizen has fixed looks, abilities and items, one number each, where ReadCitizenGen
    // reads arrays. The record is shared, so whoever holds a pointer keeps it alive when the table
    // is loaded again, but then holds the earlier record and not the new one.
    return std::make_shared<CM::CitizenNamedData>(CM::CitizenNamedData{
        .m_iId = row.Int("id"),
        .m_strName = row.Text("name"),
        .m_iSexType = row.Int("sexType"),
        .m_iSkinColorId = row.Int("skinColorId"),
        .m_iJobId = row.Int("jobId"),
        .m_iRareType = row.Int("rareType"),
        .m_iFaceId = row.Int("faceId"),
        .m_iHairId = row.Int("hairId"),
        .m_iCon = row.Int("con"),
        .m_iDex = row.Int("dex"),
        .m_iStr = row.Int("str"),
        .m_iLuck = row.Int("luck"),
        .m_iSuitItemId = row.Int("itemSuitId"),
        .m_iMaskItemId = row.Int("itemMaskId"),
        .m_iBotItemId = row.Int("itemBotId"),
        .m_aBuffIds = row.IntArray("buffIds"),
        .m_isShowCollect = row.BoolWord("isCollectionShow"),
    });
}

// m_iHp is filled from hpRate: it is a rate, not an amount of hit points.
CM::CitizenHpPlusHappiness ReadHpHappiness(CsvRowReader& row) {
    return {
        .m_iHp = row.Int("hpRate"),
        .m_iHappinessBonus = row.Int("plusHappiness"),
    };
}

CM::HappinessCreate ReadHappinessCreate(CsvRowReader& row) {
    return {
        .m_iHappinessRate = row.Int("happinessRate"),
        .m_iGold = row.Int("gold"),
    };
}

// A kind outside the enumeration is kept as its number.
CM::HappinessDesire ReadDesire(CsvRowReader& row) {
    // desireRefId is read with Int, not with the OptionalInt that the mission table uses for its
    // references.
    return {
        .m_iId = row.Int("id"),
        .m_eDesireType = static_cast<CM::DesireType>(row.Int("desireType")),
        .m_iDesireRefId = row.Int("desireRefId"),
        .m_iDesireRef = row.Int("desireRef"),
        .m_iPlusHappiness = row.Int("plusHappiness"),
        .m_iAccelRuby = row.Int("accelRuby"),
    };
}

// The time is in seconds, as the column waitSecs says; the field name m_iCureTime does not show
// the unit.
CM::MutationCureData ReadCure(CsvRowReader& row) {
    return {
        .m_iCureCnt = row.Int("cnt"),
        .m_iCureTime = row.Int("waitSecs"),
    };
}

// The level comes from its column, not from the row's position. Nothing here demands that levels
// start at 1 or follow each other, so compare m_iLevel instead of using the level as an index.
CM::CitizenLevelData ReadLevel(CsvRowReader& row) {
    return {
        .m_iLevel = row.Int("level"),
        .m_iNextExp = row.Int("nextExp"),
        .m_iPlusHp = row.Int("plusHp"),
        .m_iPlusRp = row.Int("plusRp"),
        .m_iPlusCreateGold = row.Int("plusProductGold"),
        .m_iLevelUpGold = row.Int("levelUpGold"),
        .m_iRpCureGold = row.Int("rpCureGold"),
    };
}

// banishPoint also stands in the four ability tables. Each table keeps its own share and nothing
// is summed while loading.
CM::CitizenRareTypeData ReadRareType(CsvRowReader& row) {
    return {
        .m_iRareType = row.Int("rareType"),
        .m_iBanishPoint = row.Int("banishPoint"),
    };
}

// The citizen resource name must be an integer: its remainder by 1000 (sign of the value) sorts.
CM::HairData ReadHair(CsvRowReader& row) {
    CM::HairData hair{
        .m_iId = row.Int("id"),
        .m_iSexType = row.Int("sexType"),
        .m_strCitizenResName = row.Text("citizenResName"),
        .m_strMutationResName = row.Text("mutationResName"),
    };
    // The same cell is read a second time, now as an integer: "12034" gives 34 and "-1005" gives
    // -5. "1007" and "2007" both give 7, and the id then decides their order.
    hair.sortIndex = row.Int("citizenResName") % 1000;
    return hair;
}

// Has the columns of ReadHair but derives no sort index, so the citizen resource name may be any
// text here.
CM::FaceData ReadFace(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_iSexType = row.Int("sexType"),
        .m_strCitizenResName = row.Text("citizenResName"),
        .m_strMutationResName = row.Text("mutationResName"),
    };
}

// Serves both name lists; which list a name ends up in depends only on the setter that loads the
// table.
std::string ReadName(CsvRowReader& row) { return row.Text("name"); }

}  // namespace

// ---- Abilities ----

void CsvManager::CharacterAbilityConSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lAbilityConDataList, csv, ReadCon);
}

void CsvManager::CharacterAbilityDexSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lAbilityDexDataList, csv, ReadDex);
}

void CsvManager::CharacterAbilityStrSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lAbilityStrDataList, csv, ReadStr);
}

void CsvManager::CharacterAbilityLuckSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lAbilityLuckDataList, csv, ReadLuck);
}

// ---- Generation and gachas ----

void CsvManager::CharacterDefaultGenSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lDefaultGenDataList, csv, ReadDefaultGen);
}

void CsvManager::CharacterMutationGenSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lMutationGenDataList, csv, ReadMutationGen);
}

void CsvManager::CharacterMutationGachaSetting(const AssetBundle::Asset& csv) {
    // The template argument has to be written out, since the record type appears only in the
    // reader's return type and cannot be deduced.
    CsvFill::Replace(CM::GetInst().m_lMutationGachaDataList, csv, ReadGachaName<CM::MutationGachaData>);
}

void CsvManager::CharacterMutationPollutionLevelSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lMutationPollutionLevelDataList, csv, ReadPollutionLevel);
}

void CsvManager::CharacterCitizenGenSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenGenDataList, csv, ReadCitizenGen);
}

void CsvManager::CharacterCitizenGachaSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenGachaDataList, csv, ReadCitizenGacha);
}

void CsvManager::CharacterCitizenNamedSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenNamedDataList, csv, ReadNamed);
}

void CsvManager::CharacterCitizenNamedGachaSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenNamedGachaDataList, csv, ReadGachaName<CM::CitizenNamedGachaData>);
}

// ---- Happiness, cure, levels and rarities ----

void CsvManager::CharacterCitizenHpPlusHappinessSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenHpPlusHappiness, csv, ReadHpHappiness);
}

void CsvManager::CharacterCitizenHappinessCreateSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lHappinessCreate, csv, ReadHappinessCreate);
}

void CsvManager::CharacterCitizenHappinessDesireSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lHappinessDesire, csv, ReadDesire);
}

void CsvManager::CharacterMutationCureSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lMutationCureDataList, csv, ReadCure);
}

void CsvManager::CharacterCitizenLevelSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenLevelDataList, csv, ReadLevel);
}

void CsvManager::CharacterCitizenRareTypeSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lCitizenRareTypeDataList, csv, ReadRareType);
}

// ---- Looks and names ----

// Sorted by sort index, then id; rows equal in both keep their table order.
void CsvManager::CharacterHairsSetting(const AssetBundle::Asset& csv) {
    // The shared list is emptied first and filled only by the final move. A fault while reading
    // leaves it empty, and it never holds unsorted rows.
    auto& hairs = CM::GetInst().m_lHairDataList;
    hairs.clear();
    CsvRowReader row(csv);
    auto sorted = row.ReadAll(ReadHair);
    // Comparing the ids only when the indexes are equal keeps this a strict ordering, as the sort
    // requires. Rows with index and id (7, 30), (7, 12), (2, 40) come out with the ids 40, 12, 30.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CM::HairData& a, const CM::HairData& b) {
        return a.sortIndex != b.sortIndex ? a.sortIndex < b.sortIndex : a.m_iId < b.m_iId;
    });
    hairs = std::move(sorted);
}

void CsvManager::CharacterFacesSetting(const AssetBundle::Asset& csv) {
    // Not sorted here, unlike the hairs.
    CsvFill::Replace(CM::GetInst().m_lFaceDataList, csv, ReadFace);
}

void CsvManager::CharacterFirstNamesListSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(CM::GetInst().m_lFirstNameList, csv, ReadName);
}

void CsvManager::CharacterLastNamesListSetting(const AssetBundle::Asset& csv) {
    // Reads the same "name" column as the first names, so a swapped pair of tables would load
    // without a fault.
    CsvFill::Replace(CM::GetInst().m_lLastNameList, csv, ReadName);
}
