// The lobby's small reward panels over the stand-in server with lasting accounts: the reward box
// prompt's three states (box, text, close button, OK and the back key), the random ad box's video
// and its reward, the factory's product with its new mark, and the reward list (the clear list of
// a run and the read-only previews, their titles, rows and buttons). Pictures go to
// reward_box_prompt.png, product_result.png and reward_list.png.
#include <gtest/gtest.h>

#include <string>

#include "data/SceneController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "explore/PlayScene_ItemContent.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyScene_BoxRewardInfoPanel.h"
#include "items/LobbyScene_ProductItemResultPanel.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/RewardCheckPanel.h"
#include "items/RewardResultScene.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/RewardManager.h"
#include "shell/AdManager.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Press;
using panel_probe::Shown;
using Prompt = LobbyScene_BoxRewardInfoPanel;
using Place = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;
using Hub = LobbyHubPanel::Id;

// Builds the expected text from the game's own language table, so a failure points to a wrong key
// or argument and not to changed wording.
std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// Each test starts in the lobby, logged in with an account seeded on the local server, so both the
// screen and what the server stored can be checked.
class RewardPanelsTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // A random ad box was placed before this login; no tutorial offer stands in the way.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            // The server has to hold a box before the reward can be claimed; the video test later
            // checks that claiming it cleared this flag.
            a.lobbyAdBox = true;
            a.tutorialProcType = 2;
        }));
    }
    // The back key, once no request is in flight (it waits for the answer).
    static void BackKey() {
        // Without this check, a key swallowed by a pending request would look like a panel that
        // ignores it.
        EXPECT_TRUE(Idle());
        // The event is fed, seen by one frame and then replaced by an empty feed, so the next tick
        // does not read the same key press again.
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(1.0f / 60);
        engine::Input::Feed({});
    }
    // Looked up anew on every call and null when no reveal is open, so callers use it both to
    // reach the panel and to check that nothing was opened.
    static const LobbyScene_RewardResultPanel* Reveal() {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        return reveal ? reveal->Panel() : nullptr;
    }
    // Closes through the opener interface, as the lobby's own code would see it, and does nothing
    // when no reveal is open.
    static void CloseReveal() {
        if (RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>()) reveal->CloseRewardResultPanel();
    }
    // Ten frames of 0.05 make half a second of game time, so the panel has come to rest before its
    // labels are measured or its picture is taken.
    static void Settle() {
        for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    }
};

}  // namespace

