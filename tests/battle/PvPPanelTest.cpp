// The PvP panel in the lobby over the stand-in server's stored accounts: the season's time, its
// top five and the player's rank, record and brackets; a search for gold or, past MAX_SEARCH, by
// an ad, with its price checked first; the target panel of the shelter found; the pick of raiders
// and the lobby reloaded in the attacker's view; the season's end while the panel is open; the
// reward panel of an ended season and the list of the brackets. Pictures of the panels go to
// pvp_panel.png and pvp_target.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/LobbyBattleRequests.h"
#include "battle/LobbyScene_PvPControl.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiSprite.h"
#include "items/PanelProbe.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/RewardResultOpener.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "platform/JsonReader.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "engine/core/Config.h"
#include "shell/AdManager.h"
#include "stubserver/PvPRecord.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Press;
using panel_probe::Shown;
using Control = LobbyScene_PvPControl;

std::string Txt(std::string_view key, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return LanguageManager::GetInst().GetText(key, a, b, c);
}

// Accounts and standings are written straight to the server's store, EnterLobby then brings the
// player into the lobby, and OpenPvP or Search drive the panels from there. Standings the panel
// should show on opening have to be stored before OpenPvP asks for the ranks.
class PvPPanelTest : public StoredLobbyFixture {
protected:
    // Another shelter of the store, with its battle points this season.
    std::int64_t AddShelter(const std::string& name, std::int32_t bp) {
        // The shelter is a copy of the player's account as it stands now, so it has the same gold,
        // citizens and rooms. Only its identity differs; the id starts at 0 and is read back from
        // the same object once Add has run.
        stubserver::StoredAccount other = Stored();
        other.srl = 0;
        other.channelId = "guest-" + name;
        other.session = name + "-session";
        other.name = name;
        m_accounts.Add(other);
        Standing(other.srl, [&](stubserver::PvPRecord& r) {
            r.bp = bp;
            r.ranked = true;
        });
        return other.srl;
    }
    template <class Change>
    void Standing(std::int64_t srl, Change change) {
        // Loading, changing and saving happen inside one Write, so a test only edits the fields it
        // cares about and the rest of the record is kept. The 0 is just the callback's result.
        m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
            stubserver::PvPRecord r = stubserver::PvPRecord::Load(db, srl, SubUtill::GetServerTime());
            change(r);
            r.Save(db);
            return 0;
        });
    }
    void EnterLobby() {
        // A fatal failure in here leaves only this helper, so tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a null control.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
        control = Control::Find();
        ASSERT_NE(control, nullptr);
    }
    // The weekly ranks asked, as the lobby's PvP button asks them: the answer opens the panel.
    void OpenPvP() {
        LobbyBattleRequests::GetPvPRank();
        EXPECT_EQ(Sent(), "pvp/getWeeklyRank {}");
    }
    // Both panels are read through control at each call. After a reload of the lobby they are
    // valid only once control has been looked up again.
    engine::GameObject* PvPPanel() const { return control->m_pPvPPanel.Get(); }
    engine::GameObject* Target() const { return control->m_pPvPTargetPanel.Get(); }
    static void Frames(int n, float dt = 1.0f / 60) {
        // At the default step 60 frames are one second, so 90 of them are 1.5 s.
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(dt);
    }
    static std::string Sprite(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root->FindChild(path);
        const auto* sprite = part ? part->GetComponent<engine::UiSprite>() : nullptr;
        // A missing part or sprite gives "?", which matches no expected name, so the test reports
        // a mismatch instead of crashing.
        return sprite ? sprite->SpriteName() : "?";
    }
    // A search pressed and answered; the request as "path body".
    std::string Search(engine::GameObject* panel) {
        // The count is taken before the press. Without it the wait could end at once, as no
        // request is running until the button has sent one.
        const std::size_t before = m_server.RequestCount();
        Press(panel, "SearchBtn");
        EXPECT_TRUE(FramesUntil([&] {
            engine::FrameLoop::Tick(1.0f / 60);
            // Both halves are needed: the first says the search has been sent, the second that its
            // answer has been handled.
            return m_server.RequestCount() > before && !WebServer::Instance()->GetIsRequesting();
        }));
        return Sent();
    }

    Control* control = nullptr;
};

}  // namespace

