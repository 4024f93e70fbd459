/*
 * Loads reward, shop, guide, occupation, collection and monster defence tables from fixtures and
 * checks the records that arrive in the managers. ReadFixture takes a table by name; the tests
 * then look straight into the public containers of the singleton managers. Read takes an asset
 * instead and hands back a fault when the table is broken, after which the table's container must
 * be empty. Containers are held by reference across a second read, so a check made after it sees
 * what that read left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "data/TableLoadFixture.h"

namespace {

using Ints = std::vector<std::int32_t>;

// Adds nothing to its base and only gives these tests a suite name of their own. The m_warnings
// and m_errors lists checked in the last test come from the base.
class RewardTables : public TableLoadFixture {};

}  // namespace

TEST_F(RewardTables, PackagesGroupTheirRowsById) {
    ReadFixture("reward_packages");
    // A reference, not a copy: the emptiness check after the failing read below has to look at the
    // live map.
    const auto& packages = RewardManager::GetInst().m_dPackageRewardDataList;
    // Three rows give two entries, because the map is keyed by package id: two rows for 5 and one
    // for 7.
    ASSERT_EQ(packages.size(), 2u);
    const auto& five = packages.at(5);
    ASSERT_EQ(five.size(), 2u) << "rows 1 and 3, in that order";
    EXPECT_EQ(five[0].m_eType, RewardManager::Type::Gold);
    EXPECT_EQ(five[0].m_strRef, "500");
    EXPECT_EQ(five[1].m_eType, RewardManager::Type::Character);
    // The reference cell is kept as text because its form depends on the type: a plain number for
    // gold, a JSON object for a character.
    EXPECT_EQ(five[1].m_strRef, "{\"srl\":1}");
    EXPECT_EQ(five[1].m_iShowNameID, 3);
    ASSERT_EQ(packages.at(7).size(), 1u);
    EXPECT_EQ(packages.at(7)[0].m_iRefId, 101);

    // 4294967296 is 2^32, one more than 32 unsigned bits can hold. Cut down to 32 bits it would
    // become 0, which is an ordinary value for this column, so the reader has to refuse the cell
    // instead of shortening it.
    const auto fault = Read(Inline("reward_packages", "id;type;refId;ref;showNameId\r\n1;1;4294967296;0;0\r\n"));
    ASSERT_TRUE(fault) << "a reference id is read as 32 bits";
    EXPECT_EQ(fault->Column(), "refId");
    // The two packages loaded at the start of the test are gone as well: a failing load does not
    // bring the earlier records back.
    EXPECT_TRUE(packages.empty());
}

TEST_F(RewardTables, ProductionSteps) {
    ReadFixture("product_cnts");
    const auto& steps = RoomManager::GetInst().m_lCreateGoldDataList;
    // ASSERT ends the test when the size is wrong, so the index 2 below is not used on a shorter
    // list.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(std::tie(steps[2].m_iCnt, steps[2].m_iSecond), std::make_tuple(5, 300));
}

TEST_F(RewardTables, ShopSales) {
    ReadFixture("market_sales");
    const auto& sales = MarketManager::GetInst().m_lMarketSaleDataList;
    ASSERT_EQ(sales.size(), 2u);
    const auto& ruby = sales[0];
    EXPECT_EQ(std::tie(ruby.m_iId, ruby.m_iGrade, ruby.m_iKrPrice, ruby.m_iRewardType, ruby.m_iRewardRefId, ruby.m_iRewardRef,
                       ruby.m_iBuyType),
              std::make_tuple(4, 3, 1200, 2, 0, 100, 1));
    // Prices are compared as text, currency sign included; no number is made of them here.
    EXPECT_EQ(std::tie(ruby.m_strInAppName, ruby.m_strPrice, ruby.m_strAosPrice, ruby.m_strIosPrice, ruby.m_strImgName,
                       ruby.m_strFeatText),
              std::make_tuple("dh_ruby_100", "1100", "$0.99", "$1.09", "shop_ruby_1", "BONUS"));
    EXPECT_EQ(ruby.m_strFeatValue, "10+") << "\"plus\" becomes \"+\"";
    // Over the two rows the four flags follow four different patterns: consumable is true then
    // false, hot false twice, active true twice, special false then true. A flag read from another
    // flag's column would therefore fail one of the two checks.
    EXPECT_EQ(std::make_tuple(ruby.m_isConsumable, ruby.m_isHot, ruby.m_isActive, ruby.m_isSpecial),
              std::make_tuple(true, false, true, false));
    const auto& gold = sales[1];
    EXPECT_EQ(std::tie(gold.m_iProductType, gold.m_iProductTypeValue1, gold.m_iProductTypeValue2), std::make_tuple(3, 86400, 1));
    EXPECT_EQ(gold.m_strFeatValue, "x");
    EXPECT_EQ(std::make_tuple(gold.m_isConsumable, gold.m_isHot, gold.m_isActive, gold.m_isSpecial),
              std::make_tuple(false, false, true, true));
    // Purchase count and the two time fields start at 0 after a load, whatever the row holds.
    for (const auto& sale : sales)
        EXPECT_EQ(std::tie(sale.m_iNowBuyCnt, sale.m_iRefreshTs, sale.m_iFirstViewTs), std::make_tuple(0, 0, 0));

    const auto fault = Read(TableAsset("market_sales", "faults/market_sales_number_flag.csv"));
    ASSERT_TRUE(fault) << "\"1\" is not a boolean word";
    EXPECT_EQ(std::make_tuple(fault->Line(), fault->Column()), std::make_tuple(2, std::string("isHot")));
    EXPECT_TRUE(sales.empty());
}

TEST_F(RewardTables, GachasGuidesDailyAndRankRewards) {
    // These five tables fill five separate lists in two managers, so they can be loaded together
    // without one replacing another's records.
    for (const char* name : {"reward_gachas", "guides", "guide_steps", "daily_rewards", "pvp_rank_rewards"}) ReadFixture(name);
    const RewardManager& rewards = RewardManager::GetInst();
    ASSERT_EQ(rewards.m_lGachaDataList.size(), 2u);
    EXPECT_EQ(rewards.m_lGachaDataList[1].m_iId, 2);
    EXPECT_EQ(rewards.m_lGachaDataList[1].m_strShowName, "Citizen box");

    const GuideManager& guides = GuideManager::GetInst();
    ASSERT_EQ(guides.m_lGuideList.size(), 2u);
    EXPECT_EQ(guides.m_lGuideList[1].m_iId, 12);
    EXPECT_EQ(guides.m_lGuideList[1].m_strImgName, "guide_12") << "every CR is removed";
    ASSERT_EQ(guides.m_lGuideStep.size(), 2u);
    EXPECT_EQ(std::tie(guides.m_lGuideStep[1].m_iId, guides.m_lGuideStep[1].m_iRewardType, guides.m_lGuideStep[1].m_iRewardValue),
              std::make_tuple(4, 2, 10));

    ASSERT_EQ(rewards.m_lDailyRewardDataList.size(), 2u);
    const auto& day2 = rewards.m_lDailyRewardDataList[1];
    // Here the reward type becomes an enum value, while the rank rewards below keep it as the
    // plain first number of each inner array.
    EXPECT_EQ(day2.m_eType, RewardManager::Type::Item);
    EXPECT_EQ(std::tie(day2.m_iDay, day2.m_iRefId, day2.m_iRef), std::make_tuple(2, 101, 3));

    ASSERT_EQ(rewards.m_lPvPRankRewardDataList.size(), 2u);
    EXPECT_EQ(rewards.m_lPvPRankRewardDataList[0].m_iRank, 1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(rewards.m_lPvPRankRewardDataList[0].m_aRewards, (IntGrid{{2, 0, 300}, {7, 101, 1}}));
}

TEST_F(RewardTables, OccupationsAndAdBoxes) {
    ReadFixture("occupations");
    ReadFixture("ingame_ad_boxs");
    const auto& occupations = InvasionManager::GetInst().m_lOccupationDataList;
    ASSERT_EQ(occupations.size(), 2u);
    const auto& first = occupations[0];
    EXPECT_EQ(std::tie(first.m_iId, first.m_iGold, first.m_iFuel, first.m_iTotalDp, first.m_iAp, first.m_iUnitCount,
                       first.m_iAvoidRate, first.m_iCriticalRate, first.m_iBackGroundId),
              std::make_tuple(1, 500, 2, 300, 20, 3, 5, 10, 4));
    EXPECT_EQ(first.m_aDefaultGenIds, (Ints{1, 2}));
    EXPECT_EQ(first.m_aMaskIds, (Ints{301}));
    EXPECT_EQ(first.m_aSuitIds, (Ints{201}));
    EXPECT_EQ(first.m_aRewards, (IntGrid{{1, 0, 500}, {7, 101, 2}}));
    EXPECT_FALSE(first.m_isUniq);
    EXPECT_TRUE(occupations[1].m_isUniq);
    EXPECT_EQ(occupations[1].m_aRewards, (IntGrid{{2, 0, 0}})) << "a short reward row reads 0";
    // Progress is not part of a freshly loaded record, so no occupation starts out cleared.
    for (const auto& occupation : occupations) EXPECT_FALSE(occupation.m_isClear);

    const auto& boxes = MapManager::GetInst().m_lInGameAdBoxDataList;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].m_strResName, "adbox_1");
    EXPECT_EQ(boxes[0].m_aAddBuffPackSetRate, (IntGrid{{1, 70}, {2, 30}}));

    const auto fault = Read(TableAsset("occupations", "faults/occupations_four_rewards.csv"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::make_tuple(fault->Line(), fault->Column()), std::make_tuple(3, std::string("rewards")));
    EXPECT_TRUE(occupations.empty());
}

// Each set gathers, in row order, the collection rows of its id: the same records.
TEST_F(RewardTables, CollectionSetsGatherTheirCitizens) {
    // The second pass replaces the citizens before it replaces the sets. If a set still held
    // records of the first pass, the pointer comparisons below would fail.
    for (int load = 0; load < 2; ++load) {
        ReadFixture("character_collection");
        ReadFixture("character_collection_set");
    }
    const CollectionRewardManager& collection = CollectionRewardManager::Instance();
    ASSERT_EQ(collection.list_Character.size(), 3u) << "a second load replaces, adds nothing";
    ASSERT_EQ(collection.list_ThemaData.size(), 3u);
    const auto& set2 = *collection.list_ThemaData[1];
    EXPECT_EQ(std::tie(set2.id, set2.reward_Type, set2.reward_RefId, set2.reward_Ref), std::make_tuple(2, 4, 5, 0));
    ASSERT_EQ(set2.list_Character.size(), 2u);
    // The list elements are pointers, so this compares identity, not content. Citizen rows 0 and 2
    // belong to set 2 and row 1 to the first set, which leaves the third set empty: 2 + 1 + 0
    // makes the three citizens.
    EXPECT_EQ(set2.list_Character[0], collection.list_Character[0]);
    EXPECT_EQ(set2.list_Character[1], collection.list_Character[2]);
    const auto& citizen = *set2.list_Character[1];
    EXPECT_EQ(std::tie(citizen.id, citizen.characterId, citizen.reward_Type, citizen.reward_RefId, citizen.reward_Ref),
              std::make_tuple(2, 503, 7, 101, 1));
    EXPECT_EQ(collection.list_ThemaData[0]->list_Character.size(), 1u);
    EXPECT_TRUE(collection.list_ThemaData[2]->list_Character.empty()) << "a set without citizens";
}

TEST_F(RewardTables, MonsterDefence) {
    ReadFixture("monsterdefence_monster");
    ReadFixture("monsterdefence_stage");
    const MonsterDefenceManager& defence = *MonsterDefenceManager::Instance();
    ASSERT_EQ(defence.li_Monster.size(), 2u);
    const auto& rat = defence.li_Monster[0];
    EXPECT_EQ(std::tie(rat.id, rat.showName, rat.resName, rat.hp, rat.speed, rat.avoid),
              std::make_tuple(1, "MONSTER_11", "md_rat", 40, 2, 5));
    ASSERT_EQ(defence.li_Stage.size(), 1u);
    EXPECT_EQ(std::tie(defence.li_Stage[0].id, defence.li_Stage[0].name, defence.li_Stage[0].clearPackageId),
              std::make_tuple(1, "Stage 1", 5));
    // A monster id may occur more than once in a stage; repeats and their order are kept.
    EXPECT_EQ(defence.li_Stage[0].monsters, (Ints{1, 1, 2}));
}

// Every table of this group (and of the buffs and missions) empties its holder before filling it:
// a second load gives the same counts. None of them logs a line of its own.
TEST_F(RewardTables, EveryTableEmptiesItsHolderFirst) {
    // Pairs a table name with a function that counts its holder. The count is taken through a
    // function because the holders have different types and must be measured anew after each read.
    // "missions" is listed twice since one read fills a holder in MissionManager and another in
    // TutorialManager.
    const std::pair<const char*, std::function<std::size_t()>> tables[] = {
        {"buffs", [] { return BuffManager::GetInst().m_lBuffDataList.size(); }},
        {"buff_packs", [] { return BuffManager::GetInst().m_lBuffPackDataList.size(); }},
        {"prepare_buffs", [] { return BuffManager::GetInst().m_lPrepareBuffDataList.size(); }},
        {"monsters_drop", [] { return MonsterManager::GetInst().m_lMonsterDropDataList.size(); }},
        {"monsters_move", [] { return MonsterManager::GetInst().m_lMonsterMoveDataList.size(); }},
        {"stage_monster_sets", [] { return MonsterManager::GetInst().m_lMonsterSetDataList.size(); }},
        {"missions", [] { return MissionManager::GetInst().m_lMissionDataList.size(); }},
        {"missions", [] { return TutorialManager::Instance()->m_lTutoMissionData.size(); }},
        {"missions_open_condition", [] { return MissionManager::GetInst().m_pOpenCondiList.size(); }},
        {"inventory_levels", [] { return InventoryManager::GetInst().m_lInventoryDataList.size(); }},
        {"missiles", [] { return MissileManager::Instance().m_lMissileDataList.size(); }},
        {"reward_packages", [] { return RewardManager::GetInst().m_dPackageRewardDataList.size(); }},
        {"reward_gachas", [] { return RewardManager::GetInst().m_lGachaDataList.size(); }},
        {"product_cnts", [] { return RoomManager::GetInst().m_lCreateGoldDataList.size(); }},
        {"market_sales", [] { return MarketManager::GetInst().m_lMarketSaleDataList.size(); }},
        {"guides", [] { return GuideManager::GetInst().m_lGuideList.size(); }},
        {"daily_rewards", [] { return RewardManager::GetInst().m_lDailyRewardDataList.size(); }},
        {"occupations", [] { return InvasionManager::GetInst().m_lOccupationDataList.size(); }},
        {"pvp_rank_rewards", [] { return RewardManager::GetInst().m_lPvPRankRewardDataList.size(); }},
        {"ingame_ad_boxs", [] { return MapManager::GetInst().m_lInGameAdBoxDataList.size(); }},
        {"guide_steps", [] { return GuideManager::GetInst().m_lGuideStep.size(); }},
        {"monsterdefence_monster", [] { return MonsterDefenceManager::Instance()->li_Monster.size(); }},
        {"monsterdefence_stage", [] { return MonsterDefenceManager::Instance()->li_Stage.size(); }},
    };
    for (const auto& [name, count] : tables) {
        SCOPED_TRACE(name);
        ReadFixture(name);
        const std::size_t once = count();
        // Without this check a reader that stores nothing would pass, because 0 equals 0 on the
        // second read too.
        EXPECT_GT(once, 0u);
        ReadFixture(name);
        EXPECT_EQ(count(), once);
    }
    // Checked once after the loop, so the lists cover both reads of each table.
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_TRUE(m_errors.empty());
}
