// The result screens: the challenge stars and best time, the gold with a bonus event, the first
// run's pointer, the tower's revival limit, the death guide once per device, the rows of what was
// found (rescued characters with their pollution marks, items, or the empty notice), and the
// screens drawn headless (dead, alive, the challenge result).
#include <gtest/gtest.h>

#include <tuple>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "explore/PlayScene_CharacterContent.h"
#include "explore/PlayScene_ItemContent.h"
#include "explore/RunEndFixture.h"
#include "model/BonusEventManager.h"
#include "model/TutorialManager.h"
#include "support/LabelsInBoxes.h"

namespace {

using Run = PlayScene_Controller;
using Star = PlayScene_Controller::Star;

// Adds readers for what the result screen currently shows. They look at active objects, so a row
// or star slot that exists but is switched off counts as absent.
class ResultScreenTest : public RunEndFixture {
protected:
    // Rows come back in child order, which the row test relies on to tell characters from items.
    // Inactive children of the table are passed over.
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> rows;
        for (engine::GameObject* row : Result("Scroll View/Table")->Children())
            if (row->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    // Counts direct children by their own switch alone; a hidden ancestor does not change the
    // number.
    static int ActiveChildren(engine::GameObject* parent) {
        int n = 0;
        for (const engine::GameObject* child : parent->Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The world is drawn first and the UI after it, so the panels lie on top. Both must fall
    // between BeginFrame and EndFrame, and the picture is saved only once the frame has ended.
    void Draw(const std::string& file) {
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    }
    // One entry per active slot, so the length of the list also checks how many slots are on show.
    // A slot whose star sprite is switched off gives "-", while a hidden slot gives no entry.
    std::vector<std::string> StarSprites() const {
        std::vector<std::string> out;
        for (engine::GameObject* slot : run->m_pChallengePanel->FindChild("Grid")->Children()) {
            if (!slot->ActiveSelf()) continue;
            engine::GameObject* sprite = slot->FindChild("Sprite");
            out.push_back(sprite->ActiveSelf() ? sprite->GetComponent<engine::UiSprite>()->SpriteName() : "-");
        }
        return out;
    }
};

}  // namespace

// Stars are counted in halves: a success earns one half, plus one for each record that is not
// below the time taken. With the five records, 200 seconds is within 240 and 300, so 1 + 2 = 3
// halves: full, half, empty. A time equal to a record still reaches it: 120 earns 1 + 4 = 5
// halves.
TEST(ResultScreenRules, StarsCountHalvesFromTheFirstRecordReached) {
    const std::vector<std::int32_t> five{60, 120, 180, 240, 300};
    using S = std::vector<Star>;
    // The number of slots follows from the records, not from the result: one half more than there
    // are records, rounded up to whole stars. Five records give 6 halves in 3 slots, four give 5
    // halves, still 3 slots, and none gives a single slot. A failure keeps its slots but leaves
    // them empty.
    struct Case {
        const char* name;
        std::vector<std::int32_t> records;
        std::int32_t seconds;
        bool success;
        S stars;
    } cases[] = {
        {"under the goal", five, 50, true, {Star::Full, Star::Full, Star::Full}},
        {"exactly the second record", five, 120, true, {Star::Full, Star::Full, Star::Half}},
        {"between records", five, 200, true, {Star::Full, Star::Half, Star::Empty}},
        {"past every record", five, 400, true, {Star::Half, Star::Empty, Star::Empty}},
        {"a failure", five, 50, false, {Star::Empty, Star::Empty, Star::Empty}},
        {"four records still three slots", {60, 120, 180, 240}, 30, true, {Star::Full, Star::Full, Star::Half}},
        {"no records", {}, 10, true, {Star::Half}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run::ChallengeStars(c.records, c.seconds, c.success), c.stars) << c.name;
}

// These rules are called on the class without a run, so the plain TEST needs no scene.
TEST(ResultScreenRules, BestTimeGoldTextPointerAndRevivalLimit) {
    // The lower time wins, except that a stored 0 means no record and must not beat a real time.
    EXPECT_EQ(Run::BestChallengeTime(95, 110), 95);
    EXPECT_EQ(Run::BestChallengeTime(95, 80), 80);
    EXPECT_EQ(Run::BestChallengeTime(0, 80), 80) << "no record yet";
    // The multiplier is written without trailing zeros, and without an event there is no
    // multiplier at all.
    EXPECT_EQ(Run::ResultGoldText(120, 1.5f), "120 x 1.5");
    EXPECT_EQ(Run::ResultGoldText(120, 2.0f), "120 x 2");
    EXPECT_EQ(Run::ResultGoldText(120, std::nullopt), "120");
    struct Pointer {
        float hp;
        std::int32_t maxHp;
        // The pointer goes to OK when HP is strictly below half or an item was found. Half is
        // taken in whole numbers: 121 / 2 is 60, so 60 HP is not below it, though it is less than
        // 60.5. Any found item decides for OK even at full HP.
        bool item, ok;
    } pointers[] = {{60, 120, false, false}, {59.5f, 120, false, true}, {60, 121, false, false}, {120, 120, true, true}};
    for (const Pointer& p : pointers) EXPECT_EQ(Run::FirstRunPointsAtOk(p.hp, p.maxHp, p.item), p.ok) << p.hp << "/" << p.maxHp;
}

// Runs one revival below the limit and exactly at it, since the block starts when the count equals
// the limit. The limit is read from the game's constants, so the test follows the data if that
// value changes.
TEST_F(ResultScreenTest, TheTowersRevivalLimitTurnsTheCounterRedAndBlocksOk) {
    MapManager::GetInst().selectPlayType = 3;
    const std::int32_t limit = GlobalManager::GetInst().GetConstValue_Int("INFINITY_MAX_RESURRECTION");
    for (const int paid : {limit - 1, limit}) {
        SCOPED_TRACE(paid);
        ASSERT_NE(Start(), nullptr);
        // Set before the death, because the counter and the block are worked out when the death
        // brings up the result screen.
        run->resurrectionCount = paid;
        Die();
        ASSERT_TRUE(Shown("ResurrectionPanel"));
        const std::string text = LanguageManager::GetInst().GetText("INFINITY_RESURRECTION_CNT", std::to_string(paid),
                                                                    std::to_string(limit));
        const std::string red = SubUtill::GetHexColor(ColorPreset::Red);
        // At the limit the whole text is wrapped in a colour code, closed by "[-]"; below it the
        // text carries no code.
        EXPECT_EQ(LabelText(Result("ResurrectionPanel/Label")), paid >= limit ? red + text + "[-]" : text);
        EXPECT_EQ(Shown("OkBtn/Block"), paid >= limit);
    }
}

// The device setting "Dead" starts at 0, meaning the guide has not been shown. The tutorial death
// comes first on purpose: it must show no guide and also must not use up the one showing, which
// the next death still expects.
TEST_F(ResultScreenTest, TheDeathGuideShowsOncePerDeviceAndNeverInTheTutorial) {
    engine::Settings::SetInt("Dead", 0);
    TutorialManager::Instance()->SetEnable(true);
    ASSERT_NE(Start(), nullptr);
    Die();
    EXPECT_EQ(OpenOkText(), "");
    EXPECT_EQ(LabelText(Result("OkBtn/Dead/Ruby/Label")), "0") << "the tutorial's revival is free";
    TutorialManager::Instance()->SetEnable(false);
    // Two deaths in separate runs: the first opens the guide, the second finds the setting already
    // at 1 and opens nothing.
    for (const bool first : {true, false}) {
        ASSERT_NE(Start(), nullptr);
        Die();
        EXPECT_EQ(OpenOkText(), first ? LanguageManager::GetInst().GetText("DEAD_GUIDE") : "");
        // The guide is answered here, so that an open panel from the first death is not read as a
        // second showing.
        if (first) Host().m_pOkPanel->OkBtn();
    }
    EXPECT_EQ(engine::Settings::GetInt("Dead", 0), 1);
}

// Each case starts its own run, so the list of pointers is expected to hold exactly one entry
// every time.
TEST_F(ResultScreenTest, AFirstRunPointsAtCarryingOnOrAtHome) {
    engine::Settings::SetInt("FirstExplore", 0);
    struct Case {
        const char* name;
        float hpShare;
        bool item;
        const char* pointed;
    } cases[] = {{"healthy, nothing found", 1, false, "CancelBtn"}, {"hurt", 0.3f, false, "OkBtn"}, {"found an item", 1, true, "OkBtn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(), nullptr);
        run->m_isFirstExplore = true;
        const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
        // HP is set as a share of the citizen's maximum: 0.3 falls below half and moves the
        // pointer to OK, while 1 leaves it on the cancel button unless an item was found.
        explorer->SetHp(static_cast<float>(CharacterManager::GetInst().GetMaxHp(*citizen)) * c.hpShare);
        if (c.item) run->m_dGetItemList = {{101, 1}};
        WalkedOut();
        ASSERT_EQ(run->m_lGuideTransList.size(), 1u);
        EXPECT_EQ(run->m_lGuideTransList.front().m_pTrans->Owner()->Name(), c.pointed);
        run->ShowResultUI();
        EXPECT_EQ(run->m_lGuideTransList.size(), 1u) << "drawn again, one pointer";
    }
    // The last case ended with its pointer on OkBtn, so the list already holds that target. Asking
    // for it twice more must leave one entry; a different target makes two. Taking off a target
    // that was never added changes nothing, and taking off OK leaves the cancel button's.
    engine::Transform* ok = engine::Transform::Of(Result("OkBtn"));
    run->GuideFocusOn(ok, true, 8);
    run->GuideFocusOn(ok, true, 8);
    EXPECT_EQ(run->m_lGuideTransList.size(), 1u) << "one pointer per target";
    run->GuideFocusOn(engine::Transform::Of(Result("CancelBtn")), true, 8);
    EXPECT_EQ(run->m_lGuideTransList.size(), 2u);
    run->GuideFocusOff(engine::Transform::Of(Result("GetGold")));
    EXPECT_EQ(run->m_lGuideTransList.size(), 2u) << "nothing to take off";
    run->GuideFocusOff(ok);
    EXPECT_EQ(run->m_lGuideTransList.size(), 1u);
}

// The same 120 gold and the same event are tried with play types 1 and 3. Only type 1 shows the
// multiplier and turns yellow; type 3 keeps the plain number and the colour held by the run.
TEST_F(ResultScreenTest, GoldReadsWithTheBonusEventButNotOnATowerFloor) {
    BonusEventManager::Instance()->list_EventItem = {{1, BonusEventType::EXPLORE_GOLD, 1.5f, 0, 4102444800}};
    for (const int playType : {1, 3}) {
        SCOPED_TRACE(playType);
        MapManager::GetInst().selectPlayType = playType;
        ASSERT_NE(Start(), nullptr);
        // The gold must be in place before the walk out, since the label is written when the
        // result screen comes up.
        run->m_iGetGold = 120;
        WalkedOut();
        const auto* gold = Result("GetGold")->GetComponent<engine::UiLabel>();
        EXPECT_EQ(gold->Text(), playType == 1 ? "120 x 1.5" : "120");
        EXPECT_EQ(gold->GetColor(), playType == 1 ? SubUtill::GetColor(ColorPreset::Yellow) : run->result_goldColor);
    }
    // The event list belongs to the manager and not to the run, so it is emptied to keep the
    // multiplier out of later tests.
    BonusEventManager::Instance()->list_EventItem.clear();
}

// One run is shown again and again with changed findings, so every check after the first also
// proves that rows and notice from the previous showing do not linger.
TEST_F(ResultScreenTest, TheRowsListRescuedCharactersThenItemsOrTheEmptyNotice) {
    ASSERT_NE(Start(), nullptr);
    WalkedOut();
    EXPECT_TRUE(Rows().empty());
    ASSERT_TRUE(Shown("Empty"));
    EXPECT_EQ(LabelText(Result("Empty")), LanguageManager::GetInst().GetText("EXPLORE_RETURN_EMPTY"));

    // The second argument comes back as the pollution figure: 3 gives "3 / 3" and three active
    // marks, 0 gives "0 / 0" and none.
    Rescued(1, 3, "Mo");
    Rescued(2, 0, "Ann");
    run->m_dGetItemList = {{101, 2}};
    run->ShowResultUI();
    EXPECT_FALSE(Shown("Empty"));
    const std::vector<engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_NE(rows[0]->GetComponent<PlayScene_CharacterContent>(), nullptr);
    EXPECT_EQ(LabelText(rows[0]->FindChild("PollutionLabel")), "3 / 3");
    EXPECT_EQ(ActiveChildren(rows[0]->FindChild("PollutionGrid")), 3);
    EXPECT_EQ(rows[0]->FindChild("CitizenImg")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_content_profilebox_rare");
    EXPECT_EQ(LabelText(rows[1]->FindChild("PollutionLabel")), "0 / 0");
    EXPECT_EQ(ActiveChildren(rows[1]->FindChild("PollutionGrid")), 0);
    EXPECT_EQ(LabelText(rows[1]->FindChild("Name")), LanguageManager::GetInst().GetText("NAME") + " : Ann");
    EXPECT_NE(rows[2]->GetComponent<PlayScene_ItemContent>(), nullptr);

    // Ann and the item are dropped, leaving Mo alone. Three rows shrinking to one shows that old
    // rows are not kept or added to.
    run->m_lGetCharacterList.resize(1);
    run->m_dGetItemList.clear();
    run->ShowResultUI();
    EXPECT_EQ(Rows().size(), 1u) << "drawn afresh";
    EXPECT_FALSE(Shown("Empty"));

    // A box's gold or rubies alone are something found.
    run->m_lGetCharacterList.clear();
    // With both lists empty, the notice depends on gold and rubies alone, and either one above
    // zero hides it.
    for (const auto& [gold, ruby, empty] : {std::tuple{0, 0, true}, std::tuple{15, 0, false}, std::tuple{0, 2, false}}) {
        run->m_iGetGold = gold;
        run->m_iGetRuby = ruby;
        run->ShowResultUI();
        EXPECT_EQ(Shown("Empty"), empty) << gold << " gold, " << ruby << " rubies";
    }
}

// A mask's stat lines sit under its name and beside its price, all inside the row.
TEST_F(ResultScreenTest, AnItemRowsTextsStayInTheRowAndApart) {
    ASSERT_NE(Start(), nullptr);
    run->m_dGetItemList = {{302, 1}};  // the gas mask: four stat lines and a price
    WalkedOut();
    const std::vector<engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // An empty list means no label was reported as sticking out of its box.
    EXPECT_EQ(labels_in_boxes::Outside(rows[0]->Parent()), std::vector<std::string>{});
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const char* name : {"Name", "AbilityName1", "AbilityValue1", "Gold", "Count"}) {
        engine::GameObject* part = rows[0]->FindChild(name);
        ASSERT_NE(part, nullptr) << name;
        const auto* label = part->GetComponent<engine::UiLabel>();
        // Hidden or empty labels are left out, as their rectangles cover nothing the player can
        // read.
        if (part->ActiveInHierarchy() && !label->Text().empty()) shown.emplace_back(name, label->ScreenRect());
    }
    // Without this floor the pair check below would pass even if hardly any text were shown.
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const engine::Rect& a = shown[i].second;
            const engine::Rect& b = shown[j].second;
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so labels that merely touch are fine: one ending at x = 10 beside one starting at 10
            // passes.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << shown[i].first << " overlaps " << shown[j].first;
        }
}

// The stored best of 95 seconds beats this run's 110, so the best stays 95 while the current time
// shows 110. The goal shown is the first record, 60.
TEST_F(ResultScreenTest, TheChallengeResultFailsWithAStageLeftAndShowsTheBestTime) {
    Map().m_aChallengeRecordData = {60, 120, 180, 240, 300};
    Map().m_iNowChallengeRecord = 95;
    ASSERT_NE(Start(), nullptr);
    run->m_fGameTimer = 110;
    run->ShowChallengeResult();
    EXPECT_TRUE(run->m_pChallengePanel->FindChild("Fail")->ActiveSelf()) << "a stage is left, alive or not";
    EXPECT_EQ(StarSprites(), (std::vector<std::string>{"-", "-", "-"}));

    // Success needs every stage cleared. The same run is then shown again, and the failure notice
    // must give way.
    for (auto& [n, stage] : run->m_dStageMap) stage.m_isClear = true;
    run->ShowChallengeResult();
    engine::GameObject* panel = run->m_pChallengePanel.Get();
    EXPECT_FALSE(panel->FindChild("Fail")->ActiveSelf());
    ASSERT_TRUE(panel->FindChild("Success")->ActiveSelf());
    EXPECT_EQ(LabelText(panel->FindChild("Success/BestScore")), SubUtill::GetTimeBySecond(95));
    EXPECT_EQ(LabelText(panel->FindChild("Success/GoalScore")), SubUtill::GetTimeBySecond(60));
    EXPECT_EQ(LabelText(panel->FindChild("Success/NowScore")), SubUtill::GetTimeBySecond(110));
    // 110 misses 60 but is within the other four records: 1 + 4 = 5 halves, hence two full stars
    // and a half.
    EXPECT_EQ(StarSprites(), (std::vector<std::string>{"challenge_star_full", "challenge_star_full", "challenge_star_half"}));
    Seconds(0.1f);  // the fixed texts take their keys' texts as they start
    Draw("run_challenge_result.png");
}

// <build>/run_result_dead.png and run_result_alive.png: the result screen of a death (revival by
// rubies, the tower's counter) and of a walk out with a rescued citizen, an item and a mask.
TEST_F(ResultScreenTest, TheResultScreensAreDrawn) {
    // Marks the death guide as already shown, so that it does not open during the drawn death.
    engine::Settings::SetInt("Dead", 1);
    MapManager::GetInst().selectPlayType = 3;
    ASSERT_NE(Start(), nullptr);
    run->m_iGetGold = 120;
    run->m_iGetRuby = 3;
    run->m_fGameTimer = 75;
    run->m_isAdRevival = false;
    Die();
    // The flag is cleared again after the death and the screen built once more, so the picture has
    // it off whatever the death left in it.
    run->m_isAdRevival = false;
    run->ShowResultUI();
    // Some frames pass before drawing, so that what the new screen does on its first frames is in
    // the picture.
    Seconds(0.3f);
    Draw("run_result_dead.png");
    EXPECT_EQ(labels_in_boxes::Outside(run->m_pResultPanel.Get()), std::vector<std::string>{}) << "the death screen";

    MapManager::GetInst().selectPlayType = 1;
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    citizen->m_iHp = CharacterManager::GetInst().GetMaxHp(*citizen);  // the death above left it at 0
    ASSERT_NE(Start(), nullptr);
    // Confirms that the refilled HP reached the new explorer; a dead one would give the death
    // screen a second time.
    ASSERT_NE(explorer->GetUnitState(), UnitBase::UnitState::Dead);
    run->m_iGetGold = 340;
    run->m_fGameTimer = 200;
    Rescued(1, 2, "Mo");
    run->m_dGetItemList = {{101, 2}, {302, 1}};
    WalkedOut();
    Seconds(0.3f);
    Draw("run_result_alive.png");
    EXPECT_EQ(labels_in_boxes::Outside(run->m_pResultPanel.Get()), std::vector<std::string>{}) << "the way home";
}
