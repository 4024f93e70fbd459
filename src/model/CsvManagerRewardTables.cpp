// Parsers of the reward, production, shop, guide, occupation, ad-box, collection and monster-defence tables.
#include <string>

#include "model/InvasionManager.h"
#include "model/MonsterDefenceManager.h"
#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/CsvFill.h"
#include "model/CollectionRewardManager.h"
#include "model/GuideManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"

namespace {

// Every "plus" of text as "+".
std::string PlusSigns(std::string text) {
    // The search resumes just after the new sign, so each match is handled once and the loop ends
    // when none is left. In "10plusplus" the match at 2 gives "10+plus" and the next one at 3
    // gives "10++". The match is case-sensitive and ignores word borders, so "surplus" becomes
    // "sur+".
    for (std::size_t at = text.find("plus"); at != std::string::npos; at = text.find("plus", at + 1)) text.replace(at, 4, "+");
    return text;
}

// One reward of a package; the package id is the row's group.
RewardManager::RewardData ReadPackageReward(CsvRowReader& row) {
    // The record holds no package id; its only link to the package is the key under which
    // RewardPackageSetting files it. The cast keeps the table's number as it is, so the type
    // column must use the numbers of RewardManager::Type. The reference is kept as text here,
    // while daily rewards read theirs as a number.
    return {
        .m_eType = static_cast<RewardManager::Type>(row.Int("type")),
        .m_iRefId = row.Int("refId"),
        .m_strRef = row.Text("ref"),
        .m_iShowNameID = row.Int("showNameId"),
    };
}

RewardManager::Gacha ReadGacha(CsvRowReader& row) { return {.m_iId = row.Int("id"), .m_strShowName = row.Text("showName")}; }

RoomManager::CreateGoldData ReadProduction(CsvRowReader& row) {
    // A row has no id, so an entry is told apart only by its values and its place in the list.
    return {.m_iCnt = row.Int("count"), .m_iSecond = row.Int("second")};
}

MarketManager::MarketSaleData ReadMarketSale(CsvRowReader& row) {
    // krPrice is a number, whereas price, aosPrice and iosPrice stay texts as the table has them.
    // The four flags go through BoolWord and not through the FlagOne used for maps and items, so a
    // flag column moved between these tables needs its reader call changed too. The reward type
    // stays a plain integer.
    return {
        .m_iId = row.Int("id"),
        .m_iGrade = row.Int("grade"),
        .m_strInAppName = row.Text("inAppName"),
        .m_iKrPrice = row.Int("krPrice"),
        .m_iRewardType = row.Int("rewardType"),
        .m_iRewardRefId = row.Int("rewardRefId"),
        .m_iRewardRef = row.Int("rewardRef"),
        .m_iBuyType = row.Int("buyType"),
        .m_strPrice = row.Text("price"),
        .m_strAosPrice = row.Text("aosPrice"),
        .m_strIosPrice = row.Text("iosPrice"),
        .m_isConsumable = row.BoolWord("consumable"),
        .m_iProductType = row.Int("productType"),
        .m_iProductTypeValue1 = row.Int("productTypeValue1"),
        .m_iProductTypeValue2 = row.Int("productTypeValue2"),
        .m_strImgName = row.Text("imgName"),
        .m_isHot = row.BoolWord("isHot"),
        .m_isActive = row.BoolWord("isActive"),
        .m_isSpecial = row.BoolWord("isSpecial"),
        .m_strFeatText = row.Text("featText"),
        .m_strFeatValue = PlusSigns(row.Text("featValue")),
    };
}

GuideManager::GuideData ReadGuide(CsvRowReader& row) {
    // The image name is read without a carriage return, which a table with CRLF line ends can
    // leave on the last cell of a row. Left in place, it would become part of the name and spoil a
    // lookup by it.
    return {.m_iId = row.Int("id"), .m_strImgName = row.TextWithoutCr("imgName")};
}

GuideManager::GuideStepData ReadGuideStep(CsvRowReader& row) {
    // The reward type is not cast to RewardManager::Type here, so code that compares it with that
    // enum has to convert it.
    return {.m_iId = row.Int("id"), .m_iRewardType = row.Int("rewardType"), .m_iRewardValue = row.Int("rewardValue")};
}

RewardManager::DailyRewardData ReadDailyReward(CsvRowReader& row) {
    // The day has a column of its own and is not derived from the row's position, so an index into
    // the list need not match it. As with package rewards, the type column must use the numbers of
    // the enum.
    return {
        .m_iDay = row.Int("day"),
        .m_eType = static_cast<RewardManager::Type>(row.Int("rewardType")),
        .m_iRefId = row.Int("rewardRefId"),
        .m_iRef = row.Int("rewardRef"),
    };
}

InvasionManager::OccupationData ReadOccupation(CsvRowReader& row) {
    // The rewards grid is three numbers wide, so code that walks m_aRewards steps through triples:
    // six numbers make two rewards. Changing the 3 moves the place where each reward begins.
    return {
        .m_iId = row.Int("id"),
        .m_iGold = row.Int("gold"),
        .m_iFuel = row.Int("fuel"),
        .m_iTotalDp = row.Int("totalDp"),
        .m_iAp = row.Int("ap"),
        .m_iUnitCount = row.Int("unitCount"),
        .m_iAvoidRate = row.Int("avoidRate"),
        .m_iCriticalRate = row.Int("criticalRate"),
        .m_aDefaultGenIds = row.IntArray("defaultGenIds"),
        .m_aMaskIds = row.IntArray("maskIds"),
        .m_aSuitIds = row.IntArray("suitIds"),
        .m_aRewards = row.Grid("rewards", 3),
        .m_isUniq = row.BoolWord("uniq"),
        .m_iBackGroundId = row.Int("backGroundId"),
    };
}

RewardManager::PvPRankRewardData ReadPvPRankReward(CsvRowReader& row) {
    // The width of 3 is the same as for the occupation rewards and must agree with the code that
    // walks this grid.
    return {.m_iRank = row.Int("rank"), .m_aRewards = row.Grid("rewards", 3)};
}

MapManager::InGameAdBoxData ReadInGameAdBox(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_strResName = row.Text("resName"),
        .m_aAddBuffPackSetRate = row.Grid("addBuffPackSetRate", 2),
    };
}

