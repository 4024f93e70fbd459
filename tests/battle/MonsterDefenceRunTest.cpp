// The defence's rules without figures: spawn times, the firing line and the stops of the firing
// walk, the shooters' clocks, the hit rule and damage, the loss line and the win.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/MonsterDefenceRun.h"
#include "data/SampleBundleFixture.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Row = MonsterDefenceRun::Monster;

// Steps the defence's rules by hand against a fake field that keeps positions, HP and a log of
// calls. Each test builds a run, steps it once so that the first monster spawns, then overwrites
// that walker to set up the situation it wants. The run and the test share the one field object,
// so resetting the field also clears the clock, the walkers and the result for the next case.
std::shared_ptr<Own> Shooter(std::int32_t dex, std::int32_t str) {
    auto own = std::make_shared<Own>();
    own->m_pData->m_iDex = dex;
    own->m_pData->m_iStr = str;
    return own;
}

// Monsters on a line: Move walks them by their row's speed over the step.
struct Walkers : MonsterDefenceRun::Field {
    struct Walker {
        float x = MonsterDefenceRun::kSpawnX, hp = 0, speed = 0;
        bool dead = false;
    };
    // Grows at each spawn and never shrinks, so an index keeps meaning the same monster after its
    // death.
    std::vector<Walker> walkers;
    std::vector<float> spawnTimes, fireTimes;
    std::vector<std::string> calls;
    std::vector<std::int32_t> rolls;  // taken in turn; 99 once spent
    // Move is given no time, so it walks by this dt; StepFor passes the same value to the run to
    // keep the two in step.
    float now = 0, dt = 0.02f;
    // Empty until the run ends, then true for a win and false for a loss. EXPECT_FALSE on it
    // therefore means "not ended yet", while a loss is checked with EXPECT_EQ against false.
    std::optional<bool> over;

    void Spawn(const Row& row) override {
        walkers.push_back({MonsterDefenceRun::kSpawnX, static_cast<float>(row.hp), static_cast<float>(row.speed)});
        spawnTimes.push_back(now);
    }
    float X(std::size_t i) const override { return walkers[i].x; }
    float Hp(std::size_t i) const override { return walkers[i].hp; }
    bool Dead(std::size_t i) const override { return walkers[i].dead; }
    void Move(std::size_t i) override { walkers[i].x += walkers[i].speed * dt; }
    void Hurt(std::size_t i, std::int32_t damage) override {
        walkers[i].hp -= static_cast<float>(damage);
        if (walkers[i].hp <= 0) walkers[i].dead = true;
        calls.push_back("hurt " + std::to_string(i) + " " + std::to_string(damage));
    }
    void FireFromGate(std::int32_t slot) override {
        fireTimes.push_back(now);
        calls.push_back("fire " + std::to_string(slot));
    }
    void Missed(std::size_t i) override { calls.push_back("miss " + std::to_string(i)); }
    std::int32_t HitRoll() override {
        // 99 beats an avoid of 0, so tests that set no rolls hit row 1 and row 2 every time.
        if (rolls.empty()) return 99;
        const std::int32_t r = rolls.front();
        rolls.erase(rolls.begin());
        return r;
    }
    void Over(bool isWin) override { over = isWin; }
};

class MonsterDefenceRunTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // Row id 1: still (speed 0) with 100 HP; id 2: walks 1 a second; id 3: avoid 99.
    std::vector<Row> rows{{1, "", "", 100, 0, 0}, {2, "", "", 100, 1, 0}, {3, "", "", 100, 0, 99}};

    std::unique_ptr<MonsterDefenceRun> Run(std::vector<std::int32_t> monsters, MonsterDefenceRun::Slots slots = {}, int delay = 3) {
        stage.monsters = std::move(monsters);
        return std::make_unique<MonsterDefenceRun>(stage, rows, delay, slots, field);
    }
    // Rounds to whole steps, so 0.6 s is 30 steps even if the division lands just below. The clock
    // moves before the step, which dates the first spawn 0.02 and not 0. Stepping ends early once
    // the run is over.
    void StepFor(MonsterDefenceRun& run, float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / field.dt)); i < n && !run.IsOver(); ++i) {
            field.now += field.dt;
            run.Step(field.dt);
        }
    }

    MonsterDefenceRun::Stage stage{1, "", {}, 0};
    Walkers field;
};

}  // namespace

