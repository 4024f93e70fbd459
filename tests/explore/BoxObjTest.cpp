// Item and buff boxes and the ad box: the open time with FocusStimulant, leaving and other
// openings that cancel, the refusals, what an opened box gives, and the ad box's paused offer.
#include <gtest/gtest.h>

#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/UiLabel.h"
#include "explore/AdBoxObj.h"
#include "explore/BoxObj.h"
#include "explore/CharacterObj.h"
#include "explore/FieldFixture.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

using Type = BuffManager::Type;
using State = UnitBase::UnitState;

// The tests call the boxes' trigger methods themselves with Target() instead of walking the
// explorer into them, so the moment of each touch is exact. Time then passes through Seconds or
// SecondsToOpen.
class BoxObjTest : public FieldFixture {
protected:
    // Passes a null box on to the caller, where the ASSERT can end the test.
    BoxObj* ItemBox(float openTime) {
        BoxObj* box = Place<BoxObj>("Obj/Box/ItemBoxObj_1");
        if (box) box->SetOpenTime(openTime);
        return box;
    }
    // Frames of 0.05 s until the box opens; the seconds it took (99 when it never did).
    static float SecondsToOpen(const BoxObj& box) {
        // At most 200 ticks, or 10 s, well beyond the open times used here. The 99 lies far from
        // every expected time, so a box that stays shut fails the comparison.
        for (int i = 1; i <= 200; ++i) {
            engine::FrameLoop::Tick(0.05f);
            if (box.GetIsOpen()) return 0.05f * static_cast<float>(i);
        }
        return 99;
    }
    // Gives an empty string when the panel is missing or its dialog is hidden. Comparing the text
    // therefore also checks that the dialog is showing.
    static std::string Dialog() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkCancelBack) : nullptr;
        const auto* label = dialog && dialog->ActiveSelf() ? dialog->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "";
    }
};

}  // namespace

TEST_F(BoxObjTest, FocusStimulantShortensTheOpeningAtMostToNothing) {
    struct Case {
        float focus;  // 0: no buff
        float seconds;
    };
    // The buff takes its percentage off the open time: 50 turns 3 s into 1.5 s. At 150 the time
    // would be negative, so the box opens on the first tick, at 0.05 s.
    for (const Case c : {Case{0, 3}, Case{50, 1.5f}, Case{150, 0.05f}}) {
        SCOPED_TRACE(c.focus);
        // Starts from a new field, so that the buff of one case does not add to the next.
        Fresh();
        if (c.focus > 0) Give(Type::FocusStimulant, c.focus);
        BoxObj* box = ItemBox(3);
        ASSERT_NE(box, nullptr);
        box->OnTriggerEnter2D(Target());
        EXPECT_EQ(explorer->GetUnitState(), State::Dig);
        EXPECT_EQ(explorer->GetNowBox(), box->Owner());
        EXPECT_TRUE(box->Owner()->FindChild("Progress")->ActiveSelf());
        // The box can open only on a tick, so the tolerance is one tick of 0.05 s and a little for
        // rounding.
        EXPECT_NEAR(SecondsToOpen(*box), c.seconds, 0.051f);
        EXPECT_EQ(explorer->GetUnitState(), State::Normal);
        EXPECT_FALSE(box->Owner()->FindChild("Progress")->ActiveSelf());
        // The opened box switches off its touch collider, so the explorer can walk over it without
        // starting anything.
        EXPECT_FALSE(box->Owner()->FindChild("Collider")->GetComponent<engine::CircleCollider2D>()->Enabled());
        EXPECT_EQ(box->m_pSkeletonAnim->Animation(0), "open");
    }
}

