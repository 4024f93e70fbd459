/*
 * Loads small battle tables, from fixture files and inline text, and checks the records they leave
 * in the manager singletons. ReadFixture loads a table that is expected to be good, while Read
 * hands back the fault, if there is one, with its line and column. Order matters where tables
 * depend on each other: monsters look up drop rows as they are read, and the tower monsters are
 * appended to the list that the "monsters" table empties and fills. The warnings and errors
 * gathered by the fixture tell a logged problem from one that stops a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/TableLoadFixture.h"

namespace {

using Ints = std::vector<std::int32_t>;

class BattleTables : public TableLoadFixture {};

}  // namespace

TEST_F(BattleTables, BuffsPacksAndPrepareBuffs) {
    for (const char* name : {"buffs", "buff_packs", "prepare_buffs"}) ReadFixture(name);
    const BuffManager& buffs = BuffManager::GetInst();

    ASSERT_EQ(buffs.m_lBuffDataList.size(), 3u);
    const auto& trigger = buffs.m_lBuffDataList[1];
    EXPECT_EQ(trigger.m_iId, 2);
    EXPECT_EQ(trigger.m_eType, BuffManager::Type::HpLessAddBuff);
    EXPECT_EQ(std::tie(trigger.m_iConditionValue, trigger.m_iConsumeType, trigger.m_iConsumeValue, trigger.m_iConsumeAccrueType),
              std::make_tuple(30, 3, 1, 4));
    EXPECT_FLOAT_EQ(trigger.m_fValue, 7.0f);
    EXPECT_EQ(trigger.m_strResName, "hp_less");
    EXPECT_FLOAT_EQ(buffs.m_lBuffDataList[2].m_fValue, 2.5f);
    // Boolean words in any letter case; each column has its own pattern over the rows. The last
    // column of the last row is "false" before the CR.
    const std::tuple<bool, bool, bool, bool, bool> flags[] = {
        {false, false, true, true, false}, {true, false, false, true, true}, {true, true, false, false, false}};
    // Read down the rows, the five columns give FTT, FFT, TFF, TTF and FTF. No two are alike, so a
    // reader that mixes up two columns fails here.
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        const auto& b = buffs.m_lBuffDataList[i];
        EXPECT_EQ(std::make_tuple(b.m_isValueAccrue, b.m_isDebuff, b.m_isGetEffectShow, b.m_isActiveEffectShow, b.m_isRevivalReAdd),
                  flags[i])
            << "buff " << b.m_iId;
    }

    ASSERT_EQ(buffs.m_lBuffPackDataList.size(), 3u);
    EXPECT_EQ(buffs.m_lBuffPackDataList[1].m_aBuffIds, (Ints{1, 2, 19}));
    EXPECT_EQ(buffs.m_lBuffPackDataList[1].m_strResName, "pack_mix");
    EXPECT_TRUE(buffs.m_lBuffPackDataList[2].m_aBuffIds.empty());

    ASSERT_EQ(buffs.m_lPrepareBuffDataList.size(), 2u);
    EXPECT_EQ(buffs.m_lPrepareBuffDataList[0].m_strResName, "radioactivity") << "every CR is removed";
    EXPECT_EQ(buffs.m_lPrepareBuffDataList[1].m_iId, 4);
    for (const auto& prepare : buffs.m_lPrepareBuffDataList) EXPECT_EQ(prepare.m_iCount, 0);

    const auto fault = Read(TableAsset("buffs", "faults/buffs_number_flag.csv"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Line(), 2);
    EXPECT_EQ(fault->Column(), "isDebuff");
    // The list held three rows before this read, so a fault also throws away what an earlier load
    // left, and trigger above no longer refers to a live row.
    EXPECT_TRUE(BuffManager::GetInst().m_lBuffDataList.empty()) << "a failing table leaves its list empty";
}

// A monster's drop ids name drop rows: the first row of an id, the same record as in the drop list;
// an id without a row is a warning and is left out, not a fault.
TEST_F(BattleTables, MonstersResolveTheirDropsAndFollowWithTheTowerMonsters) {
    // Drops come first, since a monster keeps pointers to the drop rows found while it is read.
    // "monsters" comes before "monsters_infinity" because it empties the shared list and the
    // second table appends to it.
    for (const char* name : {"monsters_drop", "monsters", "monsters_infinity"}) ReadFixture(name);
    const MonsterManager& monsters = MonsterManager::GetInst();
    ASSERT_EQ(monsters.m_lMonsterDropDataList.size(), 3u);

    std::vector<int> ids;
    for (const auto& monster : monsters.m_lMonsterDataList) ids.push_back(monster.m_iId);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 5011})) << "\"monsters\" rows, then \"monsters_infinity\" rows";

    const auto& rat = monsters.m_lMonsterDataList[0];
    // The raw ids keep 3, 9 and 3, but li_MonsterDrop has no place for 9, so positions in the two
    // lists do not match: li_MonsterDrop[1] belongs to m_aDropId[2].
    EXPECT_EQ(rat.m_aDropId, (Ints{3, 9, 3}));
    ASSERT_EQ(rat.li_MonsterDrop.size(), 2u);
    // Pointers are compared, not contents: a repeated id gives the same record again, not a copy.
    EXPECT_EQ(rat.li_MonsterDrop[0], monsters.m_lMonsterDropDataList[0]) << "the first row 3, shared";
    EXPECT_EQ(rat.li_MonsterDrop[1], monsters.m_lMonsterDropDataList[0]);
    EXPECT_EQ(rat.li_MonsterDrop[0]->m_aMonsterItemSetRate, (IntGrid{{101, 50}, {102, 50}}));
    EXPECT_EQ(m_warnings, std::vector<std::string>{"None Drop ID"});
    EXPECT_TRUE(m_errors.empty()) << "a missing drop row must not reach the exception dialog";

    const auto& spitter = monsters.m_lMonsterDataList[1];
    EXPECT_EQ(std::tie(spitter.m_strResName, spitter.m_strThumbnailName, spitter.m_strShowName),
              std::make_tuple("spitter", "thumb_spitter", "MONSTER_12"));
    EXPECT_EQ(std::make_tuple(spitter.m_iGrade, spitter.m_iHp, spitter.m_iSpeed, spitter.m_iCollisionDamage, spitter.m_iExp,
                              spitter.m_iLongAttackMissileId, spitter.m_iLongAttackDamage, spitter.m_iPollutionDamage,
                              spitter.m_iMoveId, spitter.m_iPatternType),
              std::make_tuple(5, 80, 4, 8, 25, 3, 6, 7, 2, 1));
    EXPECT_FLOAT_EQ(spitter.m_fLongAttackDelay, 1.5f);
    EXPECT_EQ(spitter.m_aPatternId, (Ints{2, 3}));
    // The call to at throws on an empty list, so a drop that failed to resolve shows as a failure.
    // A drop row with no items is valid and gives a grid without rows.
    EXPECT_EQ(spitter.li_MonsterDrop.at(0)->m_aMonsterItemSetRate.Rows(), 0);
    for (const auto& monster : monsters.m_lMonsterDataList) EXPECT_FALSE(monster.m_isKill);

    // The next load empties the list before "monsters" only.
    ReadFixture("monsters");
    ReadFixture("monsters_infinity");
    // Two rows plus one again. Without the emptying there would be six, and if the second table
    // emptied the list too there would be one.
    EXPECT_EQ(monsters.m_lMonsterDataList.size(), 3u);
}

TEST_F(BattleTables, MovesSetsAndMissiles) {
    for (const char* name : {"monsters_move", "stage_monster_sets", "missiles"}) ReadFixture(name);
    const MonsterManager& monsters = MonsterManager::GetInst();

    ASSERT_EQ(monsters.m_lMonsterMoveDataList.size(), 2u);
    const auto& wander = monsters.m_lMonsterMoveDataList[0];
    EXPECT_EQ(std::tie(wander.id, wander.name, wander.standByMove, wander.standByAction, wander.detectionAfterMove,
                       wander.detectionAfterAction, wander.collisionAction),
              std::make_tuple(1, "wander", 3, 8, 2, 7, 5));
    EXPECT_FLOAT_EQ(wander.detectionRange, 4.5f);
    EXPECT_FLOAT_EQ(wander.detectionStopRange, 6.5f);
    EXPECT_EQ(wander.splatterData, "");
    // isDetection follows the detection range, 4.5 here against 0 in the next row, and
    // isPollutionMove follows the splatter distance.
    EXPECT_TRUE(wander.isDetection);
    EXPECT_FALSE(wander.isPollutionMove);
    const auto& puddles = monsters.m_lMonsterMoveDataList[1];
    EXPECT_FALSE(puddles.isDetection) << "detection range 0";
    EXPECT_TRUE(puddles.isPollutionMove) << "splatter distance 1.5";
    EXPECT_EQ(puddles.splatterData, "splat_green");

    ASSERT_EQ(monsters.m_lMonsterSetDataList.size(), 2u);
    EXPECT_EQ(monsters.m_lMonsterSetDataList[0].m_aSet, (IntGrid{{11, 3}, {12, 1}}));
    EXPECT_TRUE(monsters.m_lMonsterSetDataList[1].m_aSet.Empty());

    const auto& missiles = MissileManager::Instance().m_lMissileDataList;
    ASSERT_EQ(missiles.size(), 2u);
    const auto& green = missiles[0];
    EXPECT_EQ(std::tie(green.id, green.damage, green.isRadial, green.count, green.angle, green.moveType, green.repeatCount),
              std::make_tuple(2, 5, true, 3, 45, 4, 6));
    EXPECT_FLOAT_EQ(green.speed, 6.5f);
    EXPECT_FLOAT_EQ(green.distance, 0.0f);
    EXPECT_FLOAT_EQ(green.size, 1.25f);
    EXPECT_EQ(green.attackType, (Ints{1, 3}));
    // Nested vectors, unlike the pairs in m_aSet: {2} has one value and {3, 1} has two, so the
    // length of an inner list must be checked before indexing into it.
    EXPECT_EQ(green.attackValue, (std::vector<Ints>{{2}, {3, 1}})) << "inner lists of any length";
    EXPECT_FLOAT_EQ(green.moveValue, 0.5f);
    EXPECT_FLOAT_EQ(green.minTime, 1.75f);
    EXPECT_FLOAT_EQ(green.maxTime, 2.5f);
    EXPECT_FLOAT_EQ(green.repeatTime, 0.25f);
    EXPECT_EQ(green.resourceName, "missile_green");
    // Stricter than the flags of the missions table, where other integers than 0 and 1 count as
    // true, so the two ways of reading a flag cannot be swapped.
    EXPECT_FALSE(missiles[1].isRadial) << "only 1 is true";
    EXPECT_TRUE(missiles[1].attackValue.empty());
    EXPECT_EQ(missiles[1].resourceName, "missile_red");
}

// The monster tables log the failing line's index (the header is line 0) as a warning, then
// pass the fault on; the monsters read before stay.
TEST_F(BattleTables, MonsterFaultsNameTheirLine) {
    ReadFixture("monsters_drop");
    ReadFixture("monsters");
    // Reading "monsters" logs the missing drop id 9. That warning is cleared so that the check
    // below sees the fault's warning alone.
    m_warnings.clear();
    auto bad = TableAsset("monsters_infinity", "faults/monsters_bad_drop.csv");
    auto fault = Read(bad);
    ASSERT_TRUE(fault);
    // The two counts differ by one: Line starts at 1 with the header, the warning's index at 0, so
    // the first data row is 2 in the fault and 1 in the log.
    EXPECT_EQ(std::make_tuple(fault->Line(), fault->Column()), std::make_tuple(2, std::string("dropId")));
    EXPECT_EQ(m_warnings, std::vector<std::string>{"테이블 펑~ : 1"});
    EXPECT_EQ(MonsterManager::GetInst().m_lMonsterDataList.size(), 2u) << "the \"monsters\" rows stay, none appended";

    m_warnings.clear();
    fault = Read(TableAsset("monsters_move", "faults/monsters_move_no_range.csv"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Column(), "detectionRange");
    EXPECT_EQ(m_warnings, std::vector<std::string>{"테이블 펑~ : 1"});

    m_warnings.clear();
    // The false marks the table as absent from the bundle. The fault comes after the list is
    // emptied but before a line is read, so the old monsters are gone and no line is logged.
    fault = Read(AssetBundle::Asset{"monsters", "", false});
    ASSERT_TRUE(fault) << "a table missing from the bundle";
    EXPECT_TRUE(MonsterManager::GetInst().m_lMonsterDataList.empty()) << "emptied before the table";
    EXPECT_TRUE(m_warnings.empty()) << "no line to name";
}

TEST_F(BattleTables, MissionsAndTheirTutorialCopies) {
    ReadFixture("missions");
    // Both references are to the lists themselves and are read again after the failing load at the
    // end, which must empty the lists in place.
    const auto& missions = MissionManager::GetInst().m_lMissionDataList;
    const auto& tutorial = TutorialManager::Instance()->m_lTutoMissionData;
    ASSERT_EQ(missions.size(), 3u);
    ASSERT_EQ(tutorial.size(), 3u);

    const auto& gold = *missions[0];
    EXPECT_EQ(gold.m_iId, 10000);
    EXPECT_EQ(gold.m_eMissionType, MissionManager::MissionType::ProductionGold);
    EXPECT_EQ(std::tie(gold.m_iMissionRefId, gold.m_iQuestId, gold.m_iRewardRefId), std::make_tuple(0, 0, 0))
        << "empty optional cells";
    EXPECT_EQ(std::tie(gold.m_iMissionRef, gold.m_iRewardRef, gold.m_iServerType), std::make_tuple(3000, 500, 0));
    EXPECT_EQ(gold.m_eRewardType, RewardManager::Type::Gold);
    const auto& kill = *missions[1];
    EXPECT_EQ(kill.m_eMissionType, MissionManager::MissionType::SpecificMonster);
    EXPECT_EQ(std::tie(kill.m_iMissionRefId, kill.m_iQuestId, kill.m_iRewardRefId), std::make_tuple(11, 1, 101));
    EXPECT_EQ(kill.m_eRewardType, RewardManager::Type::Item);
    // Flags: any integer but 0 is true.
    EXPECT_EQ(std::make_tuple(gold.m_isLobbyMission, kill.m_isLobbyMission, missions[2]->m_isLobbyMission),
              std::make_tuple(true, true, false));
    EXPECT_EQ(std::make_tuple(gold.m_isDefault, kill.m_isDefault, missions[2]->m_isDefault), std::make_tuple(true, false, true));
    EXPECT_EQ(missions[2]->m_eMissionType, MissionManager::MissionType::MakeBot);
    for (const auto& mission : missions) {
        EXPECT_EQ(std::make_tuple(mission->m_iProgress, mission->m_iShowRank, mission->m_bCheckedProg, mission->m_bCheckedComp),
                  std::make_tuple(0, 0, false, false));
    }

    for (std::size_t i = 0; i < missions.size(); ++i) {
        // One read fills both lists. The pointers differ while the ids match, so progress made on
        // a tutorial copy does not show in the normal mission.
        EXPECT_NE(tutorial[i], missions[i]) << "records of their own";
        EXPECT_EQ(tutorial[i]->m_iId, missions[i]->m_iId);
    }
    tutorial[1]->m_iProgress = 4;
    EXPECT_EQ(missions[1]->m_iProgress, 0);

    const auto fault = Read(TableAsset("missions", "faults/missions_bad_quest.csv"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::make_tuple(fault->Line(), fault->Column()), std::make_tuple(3, std::string("questId")));
    EXPECT_TRUE(missions.empty());
    EXPECT_TRUE(tutorial.empty());
}

TEST_F(BattleTables, MissionIdsAreAListOrARange) {
    ReadFixture("missions_open_condition");
    const auto& conditions = MissionManager::GetInst().m_pOpenCondiList;
    ASSERT_EQ(conditions.size(), 3u);
    EXPECT_EQ(conditions[1].m_eOpenType, MissionManager::MissionOpenType::OpenedQuestId);
    EXPECT_EQ(std::tie(conditions[1].m_iOpenRef1, conditions[1].m_iOpenRef2), std::make_tuple(1, 2));
    EXPECT_EQ(conditions[2].m_eOpenType, MissionManager::MissionOpenType::OpenMissionQuestId);

    // Brackets mean a list. A tilde means a range with both ends included, spaces allowed, whose
    // size is end - start + 1: 3~6 gives 4 ids, 6~5 gives 0 and is a valid empty range, 6~4 gives
    // -1 and is a fault. The full 32-bit range would hold 4294967296 ids. That size wraps to 0 in
    // 32 bits and would pass for an empty range, so it cannot be worked out in 32 bits.
    const struct {
        const char* cell;
        std::optional<Ints> ids;  // none: a fault
    } cases[] = {
        {"[3,7]", Ints{3, 7}},
        {"3~6", Ints{3, 4, 5, 6}},
        {"5~5", Ints{5}},
        {" 4 ~ 6 ", Ints{4, 5, 6}},
        {"6~5", Ints{}},
        {"[]", Ints{}},
        {"-2~1", Ints{-2, -1, 0, 1}},
        {"6~4", std::nullopt},
        {"a~3", std::nullopt},
        {"3~", std::nullopt},
        {"1~2~3", std::nullopt},
        {"", std::nullopt},
        {"7", std::nullopt},
        {"-2147483648~2147483647", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Each case is a table of its own with one row. conditions still refers to the manager's
        // list, and the size of 1 below shows that rows of earlier cases are gone.
        const auto fault =
            Read(Inline("missions_open_condition", std::string("openType;openRef1;openRef2;missionIds\r\n0;0;0;") + c.cell + "\r\n"));
        if (!c.ids) {
            ASSERT_TRUE(fault);
            EXPECT_EQ(fault->Column(), "missionIds");
            continue;
        }
        ASSERT_FALSE(fault) << fault->what();
        ASSERT_EQ(conditions.size(), 1u);
        EXPECT_EQ(conditions[0].m_aMissionIds, *c.ids);
    }
}

TEST_F(BattleTables, InventoryLevels) {
    ReadFixture("inventory_levels");
    const auto& levels = InventoryManager::GetInst().m_lInventoryDataList;
    ASSERT_EQ(levels.size(), 2u);
    // The three values of a row differ, so mixed-up columns would fail.
    EXPECT_EQ(std::tie(levels[0].m_iLevel, levels[0].m_iCount, levels[0].m_iUpgrade), std::make_tuple(1, 30, 100));
    EXPECT_EQ(std::tie(levels[1].m_iLevel, levels[1].m_iCount, levels[1].m_iUpgrade), std::make_tuple(2, 40, 0));
}