TEST_F(PvPPanelTest, ThePanelShowsTheSeasonTheTopFiveTheRecordTheBracketsAndTheSearch) {
    // With 70 and 50 points for the others and 40 for the player, the player comes third.
    AddShelter("Bob", 70);
    AddShelter("Cy", 50);
    // The best points differ from the present ones, so mixing up the two labels would show. Three
    // wins and one loss give the 75% expected below.
    Standing(Stored().srl, [](stubserver::PvPRecord& r) {
        r.bp = 40;
        r.bestBp = 65;
        r.ranked = true;
        r.winCnt = 3;
        r.loseCnt = 1;
    });
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    OpenPvP();
    engine::GameObject* panel = PvPPanel();
    ASSERT_TRUE(panel && panel->ActiveSelf());
    EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_EQ(Label(panel, "RemainShieldTime"), Txt("PVP_PROTECT_NOTHING"));
    // The time left depends on the clock, so only the start of the text is compared; rfind with
    // position 0 matches nowhere else.
    EXPECT_EQ(Label(panel, "RemainRankTime").rfind(Txt("REMAIN_TIME") + " : ", 0), 0u) << Label(panel, "RemainRankTime");

    const struct {
        // A null rank marks a row without a player: its background is still checked and its rank
        // must be hidden, but it has no texts to compare.
        const char *row, *rank, *name, *bp, *back;
    } rows[] = {{"Row1", "1", "Bob", "70", "gold"}, {"Row2", "2", "Cy", "50", "silver"}, {"Row3", "3", "Tester", "40", "bronze"},
                {"Row4", nullptr, nullptr, nullptr, "1"}, {"Row5", nullptr, nullptr, nullptr, "2"}};
    const engine::GameObject* top = panel->FindChild("Top5RankGrid");
    ASSERT_TRUE(top->ActiveSelf());
    for (const auto& r : rows) {
        const engine::GameObject* row = top->FindChild(r.row);
        EXPECT_EQ(Sprite(row, "Sprite"), std::string("lobby_2_rankinfo_bg_") + r.back) << r.row;
        EXPECT_EQ(Shown(row, "Rank"), r.rank != nullptr) << r.row;
        if (!r.rank) continue;
        EXPECT_EQ(Label(row, "Rank"), r.rank);
        EXPECT_EQ(Label(row, "Name"), r.name);
        EXPECT_EQ(Label(row, "BattlePoint"), r.bp);
        EXPECT_EQ(Sprite(row, "Nation"), "0") << "no country code";
    }

    EXPECT_TRUE(Shown(panel, "MyRankInfo"));
    EXPECT_FALSE(Shown(panel, "MyRankInfo/RankRefresh"));
    EXPECT_EQ(Label(panel, "MyRankInfo/Rank"), "3");
    EXPECT_EQ(Label(panel, "MyRankInfo/Name"), "Tester");
    EXPECT_EQ(Label(panel, "MyRankInfo/BattlePoint"), "40");
    EXPECT_EQ(Label(panel, "MyRankInfo/BestBattlePoint"), Txt("TOP_PVP_BATTLE_POINT") + " : 65");
    EXPECT_EQ(Label(panel, "MyRankInfo/TotalScore"), Txt("TOTAL_PVP_SCORE") + " : 3" + Txt("PVP_BATTLE_WIN") + " 1" +
                                                         Txt("PVP_BATTLE_LOSE") + " (" + Txt("PVP_BATTLE_WIN_RATE") + " : 75%)");
    // Rank 3 of the brackets 1, 3, 10, 100, 500: the bracket 2 ~ 3 and the next, rank 1.
    EXPECT_EQ(Label(panel, "NowReward/Rank"), Txt("RANK") + " : 2 ~ 3");
    // The child counts are the numbers of reward icons in each bracket: one for 2 ~ 3, two for
    // rank 1.
    EXPECT_EQ(panel->FindChild("NowReward/Grid")->Children().size(), 1u);
    EXPECT_EQ(Label(panel, "NextReward/Rank"), Txt("RANK") + " : 1");
    EXPECT_EQ(panel->FindChild("NextReward/Grid")->Children().size(), 2u);
    EXPECT_EQ(Label(panel, "MatchingTimeDesc"), Txt("PVP_MATCHING_DESC", "6"));

    EXPECT_FALSE(Shown(panel, "SearchBtn/Img_Ad"));
    EXPECT_TRUE(Shown(panel, "SearchBtn/Gold"));
    EXPECT_EQ(Label(panel, "SearchBtn/Gold"), "100") << "one citizen at home, 100 gold a citizen";
    // None of the five paid searches has been used yet. The bracketed codes around the count are
    // colour markup and part of the label's text.
    EXPECT_EQ(Label(panel, "SearchBtn/Label"), Txt("SEARCH") + " [FFFF00]( 0 / 5 )[-]");
    // Twenty ticks are a third of a second. The label boxes are measured and the picture taken
    // only after the panel has come to rest.
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);  // slid in
    EXPECT_EQ(labels_in_boxes::Outside(panel), std::vector<std::string>{});
    Screenshot("pvp_panel.png");

    // The bracket list over it.
    Press(panel, "RewardListBtn");
    const engine::GameObject* list = control->m_pPvPRewardListPanel.Get();
    ASSERT_TRUE(list->ActiveSelf());
    const auto& bracketRows = list->FindChild("Scroll View/Grid")->Children();
    ASSERT_EQ(bracketRows.size(), 5u);
    EXPECT_EQ(Label(bracketRows[0], "Rank"), Txt("RANK") + " : 1");
    // The last row ends at 500 and the one before at 100, so its first rank is 101.
    EXPECT_EQ(Label(bracketRows[4], "Rank"), Txt("RANK") + " : 101 ~ 500");
    EXPECT_EQ(bracketRows[4]->FindChild("Grid")->Children().size(), 2u);
    // Closing the list must take away only the list, as the PvP panel underneath stays in use.
    Press(list, "CloseBtn");
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());

    // The back key's share: the panel and the dimmer.
    EXPECT_TRUE(control->CloseAllPanel());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_FALSE(control->CloseAllPanel());
}

