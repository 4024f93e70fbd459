// The lobby's mission panel after the sample login (missions 1, 2 and 4 live; 120 rubies; guide
// step 3 of 5): the rows as drawn (progress, "COMPLETE", the map, the gold reward), the change
// confirmation around the free change's day, the change and completion requests, the tutorial's
// local completion, and the guide tab's badge. A screenshot of the open panel with a row in
// progress and a completed row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LabelsInBoxes.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"
#include "lobby/LobbySceneFixture.h"
#include "model/GuideManager.h"
#include "model/MissionManager.h"
#include "model/TutorialManager.h"
#include "services/LobbyMissionPanelHost.h"
#include "services/LobbyScene_GuideMissionContent.h"
#include "services/LobbyScene_MissionContent.h"
#include "services/LobbyScene_MissionPanel.h"
#include "support/FeedbackDialogs.h"

namespace {

namespace fd = feedback_dialogs;
using Id = LobbyHubPanel::Id;
using Mission = MissionManager::MissionData;
using Open = MissionManager::MissionOpenType;

// Feeds the mission panel by writing the player's mission list, guide step and rubies directly,
// then opens it with OpenOn and reads the drawn rows back through LabelOf, SpriteOf and Shown.
// Opening the panel while it is already open redraws it, which the tests rely on after each change
// of the data. SetUp reduces the offers to one, so that the successor named in a change or
// collection request is known beforehand. Clicks go through the rows' buttons, and Sent() shows
// what reached the server.
class MissionPanelTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // Both answers carry an empty "ret", so the new mission that shows up after a change comes
        // from the client's own data and not from the server.
        m_server.Answer("play/mission/change", R"({"ret":{}})");
        m_server.Answer("play/mission/updates", R"({"ret":{}})");
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        panel = LobbyMissionPanelHost::Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Idle());
        m_server.ClearRequests();
        // One offer only, so that the successor is known: mission 3.
        MissionManager& missions = MissionManager::GetInst();
        missions.ClearMissionOpenCondi();
        // The inner braces list the mission ids on offer. An id that is already live is not
        // offered again, so once mission 3 is in the list this condition yields no successor.
        missions.AddMisisonOpenCondition({Open::AllowEverything, 0, 0, {3}});
    }
    // A live copy of the table's mission with that progress.
    static std::shared_ptr<Mission> Live(std::int32_t id, std::int32_t progress) {
        // The table's entry is copied, because writing the progress into the shared entry would
        // change the mission for every other reader. The id must exist in the table, as the result
        // is dereferenced at once.
        auto mission = std::make_shared<Mission>(*MissionManager::GetInst().GetMissionData(id));
        mission->m_iProgress = progress;
        return mission;
    }
    static std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    // The shown rows, in child order.
    std::vector<engine::GameObject*> Rows() const {
        // The grid keeps surplus rows as inactive children after the list has shrunk, so counting
        // the children would give too many.
        std::vector<engine::GameObject*> rows;
        for (engine::GameObject* row : panel->m_pMissionGrid->Children())
            if (row->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    static std::string LabelOf(const engine::GameObject* row, std::string_view path) {
        const engine::GameObject* part = row->FindChild(path);
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    static std::string SpriteOf(const engine::GameObject* row, std::string_view path) {
        const engine::GameObject* part = row->FindChild(path);
        return part ? part->GetComponent<engine::UiSprite>()->SpriteName() : "<none>";
    }
    // Looks at the whole chain of parents, so a part inside a hidden tab counts as hidden even
    // when its own flag is on. An absent part also counts as not shown.
    static bool Shown(const engine::GameObject* row, std::string_view path) {
        const engine::GameObject* part = row->FindChild(path);
        return part && part->ActiveInHierarchy();
    }
    // Requires the control to be visible, as a player could not press it otherwise. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    static void Click(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root->FindChild(path);
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->ActiveInHierarchy()) << path;
        part->GetComponent<engine::UiButton>()->Click();
    }
    // The flag picks the tab: true opens the missions, false the guide.
    void OpenOn(bool isMission) { lobby->OpenHubPanel(Id::Mission, {.flag = isMission}); }

    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_MissionPanel* panel = nullptr;
};

}  // namespace

