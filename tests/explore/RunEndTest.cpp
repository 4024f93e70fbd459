// The run's end: the revival price, the result screen's OK and Cancel by the explorer's state
// (ruby, ad and tutorial revivals, the give-up, the way home with its interstitial), the ad
// rewards of the end, the run report's keys for each way a run ends, and the report's answers
// (a drop-out only when the answer says true; a refused report after a give-up offered again).
#include <gtest/gtest.h>

#include <map>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "explore/PlayScene_WebRequest.h"
#include "explore/RunEndFixture.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "shell/AutoFade.h"
#include "shell/UI_Ok.h"
#include "shell/UI_OkCancel.h"
#include "support/FramesUntil.h"

namespace {

using Run = PlayScene_Controller;
using OkCancel = UI_OkCancel::State;

class RunEndTest : public RunEndFixture {
protected:
    // Body of the request being handled right now, or empty when there is none or it has another
    // path. It has to be read before WaitIdle, which runs until that request is done. Paths here
    // lack the "play/" that the test server's answers are keyed with.
    std::string Queued(const std::string& path) const {
        const auto* now = WebServer::Instance()->NowRequestData();
        return now && now->m_strApi == path ? WebServer::BodyText(now->m_dData) : "";
    }
    // Expected texts come from the same language table as the screen's, so the tests name keys and
    // not wording.
    std::string Text(std::string_view key, const std::string& a = {}) const {
        return LanguageManager::GetInst().GetText(key, a);
    }
    // Runs frames until no request is in progress, so that the answer has been handled before a
    // test looks at its effects.
    void WaitIdle() { ASSERT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); })); }
};

}  // namespace