TEST_F(BoxObjTest, LeavingCancelsTheOpeningAndTheNextTouchStartsAgain) {
    BoxObj* box = ItemBox(2);
    ASSERT_NE(box, nullptr);
    box->OnTriggerEnter2D(Target());
    // Stops 0.2 s short of opening. If the timer ran on while the explorer is away, the second of
    // waiting below would open the box.
    Seconds(1.8f);
    box->OnTriggerExit2D(Target());
    EXPECT_FALSE(box->IsOpening());
    EXPECT_FALSE(box->Owner()->FindChild("Progress")->ActiveSelf());
    EXPECT_EQ(explorer->GetUnitState(), State::Normal);
    EXPECT_EQ(explorer->GetNowBox(), nullptr);
    Seconds(1);
    EXPECT_FALSE(box->GetIsOpen()) << "no time gathers while away";
    box->OnTriggerEnter2D(Target());
    // If the earlier 1.8 s were kept, this would take only 0.2 s.
    EXPECT_NEAR(SecondsToOpen(*box), 2, 0.051f) << "from 0 again";
}

TEST_F(BoxObjTest, AnotherBoxOrACitizenBreaksOffTheOpening) {
    BoxObj* first = ItemBox(2);
    BoxObj* second = Place<BoxObj>("Obj/Box/BuffBoxObj_1", 2);
    auto* citizen = Place<CharacterObj>("Obj/Character/CharacterObj", -2);
    ASSERT_TRUE(first && second && citizen);
    second->SetOpenTime(2);
    first->OnTriggerEnter2D(Target());
    // The explorer works on one box at a time: the new touch cancels the first opening and takes
    // its place, with no exit from the first box.
    second->OnTriggerEnter2D(Target());
    EXPECT_FALSE(first->IsOpening());
    EXPECT_TRUE(second->IsOpening());
    EXPECT_EQ(explorer->GetNowBox(), second->Owner());
    // Rescuing a citizen replaces the opening in the same way: the explorer's box is cleared and
    // the citizen is recorded instead.
    citizen->OnTriggerEnter2D(Target());
    EXPECT_FALSE(second->IsOpening());
    EXPECT_EQ(explorer->GetNowBox(), nullptr);
    EXPECT_EQ(explorer->GetNowRescueCharacter(), citizen->Owner());
    // Longer than either open time, so a timer still running in a cancelled box would show up
    // here.
    Seconds(3);
    EXPECT_FALSE(first->GetIsOpen());
    EXPECT_FALSE(second->GetIsOpen());
}

TEST_F(BoxObjTest, DeathAndTheEntryTileCloseTheOpening) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "entry tile");
        Fresh();
        BoxObj* box = ItemBox(2);
        ASSERT_NE(box, nullptr);
        box->OnTriggerEnter2D(Target());
        if (dies) {
            explorer->SetHp(0);
        } else {
            run->CalmNowStage();
        }
        EXPECT_FALSE(box->IsOpening());
        EXPECT_EQ(explorer->GetNowBox(), nullptr);
        // Past the full 2 s, to show that the opening was dropped and not merely paused.
        Seconds(2.5f);
        EXPECT_FALSE(box->GetIsOpen());
    }
}