TEST_F(MissionPanelTest, EachRowShowsItsMissionProgressPlaceAndGoldReward) {
    // The fill is progress divided by target and stops at 1: 1200 of 3000 gives 0.4, 1 of 3 gives
    // a third, and 3 of 1 still gives 1. From the target on, "COMPLETE" takes the place of the
    // numbers.
    const struct {
        const char* name;
        std::int32_t id, progress;
        std::string mission, place, progressText;
        float fill;
        bool complete;
        std::string reward;  // the reward sprite and its label ("" as the layout has them)
        std::string amount;
    } cases[] = {
        {"gold produced, under way, any map", 1, 1200, Txt("MISSION_TYPE_0", "3000"), "", "1200N / 3000N", 0.4f, false, "lobby_icon_gold", "500"},
        {"at its target", 1, 3000, Txt("MISSION_TYPE_0", "3000"), "", Txt("COMPLETE"), 1, true, "lobby_icon_gold", "500"},
        {"past its target", 10000, 3, Txt("MISSION_TYPE_9", "1"), "", Txt("COMPLETE"), 1, true, "lobby_icon_gold", "300"},
        {"bound to map 100", 721, 1, Txt("MISSION_TYPE_3", "3"), Txt("MAP_100"), "1 / 3", 1.0f / 3, false, "lobby_icon_gold", "200"},
        {"a ruby reward keeps the layout's look", 722, 0, Txt("MISSION_TYPE_1", "3"), Txt("MAP_100"), "0 / 3", 0, false, "mission_reward_icon", ""},
    };
    // A reference to the player's own list, so assigning to it changes what the next OpenOn draws.
    auto& live = PlayerManager::GetInst().m_pMissionList;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row drew a gold mission before: a later mission of another reward is not shown as gold.
        live = {Live(1, 0)};
        OpenOn(true);
        live = {Live(c.id, c.progress)};
        OpenOn(true);
        const auto rows = Rows();
        // Fatal, because the row is indexed right after it.
        ASSERT_EQ(rows.size(), 1u);
        const engine::GameObject* row = rows[0];
        EXPECT_EQ(LabelOf(row, "MissionName"), c.mission);
        EXPECT_EQ(LabelOf(row, "Place"), c.place);
        EXPECT_NEAR(row->FindChild("ProgressBar/Progress")->GetComponent<engine::UiProgressBar>()->Value(), c.fill, 1e-4);
        EXPECT_EQ(LabelOf(row, "ProgressBar/Label"), c.progressText);
        // In a row, CloseBtn is the control that asks for a change of mission. It gives way to
        // CompleteBtn at the target, so one of the two shows and never both.
        EXPECT_EQ(Shown(row, "CloseBtn"), !c.complete);
        EXPECT_EQ(Shown(row, "CompleteBtn"), c.complete);
        // The reward is drawn twice, on the row and inside the complete button, and both have to
        // agree. The readers do not ask for visibility, so the copy in a hidden button is checked
        // too.
        for (const std::string_view reward : {"Reward", "CompleteBtn/Reward"}) {
            EXPECT_EQ(SpriteOf(row, reward), c.reward) << reward;
            EXPECT_EQ(LabelOf(row, std::string(reward) + "/Label"), c.amount) << reward;
        }
    }
}

