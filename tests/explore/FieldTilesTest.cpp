// The field tiles of the sample map's stages, as the generator makes them from the tiles of its
// pieces: traps that hit the explorer walking onto them, and passage tiles that turn see-through
// while it stands in them, their counts emptied when the explorer leaves the stage (drawn into
// field_trap.png and field_passage.png of the build folder for a look).
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/PassTileObj.h"
#include "explore/PopulatedRunFixture.h"
#include "explore/TrapObj.h"

namespace {

class FieldTilesTest : public PopulatedRunFixture {
protected:
    template <class T>
    static std::vector<T*> On(const PlayScene_Controller::Stage& stage) {
        return stage.m_pMap->GetComponentsInChildren<T>(true);
    }
    // Physics steps until what is asked holds, at most a second's worth.
    template <class F>
    static bool StepsUntil(F done) {
        for (int i = 0; i < 60 && !done(); ++i) Steps(1);
        return done();
    }
};

}  // namespace

TEST_F(FieldTilesTest, TheSampleStagesHoldTrapsThatHitTheExplorerWalkingOntoThem) {
    PlayScene_Controller* run = RunSeeded(5);
    ASSERT_NE(run, nullptr);
    for (const auto& [n, stage] : run->m_dStageMap) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(On<TrapObj>(stage).empty());
        EXPECT_FALSE(On<PassTileObj>(stage).empty());
    }
    Character* explorer = run->GetExplorer();
    ASSERT_NE(explorer, nullptr);
    Steps(2);
    explorer->m_iAvoid = 0;
    explorer->StartInvincible(0);
    Steps(1);
    const std::vector<TrapObj*> traps = On<TrapObj>(*run->GetNowStage());
    ASSERT_FALSE(traps.empty());
    TrapObj* trap = traps.front();
    EXPECT_EQ(trap->m_iDamage, 2);
    ASSERT_EQ(explorer->GetUnitState(), UnitBase::UnitState::Normal);
    const float hp = explorer->GetHp();
    const engine::Vector2 at = Pos(trap);
    MoveExplorer(run, at);
    ASSERT_TRUE(StepsUntil([&] { return explorer->GetHp() < hp; }));
    EXPECT_FLOAT_EQ(explorer->GetHp(), hp - 2);
    EXPECT_EQ(trap->Owner()->Child(0)->GetComponent<engine::Skeleton>()->Animation(0), "on");
    DrawRun(*run, "field_trap.png");
}

TEST_F(FieldTilesTest, APassageTileIsSeeThroughWhileTheExplorerStandsInItAndEmptiedWhenItLeavesTheStage) {
    PlayScene_Controller* run = RunSeeded(5);
    ASSERT_NE(run, nullptr);
    ASSERT_GE(run->m_dStageMap.size(), 2u);
    Steps(2);
    const std::vector<PassTileObj*> tiles = On<PassTileObj>(*run->GetNowStage());
    ASSERT_FALSE(tiles.empty());
    PassTileObj* tile = tiles.front();
    const auto alpha = [&] { return tile->Owner()->Child(0)->GetComponent<engine::SpriteRenderer>()->Alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 1);
    const engine::Vector2 at = Pos(tile);
    MoveExplorer(run, at);
    ASSERT_TRUE(StepsUntil([&] { return tile->GetIncomeCount() > 0; }));
    EXPECT_FLOAT_EQ(alpha(), PassTileObj::kSeeThrough);
    DrawRun(*run, "field_passage.png");
    MoveExplorer(run, {at.x + 3, at.y});
    ASSERT_TRUE(StepsUntil([&] { return tile->GetIncomeCount() == 0; }));
    EXPECT_FLOAT_EQ(alpha(), 1);

    MoveExplorer(run, at);
    ASSERT_TRUE(StepsUntil([&] { return tile->GetIncomeCount() > 0; }));
    run->NextMap();
    EXPECT_EQ(run->GetNowStageNum(), 2);
    EXPECT_EQ(tile->GetIncomeCount(), 0) << "emptied on leaving";
    EXPECT_FLOAT_EQ(alpha(), PassTileObj::kSeeThrough) << "the look is left as it was";
}
