// The explorer's buffs in a run: how a second buff of a type merges, is refused or accrues, each
// consume type's life with its HUD row and debuff icon, counted shields, what activation and end
// do, poison ticks (one that kills and fires a trigger inside the list's own update), the pop-up,
// buff packs and prepare buffs; a screenshot of them (<build>/run_buffs.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "explore/ExplorerFixture.h"
#include "explore/PlayScene_BuffListContent.h"
#include "model/StageManager.h"

namespace {

using Type = BuffManager::Type;
using State = UnitBase::UnitState;

// A buff that writes down the frame of each of its steps.
class ProbeBuff : public Buff {
public:
    using Buff::Buff;
    // The frame is noted before the base step runs, so a step that ends the buff or kills the
    // explorer is still on record.
    void UpdateBuff(float delta) override {
        frames.push_back(engine::Time::FrameCount());
        Buff::UpdateBuff(delta);
    }
    // A set drops repeated frame numbers, so the sizes differ exactly when a frame was noted more
    // than once: frames 7, 8, 8 give 2 against 3. An empty record gives false, so a probe that was
    // never stepped passes this check too.
    bool SteppedTwiceInAFrame() const { return std::set<std::uint64_t>(frames.begin(), frames.end()).size() != frames.size(); }
    std::vector<std::uint64_t> frames;
};

class BuffTest : public ExplorerFixture {
protected:
    engine::GameObject* Rows() const { return run->m_pBuffGrid->Owner(); }
    engine::GameObject* Icons() const { return explorer->m_pDebuffGrid.Get(); }
    static std::string UiSpriteOf(engine::GameObject* o) {
        auto* sprite = o ? o->GetComponent<engine::UiSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    // Points a second of the current stage's drain is worth.
    float DrainSecond() const {
        // Damage over interval: a stage that takes 3 points each 2 seconds gives 1.5. Without a
        // stage row the result is 0, which would make the expected heals meaningless, so the
        // activation test asserts a positive rate first.
        const StageManager::StageData* stage = StageManager::GetInst().GetStageById(run->NowStageId());
        return stage ? stage->m_fSufferDamage / stage->m_fSufferDamageTime : 0;
    }
    // Puts the probe into the list by hand, past AddBuff and its merging, so its place in the
    // update order is the order of the Probe calls. The buff refers to its row by address, so the
    // row has to outlive it.
    std::shared_ptr<ProbeBuff> Probe(BuffManager::buffData& row) {
        auto probe = std::make_shared<ProbeBuff>(&row, explorer);
        explorer->m_lBuffList.push_back(probe);
        return probe;
    }
};

// The held row starts with value 20 and total 5 and has run three seconds when a second row of
// value 50 arrives. Whether the new row was merged shows in the value, the total, the row the buff
// points at and the elapsed time.
TEST_F(BuffTest, ASecondBuffOfATypeMergesIsRefusedOrAccrues) {
    // The accrue type is read from different rows. Adding depends on the new row: a held 1 with a
    // new 2 gives 5 + 5 = 10, while a held 2 with a new 1 is replaced by 4. Refusing depends on
    // the held row's 3, and a new value-accrue row stacks despite it. A new total of 0 means
    // unlimited, so it gives 0 and not 5 + 0.
    struct Case {
        const char* name;
        int firstConsumeType, heldAccrue;
        bool valueAccrue;
        int newAccrue, newTotal;
        std::size_t count;
        int total;
        float value;
        bool restarted;
    } cases[] = {
        {"accrue type 2 adds to the total", 2, 1, false, 2, 5, 1, 10, 50, true},
        {"the held row's accrue type 3 refuses", 2, 3, false, 2, 5, 1, 5, 20, false},
        {"any other accrue type replaces", 2, 2, false, 1, 4, 1, 4, 50, true},
        {"a new unlimited row makes it unlimited", 2, 1, false, 2, 0, 1, 0, 50, true},
        {"value-accrue rows stack", 2, 3, true, 3, 5, 2, 5, 20, false},
        {"an instant buff takes no merge", 1, 1, false, 2, 5, 2, 5, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        BuffManager::buffData& first = MakeRow(Type::SpeedUp, 20, c.firstConsumeType, 5);
        first.m_iConsumeAccrueType = c.heldAccrue;
        // An instant buff ends at its first step, so the run is stopped to keep it in the list
        // while the second one is added. The run is started again before the tick below.
        if (c.firstConsumeType == 1) run->SetStart(false);  // held, not yet stepped
        explorer->AddBuff(first, 0);
        if (c.firstConsumeType != 1) Seconds(3);
        BuffManager::buffData& second = MakeRow(Type::SpeedUp, 50, 2, c.newTotal);
        second.m_iConsumeAccrueType = c.newAccrue;
        second.m_isValueAccrue = c.valueAccrue;
        // With a merge the held buff takes the row's 50 and the 77 is ignored; as a separate buff
        // the new one holds 77 in place of 50.
        explorer->AddBuff(second, 77);  // a change value counts only for a new buff

        ASSERT_EQ(explorer->m_lBuffList.size(), c.count);
        const Buff& held = *explorer->m_lBuffList.front();
        EXPECT_EQ(held.m_iConsumeValue, c.total);
        EXPECT_EQ(held.m_fValue, c.value);
        EXPECT_EQ(held.m_pBuffData, c.restarted ? &second : &first);
        if (c.count == 2) {
            EXPECT_EQ(explorer->m_lBuffList.back()->m_fValue, 77);
        }
        run->SetStart(true);
        // This step can drop the instant buff from the list, and `held` is a plain reference into
        // it. That is why the check after the tick reads `held` for the timed cases alone.
        engine::FrameLoop::Tick(0.05f);
        if (c.firstConsumeType != 1) {
            // Three seconds before the second buff plus this tick make 3.05; a merge sets the
            // count back, leaving 0.05. The tolerance is a little more than one such tick.
            EXPECT_NEAR(held.m_fNowConsumeValue, c.restarted ? 0.05f : 3.05f, 0.06f) << "restarts when merged";
        }
        EXPECT_EQ(Rows()->ChildCount(), c.firstConsumeType == 1 ? 1u : c.count) << "one HUD row per timed buff";
    }
}

// Consume type 1 is instant, 2 is timed and 3 is counted. A total of 0 means no end for the last
// two: the timed buff outlasts six seconds, and the counted one outlasts five uses.
TEST_F(BuffTest, EachConsumeTypeRunsItsCourseWithItsRowAndIcon) {
    struct Case {
        const char* name;
        int consumeType, total;
        bool debuff;
        float seconds;  // run after adding
        int uses;       // counted uses after that
        bool ended, row, icon;
    } cases[] = {
        {"instant debuff: no row, no icon, gone at once", 1, 0, true, 0.05f, 0, true, false, false},
        {"timed debuff before its end", 2, 2, true, 1.8f, 0, false, true, true},
        {"timed debuff at its end", 2, 2, true, 2.2f, 0, true, false, false},
        {"timed without a total never ends", 2, 0, false, 6, 0, false, true, false},
        {"counted with a use left", 3, 2, false, 6, 1, false, true, false},
        {"counted at its last use", 3, 2, false, 0.05f, 2, true, false, false},
        {"counted without a total ignores uses", 3, 0, false, 0.05f, 5, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        BuffManager::buffData& row = MakeRow(Type::AttackUp, 1, c.consumeType, c.total);
        row.m_isDebuff = c.debuff;
        row.m_strResName = "sample";
        explorer->AddBuff(row, 0);
        // A shared pointer of the test's own keeps the buff alive once the list has dropped it, so
        // that m_isEnd can still be read below.
        const std::shared_ptr<Buff> buff = explorer->m_lBuffList.back();
        // The HUD row and the debuff icon appear within AddBuff, before any frame has run. An
        // instant buff gets neither, even when it is a debuff.
        EXPECT_EQ(Rows()->ChildCount(), c.consumeType == 1 ? 0u : 1u);
        EXPECT_EQ(Icons()->ChildCount(), c.debuff && c.consumeType != 1 ? 1u : 0u);
        Seconds(c.seconds);
        // Uses are counted by hand, with no hit or death behind them. With a total of 2, one use
        // after six seconds leaves the buff running, so time does not wear down a counted buff;
        // the second use ends it.
        for (int i = 0; i < c.uses; ++i) buff->CountBuff(1);
        engine::FrameLoop::Tick(0.001f);  // the next update drops it; its row goes at the frame's end
        engine::FrameLoop::Tick(0.001f);
        EXPECT_EQ(buff->m_isEnd, c.ended);
        EXPECT_EQ(explorer->m_lBuffList.empty(), c.ended);
        EXPECT_EQ(Rows()->ChildCount(), c.row ? 1u : 0u);
        // An assertion rather than an expectation, because the icon's first child is read next.
        ASSERT_EQ(Icons()->ChildCount(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_EQ(Icons()->Child(0)->GetComponent<engine::SpriteRenderer>()->Sprite(), "ingame_buff_sample");
            EXPECT_NEAR(engine::Transform::Of(Icons()->Child(0))->LocalScale().x, 0.6f, 1e-5f);
        }
    }
}

TEST_F(BuffTest, TheHudRowShowsTheBuffAndFillsAsItRunsOut) {
    BuffManager::buffData& row = MakeRow(Type::SpeedDown, 10, 2, 4);
    row.m_isDebuff = true;
    row.m_strResName = "slow";
    explorer->AddBuff(row, 0);
    ASSERT_EQ(Rows()->ChildCount(), 1u);
    engine::GameObject* shown = Rows()->Child(0);
    EXPECT_NEAR(engine::Transform::Of(shown)->LocalScale().x, 0.8f, 1e-5f);
    EXPECT_EQ(UiSpriteOf(shown), "ingame_item_bg_d");
    EXPECT_EQ(UiSpriteOf(shown->FindChild("Sprite")), "ingame_buff_item_slow");
    auto* content = shown->GetComponent<PlayScene_BuffListContent>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->m_pSlider.Get(), nullptr);
    Seconds(2);
    // Two of four seconds have passed, so the slider stands at 2 / 4 = 0.5. The tolerance of 0.03
    // allows for 0.12 seconds of frame rounding.
    EXPECT_NEAR(content->m_pSlider->Value(), 0.5f, 0.03f);

    // A merge redraws it with the new row.
    BuffManager::buffData& plain = MakeRow(Type::SpeedDown, 10, 2, 4);
    plain.m_strResName = "plain";
    // The row object fetched earlier is read again without a new lookup, so a merge has to redraw
    // the same HUD object rather than create another. The new row is no debuff, which also changes
    // the background.
    explorer->AddBuff(plain, 0);
    EXPECT_EQ(UiSpriteOf(shown), "ingame_item_bg");
    EXPECT_EQ(UiSpriteOf(shown->FindChild("Sprite")), "ingame_buff_item_plain");
}

// The digit at the end of the sprite name is the number of uses left. Three uses take the shield
// from df3 through df2 and df1 to hidden.
TEST_F(BuffTest, ACountedShieldShowsItsUsesAndANewOneIsNotLostInTheEndedOne) {
    Give(Type::AttackShield, 0, 3, 3);
    engine::FrameLoop::Tick(0.016f);
    engine::GameObject* shield = explorer->m_pShieldObj.Get();
    ASSERT_NE(shield, nullptr);
    auto* sprite = shield->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_EQ(sprite->Sprite(), "ingame_buff_df3");
    const char* after[] = {"ingame_buff_df2", "ingame_buff_df1"};
    for (const char* expected : after) {
        // The hits follow each other with no frame between them, and each one still spends a use,
        // so the sprite has to change within SufferHp itself and not at the next update.
        EXPECT_FALSE(explorer->SufferHp(5, true, true));
        EXPECT_EQ(sprite->Sprite(), expected);
    }
    EXPECT_FALSE(explorer->SufferHp(5, true, true));
    EXPECT_FALSE(shield->ActiveSelf()) << "the last use ends it";
    EXPECT_EQ(explorer->GetHp(), 20);

    // A shield picked up before the ended one is dropped is a shield of its own.
    Give(Type::AttackShield, 0, 3, 3);
    // No frame has run since the old shield's last use, so the ended buff was still in the list
    // when the new one came. Merged into it, the new shield would be dropped with it in this step.
    // The list must hold one live shield, and the object hidden by the old one must be visible
    // again.
    engine::FrameLoop::Tick(0.016f);
    ASSERT_EQ(explorer->m_lBuffList.size(), 1u);
    EXPECT_FALSE(explorer->m_lBuffList.front()->m_isEnd);
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_EQ(sprite->Sprite(), "ingame_buff_df3");
}

TEST_F(BuffTest, ActivationRestoresAndTakesPointsByTheStageDrain) {
    const float second = DrainSecond();
    ASSERT_GT(second, 0);
    // Restoring values are seconds of drain, while taking values are plain points. At a drain of
    // 0.5 a second, HpPlus 10 heals 5 points, or 7.5 with an HpPlusUp of 50 percent; HpMinus 5
    // takes 5 points whatever the drain is.
    struct Case {
        const char* name;
        Type type;
        float value;
        float upValue;  // a HpPlusUp / RpPlusUp buff held beside it (0: none)
        float hp, rp;   // expected after the activation, from 20 HP and 10 RP
    } cases[] = {
        {"heal by seconds of drain", Type::HpPlus, 10, 0, 20 + 10 * second, 10},
        {"a heal raised by HpPlusUp", Type::HpPlus, 10, 50, 20 + 15 * second, 10},
        {"RP restored the same way", Type::RpPlus, 2, 0, 20, 10 + 2 * second},
        {"an RP restore raised by RpPlusUp", Type::RpPlus, 2, 100, 20, 10 + 4 * second},
        {"HP taken", Type::HpMinus, 5, 0, 15, 10},
        {"RP taken, floored at 0", Type::RpMinus, 30, 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The raising buff is added first, so it is already held when the tick below activates the
        // restoring one.
        if (c.upValue != 0) Give(c.type == Type::HpPlus ? Type::HpPlusUp : Type::RpPlusUp, c.upValue);
        Give(c.type, c.value, 1);
        engine::FrameLoop::Tick(0.016f);
        // The expected value is capped as well, since a stage with a strong drain could carry the
        // heal past the citizen's maximum.
        EXPECT_NEAR(explorer->GetHp(), std::min(c.hp, explorer->GetMaxHp()), 1e-3f);
        EXPECT_NEAR(explorer->GetRp(), std::min(c.rp, explorer->GetMaxRp()), 1e-3f);
    }
    // Capped at the maximum; a loss reaching 0 kills.
    Fresh();
    Give(Type::HpPlus, 1e6f, 1);
    Give(Type::RpPlus, 1e6f, 1);
    engine::FrameLoop::Tick(0.016f);
    EXPECT_EQ(explorer->GetHp(), explorer->GetMaxHp());
    EXPECT_EQ(explorer->GetRp(), explorer->GetMaxRp());
    Give(Type::HpMinus, 1e6f, 1);
    engine::FrameLoop::Tick(0.016f);
    EXPECT_EQ(explorer->GetHp(), 0);
    EXPECT_EQ(explorer->GetUnitState(), State::Dead);

    // A stage row without a drain time restores nothing (not an endless heal).
    Fresh();
    // The drain time is the divisor when seconds are turned into points, so 0 has to be caught
    // before the division. The change is made in the shared stage rows and would affect any later
    // heal in this test, so it comes last.
    for (auto& stage : StageManager::GetInst().m_lStageDataList) {
        if (stage.m_iId == run->NowStageId()) stage.m_fSufferDamageTime = 0;
    }
    Give(Type::HpPlus, 10, 1);
    engine::FrameLoop::Tick(0.016f);
    EXPECT_EQ(explorer->GetHp(), 20);
    EXPECT_EQ(std::count(m_warnings.begin(), m_warnings.end(),
                         "a restoring buff found no stage drain to measure by; it restores nothing"),
              1);
}

TEST_F(BuffTest, SmallShieldsAndStimulantsUndoThemselvesAtTheirEnd) {
    int drainRedrawn = 0;
    // The callback only counts, which makes it possible to tell one redraw from several. It holds
    // a reference to a local variable of this test.
    run->m_fnPollutionDrainChanged = [&drainRedrawn] { ++drainRedrawn; };
    Give(Type::Small, 50, 2, 1);
    Give(Type::DamageShield, 0, 2, 1);
    Buff* stimulant = Give(Type::PollutionStimulant, 30, 2, 1);
    engine::FrameLoop::Tick(0.05f);
    engine::Transform* body = engine::Transform::Of(explorer->Owner());
    // A value of 50 halves the body, and the offset of the hit capsule shrinks with it from 0.08
    // to 0.04. Both must return when the buff ends, or the explorer would be hit beside its
    // figure.
    EXPECT_NEAR(body->LocalScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(explorer->coll_Target->Offset().y, 0.04f, 1e-5f);
    EXPECT_TRUE(explorer->m_isDamageShield);
    EXPECT_NEAR(explorer->GetNowSkeleton()->GetColor().g, 0.956f, 1e-4f) << "the shield's tint";
    EXPECT_FALSE(explorer->SufferHp(5, true, false));
    EXPECT_EQ(explorer->GetHp(), 20);
    // Read while the buff is still running: the list owns it and drops it within the next seconds,
    // after which this raw pointer must not be used.
    EXPECT_EQ(stimulant->m_fValue, 30);

    Seconds(1.1f);
    EXPECT_TRUE(explorer->m_lBuffList.empty());
    EXPECT_NEAR(body->LocalScale().x, 1, 1e-5f);
    EXPECT_NEAR(explorer->coll_Target->Offset().y, 0.08f, 1e-5f);
    EXPECT_FALSE(explorer->m_isDamageShield);
    EXPECT_NEAR(explorer->GetNowSkeleton()->GetColor().g, 1, 1e-4f);
    // Exactly one call: the stimulant's end redraws the drain, while its activation and the ends
    // of the other two buffs do not.
    EXPECT_EQ(drainRedrawn, 1);
}

// The HUD's own hook: the drain label loses the stimulant's share again when the buff ends.
TEST_F(BuffTest, TheDrainLabelShowsTheFullDrainAgainWhenAStimulantEnds) {
    const auto label = [this] {
        const engine::GameObject* part = run->m_pInGamePanel->FindChild("HudTop/ExploreInfo/NowPollution");
        return part ? part->GetComponent<engine::UiLabel>()->Text() : std::string("<none>");
    };
    run->SetPollutionLabel();
    const std::string full = label();
    Give(Type::PollutionStimulant, 50, 2, 1);
    engine::FrameLoop::Tick(0.05f);
    // The test itself asks for the redraw after the activation. After the end it does not, so the
    // label can only return to the full drain through the hook that the ending buff calls.
    run->SetPollutionLabel();
    const std::string stimulated = label();
    EXPECT_NE(stimulated, full);
    Seconds(1.1f);
    EXPECT_TRUE(explorer->m_lBuffList.empty());
    EXPECT_EQ(label(), full);
}

// The tick cuts 3.9 to 3, both in the HP taken and in the text. Within a life of five seconds the
// fifth tick falls on the very end, so frame rounding decides between 4 x 3 = 12 and 5 x 3 = 15
// points.
TEST_F(BuffTest, APoisonTicksItsWholeValueEverySecondWhileItLasts) {
    Give(Type::Poison, 3.9f, 2, 5);
    Seconds(6);
    // Four or five whole ticks of 3; the texts still floating say so.
    const float lost = 20 - explorer->GetHp();
    EXPECT_TRUE(lost == 12 || lost == 15) << lost;
    for (const std::string& text : Texts()) EXPECT_EQ(text, "HP -3");
    EXPECT_TRUE(explorer->m_lBuffList.empty());
    EXPECT_EQ(explorer->GetUnitState(), State::Normal) << "a tick does not stun";
}

TEST_F(BuffTest, APoisonTickThatKillsAndFiresATriggerInsideTheUpdateChangesTheListOnlyAfterIt) {
    const BuffManager::buffData* fired = BuffManager::GetInst().GetBuffData(4);
    ASSERT_NE(fired, nullptr);
    // Half HP: above the trigger's 30 %, and one tick of the whole of it kills.
    const float hp = static_cast<float>(static_cast<int>(explorer->GetMaxHp() / 2));
    // HP is a whole number because a poison tick drops the fraction of its value: with 50.5 HP, a
    // tick of 50 would leave the explorer alive.
    explorer->SetHp(hp);
    BuffManager::buffData& poison = MakeRow(Type::Poison, hp, 2, 5);
    BuffManager::buffData& slow = MakeRow(Type::SpeedDown, 10, 2, 30);
    // For this type the value is the id of the buff to add, and the condition value below is the
    // HP percentage under which it fires.
    BuffManager::buffData& trigger = MakeRow(Type::HpLessAddBuff, static_cast<float>(fired->m_iId), 3, 1);
    trigger.m_iConditionValue = 30;
    // The order matters: the poison comes first, so its fatal tick fires the trigger while the
    // trigger and the slow are still waiting for their step in the same walk over the list.
    const auto poisonProbe = Probe(poison);
    const auto triggerProbe = Probe(trigger);
    const auto slowProbe = Probe(slow);
    std::vector<std::size_t> sizes;
    // The bound of 60 frames is three seconds, well past the first poison tick, so a poison that
    // never ticks fails the assertion below instead of looping forever.
    for (int frame = 0; frame < 60 && explorer->GetUnitState() != State::Dead; ++frame) {
        engine::FrameLoop::Tick(0.05f);
        // Another update in the same frame steps nothing again.
        if (explorer->GetUnitState() != State::Dead) explorer->SetHp(explorer->GetHp());
        sizes.push_back(explorer->m_lBuffList.size());
    }
    ASSERT_EQ(explorer->GetUnitState(), State::Dead);
    EXPECT_EQ(explorer->GetHp(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"HP -" + std::to_string(static_cast<int>(hp))});
    for (const auto& probe : {poisonProbe, triggerProbe, slowProbe}) EXPECT_FALSE(probe->SteppedTwiceInAFrame());
    // The slow stands last in the list. Its last frame equals the poison's only if the walk was
    // not cut short by the death.
    EXPECT_EQ(slowProbe->frames.back(), poisonProbe->frames.back()) << "the walk went on past the fatal tick";
    EXPECT_TRUE(triggerProbe->m_isLock);
    // Three entries are still the right count: one was removed and one was added. Doing either
    // during the walk would disturb the iteration, so the order checked here shows that both
    // waited for its end.
    EXPECT_TRUE(triggerProbe->m_isEnd);
    // After the walk: the trigger's one use dropped it, its buff joined the end of the list.
    ASSERT_EQ(explorer->m_lBuffList.size(), 3u);
    EXPECT_EQ(explorer->m_lBuffList[0], poisonProbe);
    EXPECT_EQ(explorer->m_lBuffList[1], slowProbe);
    EXPECT_EQ(explorer->m_lBuffList[2]->m_pBuffData, fired);
    EXPECT_FALSE(explorer->m_lBuffList[2]->m_isActive) << "its effect starts at the next update";
    explorer->SetHp(0);  // the run clock is stopped: an HP change gives the step
    EXPECT_TRUE(explorer->m_lBuffList[2]->m_isActive);
    // The extra update must start the newly joined buff without giving the two older ones a second
    // step in a frame they have already had.
    for (const auto& probe : {poisonProbe, slowProbe}) EXPECT_FALSE(probe->SteppedTwiceInAFrame());
}

TEST_F(BuffTest, ALookupPopsUpTheBuffsNameAndTheActiveTestNeedsAnActivation) {
    const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->m_isActiveEffectShow);
    // A stimulant: the stage's drain would look it up (and pop it up) every interval.
    for (auto& stage : StageManager::GetInst().m_lStageDataList) stage.m_fSufferDamageTime = 1e9f;
    explorer->AddBuff(*row, 0);
    engine::GameObject* popUp = explorer->m_pActiveBuff.Get();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(explorer->IsExistBuff(row->m_eType)) << "not active yet";
    // With true as the last argument the lookup accepts only a locked buff, so this one is not
    // found and must not pop up. With false, as further down, the same buff is found even before
    // its activation.
    EXPECT_EQ(explorer->GetBuff(row->m_eType, 0, true), nullptr) << "not locked";
    EXPECT_FALSE(popUp->ActiveSelf()) << "a lookup that finds nothing shows nothing";

    ASSERT_NE(explorer->GetBuff(row->m_eType, 0, false), nullptr);
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_EQ(popUp->FindChild("TextMesh")->GetComponent<engine::TextMesh>()->Text(),
              LanguageManager::GetInst().GetText("BUFF_NAME_3"));
    // Guards the comparison above: if the language table lacked the key and gave back the key
    // itself, both sides could match without any real text.
    EXPECT_NE(LanguageManager::GetInst().GetText("BUFF_NAME_3"), "BUFF_NAME_3");
    EXPECT_EQ(popUp->FindChild("Img")->GetComponent<engine::SpriteRenderer>()->Sprite(),
              "ingame_buff_item_" + row->m_strResName);
    engine::Transform* at = engine::Transform::Of(popUp);
    EXPECT_EQ(at->LocalScale().x, 0);
    Seconds(0.3f);
    EXPECT_NEAR(at->LocalScale().x, 0.6f, 1e-4f);
    EXPECT_TRUE(explorer->IsExistBuff(row->m_eType));
    Seconds(1.2f);
    // The pop-up was opened 1.5 seconds ago. One second after this restart, 2.5 seconds in total,
    // it is still visible; two seconds after the restart it is gone. Without the restart it would
    // already have closed at the first of these checks.
    explorer->GetBuffList(row->m_eType, 0, false);  // restarts it
    Seconds(1.0f);
    EXPECT_TRUE(popUp->ActiveSelf());
    Seconds(1.0f);
    EXPECT_FALSE(popUp->ActiveSelf());
}

TEST_F(BuffTest, ABuffPackAnnouncesItselfAndGivesItsBuffsInOrder) {
    BuffManager& buffs = BuffManager::GetInst();
    const BuffManager::BuffSetData* pack = buffs.GetBuffPackData(3);
    ASSERT_NE(pack, nullptr);
    explorer->GetBuffPack(3);
    ASSERT_EQ(run->m_lShowUpMessages.size(), 1u);
    EXPECT_EQ(run->m_lShowUpMessages[0].m_strMessage, LanguageManager::GetInst().GetText("BUFF_PACK_3"));
    EXPECT_NE(run->m_lShowUpMessages[0].m_strMessage, "BUFF_PACK_3");
    EXPECT_EQ(run->m_lShowUpMessages[0].m_eType, PlayScene_Controller::ShowUpMessageType::Buff);
    // Equal sizes also show that none of the pack's buffs merged with another, which the
    // comparison by position below relies on.
    ASSERT_EQ(explorer->m_lBuffList.size(), pack->m_aBuffIds.size());
    for (std::size_t i = 0; i < pack->m_aBuffIds.size(); ++i)
        EXPECT_EQ(explorer->m_lBuffList[i]->m_pBuffData, buffs.GetBuffData(pack->m_aBuffIds[i]));

    // A pack naming a buff without a row gives the rest; a pack without a row gives nothing.
    Fresh();
    // The pack names an id without a row ahead of a valid one, so giving up at the first failure
    // would leave the list empty. The `pack` pointer from above is not read again once this list
    // has grown.
    buffs.m_lBuffPackDataList.push_back({77, {999, 4}, "odd"});
    explorer->GetBuffPack(77);
    ASSERT_EQ(explorer->m_lBuffList.size(), 1u);
    EXPECT_EQ(explorer->m_lBuffList[0]->m_pBuffData, buffs.GetBuffData(4));
    EXPECT_EQ(std::count(m_warnings.begin(), m_warnings.end(), "buff pack 77 names buff 999, which has no row: skipped"), 1);
    explorer->GetBuffPack(78);
    EXPECT_EQ(explorer->m_lBuffList.size(), 1u);
    // The unknown pack adds no message of its own, so nothing is announced that was not given.
    EXPECT_EQ(run->m_lShowUpMessages.size(), 1u);
}

TEST_F(BuffTest, PrepareBuffsBecomeTheExplorersBuffsAndUnknownIdsAreSkipped) {
    BuffManager& buffs = BuffManager::GetInst();
    // Prepare buff 2 has lost its buffs row; 99 means nothing.
    buffs.m_lBuffDataList.erase(std::remove_if(buffs.m_lBuffDataList.begin(), buffs.m_lBuffDataList.end(),
                                               [](const auto& row) { return row.m_iId == 2; }),
                                buffs.m_lBuffDataList.end());
    // One id for each outcome: 1 becomes a buff, 2 is warned about, 99 is passed over without that
    // warning, and 4 and 5 between them give the master key and the monster guide without adding a
    // buff to the list.
    buffs.m_lSelectPrepareBuffIds = {1, 2, 99, 4, 5};
    const float second = DrainSecond();
    run->PrepareBuffCheck();
    ASSERT_EQ(explorer->m_lBuffList.size(), 1u);
    // The row is looked up after the erase above, since erasing moves the rows that follow and
    // would make earlier pointers to them wrong.
    EXPECT_EQ(explorer->m_lBuffList[0]->m_pBuffData, buffs.GetBuffData(1));
    EXPECT_EQ(run->m_iMasterKeyCount, 1);
    EXPECT_TRUE(run->m_isRemainMonsterGuide);
    EXPECT_EQ(std::count(m_warnings.begin(), m_warnings.end(), "prepare buff 2 has no buff row: skipped"), 1);
    engine::FrameLoop::Tick(0.016f);
    EXPECT_NEAR(explorer->GetHp(), std::min(20 + buffs.GetBuffData(1)->m_fValue * second, explorer->GetMaxHp()), 1e-3f);
    EXPECT_EQ(explorer->GetRp(), 10);
    EXPECT_TRUE(explorer->m_lBuffList.empty()) << "instant";
}

TEST_F(BuffTest, ANamedCitizensBuffsComeWithItAndTheFlaggedOnesAgainAfterARevival) {
    const BuffManager::buffData* speed = BuffManager::GetInst().GetBuffData(4);
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(speed->m_isRevivalReAdd);
    // Set before Fresh, because the named citizen's buffs are already in the list right after it.
    PlayerManager::GetInst().m_pSelectCharacter->m_iNamedId = 1;  // its buffs: row 4
    for (const bool endedBefore : {true, false}) {
        SCOPED_TRACE(endedBefore ? "ended before the death" : "still running");
        Fresh();
        ASSERT_EQ(explorer->m_lBuffList.size(), 1u);
        EXPECT_EQ(explorer->m_lBuffList[0]->m_pBuffData, speed);
        Give(Type::HpRevival, 50, 3, 1);
        engine::FrameLoop::Tick(0.016f);
        // The buff is marked as ended but no frame follows before the death, so the ended case
        // also covers an entry that still sits in the list when the explorer dies.
        if (endedBefore) explorer->m_lBuffList[0]->EndBuff();
        explorer->SufferHp(1000, true, false);
        ASSERT_EQ(explorer->GetUnitState(), State::Dead);
        Seconds(2.3f + 1.6f);  // the "dead" animation and a second, then the "revival" animation
        ASSERT_EQ(explorer->GetUnitState(), State::Normal);
        ASSERT_EQ(explorer->m_lBuffList.size(), 1u) << "the revival buff used its count";
        EXPECT_EQ(explorer->m_lBuffList[0]->m_pBuffData, speed);
        // One entry alone would not rule out a second grant, because a merge also leaves one
        // entry. A merge that added up would show as a total larger than the row's.
        EXPECT_EQ(explorer->m_lBuffList[0]->m_iConsumeValue, speed->m_iConsumeValue) << "not given twice";
        EXPECT_FALSE(explorer->m_lBuffList[0]->m_isEnd);
    }
}

// The shares are added before they are applied: 30 and 50 take 80 percent, leaving 2 x 0.2 = 0.4,
// where applying them in turn would leave 0.7. Past 100 the drain stops at 0, while the sum itself
// still reads 110.
TEST_F(BuffTest, PollutionStimulantsReduceTheDrainTogether) {
    struct Case {
        std::vector<float> values;
        float drain, reduced, sum;
    } cases[] = {{{}, 2, 2, 0}, {{30}, 2, 1.4f, 30}, {{30, 50}, 2, 0.4f, 80}, {{30, 80}, 2, 0, 110}};
    for (const Case& c : cases) {
        Fresh();
        for (const float value : c.values) {
            BuffManager::buffData& row = MakeRow(Type::PollutionStimulant, value, 2, 60);
            // Without value accrual the second stimulant would merge into the first, and a single
            // value would be left to sum up. No frame runs before the checks, so buffs that are
            // not yet active count too.
            row.m_isValueAccrue = true;
            explorer->AddBuff(row, 0);
        }
        EXPECT_NEAR(explorer->ReducedPollutionDrain(c.drain), c.reduced, 1e-5f) << c.values.size();
        EXPECT_NEAR(explorer->PollutionStimulantSum(), c.sum, 1e-5f) << c.values.size();
    }
}

TEST_F(BuffTest, AScreenshotOfTheRunShowsTheBuffRowsTheDebuffIconAndThePopUp) {
    const BuffManager& buffs = BuffManager::GetInst();
    run->m_pFollowCamera->SetTarget(engine::Transform::Of(explorer->Owner()));
    for (const int id : {3, 5, 9}) explorer->AddBuff(*buffs.GetBuffData(id), 0);
    Seconds(0.5f);
    explorer->GetBuff(Type::PollutionStimulant, 0, false);
    // The pop-up starts at scale 0 and needs about this long to reach its full size, so an earlier
    // picture would show it small or not at all.
    Seconds(0.3f);
    ASSERT_EQ(Rows()->ChildCount(), 3u);
    EXPECT_EQ(Icons()->ChildCount(), 1u) << "the poison";
    EXPECT_TRUE(explorer->m_pShieldObj->ActiveSelf());
    EXPECT_TRUE(explorer->m_pActiveBuff->ActiveSelf());
    run->m_pMissionList->SetActive(false);  // the start list would cover the explorer
    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    // The UI is drawn after the world so that the HUD lies over it, and the frame is closed before
    // its pixels are saved.
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/run_buffs.png"));
}

}  // namespace