TEST_F(MonsterDefenceRunTest, MonstersComeEveryDelayAndTheStageIsWonOnlyOnceTheLastHasFallen) {
    auto run = Run({1, 1, 1, 1});
    StepFor(*run, 9.5f);
    ASSERT_EQ(field.spawnTimes.size(), 4u);
    // With the first step's dt added, the spawns are due at 0.02, 3.02, 6.02 and 9.02; the
    // tolerance grows from 0.01 for the first to 0.07 for the fourth.
    const float expected[] = {0, 3, 6, 9};
    // The clock starts again from 0 at each spawn, so a step's rounding may hold each one a step.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(field.spawnTimes[i], expected[i] + field.dt, (static_cast<float>(i) + 0.5f) * field.dt) << "monster " << i;

    auto early = Run({1, 1, 1, 1});
    field = {};
    StepFor(*early, 0.1f);
    // Only the first monster is out after 0.1 s, so the field is clear of living monsters while
    // three are still to come; that must not count as a win.
    for (auto& w : field.walkers) w.dead = true;
    StepFor(*early, 4);
    EXPECT_FALSE(field.over) << "the second has come and lives";
    StepFor(*early, 6);
    for (auto& w : field.walkers) w.dead = true;
    StepFor(*early, 0.02f);
    EXPECT_EQ(field.over, true);

    field = {};
    auto empty = Run({});
    StepFor(*empty, 0.02f);
    EXPECT_EQ(field.over, true) << "a stage without monsters is won at the first step";
}

TEST_F(MonsterDefenceRunTest, TheGateFiresOnlyAtATargetOnTheLineAndStopsWhenItFalls) {
    // Left of the firing line nothing fires, and the clocks wait.
    auto citizen = Shooter(10, 40);
    auto run = Run({1}, {{1, citizen}});
    StepFor(*run, 2);
    EXPECT_TRUE(field.fireTimes.empty());
    EXPECT_EQ(citizen->m_fBattleTimer, 0.0f);

    const struct {
        float x;
        bool fires;
    } lines[] = {{-3.6f, false}, {-3.5f, true}, {0, true}};
    // 0.6 s leaves room for one shot at DEX 10's 0.5 s, so a missing shot is due to the position.
    // The line itself, -3.5, counts as in range.
    for (const auto& line : lines) {
        field = {};
        auto shooter = Shooter(10, 40);
        auto at = Run({1}, {{1, shooter}});
        StepFor(*at, 0.02f);
        field.walkers[0].x = line.x;
        StepFor(*at, 0.6f);
        EXPECT_EQ(!field.fireTimes.empty(), line.fires) << "target at x " << line.x;
    }

    // Two shooters, the first one's shot fells the target: the second waits this step, then the
    // oldest living monster is the target.
    field = {};
    auto first = Shooter(10, 400), second = Shooter(10, 400);
    // One step of 0.02 brings this clock from 0.49 past 0.5. It does not run during the two
    // spawning steps, as the monsters are still left of the line.
    first->m_fBattleTimer = 0.49f;
    // A delay of 0 brings both monsters out within the two steps, and slot 3 is passed without a
    // shooter. Attack 400 deals 100, just the HP of row 1.
    auto kill = Run({1, 1}, {{1, first}, {3, nullptr}, {5, second}}, 0);
    StepFor(*kill, 0.04f);
    for (auto& w : field.walkers) w.x = 0;
    field.calls.clear();
    StepFor(*kill, 0.02f);
    EXPECT_EQ(field.calls, (std::vector<std::string>{"fire 1", "hurt 0 100"}));
    EXPECT_EQ(second->m_fBattleTimer, 0.0f) << "no step of its clock after the fall";
    EXPECT_EQ(kill->Target(), std::optional<std::size_t>(1));
}

