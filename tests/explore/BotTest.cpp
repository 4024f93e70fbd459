// The explorer's bot beside the explorer in a bare arena: its follow speed, the charge and its
// bar with AttackDelay buffs, the run clock, and whom it shoots (the nearest monster it sees).
#include <gtest/gtest.h>

#include "data/GlobalManager.h"
#include "engine/ui/UiTemplates.h"
#include "explore/Bot.h"
#include "explore/MissileObj.h"
#include "explore/PlaneMath.h"
#include "explore/PopulatedRunFixture.h"
#include "model/ItemManager.h"

namespace {

constexpr std::int64_t kBotItem = 401;  // delay 0.75, detection range 4.5, missile 1

// Each test begins with a fresh arena from SetUp. A test that needs several runs calls Field
// again, which points run and explorer at the new ones; bots and monsters made before that belong
// to the earlier run.
class BotTest : public PopulatedRunFixture {
protected:
    void SetUp() override {
        PopulatedRunFixture::SetUp();
        Field();
    }

    // Hides the base's Field, hence the qualified call inside. It returns void because a fatal
    // ASSERT can only be used in such a function.
    void Field() {
        run = PopulatedRunFixture::Field();
        ASSERT_NE(run, nullptr);
        explorer = run->GetExplorer();
    }

    // Returns a value, so it can only use EXPECT. The depth is set to 0.1 y, the rule the bot
    // itself is checked for, and Init then ties the bot to the explorer and to the item that sets
    // its delay.
    Bot* MakeBot(engine::Vector2 at) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate("Bot/Bot_bot_drone");
        EXPECT_TRUE(copy);
        engine::Transform::Of(copy)->SetPosition({at.x, at.y, at.y * 0.1f});
        Bot* bot = copy->GetComponent<Bot>();
        bot->Init(explorer, kBotItem);
        return bot;
    }
    static float Fill(const Bot& bot) { return bot.m_pAttackProgress->FillAmount(); }
    void GiveDelay(float value) { GiveBuff(*explorer, BuffManager::Type::AttackDelay, value); }
    // Missiles are looked up below the current stage's map, so shots from an earlier run are not
    // counted.
    std::vector<MissileObj*> Flying() const {
        return run->GetNowStage()->m_pMap->GetComponentsInChildren<MissileObj>();
    }
    // Physics steps until the bot shoots (its timer drops), at most n; the steps taken or -1.
    static int StepsToShot(Bot& bot, int n) {
        // Between shots the timer grows or stands still, so a fall from one step to the next can
        // only be a shot.
        for (int i = 1; i <= n; ++i) {
            const float before = bot.m_fAttackTimer;
            Steps(1);
            if (bot.m_fAttackTimer < before) return i;
        }
        return -1;
    }

    PlayScene_Controller* run = nullptr;
    Character* explorer = nullptr;
};

}  // namespace