TEST_F(MissionPanelTest, TheMissionTabShowsOneRowPerLiveMissionInOrderAndStaysInsideThePanel) {
    auto& live = PlayerManager::GetInst().m_pMissionList;
    // The ids are not in numeric order, so a panel that sorted its rows by id would fail the
    // comparison below. Mission 10000 stands at its target of 1, which puts a completed row in the
    // screenshot.
    live = {Live(1, 1200), Live(10000, 1), Live(721, 2), Live(5, 120)};
    // Emptied just before the opening, so that only keys looked up from here on are held against
    // the panel.
    LanguageManager::GetInst().ClearMissingKeys();
    OpenOn(true);
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Mission));
    EXPECT_TRUE(Shown(panel->Owner(), "MissionGrid"));
    EXPECT_FALSE(Shown(panel->Owner(), "GuideMission"));
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Compares pointers: each row must hold the very mission object of the list at its index, not
    // a copy of it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<LobbyScene_MissionContent>()->m_pMissionData, live[i]) << i;
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{}) << "a bare key on the panel";
    EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()), std::vector<std::string>{});
    // The row's own texts stay on the row.
    for (const engine::GameObject* row : rows) {
        // The background sprite stands for the row's area. Both rectangles are in screen
        // coordinates, so they can be compared directly.
        const engine::Rect back = row->FindChild("Back")->GetComponent<engine::UiSprite>()->ScreenRect();
        for (const std::string_view path : {"MissionName", "Place", "ProgressBar/Label"}) {
            const engine::Rect r = row->FindChild(path)->GetComponent<engine::UiLabel>()->ScreenRect();
            // An empty text draws nothing and is not measured; missions without a map have an
            // empty Place.
            if (LabelOf(row, path).empty()) continue;
            EXPECT_TRUE(r.x >= back.x && r.y >= back.y && r.x + r.w <= back.x + back.w && r.y + r.h <= back.y + back.h)
                << path << " of " << LabelOf(row, "MissionName");
        }
    }
    engine::FrameLoop::Tick(0.5f);  // slid in
    Screenshot("mission_panel.png");

    // Fewer missions: the surplus row hides; the back control closes the panel and the dimmer.
    live.pop_back();
    OpenOn(true);
    EXPECT_EQ(Rows().size(), 3u);
    Click(panel->Owner(), "CloseBtn");
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Mission));
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
}

TEST_F(MissionPanelTest, AChangeIsFreeOnlyMoreThanADayAfterTheLastFreeOneAndElseCostsRubies) {
    // With no progress the mission is short of its target, so its change control is visible.
    PlayerManager::GetInst().m_pMissionList = {Live(1, 0)};
    MissionManager& missions = MissionManager::GetInst();
    // A day is 86400 seconds, and the free change needs more than that: 86401 is free even with 0
    // rubies, while 86400 costs 10. At that price 10 rubies are just enough to be asked, and 9
    // lead to the refusal.
    const struct {
        std::int32_t secondsSince;
        int rubies;
        std::string_view dialog;
        std::string text;
    } cases[] = {
        {86401, 0, UI_FeedbackPanel::kOkCancelBack, Txt("MISSION_CHANGE_FREE")},
        {86400, 10, UI_FeedbackPanel::kOkCancelBack, Txt("MISSION_CHANGE", "10")},
        {86400, 9, UI_FeedbackPanel::kOkBack, Txt("LACK_RUBY")},
        {0, 120, UI_FeedbackPanel::kOkCancelBack, Txt("MISSION_CHANGE", "10")},
    };
    OpenOn(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsSince);
        // Set anew in each round just before the click, because the limit is one second wide and
        // is measured against the server's time.
        missions.m_iLastFreeMissionChangeTs = SubUtill::GetServerTime() - c.secondsSince;
        PlayerManager::GetInst().SetRuby(c.rubies);
        // Cleared so that the check after the click proves this click made the selection, not an
        // earlier round.
        missions.m_pSelectMissionData = nullptr;
        Click(Rows()[0], "CloseBtn");
        EXPECT_EQ(fd::DialogText(c.dialog), c.text);
        // The mission is selected even when the rubies do not suffice, as the round with 9 rubies
        // shows.
        EXPECT_EQ(missions.m_pSelectMissionData, PlayerManager::GetInst().m_pMissionList[0]);
        fd::CloseDialogs();
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "a confirmation only";
}

