// A monster's damage and death: the floating text and HP bar, who is rewarded, a death that comes
// only once, the stage clear by the last monster, the luck adjustment of count tables and the
// boss's clear drops.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "explore/JoyStick.h"
#include "explore/PopulatedRunFixture.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"

namespace {

// Each test adds the rows it needs to the shared managers before it builds a run with Arena(),
// then drives real monsters through SufferHp or SetHp and reads the outcome from the run's own
// lists. Monster ids differ between tests (910 to 913), so a test finds its own row by id.
class MonsterDeathTest : public PopulatedRunFixture {
protected:
    // The items thrown in the run, by id.
    static std::vector<std::int32_t> ItemDrops(const PlayScene_Controller& run) {
        std::vector<std::int32_t> ids;
        // Entries of any type other than 0 are left out, since their reference ids are not item
        // ids and would upset the exact comparison in the boss test.
        for (const auto& drop : run.m_lDrops) {
            if (drop.m_iType == 0) ids.push_back(drop.m_iRefId);
        }
        return ids;
    }
};

}  // namespace

TEST_F(MonsterDeathTest, OnlyAKillByTheLivingExplorerIsRewardedAndAMonsterDiesOnce) {
    struct Case {
        const char* what;
        bool suicide, explorerDead, rewarded;
    };
    const Case cases[] = {
        {"a hit", false, false, true},
        {"its own collision action", true, false, false},
        {"the explorer is dead", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddMonster(910, {.hp = 20});
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        // Without it the kill below would be the stage's last one and set off the clear, which
        // would mix its own effects into the drops and flags compared here.
        Spawn(run, 910, {0, 5});  // a second one keeps the stage uncleared
        Monster* monster = Spawn(run, 910, {3, 0});
        const int exp = run->m_iGetExp;
        // The kill's 10 experience, raised by a running experience event.
        const BonusEventManager* events = BonusEventManager::Existing();
        // With no event manager in existence the plain 10 counts. Otherwise the expected gain goes
        // through the same event calculation, so a running event does not fail the test.
        const int gain = events ? events->CalcEventApplyValue(BonusEventType::EXPLORE_EXP, 10) : 10;
        if (c.explorerDead) run->GetExplorer()->SetUnitState(UnitBase::UnitState::Dead);
        monster->m_isSuicide = c.suicide;
        // Emptied so that the single message expected below can only come from the hit of 8.
        run->m_lShowUpMessages.clear();
        monster->SufferHp(8, false);
        EXPECT_FLOAT_EQ(monster->GetHp(), 12);
        ASSERT_EQ(run->m_lShowUpMessages.size(), 1u);
        EXPECT_EQ(run->m_lShowUpMessages[0].m_strMessage, "HP -8");
        EXPECT_TRUE(monster->m_pHpProgress->ActiveSelf());
        // 12 points are left after the first hit, so 15 overshoots; the death must come from
        // passing zero, not from landing on it.
        monster->SufferHp(15, true);
        EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Dead);
        EXPECT_FALSE(monster->m_pHpProgress->ActiveSelf()) << "hidden for a dead monster";
        EXPECT_FALSE(monster->GetComponent<engine::CapsuleCollider2D>()->Enabled());
        EXPECT_FALSE(monster->m_pTargetCollider->Enabled());
        EXPECT_EQ(monster->isAddExp, c.rewarded);
        EXPECT_EQ(run->m_iGetExp, exp + (c.rewarded ? gain : 0));
        EXPECT_EQ(run->m_lKillMonsterList, c.rewarded ? std::vector<std::int32_t>{910} : std::vector<std::int32_t>{});
        // Taken after the death, so the kill's own drops are already counted. Both ways of dying
        // again, health set to 0 and another hit, must then leave drops, clear flag and experience
        // as they are.
        const std::size_t drops = run->m_lDrops.size();
        const bool clearsBefore = run->GetNowStage()->m_isClear;
        monster->SetHp(0);
        monster->SufferHp(5, false);
        EXPECT_EQ(run->m_lDrops.size(), drops) << "a dead monster gives nothing more";
        EXPECT_EQ(run->GetNowStage()->m_isClear, clearsBefore);
        EXPECT_EQ(run->m_iGetExp, exp + (c.rewarded ? gain : 0));
        // A step is about 0.02 s, so 60 steps make 1.2 s.
        Steps(60);  // past the 1 s "dead"
        EXPECT_FALSE(monster->Owner()->ActiveSelf());
        // The row added at the top of the loop is taken off both lists, which run in parallel, so
        // the next case does not add a second 910.
        MonsterManager::GetInst().m_lMonsterDataList.pop_back();
        MonsterManager::GetInst().m_lMonsterMoveDataList.pop_back();
    }
}

