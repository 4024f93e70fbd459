// The run HUD: the texts and fills of its bars and counters from their figures, the layout by
// hand, the experience queue and its level-ups, the pick-up log, the floating texts' slots and
// refusals, the mission list, progress rows and banners, and the monster radar.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/render/Light2D.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTweenScale.h"
#include "explore/Character.h"
#include "explore/HudFill.h"
#include "explore/PlaySceneFixture.h"
#include "explore/RunEndFixture.h"
#include "explore/PlayScene_ExploreInfoContent.h"
#include "explore/PlayScene_ItemContent.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplates.h"
#include "model/LiveMissions.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"

namespace {

using Hud = PlayScene_Controller;
using MessageType = PlayScene_Controller::ShowUpMessageType;
using MissionType = MissionManager::MissionType;

// A monster stand-in: a unit with a target collider above its feet.
class FakeMonster : public engine::Cloneable<FakeMonster, UnitBase> {};

// Drives a whole run scene through RunEndFixture and reads the HUD back as a player would see it.
// The helpers look objects up by path, so a renamed child in a template shows up here as a failed
// comparison. Tests set up managers and settings first, then call Start, then let time pass with
// Seconds.
class RunHudTest : public RunEndFixture {
protected:
    static std::string Text(engine::GameObject* object, std::string_view path = {}) {
        engine::GameObject* at = object && !path.empty() ? object->FindChild(path) : object;
        const auto* label = at ? at->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Reads the label on the first child, which depends on the order of children in the template:
    // for the HP and RP bars that is the figures, for the experience bar it is the level.
    static std::string FirstText(engine::GameObject* object) {
        return object && !object->Children().empty() ? Text(object->Children().front()) : "<none>";
    }
    // Unlike Text this has no guard: the object must exist and carry a UiProgressBar.
    static float Fill(engine::GameObject* object) { return object->GetComponent<engine::UiProgressBar>()->Value(); }
    // Lists the texts the scene currently holds as floating, in the order they were accepted. A
    // refused text is missing from it, and one whose time is over has left it.
    std::vector<std::string> Floating() const {
        std::vector<std::string> out;
        for (const auto& m : run->m_lShowUpMessages) out.push_back(m.m_strMessage);
        return out;
    }
    // Registers the body in the stage's monster list, which is what the HUD's counter and radar
    // are tested against. The collider sits 0.5 above the body's position, so an arrow aimed at
    // the target differs measurably from one aimed at the feet.
    FakeMonster* AddMonster(float x, float y) {
        engine::GameObject* body = engine::GameObject::Create("Monster", run->GetNowStage()->m_pMap.Get());
        engine::Transform::Of(body)->SetPosition({x, y, 0});
        engine::GameObject* target = engine::GameObject::Create("TargetCollider", body);
        target->AddComponent<engine::CapsuleCollider2D>()->SetOffset({0, 0.5f});
        run->GetNowStage()->m_pMonsters.emplace_back(body);
        return body->AddComponent<FakeMonster>();
    }
    // The reward is 100 plus the id, so a row's gold label tells which mission it shows: id 31
    // reads "131". The quest id ties the mission to a map, and the target is the progress at which
    // it counts as complete.
    std::shared_ptr<MissionManager::MissionData> Mission(int id, MissionType type, int questId, bool lobby = false,
                                                          int target = 10) {
        auto m = std::make_shared<MissionManager::MissionData>();
        m->m_iId = id;
        m->m_eMissionType = type;
        m->m_iQuestId = questId;
        m->m_isLobbyMission = lobby;
        m->m_iMissionRef = target;
        m->m_iRewardRef = 100 + id;
        return m;
    }
};

}  // namespace

// ---- Figures ----

TEST(RunHudFigures, BarsAndCountersReadTheirFigures) {
    // Worked figures: the drain is amount over interval, so 5 every 2 seconds gives 2.50. A
    // stimulant takes its percentage off, so 50 leaves 1.25, and 150 stops at 0.00 rather than
    // turning the drain into a gain. A zero interval also gives 0.00, since the division is never
    // made.
    struct Case {
        const char* name;
        std::string got, want;
    } cases[] = {
        {"HP truncated toward zero", Hud::BarText(12.9f, 40.2f), "12 / 40"},
        {"under one shows 0", Hud::BarText(0.7f, 40), "0 / 40"},
        {"not finite", Hud::BarText(NAN, 40), "0 / 40"},
        {"drain per second", Hud::PollutionText(false, 5, 2, 0), "2.50"},
        {"stimulant half", Hud::PollutionText(false, 5, 2, 50), "1.25"},
        {"stimulant 100 or more", Hud::PollutionText(false, 5, 2, 150), "0.00"},
        {"cleared stage", Hud::PollutionText(true, 5, 2, 0), "0.00"},
        {"no interval in the table", Hud::PollutionText(false, 5, 0, 0), "0.00"},
        {"right hand", Hud::HandText("3 / 7", true), ": 3 / 7"},
        {"left hand", Hud::HandText("3 / 7", false), "3 / 7 :"},
        {"items below the limit", Hud::ItemCountText(9, 10), "9 / 10"},
        {"items at the limit", Hud::ItemCountText(10, 10), "MAX"},
        {"items above the limit", Hud::ItemCountText(11, 10), "MAX"},
    };
    // The cases do not stop at the first mismatch; the name in the message tells which of them
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// HudFill takes the value, its limit and the fill to use when there is no positive limit. Ordinary
// results are clamped to 0..1, so 5 of 4 gives 1 and -1 of 4 gives 0.
TEST(RunHudFigures, FillsNeverDivideByZero) {
    EXPECT_FLOAT_EQ(HudFill(1, 4, 0), 0.25f);
    EXPECT_FLOAT_EQ(HudFill(5, 4, 0), 1);
    EXPECT_FLOAT_EQ(HudFill(-1, 4, 0), 0);
    EXPECT_FLOAT_EQ(HudFill(3, 0, 0), 0) << "a buff without a limit";
    EXPECT_FLOAT_EQ(HudFill(3, 0, 1), 1) << "a level that does not rise";
    // A negative limit takes the fallback too. Dividing would give -1.5, which clamps to 0, so a
    // result of 1 proves that the third argument was used.
    EXPECT_FLOAT_EQ(HudFill(3, -2, 1), 1);
}

// For figures that come from the game's tables rather than from arguments alone. The sample bundle
// has to be loaded before each test, and a fatal failure while loading ends SetUp there.
class RunHudTables : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
};

// Total experience is turned into a level, a fill within that level and a text. For 150 the level
// is 2, which runs from 100 to 300, so 50 of 200 are done and the fill is 0.25. A total exactly on
// a boundary belongs to the next level with an empty bar, and from 1500 on everything reads MAX.
TEST_F(RunHudTables, TheExperienceBarAndTheStageLabel) {
    // Levels end at 100, 300, 600, 1000 and 1500.
    struct Case {
        std::int32_t exp;
        float fill;
        const char *level, *text;
    } cases[] = {
        {0, 0, "1", "0 / 100"},       {99, 0.99f, "1", "99 / 100"}, {100, 0, "2", "0 / 200"},
        {150, 0.25f, "2", "50 / 200"}, {1499, 499 / 500.0f, "5", "499 / 500"},
        {1500, 1, "MAX", "MAX"},      {9000, 1, "MAX", "MAX"},
    };
    for (const Case& c : cases) {
        const Hud::ExpView view = Hud::ExpBarView(c.exp);
        EXPECT_NEAR(view.fill, c.fill, 1e-5) << c.exp;
        EXPECT_EQ(view.level, c.level) << c.exp;
        EXPECT_EQ(view.exp, c.text) << c.exp;
    }
    // A table whose next experience does not rise fills the bar instead of dividing by zero.
    auto& levels = CharacterManager::GetInst().m_lCitizenLevelDataList;
    // The list is indexed by level minus one, so index 2 is level 3. Its span becomes 300 to 300,
    // a width of zero. This edits the shared table in place, so experience checks that need the
    // real levels must come before it.
    levels[2].m_iNextExp = levels[1].m_iNextExp;  // level 3 ends where level 2 did
    EXPECT_FLOAT_EQ(Hud::ExpFill(300, 3), 1);

    // The two numbers are shown as they are passed. Map ids above 1000 are tower floors, labelled
    // by what exceeds 1000, so 1003 is floor 3. The boundary itself is not a floor, which the 1000
    // case pins down.
    EXPECT_EQ(Hud::StageText(1, 2, 3), "폐허 거리 [2 - 3]");
    EXPECT_EQ(Hud::StageText(1003, 1, 1), "3층") << "a tower floor";
    EXPECT_EQ(Hud::StageText(1000, 1, 2), "MAP_1000 [1 - 2]") << "1000 is an ordinary map id";
}

// Each draw is fed the slot before it, as happens for a unit that shows several texts in a row, so
// neighbouring texts do not land on top of each other. The fixed seed makes the 400 draws
// repeatable.
TEST(RunHudFigures, FloatingTextSlotsNeverRepeatOnAUnit) {
    engine::Random::Seed(3);
    int last = 0;
    std::map<int, std::set<int>> after;
    for (int i = 0; i < 400; ++i) {
        const int slot = Hud::NextShowUpSlot(last);
        ASSERT_GE(slot, 1);
        ASSERT_LE(slot, 4);
        ASSERT_NE(slot, last);
        // Collects which slots followed which. Zero means that no slot was used yet; it occurs
        // only on the first pass, because each result is at least 1.
        after[last].insert(slot);
        last = slot;
    }
    EXPECT_EQ(after[0].size(), 1u) << "only the first text has no last slot";
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(after[s].size(), 3u) << "from slot " << s << " each other slot is drawn";
    // The four offsets lie on an arc of radius 0.5 at 30, 70, 110 and 150 degrees. Slot 1, for
    // example, is 0.5 times the cosine and sine of 30 degrees, or 0.433 and 0.25. Slots 3 and 4
    // mirror 2 and 1.
    struct Offset {
        int slot;
        float x, y;
    } offsets[] = {{1, 0.433f, 0.25f}, {2, 0.171f, 0.470f}, {3, -0.171f, 0.470f}, {4, -0.433f, 0.25f}};
    for (const Offset& o : offsets) {
        EXPECT_NEAR(Hud::ShowUpOffset(o.slot).x, o.x, 1e-3) << o.slot;
        EXPECT_NEAR(Hud::ShowUpOffset(o.slot).y, o.y, 1e-3) << o.slot;
    }
}

// ---- On the run scene ----

TEST_F(RunHudTest, TheHudFollowsTheChosenHand) {
    // The two rows are mirror images: x positions change sign, pivots swap sides, and the colon
    // moves to the other side of the number. A new HUD element that depends on the hand needs a
    // value in both rows.
    struct Case {
        int setting;
        float infoX;
        bool mirrored;
        engine::UiPivot stagePivot, countPivot;
        float stageX, monsterX;
        const char *guide, *gold;
    } cases[] = {
        {1, -230, false, engine::UiPivot::Right, engine::UiPivot::Left, 350, 33, "RightMove", ": 0"},
        {0, 230, true, engine::UiPivot::Left, engine::UiPivot::Right, -350, -33, "LeftMove", "0 :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The setting has to be written before Start, because the layout is applied while the HUD
        // is being set up. Changing it later has no effect on these checks unless InitUI runs
        // again.
        engine::Settings::SetInt("InGameUI", c.setting);
        ASSERT_NE(Start(), nullptr);
        engine::GameObject* info = run->m_pInGamePanel->FindChild("HudTop/ExploreInfo");
        EXPECT_FLOAT_EQ(engine::Transform::Of(info)->LocalPosition().x, c.infoX);
        EXPECT_EQ(engine::Transform::Of(info->FindChild("BackGround"))->Mirrored(), c.mirrored);
        const auto* stage = run->m_pStageNum->GetComponent<engine::UiLabel>();
        EXPECT_EQ(stage->Pivot(), c.stagePivot);
        EXPECT_FLOAT_EQ(engine::Transform::Of(run->m_pStageNum.Get())->LocalPosition().x, c.stageX);
        engine::GameObject* monster = run->m_pNowGrid->FindChild("NowMonster/Label");
        EXPECT_EQ(monster->GetComponent<engine::UiLabel>()->Pivot(), c.countPivot);
        EXPECT_FLOAT_EQ(engine::Transform::Of(monster)->LocalPosition().x, c.monsterX);
        EXPECT_EQ(Text(run->m_pNowGrid.Get(), "NowGold/Label"), c.gold);
        EXPECT_EQ(run->m_pJoyStickGuide->Name(), c.guide);
        // The guide for the chosen hand is picked at the start but stays hidden.
        EXPECT_FALSE(run->m_pJoyStickGuide->ActiveSelf());
        EXPECT_EQ(Text(run->m_pStageNum.Get()), "폐허 거리 [1 - 2]");
    }
}

// No frame is run between a setter and its check, so the bars must be refreshed by the setters
// themselves. The text drops the fraction while the fill keeps it: 12.9 of 40 reads "12 / 40" but
// fills 0.3225.
TEST_F(RunHudTest, BarsFollowTheExplorersHpAndRp) {
    ASSERT_NE(Start(), nullptr);
    explorer->SetMaxHp(40);
    explorer->SetHp(12.9f);
    EXPECT_EQ(FirstText(run->m_pHpBar.Get()), "12 / 40");
    EXPECT_NEAR(Fill(run->m_pHpBar.Get()), 12.9f / 40, 1e-5);
    explorer->SetMaxRp(20);
    explorer->SetRp(5);
    EXPECT_EQ(FirstText(run->m_pShieldBar.Get()), "5 / 20");
    EXPECT_NEAR(Fill(run->m_pShieldBar.Get()), 0.25f, 1e-5);
    // With both figures at zero a plain division would give NaN as the fill.
    explorer->SetMaxRp(0);
    explorer->SetRp(0);
    EXPECT_FLOAT_EQ(Fill(run->m_pShieldBar.Get()), 0) << "no RP at all: an empty bar";
}

// Follows three gains from the call to the end of their animation. The floating texts and the
// run's total change at once, while the citizen's own experience moves only when the bar takes a
// gain from the queue. The last gain crosses level 1's end at 100 and triggers the level-up.
TEST_F(RunHudTest, GainsAnimateOneAfterAnotherAndALevelUpRefillsTheExplorer) {
    auto& citizen = *PlayerManager::GetInst().m_pSelectCharacter;
    citizen.m_iExp = 50;
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(FirstText(run->m_pExpBar.Get()), "1");
    EXPECT_EQ(Text(run->m_pExpBar.Get(), "ExpLabel"), "50 / 100");
    // Taken before the level-up so that the growth can be compared later. HP and RP are then
    // lowered, otherwise a refill could not be told from bars that were full all along.
    const float maxHp = explorer->GetMaxHp();
    explorer->SetHp(3);
    explorer->SetRp(1);
    const int getExp = run->m_iGetExp;

    // The sample login runs an explore-experience event; the tower would not apply it.
    const BonusEventManager* events = BonusEventManager::Existing();
    // Applies the event to each gain separately, so that any rounding falls on the single gains
    // just as in the texts, not on their sum.
    const auto bonus = [&](int gain) { return events ? events->CalcEventApplyValue(BonusEventType::EXPLORE_EXP, gain) : gain; };
    const int a = bonus(5), b = bonus(10), c = bonus(20);
    // Preconditions for what follows: two gains must stay inside level 1 and the third must leave
    // it. The plain gains add up to 35 and would end at 85, so the test relies on the event
    // raising them enough to reach 100.
    ASSERT_LT(50 + a + b, 100);
    ASSERT_GE(50 + a + b + c, 100);
    for (int gain : {5, 10, 20}) run->AddExpBar(gain);
    EXPECT_EQ(Floating(), (std::vector<std::string>{"EXP +" + std::to_string(a), "EXP +" + std::to_string(b),
                                                    "EXP +" + std::to_string(c)}))
        << "three texts at once";
    EXPECT_EQ(run->m_iGetExp, getExp + a + b + c);
    EXPECT_EQ(citizen.m_iExp, 50) << "the experience moves with the bar";
    // One short frame starts the first gain only. The citizen already has it while its animation
    // runs, and the other two wait in the list.
    engine::FrameLoop::Tick(0.01f);
    EXPECT_TRUE(run->m_bExpAning);
    EXPECT_EQ(citizen.m_iExp, 50 + a) << "one gain at a time";
    EXPECT_EQ(run->m_pExpAddList.size(), 2u);
    // Long enough for all three gains, including the bar's run to the end of level 1 and its
    // restart on level 2.
    Seconds(1.2f);
    const int exp = 50 + a + b + c;
    EXPECT_EQ(citizen.m_iExp, exp);
    EXPECT_FALSE(run->m_bExpAning);
    EXPECT_EQ(FirstText(run->m_pExpBar.Get()), "2");
    // Level 2 starts at 100 and is 200 wide, so both the label and the fill count from 100, not
    // from zero.
    EXPECT_EQ(Text(run->m_pExpBar.Get(), "ExpLabel"), std::to_string(exp - 100) + " / 200");
    EXPECT_NEAR(Fill(run->m_pExpBar.Get()), (exp - 100) / 200.0f, 1e-4) << "the bar refilled from 0 on the new level";
    EXPECT_GT(explorer->GetMaxHp(), maxHp) << "level 2 adds HP";
    EXPECT_FLOAT_EQ(explorer->GetHp(), explorer->GetMaxHp());
    EXPECT_FLOAT_EQ(explorer->GetRp(), explorer->GetMaxRp());
    EXPECT_EQ(FirstText(run->m_pHpBar.Get()), Hud::BarText(explorer->GetMaxHp(), explorer->GetMaxHp()));
    // Counts the explorer's children whose name begins with "LevelUpEft"; rfind with position 0
    // matches only at the start, so a suffix on the name does no harm.
    const auto effects = [&] {
        int n = 0;
        for (const engine::GameObject* child : explorer->Owner()->Children()) n += child->Name().rfind("LevelUpEft", 0) == 0;
        return n;
    };
    EXPECT_EQ(effects(), 1) << "the level-up effect rises over the explorer";
    // The level label is scaled up for a moment on a level-up. It must end at exactly 1, or
    // repeated level-ups would leave it at a wrong size.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Transform::Of(run->m_pExpBar->Children().front())->LocalScale().x, 1) << "the level popped back";
    Seconds(2);
    EXPECT_EQ(effects(), 0) << "and goes";
}

// Starts 10 short of the table's end with two gains of at least that size. The first reaches the
// maximum. The second is already queued by then and must neither add experience nor count another
// level-up.
TEST_F(RunHudTest, TheMaximumLevelShowsMaxOnceAndTakesNoMoreGains) {
    auto& citizen = *PlayerManager::GetInst().m_pSelectCharacter;
    citizen.m_iExp = 1490;
    ASSERT_NE(Start(), nullptr);
    // Created before the gains, so that it sees the level-up they cause.
    LiveMissions counted{MissionType::TotalCitizenLvUp};
    run->AddExpBar(100);
    run->AddExpBar(100);  // queued before the maximum was reached
    Seconds(1.5f);
    EXPECT_EQ(citizen.m_iExp, 1500) << "capped at the end of the table";
    EXPECT_EQ(FirstText(run->m_pExpBar.Get()), "MAX");
    EXPECT_EQ(Text(run->m_pExpBar.Get(), "ExpLabel"), "MAX");
    EXPECT_EQ(counted[MissionType::TotalCitizenLvUp], 1) << "one level-up step";
    // Emptied by hand so that the next check sees only what the new call adds. At the maximum
    // AddExpBar leaves no trace: no text, no change of the total and no queue entry.
    run->m_lShowUpMessages.clear();
    const int getExp = run->m_iGetExp;
    run->AddExpBar(100);
    EXPECT_TRUE(Floating().empty());
    EXPECT_EQ(run->m_iGetExp, getExp);
    EXPECT_TRUE(run->m_pExpAddList.empty());
}

// Five pick-ups go into a log of four rows, so "+ 1" drops out and the newest line is last. The
// gold counter is independent of the log and shows the sum, 1+2+3+4+5 = 15.
TEST_F(RunHudTest, ThePickUpLogKeepsTheNewestLinesAndTheBagCountsInventoryItems) {
    ASSERT_NE(Start(), nullptr);
    for (int gold = 1; gold <= 5; ++gold) explorer->GetGold(gold);
    std::vector<std::string> lines;
    for (engine::GameObject* row : run->m_pMessageGrid->Children())
        lines.push_back(row->GetComponent<PlayScene_ExploreInfoContent>()->m_strMessage);
    EXPECT_EQ(lines, (std::vector<std::string>{"+ 2", "+ 3", "+ 4", "+ 5"}));
    EXPECT_EQ(Text(run->m_pNowGrid.Get(), "NowGold/Label"), ": 15");
    // Clearing blanks the rows and hides their icons but keeps the row objects, which are used
    // again for later lines.
    run->ClearExploreInfo();
    for (engine::GameObject* row : run->m_pMessageGrid->Children()) {
        EXPECT_EQ(row->GetComponent<PlayScene_ExploreInfoContent>()->m_strMessage, "");
        EXPECT_FALSE(row->FindChild("Sprite")->ActiveSelf()) << "a Normal line has no icon";
    }

    // The limit is read from the selected character instead of being written here. It must be
    // above 1 so that "one below the limit" is still a real pick-up.
    const int limit = CharacterManager::GetInst().GetItemMaxCount(*PlayerManager::GetInst().m_pSelectCharacter);
    ASSERT_GT(limit, 1);
    // Five recipes come first. If they counted, the figure after the next call would be limit + 4
    // instead of limit - 1.
    explorer->GetItem(104, 5);  // a recipe: not an inventory item
    explorer->GetItem(101, limit - 1);
    EXPECT_EQ(run->GetItemCount(), limit - 1);
    EXPECT_EQ(Text(run->m_pInGamePanel.Get(), "HudTop/ExploreInfo/NowItemCount"),
              std::to_string(limit - 1) + " / " + std::to_string(limit));
    explorer->GetItem(101, 1);
    EXPECT_EQ(Text(run->m_pInGamePanel.Get(), "HudTop/ExploreInfo/NowItemCount"), "MAX");
    // The newest line is the last child. Its icon name is built from the item's resource name, and
    // item icons are drawn at 1.3 times the size.
    const auto* icon = run->m_pMessageGrid->Children().back()->FindChild("Sprite");
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetComponent<engine::UiSprite>()->SpriteName(), "item_" + ItemManager::GetInst().GetItemData(101)->m_strResName);
    EXPECT_FLOAT_EQ(engine::Transform::Of(const_cast<engine::GameObject*>(icon))->LocalScale().x, 1.3f);
}

// Six requests leave four texts. LockDoor and ItemMax allow one floating text of their kind at a
// time, each kind judged separately, while Normal texts are not limited.
TEST_F(RunHudTest, FloatingTextsOfLimitedKindsAreRefusedWhileOneFloats) {
    ASSERT_NE(Start(), nullptr);
    engine::Transform* at = engine::Transform::Of(explorer->Owner());
    const auto show = [&](const char* text, MessageType type) {
        run->ShowUpStringEffect(at, {0, 1.2f, 0}, {0.5f, 0.5f, 1}, {text, type}, engine::ColorF::White(), engine::ColorF::Black());
    };
    show("EXPLORE_LOCK_DOOR", MessageType::LockDoor);
    show("EXPLORE_LOCK_DOOR", MessageType::LockDoor);
    show("FULL", MessageType::ItemMax);
    show("FULL", MessageType::ItemMax);
    show("EXP +1", MessageType::Normal);
    show("EXP +1", MessageType::Normal);
    EXPECT_EQ(Floating(), (std::vector<std::string>{"EXPLORE_LOCK_DOOR", "FULL", "EXP +1", "EXP +1"}));
    // The texts are attached to the unit they belong to, so they are found among the explorer's
    // children. Four meshes show that the refused requests created no object either.
    std::vector<const engine::TextMesh*> texts;
    for (engine::GameObject* child : explorer->Owner()->Children()) {
        if (const auto* mesh = child->GetComponent<engine::TextMesh>()) texts.push_back(mesh);
    }
    ASSERT_EQ(texts.size(), 4u);
    // The slot of the last text is kept on the unit, not on the scene, so each unit avoids
    // repeating its own. Zero would mean that no text was shown on it.
    EXPECT_NE(explorer->m_iNowShowUpMessageIndex, 0);
    // A text lives for 1.5 s: at 1.2 s it is partly transparent, and at 1.6 s it has left the
    // list, which opens its kind again.
    Seconds(1.2f);
    EXPECT_LT(texts.front()->GetColor().a, 1) << "fading";
    Seconds(0.4f);
    EXPECT_TRUE(Floating().empty()) << "gone after 1.5 s";
    show("EXPLORE_LOCK_DOOR", MessageType::LockDoor);
    EXPECT_EQ(Floating(), (std::vector<std::string>{"EXPLORE_LOCK_DOOR"}));

    // A text whose unit goes (a monster's death) still leaves the list, so its kind shows again.
    FakeMonster* monster = AddMonster(0, 0);
    run->ShowUpStringEffect(engine::Transform::Of(monster->Owner()), {0, 1, 0}, {1, 1, 1}, {"FULL", MessageType::ItemMax},
                            engine::ColorF::White(), engine::ColorF::Black());
    // The text is destroyed along with its parent before its time is over. If leaving the list
    // depended on the text object, ItemMax would stay refused for the rest of the run.
    engine::GameObject::Destroy(monster->Owner());
    Seconds(1.6f);
    EXPECT_TRUE(run->ShowUpMessageCheck(MessageType::ItemMax));
}

// Before play begins the HUD lists the missions that belong to the current map. With at least one,
// the list waits for the start button; with none, it is skipped.
TEST_F(RunHudTest, TheMissionListShowsTheMapsOwnMissionsOrStartsPlay) {
    auto& live = PlayerManager::GetInst().m_pMissionList;
    // The run is on quest 1. Mission 32 is left out as a lobby mission, 34 as another map's, and
    // 36 because 31, 33 and 35 already fill the three rows. The variable is a reference to the
    // manager's own list, so later changes reach the next Start.
    live = {Mission(31, MissionType::TotalMonster, 1), Mission(32, MissionType::TotalMonster, 1, true),
            Mission(33, MissionType::TotalItem, 1), Mission(34, MissionType::TotalMonster, 2),
            Mission(35, MissionType::RescueMutant, 1), Mission(36, MissionType::TotalItem, 1)};
    ASSERT_NE(Start(), nullptr);
    engine::GameObject* list = run->m_pMissionList.Get();
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_FALSE(list->FindChild("Empty")->ActiveSelf());
    std::vector<std::string> gold;
    // Hidden rows are skipped, so the expected list also proves that no further row is visible.
    for (engine::GameObject* row : list->FindChild("MissionGrid")->Children()) {
        if (row->ActiveSelf()) gold.push_back(Text(row, "Gold"));
    }
    EXPECT_EQ(gold, (std::vector<std::string>{"131", "133", "135"})) << "the map's, not the lobby's, three at most";
    EXPECT_EQ(Text(list, "MissionGrid/Mission1/MissionLabel"), MissionManager::GetInst().GetMissionText(*live[0]));
    // The sight stays small while the list is up and widens over time after the click, which is
    // why the final radius is read only after 1.6 s.
    auto* sight = run->m_pSight->GetComponent<engine::Light2D>();
    const float closed = sight->Radius();
    EXPECT_LT(closed, 3);

    list->FindChild("StartBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(list->ActiveSelf());
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(sight->Radius(), 3) << "play opens the sight";

    live.clear();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(run->m_pMissionList->FindChild("Empty")->ActiveSelf());
    EXPECT_FALSE(run->m_pMissionList->ActiveSelf()) << "no mission of its own: play begins at once";
}

// Walks progress rows through their life: one row for each mission type, three places, a waiting
// list for the rest, and a leaving animation that runs for one row at a time. The steps share one
// running clock, so changing a wait shifts the later checks.
TEST_F(RunHudTest, ProgressRowsShareATypeWaitForARowAndLeaveOneAtATime) {
    ASSERT_NE(Start(), nullptr);
    run->SetStart(true);
    auto& missions = MissionManager::GetInst();
    // Stands in for the game reporting progress. Clearing the checked flag is what makes the HUD
    // look at the mission again, and the search keeps a mission from being listed twice.
    const auto progressed = [&](std::shared_ptr<MissionManager::MissionData> m, int progress) {
        m->m_iProgress = progress;
        m->m_bCheckedProg = false;
        if (std::find(missions.m_pMissionProgressList.begin(), missions.m_pMissionProgressList.end(), m) ==
            missions.m_pMissionProgressList.end())
            missions.m_pMissionProgressList.push_back(m);
    };
    const std::size_t table = run->m_pMissionStateTable->ChildCount();
    ASSERT_EQ(table, 3u);
    const auto kills = Mission(41, MissionType::TotalMonster, 0);
    const auto items = Mission(42, MissionType::TotalItem, 0);
    const auto rescue = Mission(43, MissionType::RescueMutant, 0);
    const auto time = Mission(44, MissionType::AccExploreTime, 0, false, 600);
    const auto distance = Mission(45, MissionType::BestDistance, 0, false, 500);
    const auto shownTypes = [&] {
        std::vector<MissionType> out;
        for (const auto& v : run->m_pMissionStateList) out.push_back(v->m_pMData->m_eMissionType);
        return out;
    };

    // The best distance stands at 100 of 500. It is marked as checked even though it gets no row,
    // so it is not looked at again until it is reported anew.
    progressed(kills, 1);
    progressed(distance, 100);
    Seconds(0.2f);
    EXPECT_EQ(shownTypes(), (std::vector<MissionType>{MissionType::TotalMonster})) << "an unfinished best distance gets no row";
    EXPECT_TRUE(distance->m_bCheckedProg);
    // Two seconds use up about half of the row's time. The second kill must set it back to 4
    // instead of adding a row.
    Seconds(2);
    progressed(kills, 2);
    Seconds(0.1f);
    ASSERT_EQ(run->m_pMissionStateList.size(), 1u) << "one row per type";
    EXPECT_NEAR(run->m_pMissionStateList[0]->m_fViewTime, 4, 0.2f);
    EXPECT_EQ(Text(run->m_pMissionStateTable->Children()[0]), missions.GetMissionProgressText(*kills));

    // Together with the kills row these make four types for three places, so the last one reported
    // goes to the waiting list.
    progressed(items, 1);
    progressed(rescue, 1);
    progressed(time, 5);
    Seconds(0.3f);
    EXPECT_EQ(shownTypes(), (std::vector<MissionType>{MissionType::TotalMonster, MissionType::TotalItem, MissionType::RescueMutant}));
    ASSERT_EQ(run->m_pMissionStateRVList.size(), 1u) << "the fourth waits";
    // The kills row leaves 4 s after its last update and takes 1.1 s; then the fourth shows.
    Seconds(4.2f);
    // About 4.6 s have passed since the kills row's last progress (0.1 + 0.3 + 4.2). That lies
    // between 4 s, when it begins to leave, and 5.1 s, when it is gone, so it still takes up its
    // place.
    EXPECT_EQ(run->m_pMissionStateList.size(), 3u);
    EXPECT_TRUE(run->m_pDeletingMSView) << "leaving";
    // Now at about 5.8 s: the kills row has gone and the waiting exploration time has taken the
    // freed place at the end. The items row, due at about 4.1 s, could begin to leave only at 5.1
    // s and is still on its way out.
    Seconds(1.2f);
    EXPECT_EQ(shownTypes(), (std::vector<MissionType>{MissionType::TotalItem, MissionType::RescueMutant, MissionType::AccExploreTime}));
    EXPECT_TRUE(run->m_pMissionStateRVList.empty());

    // The items row, long past its time, left right after; a new progress of its type saves it.
    ASSERT_TRUE(run->m_pDeletingMSView);
    EXPECT_EQ(run->m_pDeletingMSView->m_pMData, items);
    // The new progress arrives during the leaving animation. It must cancel it and keep the row
    // first and visible, not drop it and append a new one.
    progressed(items, 2);
    Seconds(0.05f);
    EXPECT_FALSE(run->m_pDeletingMSView);
    EXPECT_EQ(shownTypes().front(), MissionType::TotalItem);
    EXPECT_TRUE(run->m_pMissionStateTable->Children()[0]->ActiveSelf());
}

// Both missions are complete in the same frame, but there is one banner label. The first is shown
// at once and the second waits in the list until the banner is free again.
TEST_F(RunHudTest, CompletedMissionsQueueTheirBannersInOrder) {
    ASSERT_NE(Start(), nullptr);
    run->SetStart(true);
    auto& missions = MissionManager::GetInst();
    const auto done = Mission(51, MissionType::TotalMonster, 0, false, 3);
    const auto distance = Mission(52, MissionType::BestDistance, 0, false, 500);
    done->m_iProgress = 3;
    distance->m_iProgress = 500;
    // Replaces the whole list, so the order here is the order in which the banners are expected.
    missions.m_pMissionProgressList = {done, distance};
    engine::GameObject* banner = run->m_pMissionCompleteLabel.Get();
    Seconds(0.1f);
    EXPECT_TRUE(done->m_bCheckedComp);
    EXPECT_EQ(run->m_pMissionStateList.size(), 2u) << "a finished best distance gets its row";
    Seconds(1);
    const std::string complete = " 완료!";
    EXPECT_EQ(FirstText(banner), missions.GetMissionText(*done) + complete);
    EXPECT_NEAR(engine::Transform::Of(banner)->LocalPosition().y, 1020, 1);
    // While the first banner stands only the second mission is waiting; the one being shown has
    // already left the queue.
    ASSERT_EQ(run->m_pMSCompleteLabelList.size(), 1u);
    Seconds(1.5f);  // 2.5 s after the first
    EXPECT_EQ(FirstText(banner), missions.GetMissionText(*distance) + complete);
    EXPECT_TRUE(run->m_pMSCompleteLabelList.empty());
}

// The radar comes with a prepared buff and shows only while one to five monsters live. The buff is
// chosen before Start, which sets the scene's flag, and the mission list is emptied so that play
// begins without a click.
TEST_F(RunHudTest, TheRadarPointsAtTheLastFiveMonstersOnly) {
    BuffManager::GetInst().m_lSelectPrepareBuffIds = {5};
    PlayerManager::GetInst().m_pMissionList.clear();
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(run->m_isRemainMonsterGuide);
    const engine::Vector3 eye = engine::Camera::Main()->Position();
    std::vector<FakeMonster*> monsters;
    // Placed 5 to 10 units to the right of the camera, level with it, so each begins outside the
    // distance at which arrows are hidden.
    for (int i = 0; i < 6; ++i) monsters.push_back(AddMonster(eye.x + 5 + i, eye.y));
    run->RemainMonsterCheck();
    EXPECT_FALSE(run->m_pRemainMonsterRader->ActiveSelf()) << "six living: no radar";
    EXPECT_TRUE(run->m_lRemainMonsterList.empty());
    run->SetMonsterLabel();
    EXPECT_EQ(Text(run->m_pNowGrid.Get(), "NowMonster/Label"), ": 0 / 6");

    // A dead monster stays in the stage's list: the label goes to 1 of 6 and the total does not
    // shrink. The radar's own list takes only the living, which are now five.
    monsters[0]->SetUnitState(UnitBase::UnitState::Dead);
    engine::Transform::Of(monsters[1]->Owner())->SetPosition({eye.x + 1, eye.y, 0});  // within 3 of the camera
    run->RemainMonsterCheck();
    run->SetMonsterLabel();
    EXPECT_EQ(Text(run->m_pNowGrid.Get(), "NowMonster/Label"), ": 1 / 6");
    EXPECT_TRUE(run->m_pRemainMonsterRader->ActiveSelf());
    ASSERT_EQ(run->m_lRemainMonsterList.size(), 5u);
    // With monsters[0] dead, entry 0 is monsters[1], the one moved next to the camera. It keeps
    // its entry and only its arrow is hidden.
    EXPECT_FALSE(run->m_lRemainMonsterList[0].m_pArrow->ActiveSelf()) << "near the camera: hidden";
    // Entry 1 is monsters[2], 7 to the right with its target 0.5 higher, so the angle is
    // atan2(0.5, 7), about 4.1 degrees. Aiming at the body's position would give 0.
    engine::GameObject* arrow = run->m_lRemainMonsterList[1].m_pArrow.Get();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(engine::Transform::Of(arrow)->LocalRotation(), std::atan2(0.5f, 7.0f) * UnitBase::kRadToDeg, 0.01f)
        << "toward the target collider";
    EXPECT_GT(engine::Transform::Of(arrow)->LocalPosition().x, 0) << "on the monsters' side";

    // Two updates from 359 carry the sweep over the full turn. The stored angle is back at 0 while
    // the pointer still stands at 360, which is the same direction, so no jump is visible.
    run->m_fRemainMonsterRaderZRotation = 359;
    run->RemainMonsterRaderUpdate();
    run->RemainMonsterRaderUpdate();
    EXPECT_FLOAT_EQ(run->m_fRemainMonsterRaderZRotation, 0) << "past 360 the sweep starts again";
    EXPECT_FLOAT_EQ(engine::Transform::Of(run->m_pRemainMonsterRaderPoint.Get())->LocalRotation(), 360);

    for (FakeMonster* m : monsters) m->SetUnitState(UnitBase::UnitState::Dead);
    run->RemainMonsterCheck();
    EXPECT_FALSE(run->m_pRemainMonsterRader->ActiveSelf()) << "the last kill hides the radar";
}

// The argument chooses between the warning and the normal look: red with a 0.5 s pulse, or green
// with a calmer pulse of 1 s. The first half calls the method directly, the second leaves it to
// the running HUD.
TEST_F(RunHudTest, TheGlowTurnsRedWithoutRpAndChangesOnlyOnChange) {
    ASSERT_NE(Start(), nullptr);
    auto* glow = run->m_pHPEffect->GetComponent<engine::UiSprite>();
    auto* pulse = run->m_pHPEffect->GetComponent<engine::UiTweenScale>();
    run->UpdateHpEffect(true);
    EXPECT_EQ(glow->SpriteName(), "ingame_gloweffect_red");
    EXPECT_FLOAT_EQ(pulse->Duration(), 0.5f);
    run->UpdateHpEffect(false);
    EXPECT_EQ(glow->SpriteName(), "ingame_gloweffect_green");
    EXPECT_FLOAT_EQ(pulse->Duration(), 1);
    // The glow was just set to green, so the red seen after 1.1 s can only come from the periodic
    // check noticing that RP is 0.
    run->SetStart(true);
    explorer->SetRp(0);
    Seconds(1.1f);
    EXPECT_EQ(glow->SpriteName(), "ingame_gloweffect_red") << "checked once a second by the HUD's frame";
}

// The HUD drawn headless: the mission list before play (<build>/run_hud_missions.png), then play
// with pick-ups, a floating text and a progress row (<build>/run_hud.png).
TEST_F(RunHudTest, TheHudIsDrawnOverTheRun) {
    PlayerManager::GetInst().m_pMissionList = {Mission(61, MissionType::TotalMonster, 1), Mission(62, MissionType::TotalItem, 1)};
    ASSERT_NE(Start(), nullptr);
    Seconds(0.2f);
    SaveScreen("run_hud_missions.png");

    run->m_pMissionList->FindChild("StartBtn")->GetComponent<engine::UiButton>()->Click();
    run->SetStart(true);
    explorer->GetGold(120);
    explorer->GetRuby(3);
    explorer->GetItem(101, 2);
    explorer->SetHp(explorer->GetMaxHp() * 0.6f);
    MissionManager::GetInst().IncreaseActiveMissionData(MissionType::TotalMonster, 0, 2, 1);
    run->AddExpBar(30);
    // The waits are chosen for the picture: after 1.6 s the first experience text is gone, since
    // texts last 1.5 s, and 0.3 s into the next gain its text is still up. The progress row, which
    // stays for 4 s, is in the picture too.
    Seconds(1.6f);
    run->AddExpBar(20);
    Seconds(0.3f);
    EXPECT_FALSE(run->m_pMissionStateList.empty());
    SaveScreen("run_hud.png");

    // The left hand's layout (<build>/run_hud_left.png).
    engine::Settings::SetInt("InGameUI", 0);
    run->InitUI();
    run->m_pMissionList->SetActive(false);
    explorer->GetGold(7);
    Seconds(0.1f);
    SaveScreen("run_hud_left.png");
}

TEST_F(RunHudTest, LogIconsAndItemRowsFollowTheItemsKind) {
    ASSERT_NE(Start(), nullptr);
    auto* line = run->m_pMessageGrid->Children().front()->GetComponent<PlayScene_ExploreInfoContent>();
    using Type = PlayScene_ExploreInfoContent::Type;
    // Gold and ruby have fixed icons at normal size and ignore the item id. Items take a sprite
    // that depends on their kind, enlarged to 1.3. An empty sprite name means that the picture is
    // left as it is, not that it is cleared.
    struct Case {
        Type type;
        std::int32_t item;
        const char* sprite;
        float scale;
    } cases[] = {
        {Type::Gold, 0, "lobby_icon_gold", 1},       {Type::Ruby, 0, "lobby_icon_ruby", 1},
        {Type::Item, 101, "item_scrap", 1.3f},        {Type::Item, 104, "item_recipe_gasmask", 1.3f},
        {Type::Item, 201, "inven_suit_worker", 1.3f}, {Type::Item, 301, "inven_mask_mask_cloth", 1.3f},
        {Type::Item, 401, "inven_pet_bot_drone", 1.3f}, {Type::Item, 105, "", 1.3f},  // a box keeps its picture
    };
    for (const Case& c : cases) {
        const PlayScene_ExploreInfoContent::Icon icon = line->IconFor(c.type, c.item);
        EXPECT_EQ(icon.sprite, c.sprite) << c.item;
        EXPECT_FLOAT_EQ(icon.scale, c.scale) << c.item;
    }

    engine::GameObject* panel = run->m_pInGamePanel.Get();
    // Built from its template under the panel and then filled three times. The checks after the
    // first fill therefore also show that nothing of the previous content stays behind.
    auto* row = engine::UiTemplates::Instantiate(PlayScene_ItemContent::kTemplate, panel)->GetComponent<PlayScene_ItemContent>();
    ASSERT_NE(row, nullptr);
    row->InitContent(301, 2);
    EXPECT_EQ(row->lb_Name->Text(), "[[]" + ItemManager::GetInst().GetItemName(301) + "]") << "shown in brackets";
    EXPECT_EQ(row->lb_Count->Text(), "x2");
    // The expected price is read from the grade table, so a change in the sample data does not
    // break the test.
    const auto* grade = ItemManager::GetInst().GetItemGrade(3, 1, 1);
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(row->gold->Owner()->ActiveSelf()) << "a sellable mask shows its price";
    EXPECT_EQ(row->gold->Text(), std::to_string(grade->m_iSellGold));
    row->InitContent(104, 1);
    EXPECT_FALSE(row->gold->Owner()->ActiveSelf()) << "a recipe is not sold";

    // A reward row offers no sale and no item details, so the price and the new mark must be
    // hidden and the ability and level texts emptied, whatever the row showed before.
    row->InitReward(1, 0, 500);
    EXPECT_FALSE(row->newAlram->ActiveSelf());
    EXPECT_FALSE(row->gold->Owner()->ActiveSelf());
    EXPECT_EQ(row->lb_AblilityName->Text(), "");
    EXPECT_EQ(row->lb_AblilityValue->Text(), "");
    EXPECT_EQ(Text(row->Owner(), "ItemImg/Level"), "");
    // Checks only the opening bracket sequence, the same one that InitContent puts before an
    // item's name; the reward's name itself is left open.
    EXPECT_EQ(row->lb_Name->Text().substr(0, 3), "[[]");
}