TEST_F(PvPPanelTest, ASearchChecksItsPriceThenShowsTheNearestShelterOrNobody) {
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    OpenPvP();
    engine::GameObject* panel = PvPPanel();
    EXPECT_EQ(Label(panel, "MyRankInfo/Rank"), "-") << "no rank yet";
    EXPECT_TRUE(Shown(panel, "MyRankInfo/RankRefresh"));
    EXPECT_FALSE(Shown(panel, "Top5RankGrid")) << "nobody has fought";

    // One gold short of the price of 100 for the single citizen at home.
    PlayerManager::GetInst().SetGold(99);
    const std::size_t before = m_server.RequestCount();
    Press(panel, "SearchBtn");
    // A second and a half is ample for a request to leave, so the unchanged count below shows that
    // the check stops the search before anything is sent.
    Frames(90);
    EXPECT_EQ(TakeOkText(), Txt("LACK_GOLD"));
    EXPECT_EQ(m_server.RequestCount(), before) << "no search sent";
    // This sets the client's gold alone; the account on the server is not touched, which matters
    // for the sum checked after the search.
    PlayerManager::GetInst().SetGold(1000);

    // Nobody else: the message and the PvP panel again.
    EXPECT_EQ(Search(panel), R"(pvp/match {"ad":false})");
    EXPECT_EQ(TakeOkText(), Txt("PVP_NO_TARGET_USER"));
    // Dialog may find nothing and hands out a const pointer, hence the check and the cast before
    // the dimmer is switched off.
    if (auto* dim = const_cast<engine::GameObject*>(Dialog(UI_FeedbackPanel::kBlackBack))) dim->SetActive(false);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(Target()->ActiveSelf());
    // A client that merely took the price off the 1000 set above would show 900. The expected 1900
    // can only come from the server's own figure.
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 1000 + 1000 - 100) << "the server charged the search of its gold, the first daily reward with it";

    // The player has 0 points, so Bob is 70 away and Cy only 20, and Cy has to be chosen although
    // Bob was added first.
    AddShelter("Bob", 70);
    // Cy is copied from the player's account in the next line, so this is Cy's gold too. It has to
    // be read now: the search that follows is charged to the player and would change the figure.
    const std::int64_t cysGold = Stored().gold;
    AddShelter("Cy", 20);
    // Search() is not used here, because it runs on until the answer has come and the loading
    // panel would be missed.
    Press(panel, "SearchBtn");
    Frames(2);
    const engine::GameObject* loading = Dialog(UI_FeedbackPanel::kLoadingPanel);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(Label(loading, "Label"), Txt("PVP_SEARCHING_USER"));
    EXPECT_TRUE(FramesUntil([&] {
        engine::FrameLoop::Tick(1.0f / 60);
        // The target panel has to be open and the request finished before anything is compared.
        return Target()->ActiveSelf() && !WebServer::Instance()->GetIsRequesting();
    }));
    engine::GameObject* target = Target();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kLoadingPanel), nullptr);
    EXPECT_EQ(Label(target, "Title"), Txt("MY_SHELTER_NICKNAME", "Cy")) << "the nearest battle points to 0";
    EXPECT_EQ(Label(target, "BattlePoint"), "20");
    // The gate at level 1 belongs to the first picture, which covers levels 1 to 5.
    EXPECT_EQ(Sprite(target, "GateImg"), "pvp_lv_thumbnail_1");
    EXPECT_EQ(Label(target, "GateLevel"), "Lv.1");
    EXPECT_EQ(Label(target, "DefenseCitizenCount"), "0");
    // The citizen and the rooms are those of the player's account that Cy was copied from.
    EXPECT_EQ(Label(target, "GateCitizenCount/Value"), ": 1");
    EXPECT_EQ(Label(target, "GateGold/Value"), ": " + std::to_string(cysGold));
    EXPECT_EQ(Label(target, "GateRoomCount/Value"), ": 2");
    // The 2 counts the search that found nobody along with this one, out of the limit of 5.
    EXPECT_EQ(Label(target, "Label_Desc"), Txt("PVP_SEARCH_DESC", "5", "2", "5"));
    EXPECT_EQ(Label(target, "SearchBtn/Gold"), "100");
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(labels_in_boxes::Outside(target), std::vector<std::string>{});
    Screenshot("pvp_target.png");
}