TEST_F(MonsterDefenceRunTest, ShootersKeepTheirRateAndHitByTheRoll) {
    const struct {
        std::int32_t dex;
        float seconds;
    } rates[] = {{4, 0.8f}, {10, 0.5f}, {30, 0.5f}, {0, 1.0f}};
    // The interval shrinks by 0.05 s per point of DEX from 1.0, giving 0.8 at 4, and stays at 0.5
    // from 10 up.
    for (const auto& rate : rates) {
        field = {};
        auto run = Run({2}, {{1, Shooter(rate.dex, 4)}});
        StepFor(*run, 0.02f);
        // Speed 0 keeps the target from reaching the gate and the huge HP keeps it alive, so
        // nothing but the rate limits the shots. The extra 0.1 s below absorbs rounding without
        // room for an eleventh.
        field.walkers[0] = {0, 1e6f, 0};
        StepFor(*run, rate.seconds * 10 + 0.1f);
        EXPECT_EQ(field.fireTimes.size(), 10u) << "DEX " << rate.dex << " fires every " << rate.seconds << " s";
    }

    const struct {
        std::int32_t str, damage;
    } damages[] = {{3, 1}, {0, 1}, {8, 2}, {40, 10}};
    // Damage is a quarter of the attack, rounded down but at least 1: 8 gives 2, while 3 and 0
    // both give 1. In 0.55 s a single shot fits.
    for (const auto& d : damages) {
        field = {};
        auto run = Run({1}, {{1, Shooter(10, d.str)}});
        StepFor(*run, 0.02f);
        field.walkers[0].x = 0;
        StepFor(*run, 0.55f);
        EXPECT_EQ(field.calls, (std::vector<std::string>{"fire 1", "hurt 0 " + std::to_string(d.damage)})) << "attack " << d.str;
    }

    // Row 1 has avoid 0, row 3 avoid 99: a roll above the avoid hits.
    const struct {
        std::int32_t monster, roll;
        bool hits;
    } shots[] = {{1, 0, false}, {1, 1, true}, {1, 99, true}, {3, 99, false}, {3, 98, false}};
    for (const auto& s : shots) {
        field = {};
        auto run = Run({s.monster}, {{1, Shooter(10, 4)}});
        StepFor(*run, 0.02f);
        field.walkers[0].x = 0;
        field.rolls = {s.roll};
        StepFor(*run, 0.55f);
        // An assertion, as the next line reads the second entry.
        ASSERT_EQ(field.calls.size(), 2u);
        EXPECT_EQ(field.calls[1], s.hits ? "hurt 0 1" : "miss 0") << "avoid of row " << s.monster << ", roll " << s.roll;
    }
}

TEST_F(MonsterDefenceRunTest, OnlyALivingMonsterPastTheLineTakesTheGate) {
    // Exactly 4 still holds and 4.05 loses. The second monster, not due for 3 s, keeps the dead
    // one's case from ending as a win.
    const struct {
        float x;
        bool dead;
        std::optional<bool> over;
    } cases[] = {{4.0f, false, std::nullopt}, {4.05f, false, false}, {6.0f, true, std::nullopt}};
    for (const auto& c : cases) {
        field = {};
        auto run = Run({1, 1});
        StepFor(*run, 0.02f);
        field.walkers[0].x = c.x;
        field.walkers[0].dead = c.dead;
        StepFor(*run, 0.02f);
        EXPECT_EQ(field.over, c.over) << "x " << c.x << (c.dead ? " dead" : "");
    }
    // Walking in from the spawn point at 1 a second: the gate falls once x passes 4.
    field = {};
    auto run = Run({2});
    // At speed 1 the walk from the spawn point past 4 takes between 8.4 and 8.6 s, so the two
    // checks bracket the moment of the loss.
    StepFor(*run, 8.4f);
    EXPECT_FALSE(field.over);
    StepFor(*run, 0.2f);
    EXPECT_EQ(field.over, false);
}