// Each round opens the prompt in one state, checks its look, leaves it by the back key or OK, and
// closes the reveal, so the next round starts with none open.
TEST_F(RewardPanelsTest, ThePromptsStateDecidesItsBoxTextCloseButtonOkAndBackKey) {
    // The two clear states share a box picture and differ in text, back key and the reveal they
    // lead to. Only the random box has a close button.
    const struct {
        Prompt::PanelState state;
        const char* box;
        const char* key;
        bool closeButton;
        bool backCloses;         // else the back key is OK (BossClear) or ignored (OccupationClear)
        // Empty only in the row where the back key closes the prompt; that round ends early, so
        // the value is read further down only where there is one.
        std::optional<Place> ok;  // the reveal OK opens; none: OK plays the video and the prompt stays
    } cases[] = {
        {Prompt::PanelState::BossClear, "lobby_basicbox", "BOSS_CLEAR_REWARD", false, false, Place::BossReward},
        {Prompt::PanelState::OccupationClear, "lobby_basicbox", "INVASION_REWARD", false, false, Place::InvasionReward},
        {Prompt::PanelState::LobbyRandomBox, "lobby_adbox", "LOBBY_RANDOM_REWARD_BOX", true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The lobby takes the state as a plain number, so the enum has to be cast.
        lobby->OpenBoxRewardInfoPanel(static_cast<int>(c.state));
        Prompt* prompt = LobbyRewardPanels::BoxRewardInfo();
        ASSERT_NE(prompt, nullptr);
        const engine::GameObject* panel = prompt->Owner();
        ASSERT_TRUE(prompt->IsShown());
        EXPECT_EQ(prompt->GetPanelState(), c.state);
        EXPECT_EQ(panel->FindChild("Box")->GetComponent<engine::UiSprite>()->SpriteName(), c.box);
        EXPECT_EQ(Label(panel, "Label"), Txt(c.key));
        EXPECT_EQ(Shown(panel, "CloseBtn"), c.closeButton);
        EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
        if (c.state == Prompt::PanelState::BossClear) {
            Settle();
            // Compared with an empty list instead of just tested for emptiness, so a failure
            // prints the labels that stick out of their boxes.
            EXPECT_EQ(labels_in_boxes::Outside(panel->Parent()), std::vector<std::string>{});
            Screenshot("reward_box_prompt.png");
        }

        // The back key: the random box closes, the clear states take it as OK or not at all.
        lobby->m_iLobbySceneStep = 6;
        BackKey();
        if (c.backCloses) {
            EXPECT_FALSE(prompt->IsShown());
            EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
            // Relies on the earlier rounds having closed their reveals; one left open would be
            // found here.
            EXPECT_EQ(Reveal(), nullptr);
            continue;
        }
        // The back key must have changed nothing, so the prompt is left with the button. For the
        // boss state the same key has already acted as OK.
        if (c.state == Prompt::PanelState::OccupationClear) {
            EXPECT_TRUE(prompt->IsShown()) << "left only through OK";
            Press(panel, "OkBtn");
        }
        EXPECT_FALSE(prompt->IsShown());
        ASSERT_NE(Reveal(), nullptr);
        EXPECT_EQ(Reveal()->GetPanelState(), *c.ok);
        EXPECT_EQ(Reveal()->m_eBoxType, Box::Default);
        // The step was set to 6 before the key was pressed, so any early advance by the prompt
        // would show here.
        EXPECT_EQ(lobby->m_iLobbySceneStep, 6) << "the queue goes on when the reveal closes";
        CloseReveal();
    }
}

// Follows the box down both ways out: the video watched, where the server pays out and a reveal
// opens, and the offer declined, where the box simply goes.
TEST_F(RewardPanelsTest, TheRandomBoxPlaysItsVideoAndItsRewardRevealsWhatTheBoxHeld) {
    // A bare object is enough, since the test only follows whether the lobby lets go of it.
    engine::GameObject* box = engine::GameObject::Create("LobbyRandomAdBox(Clone)");
    lobby->m_pLobbyRandomAdBoxObj = box;
    lobby->OpenBoxRewardInfoPanel(static_cast<int>(Prompt::PanelState::LobbyRandomBox));
    Prompt* prompt = LobbyRewardPanels::BoxRewardInfo();
    ASSERT_NE(prompt, nullptr);
    Press(prompt->Owner(), "OkBtn");
    EXPECT_TRUE(prompt->IsShown()) << "the prompt waits for the video";
    // The ad state records which video was asked for, and the same value later selects the reward.
    EXPECT_EQ(AdManager::Instance()->m_eAdState, AdManager::State::VideoRandom);
    TakeOkText();  // the stand-in's video may still be loading

    // The video watched: the box's reward, and the prompt only hidden (the reveal's close goes on).
    lobby->m_iLobbySceneStep = 6;
    // Called directly in place of a video that ran to its end, so the test does not depend on
    // playback.
    lobby->GrantAdReward(AdManager::State::VideoRandom, nullptr);
    // The random box is sent as ad type 1, and this must be the one request made.
    EXPECT_EQ(Sent(), R"(lobby/rewardAd {"adType":1})");
    EXPECT_FALSE(prompt->IsShown());
    // The lobby's reference is empty once the box is gone, so the player cannot open the same box
    // twice.
    EXPECT_EQ(lobby->m_pLobbyRandomAdBoxObj.Get(), nullptr);
    ASSERT_NE(Reveal(), nullptr);
    EXPECT_EQ(Reveal()->GetPanelState(), Place::LobbyRandomAdBox);
    EXPECT_EQ(Reveal()->m_eBoxType, Box::AdBox);
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 3u) << "the box's package";
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);
    EXPECT_FALSE(Stored().lobbyAdBox);

    // Declined: the close button removes the box and lets the queue go on.
    CloseReveal();
    // The reward removed the first box, so declining needs a new one.
    lobby->m_pLobbyRandomAdBoxObj = engine::GameObject::Create("LobbyRandomAdBox(Clone)");
    lobby->OpenBoxRewardInfoPanel(static_cast<int>(Prompt::PanelState::LobbyRandomBox));
    // Starts one step lower than before, so the move from 5 to 6 can only come from the close
    // button.
    lobby->m_iLobbySceneStep = 5;
    // The prompt was hidden and not destroyed, so the pointer from the first half still leads to
    // the same panel.
    Press(prompt->Owner(), "CloseBtn");
    EXPECT_FALSE(prompt->IsShown());
    EXPECT_EQ(lobby->m_pLobbyRandomAdBoxObj.Get(), nullptr);
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);
}