TEST_F(PvPPanelTest, PastMaxSearchTheSearchIsPaidWithAnAdAndShowsTheShelterAfterIt) {
    AddShelter("Bob", 0);
    Standing(Stored().srl, [](stubserver::PvPRecord& r) {
        // All five paid searches are used up, and the reset lies an hour ahead so that the count
        // still holds when the panel opens.
        r.searchCnt = 5;
        r.searchResetTs = SubUtill::GetServerTime() + 3600;
    });
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    // The keys have to be in place before AdManager is initialised, and its units loaded before
    // the search, or there would be no ad to show.
    engine::Config::Set(platform::ServiceKeys::kAdSdkKey, "test-key");
    engine::Config::Set(platform::ServiceKeys::kRewardedAdUnit, "rewarded-unit");
    engine::Config::Set(platform::ServiceKeys::kInterstitialAdUnit, "interstitial-unit");
    AdManager::Instance()->Init();
    for (int i = 0; i < 3; ++i) platform::Services::Pump(0.05f);  // the units loaded
    OpenPvP();
    engine::GameObject* panel = PvPPanel();
    EXPECT_TRUE(Shown(panel, "SearchBtn/Img_Ad"));
    EXPECT_FALSE(Shown(panel, "SearchBtn/Gold"));
    // With an ad as the price, the label drops the count that a paid search shows.
    EXPECT_EQ(Label(panel, "SearchBtn/Label"), Txt("SEARCH"));
    // Taken after entering the lobby, so that only what the search itself does to the gold is
    // compared.
    const std::int32_t gold = PlayerManager::GetInst().GetGold();
    // The answer has arrived when this returns, yet the shelter is held back until the ad is over.
    // The loop below therefore pumps the platform services as well as the frames.
    EXPECT_EQ(Search(panel), R"(pvp/match {"ad":true})");
    EXPECT_FALSE(Target()->ActiveSelf()) << "the ad first";
    EXPECT_TRUE(FramesUntil([&] {
        platform::Services::Pump(0.05f);
        engine::FrameLoop::Tick(1.0f / 60);
        return Target()->ActiveSelf();
    }));
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold) << "an ad search costs no gold";
    EXPECT_TRUE(Shown(Target(), "SearchBtn/Img_Ad"));
    // This was the sixth search, one past the limit of five, which selects the other text.
    EXPECT_EQ(Label(Target(), "Label_Desc"), Txt("PVP_SEARCH_DESC_DONE", "6", "5"));
}

