// The drops of killed monsters and opened boxes: the gold chance and amount, the ruby chance less
// the level penalty, item sets, and the throw that walls and exits block.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlobalManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "explore/BuffObj.h"
#include "explore/PopulatedRunFixture.h"
#include "model/CharacterManager.h"

namespace {

// Stage rows and global settings are overwritten with values that make a drop certain, impossible
// or countable, and the run's drop calls are then made directly. The results are read from the
// run's own list of drops and, for buff packs, from the stage's list of pickups. Random amounts
// are drawn below their upper bound, which several expected numbers depend on.
class PlaySceneDropsTest : public PopulatedRunFixture {
protected:
    StageManager::StageData& Row(const PlayScene_Controller& run) {
        // The manager hands out const rows. Writing through the cast changes the shared table, so
        // the run sees the new rates on its next drop.
        return *const_cast<StageManager::StageData*>(StageManager::GetInst().GetStageById(run.GetNowStage()->m_iId));
    }
    static int Count(const PlayScene_Controller& run, std::int32_t type) {
        int n = 0;
        // In these tests type 0 is an item, 1 gold and 2 a ruby.
        for (const auto& d : run.m_lDrops) n += d.m_iType == type ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(PlaySceneDropsTest, GoldDropsByItsRateWithAnAmountBelowTheMaximum) {
    struct Case {
        int rate, min, max;
        int drops;  // of 50 tries
        int amount;
    };
    // Bounds 10 and 11 can only give 10. Equal bounds also give 10 instead of failing on an empty
    // range, and a rate of 0 drops nothing.
    const Case cases[] = {{100, 10, 11, 50, 10}, {100, 10, 10, 50, 10}, {0, 10, 50, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Made anew for each case, since the count of 50 needs a list that starts empty.
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        StageManager::StageData& row = Row(*run);
        row.m_iGoldRate = c.rate;
        row.m_iMinGold = c.min;
        row.m_iMaxGold = c.max;
        engine::GameObject* source = engine::GameObject::Create("Source");
        for (int i = 0; i < 50; ++i) run->DropGold(source);
        EXPECT_EQ(Count(*run, 1), c.drops);
        for (const auto& d : run->m_lDrops) EXPECT_EQ(d.m_iRef, c.amount);
    }
}

TEST_F(PlaySceneDropsTest, RubiesLoseTheLevelPenaltyOfAnExplorerAboveTheMap) {
    // The setting is stored as text and must already exist, because the result of find is used
    // without a check.
    GlobalManager::GetInst().m_dGlobalMap.find("EXPLORE_RUBY_MINUS_RATE")->second = "2.5";
    struct Case {
        int above;  // explorer's level - the map's
        int minDrops, maxDrops;  // of 1000 tries
    };
    // 10 % unchanged at or below the map's level; 2.5 % three levels above; 0 from four.
    const Case cases[] = {{0, 70, 130}, {-2, 70, 130}, {3, 10, 45}, {4, 0, 0}};
    // Three levels above: 10 - 3 * 2.5 = 2.5 %, about 25 of 1000. Four levels: 10 - 10 = 0. Two
    // levels below must not raise the rate to 15 %, so it shares the band around 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        StageManager::StageData& row = Row(*run);
        row.m_fRubyRate = 10;
        row.m_iMinRuby = 1;
        row.m_iMaxRuby = 3;
        const auto& own = run->GetExplorer()->m_pCharacterOwn;
        ASSERT_TRUE(own);
        // Worked back from the explorer's experience, so the difference holds whatever level the
        // citizen has.
        Map().m_iLevel = CharacterManager::GetInst().GetCitizenLevelByExp(own->m_iExp) - c.above;
        engine::GameObject* source = engine::GameObject::Create("Source");
        // Seeded after the arena is built, so that draws made while building cannot shift these.
        engine::Random::Seed(21);
        for (int i = 0; i < 1000; ++i) run->DropRuby(source);
        EXPECT_GE(Count(*run, 2), c.minDrops);
        EXPECT_LE(Count(*run, 2), c.maxDrops);
        for (const auto& d : run->m_lDrops) EXPECT_TRUE(d.m_iRef == 1 || d.m_iRef == 2) << "never the maximum";
    }
}

TEST_F(PlaySceneDropsTest, AThrowLandsNearWithItsColliderOffInFlightAndWallsBlockIt) {
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    engine::GameObject* source = engine::GameObject::Create("Source");
    engine::Transform::Of(source)->SetPosition({0, 5, 0.5f});
    // The leading 3 is the number of throws; each is its own entry in the list.
    run->DropItemSet(source, {{3, 1}}, {{101, 1}});
    ASSERT_EQ(run->m_lDrops.size(), 3u);
    for (const auto& d : run->m_lDrops) {
        EXPECT_EQ(d.m_iType, 0);
        EXPECT_EQ(d.m_iRefId, 101);
        EXPECT_EQ(d.m_iRef, 1);
        ASSERT_TRUE(d.pickup);
        // Being children of the stage's map, drops are hidden and shown with it.
        EXPECT_EQ(d.pickup->Parent(), run->GetNowStage()->m_pMap.Get());
        // With the collider off, a pickup cannot be taken while it is still flying.
        EXPECT_FALSE(d.pickup->GetComponent<engine::BoxCollider2D>()->Enabled());
    }
    Steps(30);
    for (const auto& d : run->m_lDrops) {
        const engine::Vector2 p = Pos(d.pickup->GetComponent<engine::BoxCollider2D>());
        // Measured from the source at (0, 5). A throw goes 0.8 to 1 unit, with 0.01 allowed for
        // rounding.
        const float distance = std::hypot(p.x, p.y - 5);
        EXPECT_GE(distance, 0.79f);
        EXPECT_LE(distance, 1.01f);
        EXPECT_TRUE(d.pickup->GetComponent<engine::BoxCollider2D>()->Enabled()) << "landed";
        EXPECT_FLOAT_EQ(engine::Transform::Of(d.pickup.Get())->LocalScale().x, 1);
    }
    // Walled in by an exit marker and walls: nothing drops.
    run->m_lDrops.clear();
    // The four blocks form a closed ring whose inner faces are 0.5 from the source, nearer than
    // the shortest throw. Exit markers and plain walls are mixed because both must block.
    Block("NextPos", {0, 5.6f}, {2, 0.2f});
    Block("Untagged", {0, 4.4f}, {2, 0.2f});
    Block("PrevPos", {-0.6f, 5}, {0.2f, 2});
    Block("Untagged", {0.6f, 5}, {0.2f, 2});
    run->DropItemSet(source, {{2, 1}}, {{101, 1}});
    EXPECT_TRUE(run->m_lDrops.empty());
}

TEST_F(PlaySceneDropsTest, BuffPacksDropAsPickupsAndOpenedBuffBoxesScheduleTheirReturnUpToTheMaximum) {
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    engine::GameObject* source = engine::GameObject::Create("Source");
    run->DropBuffSet(source, {{2, 1}}, {{3, 1}});
    const auto& pickups = run->GetNowStage()->m_pBuffObjs;
    ASSERT_EQ(pickups.size(), 2u);
    EXPECT_EQ(pickups[0]->GetComponent<BuffObj>()->m_iBuffPackId, 3);
    Steps(30);
    // Buff pickups grow to their own scale, unlike items, which end at 1.
    EXPECT_FLOAT_EQ(engine::Transform::Of(pickups[0].Get())->LocalScale().x, PlayScene_Controller::kPickupScale);

    // "BUFFBOX_MAX_MAKE" 5 with 3 boxes made: the first two opened are scheduled, the third not.
    GlobalManager::GetInst().m_dGlobalMap.find("BUFFBOX_MAX_MAKE")->second = "5";
    GlobalManager::GetInst().m_dGlobalMap.find("BUFFBOX_REGENTIME_MIN")->second = "10";
    GlobalManager::GetInst().m_dGlobalMap.find("BUFFBOX_REGENTIME_MAX")->second = "11";
    // 3 made + 1 is 4, + 1 is 5, and then the maximum is reached, so the third box gets no return
    // time.
    run->makeBoxCount = 3;
    // Times are absolute on the game timer: 7 + 10 = 17, as a range of 10 to 11 can only give 10.
    run->m_fGameTimer = 7;
    run->list_BoxObj.clear();  // the stage's own
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(engine::GameObject::Create("BuffBox"));
        run->list_BoxObj.emplace_back(boxes.back());
    }
    for (engine::GameObject* box : boxes) run->AddBuffBoxRegenTimer(box);
    // The third box leaves the list as well, although it was not scheduled.
    EXPECT_TRUE(run->list_BoxObj.empty());
    EXPECT_EQ(run->list_BoxRegenTime, (std::vector<float>{17, 17}));
}
