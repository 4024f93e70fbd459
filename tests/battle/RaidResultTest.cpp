// The end of a raid in the attacker's view: the banner with the battle-point change (its arrow by
// the change and the outcome), 3.5 s later the result panel of a won raid with its gold and the
// items summed by id (emptied once listed) or the way home after a lost one; and the same banner
// at the end of a monster defence, whose confirm button reports it.
#include <gtest/gtest.h>

#include <string>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiSprite.h"
#include "explore/PlayScene_ItemContent.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "platform/JsonReader.h"

namespace {

using panel_probe::Label;
using panel_probe::Shown;
using ViewPoint = SceneTransManager::ViewPoint;

// Looks the key up in the language table, with a as the text's argument, so the expectations below
// carry no wording of their own.
std::string Txt(std::string_view key, std::string_view a = {}) { return LanguageManager::GetInst().GetText(key, a); }

// No raid is fought here: a test hands the outcome and the server's answer straight to the manager
// and the control, then moves time on with Seconds.
class RaidResultTest : public StoredLobbyFixture {
protected:
    // The base goes first, as seeding and entering work on the fixture it sets up. A fatal failure
    // in either is a fatal failure of SetUp, and gtest then skips the test's body.
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    }
    // The lobby in the attacker's view, its raid ended with that answer of "pvp/battleEnd".
    LobbyScene_PvPControl* EndRaid(bool won, const char* answer) {
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void
        // and this one returns the control.
        EXPECT_NE(Enter(ViewPoint::eAttackerView), nullptr);
        PvPManager& pvp = PvPManager::GetInst();
        // The outcome is set before the answer is read. The lost raid below is sent rewardGold 300
        // and expects 0 to be kept.
        pvp.m_isWin = won;
        const auto ret = platform::JsonReader::Read(answer)->AsMap();
        EXPECT_TRUE(pvp.ParsePvPBattleEnd(TovikJson::JsonObjectCollection(platform::JsonText(), ret), true));
        LobbyScene_PvPControl* control = LobbyScene_PvPControl::Find();
        control->PvPBattleEndComplete(won);
        return control;
    }
    // Null both when there is no banner and when it is hidden, so one null check tells whether a
    // banner is on show.
    static const engine::GameObject* Banner() {
        const LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
        return banner && banner->IsShown() ? banner->Owner() : nullptr;
    }
    // The path must name a part that carries a UiSprite, as both lookups are used directly.
    static std::string Sprite(const engine::GameObject* root, std::string_view path) {
        return root->FindChild(path)->GetComponent<engine::UiSprite>()->SpriteName();
    }
    // Runs whole frames of 0.02 s until their sum reaches seconds, so it can overrun by about a
    // frame; 3.4 s takes about 170 of them.
    static void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine::FrameLoop::Tick(0.02f);
    }
};

}  // namespace

TEST_F(RaidResultTest, AWonRaidsBannerPointsUpThenTheResultPanelListsItsGoldAndItemsOnce) {
    LobbyScene_PvPControl* control =
        EndRaid(true, R"({"deltaBP":15,"rewardGold":300,"takeItems":[{"itemId":101,"cnt":2,"characterSrl":1},
                                                                      {"itemId":101,"cnt":3,"characterSrl":1}]})");
    const engine::GameObject* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Sprite(banner, "Result"), "lobby_pvp_result_win");
    EXPECT_EQ(Label(banner, "Desc"), Txt("PVP_BATTLE_POINT"));
    EXPECT_TRUE(Shown(banner, "PVP"));
    EXPECT_EQ(Sprite(banner, "PVP"), "lobby_pvp_arrorw_up");
    EXPECT_EQ(Label(banner, "PVP/BattlePoint"), "15");
    EXPECT_FALSE(Shown(banner, "MonsterDefence"));
    // 3.4 s and then 3.6 s in all bracket the banner's 3.5 s, with 0.1 s to spare on both sides,
    // which is several frames and so more than the rounding in Seconds.
    Seconds(3.4f);
    EXPECT_NE(Banner(), nullptr) << "3.5 s";
    Seconds(0.2f);
    EXPECT_EQ(Banner(), nullptr);
    const engine::GameObject* panel = control->m_pPvPResultPanel.Get();
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Label(panel, "Title"), Txt("PVP_WIN_REWARD"));
    EXPECT_EQ(Label(panel, "Body"), Txt("PVP_GOLD_REWARD", "300"));
    // The text counts rows, not pieces: the two entries of item 101, 2 and 3 pieces, make one row
    // of "x5", hence "1".
    EXPECT_EQ(Label(panel, "Body2"), Txt("PVP_ITEM_REWARD", "1"));
    const auto rows = panel->FindChild("Scroll View/Table")->GetComponentsInChildren<PlayScene_ItemContent>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->lb_Count->Text(), "x5");
    EXPECT_FALSE(PvPManager::GetInst().m_pMachedData);
    Screenshot("raid_result.png");

    // Opened again with no new answer in between. The rows of the first opening must go as well,
    // or the table would still show the "x5".
    control->OpenPvPResultPanel();
    EXPECT_TRUE(panel->FindChild("Scroll View/Table")->Children().empty()) << "the items were listed once";
    EXPECT_EQ(Label(panel, "Body2"), Txt("PVP_ITEM_REWARD", "0"));
    panel_probe::Press(panel, "OkBtn");
    Seconds(0.1f);
    EXPECT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), ViewPoint::ePlayerView);
}