TEST_F(PvPPanelTest, TheAttackPicksUpToFiveRaidersAndReloadsTheLobbyInTheAttackersView) {
    AddShelter("Bob", 0);
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    OpenPvP();
    Search(PvPPanel());
    ASSERT_TRUE(Target()->ActiveSelf());
    Press(Target(), "AttackBtn");
    EXPECT_FALSE(Target()->ActiveSelf());
    const engine::GameObject* holder = lobby->m_pCitizenListPanel.Get();
    auto* list = holder->GetComponentInChildren<LobbyScene_CitizenListPanel>(true);
    ASSERT_TRUE(list && list->IsShown());
    EXPECT_EQ(list->GetPanelState(), LobbyScene_CitizenListPanel::PanelState::PvP);
    // Sending with nobody picked only brings up the message; the list stays usable, as the pick
    // below needs it.
    Press(list->Owner(), "SendPvP");
    EXPECT_EQ(TakeOkText(), Txt("PVP_BATTLE_NOT_SELECT_CHAR"));

    // The list gets two frames before its rows are collected.
    Frames(2);
    std::vector<LobbyScene_CitizenListContent*> rows = list->Owner()->GetComponentsInChildren<LobbyScene_CitizenListContent>();
    ASSERT_EQ(rows.size(), 1u) << "the one citizen at home";
    rows[0]->OnClick();
    // The click puts the citizen into the lobby's selection, and the ids in the request come from
    // there.
    ASSERT_EQ(lobby->m_pSelectCharacterList.size(), 1u);
    Press(list->Owner(), "SendPvP");
    EXPECT_EQ(Sent(), R"(pvp/battleStart {"characterSrls":[1]})");
    // The lobby is reloaded during these frames, after the answer; the view point checked next
    // tells that the attacker's view is on.
    Frames(2, 0.02f);
    ASSERT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), SceneTransManager::ViewPoint::eAttackerView);
    const PvPManager& pvp = PvPManager::GetInst();
    // The range is half open: kSeedMin can be drawn, kSeedEnd cannot.
    EXPECT_GE(pvp.GetSeed(), Control::kSeedMin);
    EXPECT_LT(pvp.GetSeed(), Control::kSeedEnd);
    // The picked raiders have to outlive the old lobby, so they are kept in PvPManager, where the
    // new scene finds them.
    ASSERT_EQ(pvp.m_pMyStrikers.Size(), 1u);
    // The pointer held so far belongs to the lobby that was replaced, so the control is looked up
    // again; the same goes for the lobby further down.
    control = Control::Find();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->m_lBattleUnitList.size(), 1u);
    const LobbyScene_CharacterUnit* raider = control->m_lBattleUnitList[0].Get();
    EXPECT_EQ(raider->GetCharacterOwn()->m_iId, 1);
    EXPECT_EQ(raider->m_iBattleStep, 1);
    const engine::GameObject* names = control->m_pPvPInfo.Get();
    ASSERT_TRUE(names->ActiveSelf());
    // The first name is the attacker's, the second the defender's.
    EXPECT_EQ(names->Children()[0]->GetComponent<engine::UiLabel>()->Text(), "Tester");
    EXPECT_EQ(names->Children()[1]->GetComponent<engine::UiLabel>()->Text(), "Bob");
    lobby = SceneController::Find<LobbyScene_Controller>();
    EXPECT_FALSE(lobby->m_pTopMenu->ActiveSelf()) << "the menus hidden";
}