TEST_F(MissionPanelTest, TheConfirmedChangeAndTheCollectionSendTheMissionAndItsSuccessor) {
    // Mission 1 is one short of its 3000, so its row still offers the change; mission 10000 is at
    // its target and offers the collection.
    PlayerManager::GetInst().m_pMissionList = {Live(1, 2999), Live(10000, 1)};
    // One second past the day, which is why the request below carries isFree true.
    MissionManager::GetInst().m_iLastFreeMissionChangeTs = SubUtill::GetServerTime() - 86401;
    OpenOn(true);
    Click(Rows()[0], "CloseBtn");
    Click(fd::Dialog(UI_FeedbackPanel::kOkCancelBack), "OkBtn");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(mission/change {"closeId":1,"openId":3,"isFree":true})"});
    // The answer put mission 3 at row 0 and reopened the panel; mission 10000 is reached.
    const auto rows = Rows();
    // The rows are fetched again here because the panel has been redrawn since the click.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetComponent<LobbyScene_MissionContent>()->m_pMissionData->m_iId, 3);
    // Mission 3 is live now: nothing can take 10000's place, so its collection sends nothing.
    Click(rows[1], "CompleteBtn");
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    // The offer of mission 3 stays in place but is used up, so the added mission 6 is the only
    // possible successor.
    MissionManager::GetInst().AddMisisonOpenCondition({Open::AllowEverything, 0, 0, {6}});
    Click(rows[1], "CompleteBtn");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(mission/updates {"completeIds":[10000],"openIds":[6]})"});

    // Short of its target the collect control sends nothing.
    auto* row = Rows()[0]->GetComponent<LobbyScene_MissionContent>();
    // Called directly, because the button is hidden on an unfinished row and Click would reject
    // it. The handler itself has to check the progress.
    row->OnClickComplete();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MissionPanelTest, InTheTutorialACollectionPaysTheGoldAndPutsATutorialMissionInItsPlaceWithoutARequest) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    auto& live = PlayerManager::GetInst().m_pMissionList;
    // These are the tutorial's own mission objects, not copies, so the progress set next is
    // written into the tutorial's data. The collection has to set it back to 0.
    live = {tutorial->GetMissionData(721), tutorial->GetMissionData(10000), tutorial->GetMissionData(722)};
    live[1]->m_iProgress = 1;
    MissionManager& missions = MissionManager::GetInst();
    // Puts the mission in both pending lists with both flags set, so that the checks below can
    // tell whether the collection takes it out again.
    missions.m_pMissionProgressList = {live[1]};
    missions.m_pMissionCompleteList = {live[1]};
    live[1]->m_bCheckedProg = live[1]->m_bCheckedComp = true;
    // Keeps hold of the collected mission, because the click replaces the list's entry at that
    // index.
    const auto done = live[1];
    PlayerManager::GetInst().SetGold(1000);
    OpenOn(true);
    Click(Rows()[1], "CompleteBtn");

    // Mission 10000 pays 300 gold: 1000 + 300 = 1300, credited locally without an answer from the
    // server.
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 1300);
    // The successor takes the same index, so the list keeps its length and its neighbours stay
    // where they were.
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[1], tutorial->GetMissionData(3)) << "the tutorial's copy of the only offer";
    EXPECT_EQ(live[0]->m_iId, 721);
    EXPECT_EQ(live[2]->m_iId, 722);
    EXPECT_EQ(done->m_iProgress, 0);
    EXPECT_FALSE(done->m_bCheckedProg || done->m_bCheckedComp);
    EXPECT_TRUE(missions.m_pMissionProgressList.empty());
    EXPECT_TRUE(missions.m_pMissionCompleteList.empty());
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Mission));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    // Ends the tutorial mode, in which collections bypass the server.
    tutorial->SetEnable(false);
}