std::shared_ptr<CollectionRewardManager::CharacterData> ReadCollectionCharacter(CsvRowReader& row) {
    // Held by shared pointer so that a collection set can point at these very records instead of
    // copies. The id is what a set is matched on and may recur over several rows; characterId
    // takes no part in the match.
    return std::make_shared<CollectionRewardManager::CharacterData>(CollectionRewardManager::CharacterData{
        .id = row.Int("id"),
        .characterId = row.Int("characterId"),
        .reward_Type = row.Int("rewardType"),
        .reward_RefId = row.Int("rewardRefId"),
        .reward_Ref = row.Int("rewardRef"),
    });
}

MonsterDefenceManager::MonsterDefenceMonsterData ReadDefenceMonster(CsvRowReader& row) {
    return {
        .id = row.Int("id"),
        .showName = row.Text("showName"),
        .resName = row.Text("resName"),
        .hp = row.Int("hp"),
        .speed = row.Int("speed"),
        .avoid = row.Int("avoid"),
    };
}

MonsterDefenceManager::MonsterDefenceStageData ReadDefenceStage(CsvRowReader& row) {
    // The monsters stay a list of numbers that is not looked up in the monster table here, so the
    // two defence tables can be read in either order.
    return {
        .id = row.Int("id"),
        .name = row.Text("name"),
        .monsters = row.IntArray("monsters"),
        .clearPackageId = row.Int("clearPackageId"),
    };
}

}  // namespace

// ---- Rewards ----

void CsvManager::RewardPackageSetting(const AssetBundle::Asset& csv) {
    // Rows with the same id end up under one key, so a package of three rewards takes three rows.
    CsvFill::ReplaceGrouped(RewardManager::GetInst().m_dPackageRewardDataList, csv, "id", ReadPackageReward);
}

void CsvManager::RewardGachaSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RewardManager::GetInst().m_lGachaDataList, csv, ReadGacha);
}

void CsvManager::DailyRewardSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RewardManager::GetInst().m_lDailyRewardDataList, csv, ReadDailyReward);
}

void CsvManager::PvPRankRewardsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RewardManager::GetInst().m_lPvPRankRewardDataList, csv, ReadPvPRankReward);
}

// ---- Production, shop, guides, occupations and ad boxes ----

void CsvManager::ProductionSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RoomManager::GetInst().m_lCreateGoldDataList, csv, ReadProduction);
}

void CsvManager::MarketSaleSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MarketManager::GetInst().m_lMarketSaleDataList, csv, ReadMarketSale);
}

void CsvManager::GuideSetting(const AssetBundle::Asset& csv) { CsvFill::Replace(GuideManager::GetInst().m_lGuideList, csv, ReadGuide); }

void CsvManager::GuideStepSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(GuideManager::GetInst().m_lGuideStep, csv, ReadGuideStep);
}

void CsvManager::OccupationSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(InvasionManager::GetInst().m_lOccupationDataList, csv, ReadOccupation);
}

void CsvManager::InGameAdBoxSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MapManager::GetInst().m_lInGameAdBoxDataList, csv, ReadInGameAdBox);
}

// ---- Collection book and monster defence ----

void CsvManager::CharacterCollectionSetting(const AssetBundle::Asset& csv) {
    // Has to run before CharacterCollectionSet_Setting. Reloading this table alone leaves the sets
    // with the earlier records, kept alive by their shared pointers, until the sets are loaded
    // again as well.
    CsvFill::Replace(CollectionRewardManager::Instance().list_Character, csv, ReadCollectionCharacter);
}

void CsvManager::CharacterCollectionSet_Setting(const AssetBundle::Asset& csv) {
    CollectionRewardManager& collection = CollectionRewardManager::Instance();
    // Each set gathers the citizens with its id, read just before by "character_collection".
    const auto gather = [&](CsvRowReader& row) {
        auto set = std::make_shared<CollectionRewardManager::ThemaData>(CollectionRewardManager::ThemaData{
            .id = row.Int("id"),
            .reward_Type = row.Int("rewardType"),
            .reward_RefId = row.Int("rewardRefId"),
            .reward_Ref = row.Int("rewardRef"),
        });
        // Compares the id and not the characterId. With character rows (id 1, character 101), (id
        // 1, character 102) and (id 2, character 201), set 1 gets 101 and 102, in list order, and
        // set 2 gets 201. The pointers are shared, so a change to a character shows both in the
        // set and in the full list.
        for (const auto& character : collection.list_Character)
            if (character->id == set->id) set->list_Character.push_back(character);
        // A set that matches no character is still returned, with nothing added to its list.
        return set;
    };
    CsvFill::Replace(collection.list_ThemaData, csv, gather);
}

void CsvManager::MonsterDefence_Monster_Setting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MonsterDefenceManager::Instance()->li_Monster, csv, ReadDefenceMonster);
}

void CsvManager::MonsterDefence_Stage_Setting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(MonsterDefenceManager::Instance()->li_Stage, csv, ReadDefenceStage);
}