TEST_F(MonsterDeathTest, TheLastMonsterOfTheStageClearsItAndShowsTheDoor) {
    AddMonster(911, {.hp = 5});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    run->SetStart(true);
    Monster* first = Spawn(run, 911, {3, 0});
    Monster* last = Spawn(run, 911, {-3, 0});
    first->m_isSuicide = true;  // cleared by deaths without reward too
    // Health set straight to 0 kills as a hit does, and one monster still stands, so the stage
    // must stay uncleared.
    first->SetHp(0);
    EXPECT_FALSE(run->GetNowStage()->m_isClear);
    EXPECT_TRUE(run->GetUpdate());
    last->SufferHp(5, false);
    EXPECT_TRUE(run->GetNowStage()->m_isClear);
    ASSERT_TRUE(run->GetNowStage()->Generator()->m_pEndTile);
    EXPECT_FALSE(run->GetUpdate()) << "the camera shows the door first";
    EXPECT_FALSE(run->m_pJoyStick->Owner()->ActiveSelf());
    // Waits only as long as the door scene lasts. The limit of 300 steps, about 6 s, turns a scene
    // that never ends into a failed check instead of an endless loop.
    for (int i = 0; i < 300 && !run->GetUpdate(); ++i) Steps(1);
    EXPECT_TRUE(run->GetUpdate()) << "play resumes";
    EXPECT_TRUE(run->m_pJoyStick->Owner()->ActiveSelf());
    EXPECT_FALSE(run->IsNowStageLock()) << "the door was opened";
}

TEST_F(MonsterDeathTest, LuckLowersOnlyTheFirstNoDropWeight) {
    CharacterManager& citizens = CharacterManager::GetInst();
    citizens.m_lAbilityLuckDataList.push_back({.m_iValue = 901, .m_iMinusItemZeroCntRate = 30});
    citizens.m_lAbilityLuckDataList.push_back({.m_iValue = 902, .m_iMinusItemZeroCntRate = 60});
    struct Case {
        IntGrid table;
        std::int32_t luck;
        IntGrid adjusted;
    };
    // Pairs are {count, weight}. Luck 901 takes 30 off the first pair with count 0: 50 becomes 20.
    // Luck 902 takes 60, and 50 - 60 stops at 0 instead of going negative. In the third table the
    // first zero pair drops from 40 to 10 and the second keeps its 40. A table without a zero
    // pair, an unknown luck value and an empty table come back unchanged.
    const Case cases[] = {
        {{{0, 50}, {1, 50}}, 901, {{0, 20}, {1, 50}}},
        {{{0, 50}, {1, 50}}, 902, {{0, 0}, {1, 50}}},
        {{{1, 50}, {0, 40}, {0, 40}}, 901, {{1, 50}, {0, 10}, {0, 40}}},
        {{{1, 50}, {2, 50}}, 902, {{1, 50}, {2, 50}}},
        {{{0, 50}, {1, 50}}, 999, {{0, 50}, {1, 50}}},  // no luck row
        {{}, 901, {}},
    };
    for (const Case& c : cases) {
        const IntGrid copy = c.table;
        EXPECT_EQ(Monster::CalcLuckStat_DropTable(c.table, c.luck), c.adjusted);
        EXPECT_EQ(c.table, copy) << "the table given is untouched";
    }
}