TEST_F(PvPPanelTest, ASeasonEndingWhileThePanelIsOpenClosesItAndAsksTheRanksAgain) {
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    OpenPvP();
    // Opening the panel sent the very same request. Unless it is cleared, the check below would
    // pass on the old one.
    m_server.ClearRequests();
    // A moment already past makes the season over at the next check.
    PvPManager::GetInst().m_iNowSeasonEndTs = SubUtill::GetServerTime() - 1;
    // About 1.2 s, enough to notice the end, ask for the ranks and handle the answer.
    Frames(70);
    EXPECT_EQ(Sent(), "pvp/getWeeklyRank {}");
    EXPECT_TRUE(PvPPanel()->ActiveSelf()) << "its answer opens the fresh panel";
}

TEST_F(PvPPanelTest, AnEndedSeasonsRankShowsItsBracketsRewardsOrNoneBeforeThePanel) {
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    PvPManager& pvp = PvPManager::GetInst();
    engine::GameObject* panel = control->m_pPvPRewardPanel.Get();

    // Rank 120 of the brackets ending at 1, 3, 10, 100, 500: the bracket 101 ~ 500, then the reveal.
    pvp.m_pPrevSeasonRankData = PvPManager::PrevSeasonRankData{120, 33};
    // One reward is parsed here while the panel shows two icons: the icons come from the bracket's
    // table, the parsed reward is there for the reveal.
    RewardManager::GetInst().ParseRewardData(platform::JsonReader::Read(R"([{"type":1,"refId":0,"ref":"1000"}])")->AsList());
    control->OpenPvPRewardPanel();
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Label(panel, "Rank"), "120");
    EXPECT_EQ(Label(panel, "BattlePoint"), "33");
    EXPECT_FALSE(Shown(panel, "RewardEmpty"));
    const auto& icons = panel->FindChild("RewardGrid")->Children();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(Label(icons[0], "Label"), Txt("NORMAL_GOODS") + " x 1000");
    EXPECT_EQ(Label(icons[1], "Label"), Txt("REWARD_GACHA_NAME_1") + " x 1");
    // The confirmation leads to the reveal first, and the PvP panel stays closed as long as that
    // is open.
    Press(panel, "OkBtn");
    EXPECT_FALSE(panel->ActiveSelf());
    const auto* reveal = SceneController::Find<RewardResultOpener>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->IsRewardResultOpen());
    EXPECT_FALSE(PvPPanel()->ActiveSelf());

    // Rank 700: nothing to give, the PvP panel at once.
    SceneController::Find<RewardResultOpener>()->CloseRewardResultPanel();
    // Rank 700 lies past the last bracket, which ends at 500, so no row applies.
    pvp.m_pPrevSeasonRankData = PvPManager::PrevSeasonRankData{700, 2};
    control->OpenPvPRewardPanel();
    EXPECT_TRUE(Shown(panel, "RewardEmpty"));
    // The two icons of rank 120 must be gone, since the same panel is used again.
    EXPECT_TRUE(panel->FindChild("RewardGrid")->Children().empty());
    Press(panel, "OkBtn");
    EXPECT_TRUE(PvPPanel()->ActiveSelf());
}
