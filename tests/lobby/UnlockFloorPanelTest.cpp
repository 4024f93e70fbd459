// The floor unlock panel on the stand-in server's login: its condition rows (job counts without
// mutants, item counts, their colours), the empty notes, the open button's brightness and what it
// does with and without the gold, the job explanation's themes, and the item row's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_UnlockFloorItemContent.h"
#include "lobby/LobbyScene_UnlockFloorJobContent.h"
#include "lobby/LobbyScene_UnlockFloorPanel.h"
#include "model/InventoryManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

constexpr engine::ColorF kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

class UnlockFloorPanelTest : public LobbySceneFixture {
protected:
    // A failed ASSERT here makes the test body be skipped, so the tests use lobby and panel
    // without checking them again.
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // The reply names floor 6, the default of Open, so a test that sends an unlock should do
        // it for that floor.
        m_server.Answer("play/shelterFloor/unlock", R"({"ret":{"unlockId":6}})");
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        const engine::GameObject* object = lobby->m_pUnLockRoomPanel->FindChild(LobbyScene_UnlockFloorPanel::kObjectName);
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<LobbyScene_UnlockFloorPanel>();
    }
    // Opens the panel on floor 6 (the train: one job and one item condition) or another.
    void Open(std::int32_t floorId = 6) {
        // OpenPanel takes no argument: the floor reaches it through the lobby's selected room,
        // which therefore has to be set first.
        lobby->m_pSelectRoom = lobby->GetRoomById(floorId);
        ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
        panel->OpenPanel();
    }
    engine::GameObject* Part(std::string_view path) const { return panel->Owner()->FindChild(path); }
    // Looks at the parents too, so a part inside a closed section is not shown even if its own
    // switch is on. A path that does not exist also counts as not shown.
    bool Shown(std::string_view path) const { return Part(path) && Part(path)->ActiveInHierarchy(); }
    // The object must exist and carry a UiLabel; a wrong path ends in a null dereference, not in a
    // failed expectation.
    static std::string Label(const engine::GameObject* o) { return o->GetComponent<engine::UiLabel>()->Text(); }
    // Asks for the UiWidget base, so that the same helper reads the colour of labels (Count) and
    // of sprites (JobIcon1).
    static engine::ColorF Color(const engine::GameObject* o) { return o->GetComponent<engine::UiWidget>()->GetColor(); }
    // Changes a stack the login already delivered. An unknown srl changes nothing and adds no
    // stack.
    static void SetStack(std::int64_t srl, std::int32_t count) {
        for (auto& stack : InventoryManager::GetInst().m_lItemInventory)
            if (stack->m_iSrl == srl) stack->m_iCount = count;
    }
    // The citizen must be in the player's list, as the result of the search is used unchecked.
    void SetJob(std::int32_t srl, std::int32_t job) {
        CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl)->m_pData->m_iJobId = job;
    }

    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_UnlockFloorPanel* panel = nullptr;
};

}  // namespace