TEST_F(MonsterDeathTest, ABossDropsFromTheFirstClearTablesOnceThenFromTheSecond) {
    AddMonster(912, {.hp = 5});
    MapManager::MapData& map = Map();
    // Each table has a single entry, so the draws have one possible outcome: one item, 301 on a
    // first clear and 201 afterwards.
    map.m_aFirstClearItemCntRate = {{1, 100}};
    map.m_aFirstClearItemSetRate = {{301, 100}};
    map.m_aSecondClearItemCntRate = {{1, 100}};
    map.m_aSecondClearItemSetRate = {{201, 100}};
    // The monster's own drops are emptied, as the stage's are below, so what falls can only come
    // from the clear tables.
    MonsterManager::GetInst().m_lMonsterDataList.back().li_MonsterDrop.clear();
    for (const bool clearedBefore : {false, true}) {
        SCOPED_TRACE(clearedBefore ? "cleared before" : "first clear");
        map.m_isClear = clearedBefore;
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        // The manager hands out its rows as const; the cast changes the shared row itself, which
        // is where the run's drops look up their counts.
        auto* row = const_cast<StageManager::StageData*>(StageManager::GetInst().GetStageById(run->GetNowStage()->m_iId));
        row->m_aMonsterItemCntRate = {{0, 100}};  // the stage's own monster drops: none
        Spawn(run, 912, {0, 5});
        Monster* boss = Spawn(run, 912, {3, 0}, true);
        EXPECT_TRUE(boss->Owner()->FindChild("Boss"));
        boss->SufferHp(5, false);
        EXPECT_EQ(ItemDrops(*run), std::vector<std::int32_t>{clearedBefore ? 201 : 301});
        // Only the pass that starts with the map uncleared ends with the run marked clear; a boss
        // killed on a cleared map gives drops alone.
        EXPECT_EQ(run->GetClear(), !clearedBefore) << "the run clears the map at the first boss kill";
    }
}

TEST_F(MonsterDeathTest, TheHpBarShowsForTwoSecondsAfterAHit) {
    AddMonster(913, {.hp = 50});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    Monster* monster = Spawn(run, 913, {3, 0});
    EXPECT_FALSE(monster->m_pHpProgress->ActiveSelf());
    monster->SufferHp(10, false);
    const auto* fill = monster->m_pHpProgress->FindChild("Fill")->GetComponent<engine::SpriteRenderer>();
    // 40 of 50 points are left, so the bar is filled to 0.8.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8f);
    // 100 steps of 0.02 s come to just about 2 s, with the bar still up; two more take it past the
    // limit.
    Steps(100);
    EXPECT_TRUE(monster->m_pHpProgress->ActiveSelf());
    Steps(2);
    EXPECT_FALSE(monster->m_pHpProgress->ActiveSelf());
}

TEST_F(MonsterDeathTest, ADefenceWalkerWalksRightAndFallsWithoutRewards) {
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MonsterDefenceManager::MonsterDefenceMonsterData row;
    row.hp = 12;
    row.speed = 50;
    row.avoid = 7;
    // Made straight from the template, not through Spawn, so its health, speed and avoid come from
    // the defence row and not from a monster row.
    engine::GameObject* copy = engine::UiTemplates::Instantiate("Monster/Monster_rat");
    auto* walker = copy->GetComponent<Monster>();
    walker->SetMonsterDefenceSetting(row);
    // A frame of zero length lets the walker go through its first update without any time passing.
    engine::FrameLoop::Tick(0);
    EXPECT_FLOAT_EQ(walker->GetHp(), 12);
    EXPECT_FLOAT_EQ(walker->avoid, 7);
    EXPECT_FALSE(walker->GetComponent<engine::CapsuleCollider2D>()->Enabled());
    walker->Move({1, 0});
    // The speed is scaled by the fixed step: at a step of 0.02 s, 50 would give a velocity of 1.
    EXPECT_FLOAT_EQ(walker->GetRigidbody()->Velocity().x, 50 * engine::Time::FixedDeltaTime());
    walker->SufferHp(20);
    EXPECT_EQ(walker->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_EQ(walker->GetNowSkeleton()->Animation(0), "dead");
    EXPECT_FALSE(walker->isAddExp);
    // The arena's run is there to show that a walker's death leaves its kill list empty.
    EXPECT_TRUE(run->m_lKillMonsterList.empty());
    // The same wait after which a dead monster of the arena is switched off; the walker must still
    // be active.
    Steps(60);
    EXPECT_TRUE(copy->ActiveSelf()) << "the defence mode removes its own walkers";
}