TEST_F(MissionPanelTest, TheGuideBadgeCountsTheOpenGuideStepsWithTheCurrentOne) {
    // The counts below hold only for five guide steps. The badge shows 5 - step + 1: step 3 gives
    // 3, step 5 gives 1, and step 6 gives 0, which hides it.
    ASSERT_EQ(GuideManager::GetInst().m_lGuideStep.size(), 5u);
    const struct {
        int step;
        bool shown;
        std::string count;
    } cases[] = {{1, true, "5"}, {3, true, "3"}, {5, true, "1"}, {6, false, ""}, {7, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        PlayerManager::GetInst().m_iGuideStep = c.step;
        OpenOn(false);
        EXPECT_EQ(Shown(panel->Owner(), LobbyScene_MissionPanel::kBadge), c.shown);
        // A hidden badge's label is not checked, as no text is promised for it.
        if (c.shown) {
            EXPECT_EQ(LabelOf(panel->Owner(), std::string(LobbyScene_MissionPanel::kBadge) + "/Label"), c.count);
        }
        EXPECT_TRUE(Shown(panel->Owner(), "GuideMission"));
        EXPECT_FALSE(Shown(panel->Owner(), "MissionGrid"));
    }
    // The tabs switch by their toggles.
    panel->Owner()->FindChild(LobbyScene_MissionPanel::kMissionToggle)->GetComponent<engine::UiToggle>()->OnPointerClick();
    EXPECT_TRUE(Shown(panel->Owner(), "MissionGrid"));
    EXPECT_FALSE(Shown(panel->Owner(), "GuideMission"));
}

TEST_F(MissionPanelTest, TheGuideTabListsTheCurrentStepFirstThenTheLaterAndThePassedOnes) {
    m_server.Answer("play/lobby/rewardTutorial", R"({"ret":{"reward":[{"type":2,"refId":0,"ref":10}]}})");
    PlayerManager& player = PlayerManager::GetInst();
    player.m_iGuideStep = 3;
    const struct {
        bool clear;
        bool rewardShown, marked;
    } cases[] = {{false, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        player.m_isGuideClear = c.clear;
        OpenOn(false);
        std::vector<int> ids;
        std::vector<engine::GameObject*> rows;
        // This grid is a component, so the rows are the children of its owner.
        for (engine::GameObject* row : panel->m_pGuideMissionGrid->Owner()->Children()) {
            // Opening builds the guide rows anew, and the old ones remain children until they are
            // really destroyed. Without this skip the second round could count rows of the first.
            if (row->IsDestroyPending()) continue;
            rows.push_back(row);
            ids.push_back(row->GetComponent<LobbyScene_GuideMissionContent>()->m_pGuideStepData.m_iId);
        }
        // With step 3 of 5 current, the later steps 4 and 5 follow it, and the passed steps 1 and
        // 2 close the list.
        EXPECT_EQ(ids, (std::vector<int>{3, 4, 5, 1, 2}));
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(LabelOf(rows[0], "Title"), Txt("GUIDE_MISSION_TITLE_3"));
        EXPECT_EQ(SpriteOf(rows[0], "Sprite"), "lobby_icon_ruby");
        EXPECT_EQ(LabelOf(rows[0], "RewardValue"), "10");
        EXPECT_EQ(Shown(rows[0], "RewardBtn"), c.rewardShown);
        EXPECT_EQ(Shown(rows[0], "New"), c.marked);
        EXPECT_FALSE(Shown(rows[0], "LockBack"));
        EXPECT_NE(rows[0]->FindChild("Guide_3(Clone)"), nullptr) << "the step's illustration";
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Ids 1 and 2 lie before the current step and are marked complete; 4 and 5 are still
            // locked. Both kinds use the same overlay with another sprite and text.
            const bool passed = ids[i] < 3;
            EXPECT_TRUE(Shown(rows[i], "LockBack")) << ids[i];
            EXPECT_EQ(SpriteOf(rows[i], "LockBack"), passed ? "mission_black_complete" : "mission_black_lock") << ids[i];
            EXPECT_EQ(LabelOf(rows[i], "LockBack/Label"), Txt(passed ? "COMPLETE" : "NEXT_GUIDE_MISSION")) << ids[i];
        }
        EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()), std::vector<std::string>{});
        // The reward control pays only for the current step once its goal is reached.
        rows[3]->GetComponent<LobbyScene_GuideMissionContent>()->GetReward();
        EXPECT_EQ(Sent(), std::vector<std::string>{});
        // The reward button is visible only in this round. The request names the current step, 3.
        if (c.clear) {
            engine::FrameLoop::Tick(0.5f);
            Screenshot("mission_panel_guide.png");
            Click(rows[0], "RewardBtn");
            EXPECT_EQ(Sent(), std::vector<std::string>{R"(lobby/rewardTutorial {"tutorialDepth":3})"});
        }
    }
}