TEST_F(BoxObjTest, NoOpeningForAStunnedOrDeadExplorerAnOpenBoxOrAnotherTutorialStep) {
    struct Case {
        const char* name;
        State state;
        int tutorialStep;  // -1: no tutorial
        bool starts;
    } cases[] = {
        {"normal", State::Normal, -1, true},
        {"stunned", State::Stun, -1, false},
        {"dead", State::Dead, -1, false},
        {"tutorial elsewhere", State::Normal, 0, false},
        {"tutorial at the box step", State::Normal, BoxObj::kTutorialStep, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetEnable(c.tutorialStep >= 0);
        // Step 0 needs no setup: the tutorial is enabled but stands at another step, and the box
        // refuses to open.
        if (c.tutorialStep > 0) {
            tutorial->SetNextStep(c.tutorialStep);
            tutorial->NextStep();
            // One opened box is enough for this step, so CheckCondition turns true only if opening
            // the box reported itself to the tutorial.
            tutorial->NowStepSetCondisionValue(1);
        }
        BoxObj* box = ItemBox(0.1f);
        ASSERT_NE(box, nullptr);
        // Set just before the touch, since this is the state the box looks at when it decides
        // whether to start.
        explorer->SetUnitState(c.state);
        box->OnTriggerEnter2D(Target());
        EXPECT_EQ(box->IsOpening(), c.starts);
        Seconds(0.2f);
        EXPECT_EQ(box->GetIsOpen(), c.starts);
        if (c.tutorialStep > 0) {
            EXPECT_TRUE(tutorial->CheckCondition()) << "the step counts the box";
        }
        if (!c.starts) continue;
        // The state is Normal again, so the refusal that follows can only come from the box being
        // open.
        explorer->SetUnitState(State::Normal);
        box->OnTriggerEnter2D(Target());
        EXPECT_FALSE(box->IsOpening()) << "an open box stays open";
    }
    // The tutorial manager is a shared instance; left enabled, it would block boxes in later
    // tests.
    TutorialManager::Instance()->SetEnable(false);
}

TEST_F(BoxObjTest, AnItemBoxGivesItsDropsAndExperienceWithItsPlusRate) {
    struct Case {
        int exp;
        float plus;  // 0: no buff
        int gained;
    };
    // The bonus is cut to whole points: 33 % of 20 is 6.6, which adds 6 and gives 26, while 25 %
    // adds exactly 5.
    for (const Case c : {Case{20, 0, 20}, Case{20, 25, 25}, Case{20, 33, 26}}) {
        SCOPED_TRACE(c.plus);
        Fresh();
        Row().m_iBoxExp = c.exp;
        // These settings remove the chance from the drops. Gold is certain and is 7, since minimum
        // and maximum agree, and rubies are off. Each grid row is a value and its weight, so a
        // single row is drawn every time: one item, with id 101.
        Row().m_iGoldRate = 100;
        Row().m_iMinGold = Row().m_iMaxGold = 7;
        Row().m_fRubyRate = 0;
        Row().m_aBoxItemCntRate = IntGrid{{1, 1}};
        Row().m_aBoxItemSetRate = IntGrid{{101, 1}};
        if (c.plus > 0) Give(Type::OpenBoxExpPlusRate, c.plus);
        BoxObj* box = ItemBox(0.1f);
        ASSERT_NE(box, nullptr);
        // The counters are compared as differences, so the test does not depend on what the new
        // run starts with.
        const int exp = run->m_iGetExp, boxes = run->m_iGetBoxCnt;
        const std::size_t drops = run->m_lDrops.size();
        box->OnTriggerEnter2D(Target());
        Seconds(0.2f);
        ASSERT_TRUE(box->GetIsOpen());
        EXPECT_EQ(run->m_iGetExp - exp, WithEvent(c.gained));
        EXPECT_EQ(run->m_iGetBoxCnt, boxes + 1);
        ASSERT_EQ(run->m_lDrops.size(), drops + 2) << "the gold and the item";
        // The gold is added before the item, and its amount is stored in m_iRef, while the item's
        // id is in m_iRefId.
        EXPECT_EQ(run->m_lDrops[drops].m_iType, 1);
        EXPECT_EQ(run->m_lDrops[drops].m_iRef, 7);
        EXPECT_EQ(run->m_lDrops[drops + 1].m_iRefId, 101);
    }
}

TEST_F(BoxObjTest, ABuffBoxDropsItsBuffsAndIsScheduledAgainThenFadesAway) {
    // Two buffs, both from set 1, again with a single row in each grid so that the result is
    // fixed.
    Row().m_aBoxBuffCntRate = IntGrid{{2, 1}};
    Row().m_aBoxBuffSetRate = IntGrid{{1, 1}};
    BoxObj* box = Place<BoxObj>("Obj/Box/BuffBoxObj_1");
    ASSERT_NE(box, nullptr);
    box->SetOpenTime(0.1f);
    // The test placed this box, not the run, so it has to be entered in the run's box list by
    // hand.
    run->list_BoxObj.emplace_back(box->Owner());
    const std::size_t buffs = run->GetNowStage()->m_pBuffObjs.size();
    const std::size_t regen = run->list_BoxRegenTime.size();
    const int exp = run->m_iGetExp, boxes = run->m_iGetBoxCnt;
    box->OnTriggerEnter2D(Target());
    Seconds(0.2f);
    ASSERT_TRUE(box->GetIsOpen());
    EXPECT_EQ(run->GetNowStage()->m_pBuffObjs.size(), buffs + 2);
    EXPECT_EQ(run->list_BoxRegenTime.size(), regen + 1);
    EXPECT_EQ(run->m_iGetExp, exp) << "no experience";
    EXPECT_EQ(run->m_iGetBoxCnt, boxes) << "not an item box";
    // Waiting by the clip's own length keeps the test valid if the animation changes. The first
    // check falls inside the fade, where the box is still active but partly transparent; the
    // second falls after it.
    const float open = box->m_pSkeletonAnim->AnimationDuration("open");
    Seconds(open + 0.25f);
    EXPECT_TRUE(box->Owner()->ActiveSelf());
    EXPECT_LT(box->m_pSkeletonAnim->GetColor().a, 1);
    Seconds(0.35f);
    EXPECT_FALSE(box->Owner()->ActiveSelf()) << "gone after \"open\" and the fade";
}

TEST_F(BoxObjTest, TheAdBoxPausesTheRunForItsOfferUntilTheRewardCloseIt) {
    AdBoxObj* box = Place<AdBoxObj>("Obj/Box/adbox_1");
    ASSERT_NE(box, nullptr);
    MapManager::InGameAdBoxData row;
    // With a single row the box must choose buff pack 1, whose name is then expected in the
    // dialog.
    row.m_aAddBuffPackSetRate = IntGrid{{1, 1}};
    box->Init(row);
    ASSERT_EQ(box->m_iBuffPackId, 1);
    // Gives the explorer a speed to lose, so that the 0 during the offer and its return afterwards
    // can both be seen.
    explorer->SetNowSpeed(explorer->GetMoveSpeed());
    // Two rounds show that Cancel restores time and speed completely and leaves the box able to
    // make its offer again.
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        box->OnTriggerEnter2D(Target());
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_EQ(explorer->GetNowSpeed(), 0);
        EXPECT_EQ(explorer->GetNowAdBox(), box->Owner());
        const LanguageManager& texts = LanguageManager::GetInst();
        // The pack's name is looked up first and then inserted into the sentence, so both texts
        // follow the current language.
        EXPECT_EQ(Dialog(), texts.GetText("OPEN_AD_BOX", texts.GetText("BUFF_PACK_1")));
        UI_FeedbackPanel* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName))
                                     ->GetComponent<UI_FeedbackPanel>();
        host->m_pOkCancelPanel->CancelBtn();
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_EQ(explorer->GetNowSpeed(), explorer->GetMoveSpeed());
        EXPECT_TRUE(box->Owner()->ActiveSelf()) << "Cancel leaves the box";
    }
    box->OnTriggerEnter2D(Target());
    const std::size_t held = explorer->m_lBuffList.size();
    // Grants the reward directly while the third offer is open, without playing an ad. It has to
    // undo the pause just as Cancel does, and it also uses up the box.
    run->GrantAdReward(AdManager::State::AdBox, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(explorer->GetNowSpeed(), explorer->GetMoveSpeed());
    EXPECT_EQ(explorer->GetNowAdBox(), nullptr);
    EXPECT_GT(explorer->m_lBuffList.size(), held) << "the pack's buffs";
    // The collider goes off at once, so the box cannot be touched again while it is still visible;
    // the object itself is inactive 0.6 s later.
    EXPECT_FALSE(box->GetComponent<engine::BoxCollider2D>()->Enabled());
    const auto& events = platform::Services::OfferWall().Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const auto& e) { return e.name == "Ads_RewardVideo" && e.parameter1 == "Type_Explore_HP_Cure"; }));
    Seconds(0.6f);
    EXPECT_FALSE(box->Owner()->ActiveSelf());
}