// The new mark follows the item's collected flag, and that flag is set when the result is closed,
// not when it is shown.
TEST_F(RewardPanelsTest, TheFactorysProductShowsItsNewMarkUntilItsResultWasSeen) {
    constexpr std::int32_t kSuit = 201;
    // Refers to the manager's own row and not a copy, so the flag set by the panel can be read
    // back through it.
    const auto row = ItemManager::GetInst().GetItemData(kSuit);
    ASSERT_NE(row, nullptr);
    // Cleared first, because the mark only appears for an item not collected yet.
    row->m_isCollect = false;
    lobby->OpenProductItemResultPanel(kSuit);
    LobbyScene_ProductItemResultPanel* product = LobbyRewardPanels::ProductItemResult();
    ASSERT_NE(product, nullptr);
    const engine::GameObject* panel = product->Owner();
    ASSERT_TRUE(product->IsShown());
    EXPECT_TRUE(Shown(panel, "NewAlram"));
    EXPECT_EQ(Label(panel, "Label"), Txt("ITEM_PRODUCT_SUCCESS", ItemManager::GetInst().GetItemName(kSuit)));
    EXPECT_EQ(panel->FindChild("ItemImg/Img")->GetComponent<engine::UiSprite>()->SpriteName(), "inven_" + row->m_strResName);
    EXPECT_NE(Label(panel, "AbilityName"), "");
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the value begins with ": ".
    EXPECT_EQ(Label(panel, "AbilityValue").rfind(": ", 0), 0u);
    Settle();
    EXPECT_EQ(labels_in_boxes::Outside(panel->Parent()), std::vector<std::string>{});
    Screenshot("product_result.png");

    BackKey();
    EXPECT_FALSE(product->IsShown());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    // Closing by the back key counts as having seen the result, and the second opening depends on
    // this flag.
    EXPECT_TRUE(row->m_isCollect);
    lobby->OpenProductItemResultPanel(kSuit);
    EXPECT_FALSE(Shown(panel, "NewAlram")) << "produced again";
    Press(panel, "CloseBtn");
    EXPECT_FALSE(product->IsShown());
}