TEST_F(BotTest, TheBotRunsAtTheBaseSpeedToCatchUpAndSlowsWithTheExplorerCloseBy) {
    struct Case {
        float distance, explorerSpeed, speed;
    };
    // With a base speed of 3, a distance above 0.5 gives the base speed. Within 0.5 the explorer's
    // speed is scaled by distance / 0.5: 0.3 gives 10 * 0.6 = 6, and 0.5 gives the full 10. At
    // distance 0, or beside a still explorer, the result is 0.
    const Case cases[] = {{0.3f, 10, 6}, {0.6f, 10, 3}, {0.5f, 10, 10}, {0.2f, 0, 0}, {0, 10, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Bot::FollowSpeed(c.distance, c.explorerSpeed, 3), c.speed) << c.distance;

    // In the run: "DEFAULT_SPEED" toward the explorer, running; idle beside a still one.
    Bot* bot = MakeBot({2, 0});
    Steps(1);
    const engine::Vector2 v = bot->m_pRigidbody->Velocity();
    const float speed = static_cast<float>(GlobalManager::GetInst().GetConstValue_Int("DEFAULT_SPEED"));
    // The velocity is compared with speed times the fixed step, so it holds the distance of one
    // step, not units per second.
    EXPECT_NEAR(v.x, -speed * engine::Time::FixedDeltaTime(), 1e-3);
    EXPECT_NEAR(v.y, 0, 1e-3);
    EXPECT_EQ(bot->m_pSkeletonAnim->Animation(0), "run");
    // At 0.3 the bot is inside the close range, where its speed follows the explorer's, here 0.
    engine::Transform::Of(bot->Owner())->SetPosition({0.3f, 0, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(bot->m_pRigidbody->Velocity().x, 0) << "the explorer stands still";
    EXPECT_EQ(bot->m_pSkeletonAnim->Animation(0), "idle");
    EXPECT_NEAR(engine::Transform::Of(bot->Owner())->Position().z, 0, 1e-4) << "depth 0.1 y";
}

TEST_F(BotTest, TheBotShootsTheNearestMonsterItSeesOnlyWhileTheClockRuns) {
    AddMonster(940, {.hp = 1000});
    struct Case {
        const char* what;
        bool wallBeforeNear, wallBeforeFar, started;
        int target;  // 0 none, 1 the near one, 2 the far one
    };
    const Case cases[] = {
        {"the nearest", false, false, true, 1},
        {"the near one behind a wall", true, false, true, 2},
        {"both behind walls", true, true, true, 0},
        {"the clock stopped", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case, so that walls, monsters and missiles of the one before cannot
        // affect the choice of target.
        Field();
        Bot* bot = MakeBot({0, 0});
        // Both monsters stand within the detection range of 4.5, at 1.2 and 1.8 on different axes.
        // Each wall lies halfway to its own monster and leaves the other line of sight open.
        Monster* nearOne = Spawn(run, 940, {0, 1.2f});
        Monster* farOne = Spawn(run, 940, {1.8f, 0});
        if (c.wallBeforeNear) Block("Untagged", {0, 0.6f}, {1, 0.1f});
        if (c.wallBeforeFar) Block("Untagged", {0.9f, 0}, {0.1f, 1});
        run->SetStart(c.started);
        // Init starts the timer at the full delay, so a single step is enough to tell whether the
        // bot shoots.
        EXPECT_FLOAT_EQ(bot->m_fAttackTimer, 0.75f) << "the first shot is ready at once";
        Steps(1);
        // Without a target a full timer is held at 0.75 and does not run on, so the bar stays full
        // and the shot is ready when a monster comes into sight.
        if (c.target == 0) {
            EXPECT_TRUE(Flying().empty());
            EXPECT_FLOAT_EQ(bot->m_fAttackTimer, 0.75f) << "held full, or not charging";
            EXPECT_FLOAT_EQ(Fill(*bot), 1);
            continue;
        }
        ASSERT_TRUE(bot->m_pTarget);
        EXPECT_EQ(bot->m_pTarget.Get(), (c.target == 1 ? nearOne : farOne)->Owner());
        const auto missiles = Flying();
        ASSERT_EQ(missiles.size(), 1u);
        EXPECT_TRUE(missiles[0]->isPlayerMissile);
        EXPECT_EQ(missiles[0]->m_iDamage, ItemManager::GetInst().GetBotDamage(kBotItem));
        EXPECT_EQ(missiles[0]->m_pTarget.Get(), bot->m_pTarget.Get());
        const engine::Vector3 from = engine::Transform::Of(bot->Owner())->Position();
        // The direction is the unit vector from the bot to the target's aim point, which need not
        // be the target's own position.
        const engine::Vector2 aim = plane::Normalized(MissileObj::AimPoint(*bot->m_pTarget.Get()) - engine::Vector2{from.x, from.y});
        EXPECT_NEAR(missiles[0]->m_vDir.x, aim.x, 1e-4);
        EXPECT_NEAR(missiles[0]->m_vDir.y, aim.y, 1e-4);
        EXPECT_FLOAT_EQ(bot->m_fAttackTimer, 0);
        EXPECT_FLOAT_EQ(Fill(*bot), 1) << "the bar is drawn before the shot";
        // The shot reset the timer to 0, so the next step draws one step of charge: 0.02 / 0.75,
        // about 0.027.
        Steps(1);
        EXPECT_NEAR(Fill(*bot), 0.02f / 0.75f, 1e-5);
    }
}

TEST_F(BotTest, AttackDelayBuffsShortenTheDelayToATenthAtLeastAndTheBarUsesTheFirst) {
    // Changed before the bot is made, so that Init already sees a delay of 1 and the buff values
    // below read directly as seconds.
    ItemManager::GetInst().m_lItemBotDataList.front().m_fAttackDelay = 1;
    // The monster has to outlast every shot of this test; without a target the bot would stop
    // shooting and the step counts would fail.
    AddMonster(941, {.hp = 100000});
    Bot* bot = MakeBot({0, 0});
    Spawn(run, 941, {1.5f, 0});
    EXPECT_FLOAT_EQ(bot->EffectiveDelay(), 1);
    ASSERT_EQ(StepsToShot(*bot, 2), 1);
    // A delay of 1 s at 0.02 s a step is 50 steps, with one step of slack for rounding in the
    // summed timer.
    EXPECT_NEAR(StepsToShot(*bot, 60), 50, 1) << "1 s";
    GiveDelay(0.5f);
    GiveDelay(0.7f);
    // The two buffs add up to 1.2, which would leave 1 - 1.2 = -0.2 s. The delay stops at a tenth
    // of the item's own, 0.1 s.
    EXPECT_FLOAT_EQ(bot->EffectiveDelay(), 0.1f);
    const int tenth = StepsToShot(*bot, 60);
    EXPECT_NEAR(tenth, 5, 1) << "every 0.1 s";
    Steps(2);
    // The bar divides by the delay after the first buff alone, 0.5, while the shot comes at 0.1.
    // Two steps after a shot it shows about 0.04 / 0.5 = 0.08, and it is never drawn full at this
    // rate.
    EXPECT_NEAR(Fill(*bot), bot->m_fAttackTimer / 0.5f, 1e-5) << "charged over 1 - 0.5";
    EXPECT_GT(Fill(*bot), 0.05f);

    // The run clock stopped: the bot keeps following but charges nothing.
    run->SetStart(false);
    const float timer = bot->m_fAttackTimer;
    // Twenty steps are 0.4 s, time for four shots at the buffed delay. An unchanged timer shows
    // that the bot neither charged nor fired.
    Steps(20);
    EXPECT_FLOAT_EQ(bot->m_fAttackTimer, timer);
}