TEST_F(UnlockFloorPanelTest, RowsCountCitizensAndItemsAgainstTheNeed) {
    // Floor 6 needs two citizens of job 1 (101, 102, 108 have it; mutant 202 does not count) and
    // one item 102.
    struct Case {
        const char* name;
        std::vector<std::int32_t> jobOne;  // the citizens given job 1, the other job-1 citizens job 2
        std::int32_t items;
        std::string jobCount, itemCount;
        bool jobMet, itemMet;
    };
    // The middle case is the boundary: having exactly the need, 2 of 2 and 1 of 1, already counts
    // as met. Job counts are written in brackets, item counts without.
    const Case cases[] = {
        {"both met", {101, 102, 108}, 3, "(3/2)", "3/1", true, true},
        {"exactly", {101, 102}, 1, "(2/2)", "1/1", true, true},
        {"one short", {101}, 0, "(1/2)", "0/1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three citizens are set in each pass, so nothing is left over from the case before.
        // In the last case 101 gets job 1 while 102 and 108 get job 2, which gives (1/2).
        for (const std::int32_t srl : {101, 102, 108})
            SetJob(srl, std::find(c.jobOne.begin(), c.jobOne.end(), srl) != c.jobOne.end() ? 1 : 2);
        SetStack(102, c.items);
        Open();
        const engine::GameObject* jobs = Part("RoomInfo/JobCondition/Grid");
        const engine::GameObject* items = Part("RoomInfo/ItemCondition/Grid");
        // The panel is opened again in each pass without being closed. One row per grid shows that
        // the old rows were replaced and not added to.
        ASSERT_EQ(jobs->ChildCount(), 1u);
        ASSERT_EQ(items->ChildCount(), 1u);
        const engine::GameObject* job = jobs->Children()[0];
        EXPECT_EQ(Label(job->FindChild("Count")), c.jobCount);
        EXPECT_EQ(Color(job->FindChild("Count")), c.jobMet ? kGreen : kRed);
        EXPECT_EQ(Color(job->FindChild("JobIcon1")), c.jobMet ? kGreen : kRed);
        EXPECT_EQ(job->FindChild("JobIcon1")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_icon_facilities_1");
        EXPECT_EQ(Label(job->FindChild("JobName")), LanguageManager::GetInst().GetText("JOB_1"));
        const engine::GameObject* item = items->Children()[0];
        EXPECT_EQ(Label(item->FindChild("Count")), c.itemCount);
        EXPECT_EQ(Color(item->FindChild("Count")), c.itemMet ? kGreen : kRed);
        EXPECT_EQ(item->GetComponent<LobbyScene_UnlockFloorItemContent>()->IsHaveItem(), c.itemMet);
        EXPECT_EQ(item->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_content_profilebox_rare");
        EXPECT_EQ(item->FindChild("Sprite")->GetComponent<engine::UiSprite>()->SpriteName(), "item_circuit");
        // The lock and the grey price depend on both conditions together, while each row is
        // coloured by its own.
        const bool met = c.jobMet && c.itemMet;
        EXPECT_EQ(Shown("RoomInfo/IsLock"), !met);
        // The brackets around the colours keep the macro from splitting its arguments at the
        // commas inside the braces.
        EXPECT_EQ(Color(Part("RoomInfo/OpenBtn/Gold")), met ? (engine::ColorF{1, 1, 1, 1}) : (engine::ColorF{0.6f, 0.6f, 0.6f, 1}));
        EXPECT_FALSE(Shown("RoomInfo/JobCondition/Empty"));
        EXPECT_FALSE(Shown("RoomInfo/ItemCondition/Empty"));
    }
    // Floor 5 has only the item condition: the job column shows its empty note.
    Open(5);
    EXPECT_TRUE(Shown("RoomInfo/JobCondition/Empty"));
    EXPECT_FALSE(Shown("RoomInfo/ItemCondition/Empty"));
    EXPECT_EQ(Label(Part("RoomName/Label")), LanguageManager::GetInst().GetText("SHELTER_ROOM_NAME_5"));
    EXPECT_EQ(Label(Part("RoomInfo/RoomExplain")), LanguageManager::GetInst().GetText("SHELTER_ROOM_EXPLAIN_5"));
    EXPECT_EQ(Label(Part("RoomInfo/OpenBtn/Gold")), "5000");

    // A frame of the panel on floor 6 for a look (unlock_floor_panel.png in the build folder).
    Open();
    engine::FrameLoop::Tick(1.0f / 60);  // the layout's own texts start
    // The picture is saved after EndFrame, when the drawing of the interface is complete.
    m_renderer->BeginFrame(true);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/unlock_floor_panel.png"));
}

TEST_F(UnlockFloorPanelTest, TheOpenButtonSendsOnlyWithConditionsAndGold) {
    PlayerManager& player = PlayerManager::GetInst();
    SetStack(102, 0);
    Open();
    // Taken once for the whole test: the first two clicks must leave the count as it is, and the
    // last must raise it by exactly one.
    const std::size_t before = m_server.RequestCount();
    Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting()) << "conditions unmet";
    SetStack(102, 1);
    // One below the price of 8000, with the item condition now met, so gold is the only thing in
    // the way.
    player.SetGold(7999);
    Open();
    EXPECT_FALSE(Shown("RoomInfo/IsLock")) << "bright although the gold is short";
    Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>()->Click();
    const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
    const auto* dialog = host->FindChild(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_TRUE(dialog && dialog->ActiveSelf());
    EXPECT_EQ(Label(dialog->FindChild("Label")), LanguageManager::GetInst().GetText("LACK_GOLD_GO_MARKET"));
    EXPECT_EQ(m_server.RequestCount(), before);
    // Exactly the price is enough. The panel is not opened again, so the click has to look at the
    // gold of that moment.
    player.SetGold(8000);
    Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>()->Click();
    // The floor is unlocked by the answer, so the queue must be empty before the result is read.
    EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
    ASSERT_EQ(m_server.RequestCount(), before + 1);
    EXPECT_EQ(m_server.Requests().back().body, R"({"id":6})");
    EXPECT_FALSE(RoomManager::GetInst().GetRoomFloorData(6)->m_isLock);
    // Here the panel gets a frame to notice the open floor; in the tutorial it is already closed
    // when the click returns.
    engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FALSE(panel->IsOpen()) << "closed once its floor is open";
}

TEST_F(UnlockFloorPanelTest, TheJobExplanationListsEachThemeOnce) {
    // Job 1 comes from citizen set 1, which every stage of maps 1, 2 (theme 1), 3 (theme 2) and
    // the tower's 1001 to 1008 (theme 3) offers; map 100 is left out.
    EXPECT_EQ(LobbyScene_UnlockFloorPanel::JobMapsOf({1}).maps,
              (std::vector<std::int32_t>{1, 2, 3, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}));
    // Eleven maps shrink to three themes: maps 1 and 2 give theme 1, map 3 gives 2, and 1001 to
    // 1008 all give 3.
    EXPECT_EQ(LobbyScene_UnlockFloorPanel::JobMapsOf({1}).themas, (std::vector<std::int32_t>{1, 2, 3}));
    // A job that no stage offers gives an empty list.
    EXPECT_TRUE(LobbyScene_UnlockFloorPanel::JobMapsOf({9}).maps.empty());
    Open();
    panel->OpenJobExplain();
    const engine::GameObject* themas = Part("JobExplain/ThemaGrid");
    // One entry per theme and not per map, in ascending order, so index 1 holds theme 2.
    ASSERT_EQ(themas->ChildCount(), 3u);
    EXPECT_EQ(Label(themas->Children()[1]), LanguageManager::GetInst().GetText("MAP_THEMA_NAME_2"));
    EXPECT_EQ(Part("JobExplain/JobGrid")->ChildCount(), 1u);
    panel->CloseJobExplain();
    EXPECT_FALSE(Shown("JobExplain"));
}

TEST_F(UnlockFloorPanelTest, AnItemRowSaysWhereTheItemIsFound) {
    ItemManager::ItemData item;
    const LanguageManager& texts = LanguageManager::GetInst();
    using Lines = std::vector<std::string>;
    EXPECT_TRUE(LobbyScene_UnlockFloorItemContent::WhereLines(item, std::nullopt).empty()) << "no list, no text";
    EXPECT_EQ(LobbyScene_UnlockFloorItemContent::WhereLines(item, std::vector<std::int32_t>{1, 2}),
              (Lines{texts.GetText("MAP_THEMA_NAME_1"), texts.GetText("MAP_THEMA_NAME_2")}));
    // An empty list differs from no list: it means the item is found on no map, and the row says
    // so in red.
    EXPECT_EQ(LobbyScene_UnlockFloorItemContent::WhereLines(item, std::vector<std::int32_t>{}),
              (Lines{SubUtill::GetHexColor(ColorPreset::Red) + texts.GetText("EXPLORE_GET_IMPOSSIBLE") + "[-]"}));
    item.m_isDaily = true;
    item.m_isAD = true;
    // With no maps but both flags set, the daily and the ad line take the place of the red one,
    // daily first.
    EXPECT_EQ(LobbyScene_UnlockFloorItemContent::WhereLines(item, std::vector<std::int32_t>{}),
              (Lines{SubUtill::GetHexColor(ColorPreset::Green) + texts.GetText("DAILY_MISSION_ITEM") + "[-]",
                     "[00FF00FF]" + texts.GetText("AD_ONLY_ITEM") + "[-]"}));
    struct Icon {
        std::int32_t type;
        std::string sprite;
    };
    item.m_strResName = "x";
    // The type picks the prefix put before the resource name, so "x" of type 3 becomes
    // "inven_mask_x". A type outside 1 to 4 gives an empty name.
    for (const Icon& c : {Icon{1, "item_x"}, Icon{2, "inven_x"}, Icon{3, "inven_mask_x"}, Icon{4, "inven_pet_x"}, Icon{5, ""}}) {
        item.m_iType = c.type;
        EXPECT_EQ(LobbyScene_UnlockFloorItemContent::IconSprite(item), c.sprite) << c.type;
    }
    EXPECT_EQ(LobbyScene_UnlockFloorItemContent::FrameSprite(3), "lobby_content_profilebox_uniq");
    EXPECT_EQ(LobbyScene_UnlockFloorJobContent::JobCount(3), 1) << "citizen 107; mutant 104 of job 3 does not count";
}

// In the tutorial the unlock is the client's own: the next floor opens for its price at once, with
// nothing sent, and the tutorial moves on.
TEST_F(UnlockFloorPanelTest, TheTutorialUnlocksOnTheClient) {
    PlayerManager& player = PlayerManager::GetInst();
    player.SetGold(9000);
    Open();
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    // Read before the click, since the unlock itself moves the tutorial on.
    const int step = tutorial->GetNowStep();
    const std::size_t before = m_server.RequestCount();
    Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>()->Click();
    // Checked right after the click with no waiting, because no answer is involved.
    EXPECT_FALSE(RoomManager::GetInst().GetRoomFloorData(6)->m_isLock);
    // 9000 less the price of 8000.
    EXPECT_EQ(player.GetGold(), 1000);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_NE(tutorial->GetNowStep(), step) << "the next step";
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting());
    // Together with the idle queue above, this shows that a request was neither left running nor
    // already answered.
    EXPECT_EQ(m_server.RequestCount(), before);
    // The manager is reached through a shared instance, so the test turns its switch back off.
    tutorial->SetEnable(false);
}

// The sandbox's gold (0 at its start) short of the price stops at 0.
TEST_F(UnlockFloorPanelTest, TheTutorialsUnlockTakesNoGoldBelowZero) {
    PlayerManager& player = PlayerManager::GetInst();
    player.SetGold(300);
    Open();
    TutorialManager::Instance()->SetEnable(true);
    Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>()->Click();
    // The missing gold does not stop the unlock here, unlike outside the tutorial, where the same
    // click opens the market dialog.
    EXPECT_FALSE(RoomManager::GetInst().GetRoomFloorData(6)->m_isLock);
    // 300 less 8000 would be -7700; the gold is held at 0.
    EXPECT_EQ(player.GetGold(), 0);
    TutorialManager::Instance()->SetEnable(false);
}
