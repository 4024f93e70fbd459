// Lookups and owned counts of the run's and the battles' table holders on the sample bundle:
// prepare buffs, missile effect texts, buffs and buff packs, monsters and monster sets, stages
// and occupations.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "model/BuffManager.h"
#include "model/InvasionManager.h"
#include "model/MissileManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"

namespace {

// Loads the sample bundle's tables before each test and queries the managers that hold them. Row
// lookups answer an unknown id with nullptr, and the missile text with an empty string. Owned
// prepare buffs are counts kept on the table's own rows, so answers and rewards change numbers
// there and never the set of rows.
class TableLookups : public SampleBundleFixture {
protected:
    // A fatal failure while loading ends the set-up, and the test body is then not run on
    // half-filled tables.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // Dereferences the row without a check, so it may be called only with ids the sample table
    // has.
    static std::int32_t Owned(std::int32_t id) { return BuffManager::GetInst().GetPrepareBuff(id)->m_iCount; }
};

}  // namespace

TEST_F(TableLookups, PrepareBuffCountsFromAnswersAndRewards) {
    BuffManager& buffs = BuffManager::GetInst();
    // The cast gives null if the text did not parse to an object, which the assertion below
    // catches before the dereference.
    const auto counts = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(
        TovikJson::JsonTextParser().Parse(R"({"4":2,"99":5,"2":"3","x":1,"1":1.5})"));
    ASSERT_TRUE(counts);
    // One bad entry does not stop the rest: "3" as text counts as 3, while the key "x", the count
    // 1.5 and the unknown id 99 are passed over.
    buffs.ParsePrepareBuff(*counts);
    EXPECT_EQ(Owned(4), 2);
    EXPECT_EQ(Owned(2), 3);
    EXPECT_EQ(Owned(1), 0) << "a count that is not whole is skipped";
    EXPECT_EQ(buffs.GetPrepareBuff(99), nullptr) << "no row 99, and none made";

    // A reward adds to the count an answer set, 2 + 3 = 5. The same call for 99 must not create a
    // row, so the list stays at five.
    buffs.AddPrepareBuff(4, 3);
    buffs.AddPrepareBuff(99, 3);
    EXPECT_EQ(Owned(4), 5);
    EXPECT_EQ(buffs.m_lPrepareBuffDataList.size(), 5u);
    buffs.MinusPrepareBuff(4, 2);
    EXPECT_EQ(Owned(4), 3);
    // Takes 7 from 3, which is held at 0 instead of going to -4.
    buffs.MinusPrepareBuff(4, 7);
    EXPECT_EQ(Owned(4), 0) << "never below 0";
    buffs.MinusPrepareBuff(99, 1);
    EXPECT_EQ(buffs.m_lPrepareBuffDataList.size(), 5u);

    // Clearing sets the counts to 0 and is checked row by row.
    buffs.ParsePrepareBuffClear();
    for (const auto& buff : buffs.m_lPrepareBuffDataList) EXPECT_EQ(buff.m_iCount, 0) << buff.m_iId;
}

TEST_F(TableLookups, MissileEffectTexts) {
    const MissileManager& missiles = MissileManager::Instance();
    // Several effects are joined with " / ". An unknown id gives the same empty text as a missile
    // without effects, so a caller cannot tell the two apart by it.
    EXPECT_EQ(missiles.GetMissileEffectDesc(3), "넉백 / 둔화 / 거대화") << "attack kinds in row order, then the movement";
    EXPECT_EQ(missiles.GetMissileEffectDesc(2), "독");
    EXPECT_EQ(missiles.GetMissileEffectDesc(1), "") << "a plain missile";
    EXPECT_EQ(missiles.GetMissileEffectDesc(99), "");
}

TEST_F(TableLookups, RowsById) {
    const MonsterManager& monsters = MonsterManager::GetInst();
    // Lookups whose row is read next are asserted, so a missing row ends the test instead of
    // dereferencing null.
    ASSERT_TRUE(monsters.GetMonsterData(12));
    EXPECT_EQ(monsters.GetMonsterData(12)->m_strResName, "spitter");
    ASSERT_TRUE(monsters.GetMonsterData(5011)) << "tower monsters are in the same list";
    EXPECT_EQ(monsters.GetMonsterData(99), nullptr);
    ASSERT_TRUE(monsters.GetMonsterSetData(3));
    // Reads a cell of the set's grid, which shows that the row's nested data was loaded along with
    // its id.
    EXPECT_EQ(monsters.GetMonsterSetData(3)->m_aSet.At(0, 0), 13);
    EXPECT_EQ(monsters.GetMonsterSetData(99), nullptr);

    const StageManager& stages = StageManager::GetInst();
    ASSERT_TRUE(stages.GetStageById(21));
    EXPECT_EQ(stages.GetStageById(21)->m_iId, 21);
    EXPECT_TRUE(stages.GetStageById(5001)) << "tower stages too";
    EXPECT_EQ(stages.GetStageById(99), nullptr);

    const BuffManager& buffs = BuffManager::GetInst();
    ASSERT_TRUE(buffs.GetBuffData(9));
    EXPECT_EQ(buffs.GetBuffData(9)->m_strResName, "shield");
    EXPECT_EQ(buffs.GetBuffData(99), nullptr);
    ASSERT_TRUE(buffs.GetBuffPackData(2));
    EXPECT_EQ(buffs.GetBuffPackData(2)->m_strResName, "pack_rp");
    EXPECT_EQ(buffs.GetBuffPackData(99), nullptr);
    // A separate lookup from GetPrepareBuff, which the count test uses; it needs its own check for
    // a missing row.
    ASSERT_TRUE(buffs.GetPrepareBuffData(5));
    EXPECT_EQ(buffs.GetPrepareBuffData(5)->m_strResName, "radar");
    EXPECT_EQ(buffs.GetPrepareBuffData(6), nullptr);

    InvasionManager& invasion = InvasionManager::GetInst();
    ASSERT_TRUE(invasion.GetOccupationData(2));
    EXPECT_EQ(invasion.GetOccupationData(2)->m_iGold, 900);
    EXPECT_EQ(invasion.GetOccupationData(99), nullptr);
}
