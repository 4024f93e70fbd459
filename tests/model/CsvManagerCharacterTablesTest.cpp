/*
 * Runs the CsvManager parsers for the character tables one at a time and checks what each leaves
 * in CharacterManager. A parser is passed as a member pointer together with a table, either a
 * fixture file or text written in the test, and ReadTable runs it. Both singletons are destroyed
 * before and after each test, so the lists begin empty, while a second read within a test replaces
 * the rows of the first, as the hair cases rely on. Column values, row order, the sorting of hairs
 * and faults are covered in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "model/CharacterManager.h"

namespace {

using CM = CharacterManager;
using Ints = std::vector<std::int32_t>;

class CharacterTablesTest : public testing::Test {
protected:
    void SetUp() override { DropAll(); }
    void TearDown() override { DropAll(); }
    // Called before as well as after each test, because another suite in the same program may have
    // left rows in the singletons. A reference or pointer into either one is dead after this.
    static void DropAll() {
        CsvManager::Destroy();
        CM::Destroy();
    }
    static void Read(CsvManager::Parser parser, std::string_view table) { ReadTable(parser, TableAsset(table)); }
    // The rows come without a header, each ending in CR LF, with the cells in the order id,
    // sexType, citizenResName, mutationResName. The true marks the table as present in the bundle.
    static void ReadHairs(std::string rows) {
        ReadTable(&CsvManager::CharacterHairsSetting,
                  {"character_hairs", "id;sexType;citizenResName;mutationResName\r\n" + rows, true});
    }
};

}  // namespace

TEST_F(CharacterTablesTest, ReadsAbilityAndGenerationTables) {
    Read(&CsvManager::CharacterAbilityConSetting, "character_ability_cons");
    Read(&CsvManager::CharacterAbilityDexSetting, "character_ability_dexs");
    Read(&CsvManager::CharacterAbilityStrSetting, "character_ability_strs");
    Read(&CsvManager::CharacterAbilityLuckSetting, "character_ability_lucks");
    Read(&CsvManager::CharacterDefaultGenSetting, "character_default_gens");
    Read(&CsvManager::CharacterMutationGenSetting, "character_mutation_gens");
    Read(&CsvManager::CharacterMutationGachaSetting, "character_mutation_gachas");
    Read(&CsvManager::CharacterMutationPollutionLevelSetting, "character_mutation_pollution_levels");
    Read(&CsvManager::CharacterCitizenGenSetting, "character_citizen_gens");
    Read(&CsvManager::CharacterCitizenGachaSetting, "character_citizen_gachas");
    Read(&CsvManager::CharacterCitizenNamedSetting, "character_citizen_nameds");
    Read(&CsvManager::CharacterCitizenNamedGachaSetting, "character_citizen_named_gachas");
    const CM& cm = CM::GetInst();

    ASSERT_EQ(cm.m_lAbilityConDataList.size(), 3u);
    // The ability rows picked here and below hold a different value in each column, so a parser
    // that reads two columns in the wrong order is caught.
    const auto& con = cm.m_lAbilityConDataList[2];
    EXPECT_EQ(std::tie(con.m_iValue, con.m_iPlusHp, con.m_iPlusCreateGold, con.m_iBanishPoint), std::make_tuple(3, 30, 5, 4));
    ASSERT_EQ(cm.m_lAbilityDexDataList.size(), 3u);
    const auto& dex = cm.m_lAbilityDexDataList[1];
    EXPECT_EQ(std::tie(dex.m_iValue, dex.m_iAvoidRate, dex.m_iPlusCreateGold, dex.m_iInvasionAvoidRate, dex.m_iBanishPoint),
              std::make_tuple(2, 3, 5, 4, 6));
    ASSERT_EQ(cm.m_lAbilityStrDataList.size(), 3u);
    const auto& str = cm.m_lAbilityStrDataList[2];
    EXPECT_EQ(std::tie(str.m_iValue, str.m_iPlusGetItemMaxCnt, str.m_iAutoPlusGetItemMaxCnt, str.m_iPlusCreateGold, str.m_iBanishPoint),
              std::make_tuple(3, 2, 1, 5, 4));
    ASSERT_EQ(cm.m_lAbilityLuckDataList.size(), 3u);
    const auto& luck = cm.m_lAbilityLuckDataList[1];
    EXPECT_EQ(std::tie(luck.m_iValue, luck.m_iPlusCreateGold, luck.m_iRandomEventRate, luck.m_iMinusItemZeroCntRate,
                       luck.m_iInvasionCriticalRate, luck.m_iBanishPoint),
              std::make_tuple(2, 5, 3, 4, 6, 7));

    ASSERT_EQ(cm.m_lDefaultGenDataList.size(), 4u);
    const auto& gen = cm.m_lDefaultGenDataList[0];
    EXPECT_EQ(gen.m_iId, 31);
    EXPECT_EQ(gen.m_aSexType, (Ints{1, 2}));
    EXPECT_EQ(gen.m_aSkinColor, (Ints{1, 2, 3, 4}));
    EXPECT_EQ(gen.m_aJobId, (Ints{1, 2, 3}));

    ASSERT_EQ(cm.m_lMutationGenDataList.size(), 2u);
    const auto& mutation = cm.m_lMutationGenDataList[1];
    EXPECT_EQ(mutation.m_iId, 42);
    // Cells of pairs go into an IntGrid, plain arrays into a vector. An empty array is a valid
    // cell, as for the mask ids here, while an empty cell is a fault, as the last test shows for
    // itemBotId.
    EXPECT_EQ(mutation.m_aStartPollutionLevel, (IntGrid{{2, 50}, {3, 50}}));
    EXPECT_TRUE(mutation.m_aMaskId.empty());
    EXPECT_EQ(mutation.m_aSuitId, (Ints{2, 4}));

    ASSERT_EQ(cm.m_lMutationGachaDataList.size(), 2u);
    EXPECT_EQ(cm.m_lMutationGachaDataList[1].m_iId, 2);
    EXPECT_EQ(cm.m_lMutationGachaDataList[1].m_strShowName, "MUTATION_GACHA_2");
    ASSERT_EQ(cm.m_lCitizenNamedGachaDataList.size(), 1u);
    EXPECT_EQ(cm.m_lCitizenNamedGachaDataList[0].m_strShowName, "NAMED_GACHA_1");

    ASSERT_EQ(cm.m_lMutationPollutionLevelDataList.size(), 3u);
    EXPECT_EQ(cm.m_lMutationPollutionLevelDataList[1].m_iLevel, 2);
    EXPECT_EQ(cm.m_lMutationPollutionLevelDataList[1].m_aCitizenGenIds, (Ints{21, 22}));

    ASSERT_EQ(cm.m_lCitizenGenDataList.size(), 2u);
    const auto& citizen = cm.m_lCitizenGenDataList[1];
    EXPECT_EQ(std::tie(citizen.m_iId, citizen.m_iRareType), std::make_tuple(22, 2));
    // Each potential range is two numbers, and the four ranges differ, so con, dex, str and luck
    // cannot be mixed up unseen.
    EXPECT_EQ(citizen.m_aConPotentialRange, (Ints{2, 3}));
    EXPECT_EQ(citizen.m_aDexPotentialRange, (Ints{1, 4}));
    EXPECT_EQ(citizen.m_aStrPotentialRange, (Ints{3, 5}));
    EXPECT_EQ(citizen.m_aLuckPotentialRange, (Ints{2, 5}));
    EXPECT_EQ(citizen.m_aMaskId, (Ints{1}));
    EXPECT_EQ(citizen.m_aSuitId, (Ints{2, 4}));
    EXPECT_EQ(citizen.m_aBotId, (Ints{3}));

    ASSERT_EQ(cm.m_lCitizenGachaDataList.size(), 2u);
    EXPECT_EQ(cm.m_lCitizenGachaDataList[0].m_aDefaultGenIds, (IntGrid{{31, 50}, {32, 50}}));
    EXPECT_EQ(cm.m_lCitizenGachaDataList[0].m_aCitizenGenIds, (IntGrid{{21, 70}, {22, 30}}));

    ASSERT_EQ(cm.m_lCitizenNamedDataList.size(), 2u);
    const auto& named = *cm.m_lCitizenNamedDataList[0];
    EXPECT_EQ(named.m_strName, "NAMED_1");
    EXPECT_EQ(std::tie(named.m_iId, named.m_iSexType, named.m_iSkinColorId, named.m_iJobId, named.m_iRareType, named.m_iFaceId,
                       named.m_iHairId),
              std::make_tuple(1, 2, 4, 3, 5, 11, 12));
    EXPECT_EQ(std::tie(named.m_iCon, named.m_iDex, named.m_iStr, named.m_iLuck, named.m_iSuitItemId, named.m_iMaskItemId,
                       named.m_iBotItemId),
              std::make_tuple(6, 7, 8, 9, 201, 301, 401));
    EXPECT_EQ(named.m_aBuffIds, (Ints{1, 2}));
    // The flag is a word in varying letter case. A number such as 1 is refused, as the fault cases
    // below show.
    EXPECT_TRUE(named.m_isShowCollect) << "TRUE";
    EXPECT_FALSE(cm.m_lCitizenNamedDataList[1]->m_isShowCollect) << "False";
    // Being shown in the collection and being collected are separate: m_isCollect is false after
    // the load even for the citizen that is shown.
    for (const auto& n : cm.m_lCitizenNamedDataList) EXPECT_FALSE(n->m_isCollect);
}

// The rules search the level table from its first row and the happiness tables from their last:
// the rows stay in table order.
TEST_F(CharacterTablesTest, ReadsHappinessCureLevelAndRarityTablesInTableOrder) {
    Read(&CsvManager::CharacterCitizenHpPlusHappinessSetting, "character_citizen_hp_plus_happiness");
    Read(&CsvManager::CharacterCitizenHappinessCreateSetting, "character_citizen_happiness_product");
    Read(&CsvManager::CharacterCitizenHappinessDesireSetting, "character_citizen_happiness_desire");
    Read(&CsvManager::CharacterMutationCureSetting, "character_mutation_cure_cnts");
    Read(&CsvManager::CharacterCitizenLevelSetting, "character_citizen_levels");
    Read(&CsvManager::CharacterCitizenRareTypeSetting, "character_citizen_rare_types");
    const CM& cm = CM::GetInst();

    // Comparing whole lists checks the order as well as the values. The happiness thresholds rise
    // down the table, so a search from the last row meets the highest first. With the rows
    // reversed it would meet 0 first, which each rate from 0 up already reaches.
    std::vector<std::pair<int, int>> hp, create, cure, rare;
    for (const auto& r : cm.m_lCitizenHpPlusHappiness) hp.emplace_back(r.m_iHp, r.m_iHappinessBonus);
    for (const auto& r : cm.m_lHappinessCreate) create.emplace_back(r.m_iHappinessRate, r.m_iGold);
    for (const auto& r : cm.m_lMutationCureDataList) cure.emplace_back(r.m_iCureCnt, r.m_iCureTime);
    for (const auto& r : cm.m_lCitizenRareTypeDataList) rare.emplace_back(r.m_iRareType, r.m_iBanishPoint);
    EXPECT_EQ(hp, (std::vector<std::pair<int, int>>{{0, -10}, {50, 0}, {100, 10}}));
    EXPECT_EQ(create, (std::vector<std::pair<int, int>>{{0, 0}, {50, 5}, {90, 10}}));
    EXPECT_EQ(cure, (std::vector<std::pair<int, int>>{{1, 60}, {2, 300}, {3, 900}}));
    EXPECT_EQ(rare, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 10}}));

    ASSERT_EQ(cm.m_lCitizenLevelDataList.size(), 3u);
    std::vector<int> nextExp;
    for (const auto& level : cm.m_lCitizenLevelDataList) nextExp.push_back(level.m_iNextExp);
    EXPECT_EQ(nextExp, (std::vector<int>{100, 300, 700}));
    const auto& level = cm.m_lCitizenLevelDataList[1];
    EXPECT_EQ(std::tie(level.m_iLevel, level.m_iPlusHp, level.m_iPlusRp, level.m_iPlusCreateGold, level.m_iLevelUpGold,
                       level.m_iRpCureGold),
              std::make_tuple(2, 5, 4, 1, 120, 3));

    ASSERT_EQ(cm.m_lHappinessDesire.size(), 4u);
    const auto& desire = cm.m_lHappinessDesire[2];
    EXPECT_EQ(desire.m_eDesireType, CM::DesireType::eSpecificEnemyKill);
    EXPECT_EQ(std::tie(desire.m_iId, desire.m_iDesireRefId, desire.m_iDesireRef, desire.m_iPlusHappiness, desire.m_iAccelRuby),
              std::make_tuple(7, 901, 4, 20, 15));
    EXPECT_EQ(cm.m_lHappinessDesire[3].m_eDesireType, CM::DesireType::eRescueMutant);

    ReadTable(&CsvManager::CharacterCitizenHappinessDesireSetting,
              {"character_citizen_happiness_desire", "id;desireType;desireRefId;desireRef;plusHappiness;accelRuby\r\n9;5;0;1;1;1\r\n",
               true});
    // This read replaced the four rows with one, so desire and other references into the list no
    // longer hold.
    ASSERT_EQ(cm.m_lHappinessDesire.size(), 1u);
    // The number from the table becomes a DesireType even when it matches none of the named
    // values, so a switch over the type has to cope with others.
    EXPECT_EQ(static_cast<int>(cm.m_lHappinessDesire[0].m_eDesireType), 5) << "a kind outside the four is kept";
}

TEST_F(CharacterTablesTest, HairsSortBySortIndexThenIdAndFacesKeepTableOrder) {
    Read(&CsvManager::CharacterHairsSetting, "character_hairs");
    Read(&CsvManager::CharacterFacesSetting, "character_faces");
    const CM& cm = CM::GetInst();
    std::vector<int> hairs, faces;
    for (const auto& hair : cm.m_lHairDataList) hairs.push_back(hair.m_iId);
    for (const auto& face : cm.m_lFaceDataList) faces.push_back(face.m_iId);
    EXPECT_EQ(hairs, (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(faces, (std::vector<int>{1, 2, 3})) << "faces are not sorted";
    const auto& hair = cm.m_lHairDataList[0];
    // The sort index is citizenResName modulo 1000: 2001 gives 1. The name itself is stored
    // unchanged as text, so it must be a whole number in the table although it is kept as a
    // string.
    EXPECT_EQ(std::tie(hair.m_iId, hair.m_iSexType, hair.sortIndex), std::make_tuple(2, 2, 1));
    EXPECT_EQ(hair.m_strCitizenResName, "2001");
    EXPECT_EQ(hair.m_strMutationResName, "m_hair_2");
    const auto& face = cm.m_lFaceDataList[2];
    EXPECT_EQ(std::tie(face.m_iId, face.m_iSexType, face.m_strCitizenResName, face.m_strMutationResName),
              std::make_tuple(3, 2, std::string("1000"), std::string("m_face_3")));

    // Rows (id;sex;res;mutation name) and the order of their mutation names after the sort.
    const struct {
        const char* rows;
        // The mutation names serve as labels, so rows with equal index and id can still be told
        // apart.
        std::vector<std::string> order;
    } cases[] = {
        {"1;1;1002;a\r\n2;1;2001;b\r\n3;1;1001;c\r\n", {"b", "c", "a"}},
        {"7;1;1005;a\r\n4;1;2005;b\r\n", {"b", "a"}},  // the lower id first
        {"5;1;3004;a\r\n5;1;1004;b\r\n1;1;2005;c\r\n5;1;4;d\r\n", {"a", "b", "d", "c"}},  // equal keys keep table order
        {"1;1;2017;a\r\n2;1;-2017;b\r\n3;1;1000;c\r\n4;1; 999 ;d\r\n", {"b", "c", "a", "d"}},  // -17, 0, 17, 999
    };
    // In the first case 1002, 2001 and 1001 give 2, 1 and 1, so the two rows with index 1 lead, id
    // 2 before id 3, and a comes last. In the third case three rows share index 4 and id 5 and
    // must come out as a, b, d, which takes a stable sort.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        ReadHairs(c.rows);
        std::vector<std::string> order;
        for (const auto& h : cm.m_lHairDataList) order.push_back(h.m_strMutationResName);
        EXPECT_EQ(order, c.order);
    }
    // The list still holds the last case, where -2017 gives -17 and sorts before 0. A modulo that
    // made the remainder positive would give 983 and put this row third, between 17 and 999.
    EXPECT_EQ(cm.m_lHairDataList[0].sortIndex, -17) << "the remainder keeps the value's sign";
}

TEST_F(CharacterTablesTest, NamesAreTheWholeLastCell) {
    Read(&CsvManager::CharacterFirstNamesListSetting, "character_first_names");
    Read(&CsvManager::CharacterLastNamesListSetting, "character_last_names");
    // Full equality also catches a line-end character left on a name.
    EXPECT_EQ(CM::GetInst().m_lFirstNameList, (std::vector<std::string>{"Alex", "Mira", "Jun"}));
    EXPECT_EQ(CM::GetInst().m_lLastNameList, (std::vector<std::string>{"Stone", "Reyes"}));
}

TEST_F(CharacterTablesTest, AFaultingTableLeavesItsHolderEmpty) {
    const CM& cm = CM::GetInst();
    const TableFaultCase cases[] = {
        {&CsvManager::CharacterHairsSetting, TableAsset("character_hairs", "faults/character_hairs_res_name.csv"), 3,
         "citizenResName", "not a 32-bit integer (cell \"hair_2001\")", [&] { return cm.m_lHairDataList.size(); }},
        {&CsvManager::CharacterCitizenNamedSetting,
         TableAsset("character_citizen_nameds", "faults/character_citizen_nameds_flag.csv"), 2, "isCollectionShow",
         "not True or False (cell \"1\")", [&] { return cm.m_lCitizenNamedDataList.size(); }},
        {&CsvManager::CharacterMutationGenSetting,
         {"character_mutation_gens", "id;pollutionLevel;itemMaskId;itemSuitId\r\n41;[[1,70,5]];[1];[2]\r\n", true}, 2,
         "pollutionLevel", "inner array 1 has more than 2 values (cell \"[[1,70,5]]\")",
         [&] { return cm.m_lMutationGenDataList.size(); }},
        {&CsvManager::CharacterCitizenGenSetting,
         {"character_citizen_gens", "id;rareType;con;dex;str;luck;itemMaskId;itemSuitId;itemBotId\r\n21;1;[1,2];[1,2];[1,2];[1,2];[1];[2];\r\n",
          true},
         2, "itemBotId", "not a JSON array (cell \"\")", [&] { return cm.m_lCitizenGenDataList.size(); }},
        {&CsvManager::CharacterFirstNamesListSetting, {"character_first_names", "", true}, 1, "",
         "the header's last column name is empty", [&] { return cm.m_lFirstNameList.size(); }},
    };
    for (const TableFaultCase& c : cases) ExpectTableFault(c);
}