// One panel serves two uses: after a cleared run its button leads on to the reveal, while as a
// preview it has only a confirm button and leads nowhere.
TEST_F(RewardPanelsTest, TheClearListLeadsToTheRevealAndThePreviewsOnlyClose) {
    RewardManager& rewards = RewardManager::GetInst();
    PlayerManager& player = PlayerManager::GetInst();
    // Collects the row names in order, so a comparison also catches missing, extra or swapped
    // rows.
    const auto rowsOf = [](const RewardCheckPanel& list) {
        std::vector<std::string> names;
        for (const engine::GameObject* row : list.table->Children())
            names.push_back(row->FindChild("Name")->GetComponent<engine::UiLabel>()->Text());
        return names;
    };
    // The title follows the map and the rows follow the package: map 1002 is a tower floor and is
    // titled with floor 2. Package -1 stands for an answer without one, and the list still opens,
    // with no rows, so the player can go on.
    const struct {
        const char* name;
        std::int32_t map;
        std::int32_t package;
        std::string title;
        std::size_t rows;
    } clears[] = {
        {"a boss map", 2, 2, Txt("BOSS_CLEAR_REWARD"), 2},
        {"a tower floor", 1002, 4, Txt("INFINITY_REWARD", "2"), 2},
        {"an answer without a package", 3, -1, Txt("BOSS_CLEAR_REWARD"), 0},
    };
    for (const auto& c : clears) {
        SCOPED_TRACE(c.name);
        // Sets what a finished run leaves behind: the map, the package, the clear flag and the
        // step. The step check then opens the list by itself, as it does on the return to the
        // lobby.
        MapManager::GetInst().SetNowSelectMap(c.map);
        rewards.rewardPackageId = c.package;
        player.m_isClear = true;
        lobby->m_iLobbySceneStep = 1;
        lobby->LobbySceneStepCheck();
        RewardCheckPanel* list = LobbyRewardPanels::RewardCheck();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->IsShown());
        EXPECT_TRUE(list->isGetReward);
        EXPECT_EQ(list->lb_Title->Text(), c.title);
        EXPECT_EQ(list->RowCount(), c.rows);
        EXPECT_TRUE(list->btn_RewardGet->ActiveSelf());
        EXPECT_FALSE(list->btn_Confirm->ActiveSelf());
        if (c.package == 2) {
            // Text() gives the label's raw string, so the expected names include the "[[]" that
            // stands for an opening bracket. The goods row carries an amount, while the single
            // item shows its name alone.
            EXPECT_EQ(rowsOf(*list), (std::vector<std::string>{"[[]" + Txt("NORMAL_GOODS") + " x 1000]",
                                                                "[[]" + ItemManager::GetInst().GetItemName(102) + "]"}))
                << "the names shown as they are";
            Settle();
            EXPECT_EQ(labels_in_boxes::Outside(list->Owner()->Parent()), std::vector<std::string>{});
            Screenshot("reward_list.png");
        }
        Press(list->Owner(), "ButtonRewardGet");
        EXPECT_FALSE(list->IsShown());
        EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
        ASSERT_NE(Reveal(), nullptr);
        // The tower floor and the empty package go to this same reveal; only the list's title
        // tells them apart.
        EXPECT_EQ(Reveal()->GetPanelState(), Place::BossReward);
        CloseReveal();
    }

    // The previews right after: the confirm button only, and closing them opens nothing.
    RewardCheckPanel* list = LobbyRewardPanels::RewardCheck();
    // Reuses the panel the loop left in its reward state, so the preview has to switch both the
    // flag and the buttons back itself.
    list->ShowInfinityReward(1002);
    EXPECT_FALSE(list->isGetReward);
    // The floor number comes from the map id passed in, 1002 giving 2, and matches the title of
    // the clear list for that floor.
    EXPECT_EQ(list->lb_Title->Text(), Txt("INFINITY_REWARD", "2"));
    EXPECT_EQ(list->RowCount(), 2u);
    EXPECT_TRUE(list->btn_Confirm->ActiveSelf());
    EXPECT_FALSE(list->btn_RewardGet->ActiveSelf());
    // A second list replaces the first's rows.
    const MonsterDefenceManager::MonsterDefenceStageData stage{.id = 1, .name = "Stage 1", .monsters = {}, .clearPackageId = 6};
    list->ShowMonsterDefenceReward(stage);
    EXPECT_EQ(list->lb_Title->Text(), Txt("MONSTER_DEFENCE_REWARD_TITLE", "1"));
    // The list held two rows a moment ago; a single name here shows they were removed and not
    // added to.
    EXPECT_EQ(rowsOf(*list), (std::vector<std::string>{"[[]" + Txt("NORMAL_GOODS") + " x 500]"}));
    BackKey();
    EXPECT_FALSE(list->IsShown());
    // The same panel opened a reveal after each clear above, so this shows that the preview no
    // longer does.
    EXPECT_EQ(Reveal(), nullptr);
}