TEST_F(RaidResultTest, ALostRaidsBannerPointsDownAndTheLobbyGoesHomeWithoutTheResultPanel) {
    LobbyScene_PvPControl* control = EndRaid(false, R"({"deltaBP":-8,"rewardGold":300,"takeItems":[]})");
    const engine::GameObject* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Sprite(banner, "Result"), "lobby_pvp_result_lose");
    EXPECT_EQ(Sprite(banner, "PVP"), "lobby_pvp_arrorw_down");
    // The label shows the size of the change without its sign: -8 reads "8", and the arrow alone
    // tells that points were lost.
    EXPECT_EQ(Label(banner, "PVP/BattlePoint"), "8");
    EXPECT_EQ(PvPManager::GetInst().m_isRewardGold, 0) << "a lost raid takes no gold";
    // Checked while the banner is still up; the run of 3.6 s that follows goes past its end, and
    // the view changes with no button pressed.
    EXPECT_FALSE(control->m_pPvPResultPanel->ActiveSelf());
    Seconds(3.6f);
    EXPECT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), ViewPoint::ePlayerView);
}

TEST_F(RaidResultTest, TheArrowOfNoChangeFollowsTheOutcomeAndNoChangeShowsNoArrow) {
    // A change other than 0 decides the arrow by its sign, even against the outcome: -3 on a won
    // raid points down. A change of 0 leaves it to the outcome. An answer without deltaBP is not
    // the same as 0 and hides both arrow and caption.
    const struct {
        bool won;
        const char* answer;
        const char* arrow;  // nullptr: none, nor the caption
    } cases[] = {{true, R"({"deltaBP":0})", "lobby_pvp_arrorw_up"}, {false, R"({"deltaBP":0})", "lobby_pvp_arrorw_down"},
                 {true, R"({"deltaBP":-3})", "lobby_pvp_arrorw_down"}, {true, R"({})", nullptr}};
    for (const auto& c : cases) {
        EndRaid(c.won, c.answer);
        const engine::GameObject* banner = Banner();
        ASSERT_NE(banner, nullptr) << c.answer;
        EXPECT_EQ(Shown(banner, "PVP"), c.arrow != nullptr) << c.answer;
        EXPECT_EQ(Shown(banner, "Desc"), c.arrow != nullptr) << c.answer;
        if (c.arrow) {
            EXPECT_EQ(Sprite(banner, "PVP"), c.arrow) << c.answer;
        }
    }
}

TEST_F(RaidResultTest, AMonsterDefencesBannerShowsItsOutcomeAndItsConfirmReportsIt) {
    LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
    ASSERT_NE(banner, nullptr);
    // Switched on first, so that finding the button off below shows that the banner took it down.
    lobby->SetActiveMonsterDefenceGiveUp(true);
    banner->ShowMonsterDefenceResult(false);
    ASSERT_TRUE(banner->IsShown());
    EXPECT_FALSE(lobby->monsterDefenceGiveUpButton->ActiveSelf());
    EXPECT_EQ(Label(banner->Owner(), "Desc"), Txt("MONSTER_DEFENCE_FAIL"));
    EXPECT_EQ(Sprite(banner->Owner(), "Result"), "lobby_pvp_result_lose");
    EXPECT_FALSE(Shown(banner->Owner(), "PVP"));
    ASSERT_TRUE(Shown(banner->Owner(), "MonsterDefence"));
    panel_probe::Press(banner->Owner(), "MonsterDefence/ConfirmBtn");
    EXPECT_FALSE(banner->IsShown());
    // The request carries the outcome the banner was shown with, here false.
    EXPECT_EQ(Sent(), R"(monsterDefence/exit {"isWin":false})");
    // The same banner is shown a second time after its confirm, so text and sprite of the defeat
    // must both be replaced.
    banner->ShowMonsterDefenceResult(true);
    EXPECT_EQ(Label(banner->Owner(), "Desc"), Txt("MONSTER_DEFENCE_SUCCESS"));
    EXPECT_EQ(Sprite(banner->Owner(), "Result"), "lobby_pvp_result_win");
}