// The price is stageRuby + (maxHp * oneCureSecond / accelSecond + 1) * accelRuby, with the
// division truncated. The worked example gives 120 * 10 / 60 = 20, then 21 steps of 1 ruby plus 5,
// so 26. With 7 HP, 70 / 60 truncates to 1, and 2 steps of 2 rubies make 4. In the last row the
// product is 10,000,000,000, which needs more than 32 bits before it is divided down to 10,000.
TEST(RunEndRules, TheRevivalPriceAddsTheSpeedUpOfAFullHeal) {
    struct Case {
        const char* name;
        std::int32_t stageRuby, maxHp, accelRuby, oneCureSecond, accelSecond, price;
    } cases[] = {
        {"the worked example", 5, 120, 1, 10, 60, 26},
        {"a divisor of 0 gives a quotient of 0", 5, 120, 3, 10, 0, 8},
        {"the quotient is truncated", 0, 7, 2, 10, 60, 4},
        {"no maximum HP still costs one step", 2, 0, 4, 30, 300, 6},
        {"HP times seconds beyond 32 bits", 0, 100000, 1, 100000, 1000000, 10001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run::RevivalPrice(c.stageRuby, c.maxHp, c.accelRuby, c.oneCureSecond, c.accelSecond), c.price) << c.name;
}

TEST_F(RunEndTest, ADeathWithoutRevivalBuffsShowsTheResultScreenPricedForTheStage) {
    ASSERT_NE(Start(), nullptr);
    Die();
    ASSERT_TRUE(Shown(""));
    EXPECT_FALSE(run->m_pJoyStick->Owner()->ActiveSelf());
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const GlobalManager& constants = GlobalManager::GetInst();
    // Worked out from the loaded stage and constants, so a change of game data does not break the
    // test. What is checked is which values are fed into the price.
    const std::int32_t expected = Run::RevivalPrice(
        StageManager::GetInst().GetStageById(run->GetNowStage()->m_iId)->m_iRevivalRuby,
        CharacterManager::GetInst().GetMaxHp(*citizen), constants.GetConstValue_Int("HP_CURE_ACCEL_RUBY"),
        constants.GetConstValue_Int("HP_ONE_CURE_BY_SECOND"), constants.GetConstValue_Int("HP_CURE_ACCEL_SECOND"));
    EXPECT_EQ(run->RevivalPrice(), expected);
    // The ruby label is compared only when no ad revival is offered for this death.
    if (!run->m_isAdRevival) {
        EXPECT_EQ(LabelText(Result("OkBtn/Dead/Ruby/Label")), std::to_string(expected));
    }
}

// The ways to revive are tried in turn: tutorial, then ad, then rubies. The first two revive
// without a question, while the ruby path opens a box and leaves the explorer dead until it is
// answered.
TEST_F(RunEndTest, OkOnTheDeadResultRevivesByTutorialAdOrRubies) {
    struct Case {
        const char* name;
        bool tutorial, adOffered;
        std::int32_t rubies;  // held
        std::string question;  // the OK/Cancel text left open
        OkCancel state;
        bool revived;
        int paid;
    };
    // The last number is compared with resurrectionCount, not with rubies spent: an ad revival
    // raises it to 1, a tutorial revival leaves it at 0. An empty question means no box may be
    // open, and the state beside it is then not checked.
    const Case cases[] = {
        {"the tutorial revives for free", true, false, 0, "", OkCancel::Revival, true, 0},
        {"a watched ad revives and is counted", false, true, 0, "", OkCancel::Revival, true, 1},
        {"short of rubies the shop is offered", false, false, 0, "LACK_RUBY_GO_MARKET", OkCancel::GoMarket, false, 0},
        {"with rubies the price is asked", false, false, 100000, "RUBY_REVIVAL", OkCancel::Revival, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(), nullptr);
        PlayerManager::GetInst().m_isSkipAdVideo = true;  // an ad counts as watched at once
        PlayerManager::GetInst().m_skipAdCount = 0;
        PlayerManager::GetInst().m_iRuby = c.rubies;
        // The tutorial switch is set before the death, so it is already in force when the result
        // screen opens.
        TutorialManager::Instance()->SetEnable(c.tutorial);
        Die();
        // Set after the death and before OK, so the row decides whether an ad is offered, whatever
        // the death itself chose.
        run->m_isAdRevival = c.adOffered;
        run->ResultOk();
        const std::string price = std::to_string(run->RevivalPrice());
        if (c.question.empty()) {
            EXPECT_EQ(OpenQuestionText(), "");
        } else {
            EXPECT_EQ(OpenQuestionText(), Text(c.question, price));
            EXPECT_EQ(Host().m_pOkCancelPanel->m_pState, c.state);
        }
        // The box that leads to the shop also carries the tab to open, here the ruby one.
        if (c.state == OkCancel::GoMarket && !c.question.empty()) {
            ASSERT_NE(Host().m_pOkCancelPanel->m_pJsonData, nullptr);
            EXPECT_EQ(Host().m_pOkCancelPanel->m_pJsonData->ToString(), R"({"TapType":"Ruby"})");
        }
        // Gives a revival time to play out before the state, the screen and the HP are read. In
        // the rows that only ask a question nothing changes meanwhile.
        Seconds(2);
        EXPECT_EQ(explorer->GetUnitState() != UnitBase::UnitState::Dead, c.revived);
        EXPECT_EQ(Shown(""), !c.revived);
        EXPECT_EQ(run->resurrectionCount, c.paid);
        if (c.revived) {
            EXPECT_FLOAT_EQ(explorer->GetHp(), explorer->GetMaxHp());
            EXPECT_TRUE(run->IsStart());
            EXPECT_FALSE(run->m_isAdRevival) << "the ad is offered once per death";
        }
        // The tutorial manager is shared, so the switch is turned off again before the next case
        // starts its run.
        TutorialManager::Instance()->SetEnable(false);
    }
}

TEST_F(RunEndTest, TheRubyRevivalsAnswerRevivesAndARefusalLeavesTheResultScreen) {
    ASSERT_NE(Start(), nullptr);
    PlayerManager::GetInst().m_iRuby = 100000;
    Die();
    // Rules out the ad path, so that OK asks for rubies.
    run->m_isAdRevival = false;
    m_server.AnswerError("play/explore/resurrection", 4);
    run->ResultOk();
    Host().m_pOkCancelPanel->OkBtn();
    EXPECT_NE(Queued("explore/resurrection"), "");
    // The refusal has to arrive first; only then do the dead state and the count of 0 show that it
    // changed nothing.
    WaitIdle();
    EXPECT_TRUE(Shown(""));
    EXPECT_EQ(explorer->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_EQ(run->resurrectionCount, 0);

    m_server.Answer("play/explore/resurrection", R"({"ret": {}})");
    // The refused attempt left the result screen usable: the same OK asks again, and this time the
    // answer revives the explorer and raises the count to 1.
    run->ResultOk();
    Host().m_pOkCancelPanel->OkBtn();
    WaitIdle();
    Seconds(2);
    EXPECT_FALSE(Shown(""));
    EXPECT_NE(explorer->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_EQ(run->resurrectionCount, 1);
}

// A living explorer's OK has three outcomes: the exit report is sent at once, an interstitial
// plays before it, or the challenge panel opens before it. Each row expects exactly one of them.
TEST_F(RunEndTest, OkOnTheLivingResultGoesHomeThroughTheInterstitialRule) {
    struct Case {
        const char* name;
        bool adsReady, skipFlag;
        int skipItems;
        bool challenge;
        bool reported, interstitial, challengePanel;
    };
    // The row with no interstitial ready comes first because the loop does not unload ads once
    // AdsReady has run.
    const Case cases[] = {
        {"no interstitial ready", false, false, 0, false, true, false, false},
        {"the server skips interstitials", true, true, 0, false, true, false, false},
        {"ad-skip items held", true, false, 2, false, true, false, false},
        {"a ready interstitial plays first", true, false, 0, false, false, true, false},
        {"a challenge run shows its result first", false, false, 0, true, false, false, true},
    };
    m_server.AnswerError("play/explore/exit", 3);  // the run stays for the next case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(), nullptr);
        if (c.adsReady) AdsReady();
        PlayerManager& player = PlayerManager::GetInst();
        player.m_isSkipAdFoward = c.skipFlag;
        player.m_skipAdCount = c.skipItems;
        player.m_isChallengeExplore = c.challenge;
        WalkedOut();
        ASSERT_TRUE(Shown("OkBtn/Alive"));
        run->ResultOk();
        // Read straight after OK, while the report is still the current request.
        EXPECT_EQ(Queued("explore/exit") != "", c.reported);
        EXPECT_EQ(AdManager::Instance()->m_eAdState == AdManager::State::Interstitial, c.interstitial);
        EXPECT_EQ(run->m_pChallengePanel->ActiveSelf(), c.challengePanel);
        WaitIdle();
        player.m_isChallengeExplore = false;
        // The ad manager outlives the run, so an interstitial state left here would be seen by the
        // next case.
        AdManager::Instance()->m_eAdState = {};
    }
}

TEST_F(RunEndTest, TheEndsAdRewardsReviveOrGoHome) {
    ASSERT_NE(Start(), nullptr);
    Die();
    run->m_isAdRevival = true;
    // Hands over the reward directly, without showing an ad. It closes the result screen, uses up
    // the offer, counts one revival and refills both HP and RP.
    run->GrantAdReward(AdManager::State::AdRevival, nullptr);
    Seconds(2);
    EXPECT_FALSE(Shown(""));
    EXPECT_FALSE(run->m_isAdRevival);
    EXPECT_EQ(run->resurrectionCount, 1);
    EXPECT_FLOAT_EQ(explorer->GetHp(), explorer->GetMaxHp());
    EXPECT_FLOAT_EQ(explorer->GetRp(), explorer->GetMaxRp());

    // With the challenge flag on, the two interstitial rewards can be told apart: without a
    // payload the challenge panel opens and nothing is sent, with one the report goes out although
    // the challenge is still set.
    PlayerManager::GetInst().m_isChallengeExplore = true;
    run->GrantAdReward(AdManager::State::Interstitial, nullptr);
    EXPECT_TRUE(run->m_pChallengePanel->ActiveSelf()) << "without data: ExitGame";
    EXPECT_EQ(Queued("explore/exit"), "");
    run->GrantAdReward(AdManager::State::Interstitial, std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText("dead")));
    EXPECT_NE(Queued("explore/exit"), "") << "with data: home at once";
    WaitIdle();
    PlayerManager::GetInst().m_isChallengeExplore = false;
}

// Cancel depends on the explorer's state. Alive, it closes the screen and play goes on; dead, it
// asks whether to give up, and only OK there drops the finds and sends the report.
TEST_F(RunEndTest, CancelGivesUpTheDeadOrLetsTheLivingGoOn) {
    m_server.AnswerError("play/explore/exit", 3);
    ASSERT_NE(Start(), nullptr);
    WalkedOut();
    // Locked by hand so that the release done by Cancel can be seen.
    explorer->SetMoveLock(true);
    run->ResultCancel();
    EXPECT_FALSE(Shown(""));
    EXPECT_FALSE(explorer->IsMoveLock());
    EXPECT_TRUE(run->m_pJoyStick->Owner()->ActiveSelf());
    EXPECT_EQ(OpenQuestionText(), "");

    // One find of two pieces, to show that backing out of the give-up keeps it and confirming
    // loses it.
    run->m_dGetItemList = {{101, 2}};
    Die();
    run->ResultCancel();
    EXPECT_FALSE(Shown(""));
    EXPECT_EQ(OpenQuestionText(), Text("DEAD_NOT_RIVIVAL"));
    Host().m_pOkCancelPanel->CancelBtn();
    Seconds(0.1f);
    EXPECT_TRUE(Shown("")) << "the give-up's Cancel shows the result again";
    EXPECT_TRUE(Shown("Scroll View/Table"));
    EXPECT_EQ(run->m_dGetItemList.size(), 1u);

    run->ResultCancel();
    Host().m_pOkCancelPanel->OkBtn();
    EXPECT_TRUE(run->m_dGetItemList.empty()) << "giving up loses the finds";
    // The items are cleared before the report is built, so its body has an HP of 0 and no
    // "pickupItems" key.
    const std::string body = Queued("explore/exit");
    EXPECT_NE(body.find(R"("hp":0)"), std::string::npos) << body;
    EXPECT_EQ(body.find("pickupItems"), std::string::npos) << body;
    WaitIdle();

    // The refused report left the run in place with its explorer dead, so the challenge path can
    // be tried on it. Cancel now opens the panel.
    PlayerManager::GetInst().m_isChallengeExplore = true;
    run->ResultCancel();
    EXPECT_TRUE(run->m_pChallengePanel->ActiveSelf()) << "a dead challenger goes home through its panel";
    PlayerManager::GetInst().m_isChallengeExplore = false;
}

TEST_F(RunEndTest, TheBackKeyCancelsTheResultScreenBeforeItPauses) {
    m_server.AnswerError("play/explore/exit", 3);
    ASSERT_NE(Start(), nullptr);
    // One press of the back key and the single frame that handles it, so a press acting twice
    // would show up at once.
    const auto back = [] {
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(1.0f / 60);
    };
    WalkedOut();
    ASSERT_TRUE(Shown(""));
    // The press is used up by the result screen. Time scale stays 1, so the same press does not
    // also reach the pause.
    back();
    EXPECT_FALSE(Shown("")) << "the living explorer goes on";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "no pause on the same press";
    // The clock starts again once the explorer steps off the tile it walked out through.
    run->SetStart(true);
    back();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "with nothing open the back key pauses";
    back();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The body is compared as a whole string, so the order of the keys counts as well as their values.
TEST_F(RunEndTest, TheRunReportsKeysForEachWayARunEnds) {
    m_server.AnswerError("play/explore/exit", 3);
    ASSERT_NE(Start(), nullptr);
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    Map().m_isClear = true;
    run->m_iGetExp = 7;
    run->m_iGetGold = 50;
    run->m_iGetRuby = 2;
    // The report cuts the seconds to a whole number: 95.9 goes out as 95. RP does the same further
    // down, 12.7 becoming 12.
    run->m_fGameTimer = 95.9f;
    // Items go out in the order of their first pickup; the kept list stays by id.
    explorer->GetItem(302, 1);
    explorer->GetItem(101, 2);
    explorer->GetItem(302, 1);
    // The map sorts by id and so starts with 101, while the report starts with 302, which was
    // picked up first. The two single pickups of 302 add up to a count of 2.
    EXPECT_EQ(run->m_dGetItemList, (std::map<std::int32_t, std::int32_t>{{101, 2}, {302, 2}}));
    run->m_lKillMonsterList = {3};
    Rescued(1, 3, "Mo");
    // A rescued character whose data went missing is left out of the report (with a warning).
    Rescued(2, 0, "Lost")->GetComponent<CharacterObj>()->m_pTempCharacterOwn->m_pData.reset();
    explorer->SetRp(12.7f);
    const std::string head = R"({"characterSrl":)" + std::to_string(citizen->m_iId);
    const std::string finds =
        R"("pickupCharacters":[{"name":"Mo","grade":1,"rareType":2,"sexType":2,"skinColorId":1,"hairId":0,"faceId":1,"jobId":1,"pollutionLevel":3}],"pickupItems":[{"itemId":302,"cnt":2},{"itemId":101,"cnt":2}],"killMonsterIds":[3]})";
    struct Case {
        const char* name;
        int playType;
        bool challenge, allCleared, dead;
        std::string body;
    };
    // Taken while the explorer is alive and cut to a whole number as in the report; the rows for a
    // death expect 0 instead.
    const std::string hp = std::to_string(static_cast<int>(explorer->GetHp()));
    // "challengeTime" appears only for a living challenger with every stage cleared. A death
    // leaves out characters, items and kills but keeps the experience, ruby and gold. The dead
    // rows come last because nothing in the loop gives the HP back.
    const Case cases[] = {
        {"a normal run", 1, false, true, false,
         head + R"(,"hp":)" + hp + R"(,"rp":12,"exp":7,"isWatchableAd":false,"playType":1,"pickupRuby":2,"pickupGold":50,)" + finds},
        {"a challenge with every stage cleared", 2, true, true, false,
         head + R"(,"hp":)" + hp +
             R"(,"rp":12,"exp":7,"isWatchableAd":false,"playType":2,"challengeTime":95,"pickupRuby":2,"pickupGold":50,)" + finds},
        {"a challenge with a stage left", 2, true, false, false,
         head + R"(,"hp":)" + hp + R"(,"rp":12,"exp":7,"isWatchableAd":false,"playType":2,"pickupRuby":2,"pickupGold":50,)" + finds},
        {"a tower floor", 3, false, true, false,
         head + R"(,"hp":)" + hp + R"(,"rp":12,"exp":7,"isWatchableAd":false,"playType":3,"pickupRuby":2,"pickupGold":50,)" + finds},
        {"a death", 1, false, true, true,
         head + R"(,"hp":0,"rp":12,"exp":7,"isWatchableAd":false,"playType":1,"pickupRuby":2,"pickupGold":50})"},
        {"a dead challenger", 2, true, true, true,
         head + R"(,"hp":0,"rp":12,"exp":7,"isWatchableAd":false,"playType":2,"pickupRuby":2,"pickupGold":50})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapManager::GetInst().selectPlayType = c.playType;
        PlayerManager::GetInst().m_isChallengeExplore = c.challenge;
        // Without the all-cleared flag only stage 1 counts as cleared, which leaves the challenge
        // unfinished.
        for (auto& [n, stage] : run->m_dStageMap) stage.m_isClear = c.allCleared || n == 1;
        if (c.dead) explorer->SetHp(0);
        // Called directly, so the body is tested apart from the result screen and its ad rules.
        PlayScene_WebRequest::ExploreExit(*run);
        EXPECT_EQ(Queued("explore/exit"), c.body);
        // The request must finish before the next case, since Queued looks only at the current
        // one. The refusal keeps the run for the next case.
        WaitIdle();
    }
    PlayerManager::GetInst().m_isChallengeExplore = false;
}

TEST_F(RunEndTest, OnlyADropoutOfTrueEndsTheGame) {
    struct Case {
        const char* name;
        const char* answer;
        bool dropped;
    } cases[] = {
        {"false is a normal exit", R"({"ret": {"isDropout": false}})", false},
        {"true drops the run", R"({"ret": {"isDropout": true}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(), nullptr);
        m_server.Answer("play/explore/exit", c.answer);
        WalkedOut();
        run->ResultOk();
        WaitIdle();
        Seconds(0.1f);
        // The box's state is looked at only when the box is open. A drop-out shows the GameExit
        // box and starts no fade; a normal exit fades to the lobby and shows no such box.
        EXPECT_EQ(Host().IsOpen(UI_FeedbackPanel::kOkBack) && Host().m_pOkPanel->m_pState == UI_Ok::State::GameExit, c.dropped);
        EXPECT_EQ(AutoFade::Fading(), !c.dropped);
        if (!c.dropped) {
            EXPECT_EQ(AutoFade::Instance()->m_LevelName, "LobbyScene");
        }
        // Lets the fade to the lobby finish, so the next case does not start its run in the middle
        // of it.
        ASSERT_TRUE(FramesUntil([] { return !AutoFade::Fading(); }));
    }
}

TEST_F(RunEndTest, ARefusedReportAfterAGiveUpOffersTheResultAgain) {
    ASSERT_NE(Start(), nullptr);
    m_server.AnswerError("play/explore/exit", 3);
    Die();
    run->ResultCancel();
    Host().m_pOkCancelPanel->OkBtn();
    WaitIdle();
    Seconds(0.1f);
    // The text key ends in the error code of the answer, 3 here.
    EXPECT_EQ(OpenOkText(), Text("EXPLORE_EXIT_ERROR_3"));
    EXPECT_FALSE(Shown(""));
    // The result screen stays hidden behind the error box, and closing that box is what brings it
    // back.
    Host().m_pOkPanel->OkBtn();
    Seconds(0.1f);
    ASSERT_TRUE(Shown("")) << "the result screen is back to try again";

    // An answer without "isDropout" counts as a normal exit, so the second try fades to the lobby.
    m_server.Answer("play/explore/exit", R"({"ret": {}})");
    run->ResultCancel();
    Host().m_pOkCancelPanel->OkBtn();
    ASSERT_TRUE(FramesUntil([] { return AutoFade::Fading(); }));
    EXPECT_EQ(AutoFade::Instance()->m_LevelName, "LobbyScene");
}

// Unlike after a give-up, the result screen stays up while the error box is open, so OK can be
// pressed again once the box is closed.
TEST_F(RunEndTest, ARefusedReportFromTheLivingResultKeepsItOnScreen) {
    ASSERT_NE(Start(), nullptr);
    m_server.AnswerError("play/explore/exit", 3);
    // Skips the interstitial, so OK sends the report at once.
    PlayerManager::GetInst().m_isSkipAdFoward = true;
    WalkedOut();
    run->ResultOk();
    WaitIdle();
    Seconds(0.1f);
    EXPECT_TRUE(Shown("")) << "its OK sends the report again";
    Host().m_pOkPanel->OkBtn();
    m_server.Answer("play/explore/exit", R"({"ret": {}})");
    run->ResultOk();
    ASSERT_TRUE(FramesUntil([] { return AutoFade::Fading(); }));
}

TEST_F(RunEndTest, GoingHomeMarksTheFirstRunOnce) {
    ASSERT_NE(Start(), nullptr);
    // Starts from 0, so the 1 read below can only come from this run's way home.
    engine::Settings::SetInt("FirstExplore", 0);
    run->m_isFirstExplore = true;
    PlayerManager::GetInst().m_isSkipAdFoward = true;
    WalkedOut();
    run->ResultOk();
    // Read before the answer is waited for: the mark is written when OK is pressed, not when the
    // server accepts the report.
    EXPECT_EQ(engine::Settings::GetInt("FirstExplore", 0), 1);
    WaitIdle();
}
