// The leaderboards from the lobby, on the local server's stored accounts. The rules: the top rows
// take gold, silver and bronze, then bg_1 and bg_2 in turn; a row without a nickname shows the game
// service's name of its user; the player's own row is blue and takes no touch, and a player without
// a score sees "NoneMyRankBack" instead; the chooser's entry of the board on show loads nothing.
// The play: by taps only, the hub's ranking button opens the gold board, and the chooser each other
// board, each ranking the player among two other accounts. Pictures: total_rank.png and
// total_rank_unranked.png in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/LobbyScene_TotalRankPanel.h"
#include "battle/LobbyScene_TotalRankTypeContent.h"
#include "battle/LobbyTotalRank.h"
#include "data/LanguageManager.h"
#include "data/Seam.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "lobby/StoredLobbyTaps.h"
#include "model/PlayerManager.h"
#include "model/SocialManager.h"
#include "platform/Services.h"
#include "support/LabelsInBoxes.h"

namespace {

class TotalRankTest : public StoredLobbyTaps {
protected:
    // A row without a "Sprite" part gives an empty name, which matches none of the expected ones,
    // so the comparison fails with a readable list.
    static std::string Look(const engine::GameObject* row) {
        const engine::GameObject* part = row->FindChild("Sprite");
        return part ? part->GetComponent<engine::UiSprite>()->SpriteName() : "";
    }
    // The rows of a grid: "rank name value".
    static std::vector<std::string> Rows(const engine::GameObject* grid) {
        std::vector<std::string> rows;
        // Rows are read in the grid's child order, so comparing the list checks the order of the
        // ranking along with its contents.
        for (const engine::GameObject* row : grid->Children())
            rows.push_back(Says(row, "Rank") + " " + Says(row, "Name") + " " + Says(row, "Value"));
        return rows;
    }
    // Counts the leaderboard requests sent so far; a test compares two readings to show that a
    // step loaded nothing.
    std::size_t Asked() const { return Sent(LobbyTotalRank::kPath); }
    // The callback has nothing to do. Pump gives the service's pending work time to run before the
    // player's channel is switched to Google.
    static void SignInWithGoogle() {
        platform::Services::Games().SignIn([](bool, const std::string&) {});
        platform::Services::Pump(0.05f);
        PlayerManager::GetInst().ChannelType(PlayerManager::kChannelGoogle);
    }
    // Another account with its scores on boards 1 to 4 (a nickname in the metadata, or none).
    void AddRival(const std::string& name, bool nickInMetadata, std::vector<int> scores) {
        stubserver::StoredAccount rival;
        rival.channelType = 0;
        // Built from the name, so two rivals need different names to have different channel ids.
        rival.channelId = "rival-" + name;
        rival.name = name;
        // The account goes in before its scores, whose rows are keyed by rival.srl.
        m_accounts.Add(rival);
        // The "!" sets the nickname apart from the stored name: "Rival!" on a board can only have
        // come from the metadata, while a plain "Second" came from the account.
        const std::string metadata = nickInMetadata ? SocialManager::ScoreMetadata(name + "!", 82) : "";
        m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
            // Index 0 is board 1, so {900, 70, 1, 1} puts 900 on board 1 and 70 on board 2.
            for (std::size_t board = 0; board < scores.size(); ++board) {
                stubserver::SqliteDb::Statement s = db.Prepare(
                    "INSERT INTO leaderboard_scores (account, board, value, metadata, reached) VALUES (?1, ?2, ?3, ?4, 0)");
                s.Bind(1, rival.srl).Bind(2, static_cast<int>(board + 1)).Bind(3, scores[board]).Bind(4, metadata);
                s.Step();
            }
            return 0;
        });
    }
};

}  // namespace

// Fills the player's rank data by hand, so the look of the rows is tested apart from what the
// server would rank. Each case opens the same panel with another own row.
TEST_F(TotalRankTest, TopRowsTakeMedalsThenAlternateAndTheOwnRowIsBlueOrNoneMyRankBack) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    PlayerManager& player = PlayerManager::GetInst();
    // Only u3 has a name from the service, and the loop below leaves only rank 3 without a
    // nickname, so that name can appear in one row alone.
    SocialManager::GetInst().m_lLeaderBoardChannelData = {{"u3", "Named By Service"}};
    player.m_lTopRankList.clear();
    // Seven rows cover the three medals and two full turns of the alternating backgrounds. Values
    // are 100 - rank, so rank 3 holds 97.
    for (int rank = 1; rank <= 7; ++rank)
        player.m_lTopRankList.push_back({rank, 100 - rank, "u" + std::to_string(rank), rank == 3 ? "" : "P" + std::to_string(rank), 82});
    // The last two cases differ in the data, a default-built row against no row at all, but must
    // look the same: an empty own grid and the "NoneMyRankBack" part shown.
    const struct {
        const char* name;
        std::optional<PlayerManager::TopRankData> mine;
        bool ownRow;
    } cases[] = {{"ranked", PlayerManager::TopRankData{9, 40, "me", "", 0}, true},
                 {"no score", PlayerManager::TopRankData{}, false},
                 {"nothing loaded", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.m_pMyRankData = c.mine;
        // The panel is not closed between cases, so each opening has to replace the rows of the
        // one before; rows that were only added would make the list of looks longer than seven.
        lobby->OpenTotalRankPanel(1);
        Frames(2);
        LobbyScene_TotalRankPanel* panel = LobbyTotalRank::Panel();
        ASSERT_TRUE(panel && panel->IsShown());
        std::vector<std::string> looks;
        for (const engine::GameObject* row : panel->m_pTopRankGrid->Children()) looks.push_back(Look(row));
        EXPECT_EQ(looks, (std::vector<std::string>{"lobby_2_rankinfo_bg_gold", "lobby_2_rankinfo_bg_silver",
                                                   "lobby_2_rankinfo_bg_bronze", "lobby_2_rankinfo_bg_1", "lobby_2_rankinfo_bg_2",
                                                   "lobby_2_rankinfo_bg_1", "lobby_2_rankinfo_bg_2"}));
        EXPECT_EQ(Rows(panel->m_pTopRankGrid.Get())[2], "3 Named By Service 97") << "an empty nickname: the service's name";
        const engine::GameObject* back = panel->Owner()->FindChild("BackGround/MyRank/NoneMyRankBack");
        EXPECT_EQ(back->ActiveSelf(), !c.ownRow);
        const auto& mine = panel->m_pMyRankGrid->Children();
        ASSERT_EQ(mine.size(), c.ownRow ? 1u : 0u);
        if (c.ownRow) {
            // The own row's nickname is empty and its id "me" has no name from the service, yet it
            // reads "Tester", the player's own name.
            EXPECT_EQ(Rows(panel->m_pMyRankGrid.Get()), std::vector<std::string>{"9 Tester 40"});
            EXPECT_EQ(Look(mine[0]), "lobby_2_rankinfo_bg_blue");
            EXPECT_FALSE(mine[0]->GetComponent<engine::UiWidget>()->Touchable()) << "the own row takes no touch";
        }
        EXPECT_EQ(Says(panel->Owner(), "BackGround/RankTypeLabel"), LanguageManager::GetInst().GetText("OUTPUT"));
    }
    // The chooser's entry of the board on show leaves the chooser open and loads nothing.
    LobbyScene_TotalRankPanel* panel = LobbyTotalRank::Panel();
    panel->SelectRankTypeBtn();
    // Read after the chooser is open, so that only a request caused by the click itself could
    // change the count.
    const std::size_t asked = Asked();
    panel->Owner()->FindChild("BackGround/FilterTypeListPanel/Type_1")->GetComponent<LobbyScene_TotalRankTypeContent>()->OnClick();
    // A few frames give a request the chance to go out before the count is compared.
    Frames(5);
    EXPECT_TRUE(panel->Owner()->FindChild("BackGround/FilterTypeListPanel")->ActiveSelf());
    EXPECT_EQ(Asked(), asked);
    panel->ClosePanel();
    EXPECT_FALSE(panel->IsShown());
    // Closing the panel has to take the dark backdrop down too, or it would stay over the lobby.
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
}

// Takes scores through the whole path, from the stored rows and the player's own reports to the
// labels on the panel.
TEST_F(TotalRankTest, TheHubsRankingButtonShowsEachBoardWithThePlayerRankedAmongTheStoredAccounts) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    // Rival: its nickname in the metadata; Second: none, named by the game service from the store.
    AddRival("Rival", true, {900, 70, 1, 1});
    // The rivals are placed so the player lands between them: 120 gold lies between 900 and 50,
    // and the AP and DP totals between 1000000 and 1.
    AddRival("Second", false, {50, 60, 1000000, 1000000});
    SignInWithGoogle();
    SocialManager::GetInst().ReportScore(120, "Leaderboard_1");  // as a production's answer reports it
    // Reports the AP and DP totals. No battle points are reported for the player, which is why
    // board 2 below ranks only the two rivals.
    PlayerManager::GetInst().ReportTotalScores();
    platform::Services::Pump(0.05f);
    const std::string ap = std::to_string(PlayerManager::GetInst().GetTotalAp());
    const std::string dp = std::to_string(PlayerManager::GetInst().GetTotalDp());
    // A total of 1 would tie with Rival's score and leave the expected order open.
    ASSERT_GT(PlayerManager::GetInst().GetTotalAp(), 1);
    Frames(30);

    const engine::GameObject* button = lobby->m_pBasicPanel->Owner()->FindChild("BelowMenus/MenuGrid/TotalRankBtn");
    ASSERT_TRUE(button && button->ActiveInHierarchy()) << "the ranking button shows once a part owns its panel";
    // Compared with an empty list instead of testing for emptiness, so a failure prints the labels
    // that stick out of their boxes.
    EXPECT_EQ(labels_in_boxes::Outside(lobby->m_pBasicPanel->Owner()), std::vector<std::string>{});
    Tap(button);
    LobbyScene_TotalRankPanel* panel = nullptr;
    // The panel is looked up again on every poll, since it may not exist until the board has
    // loaded; the assignment keeps the one found for the rest of the test.
    ASSERT_TRUE(Until([&] { return (panel = LobbyTotalRank::Panel()) && panel->IsShown(); })) << "the gold board";
    const engine::GameObject* root = panel->Owner();
    const LanguageManager& texts = LanguageManager::GetInst();
    // The unranked board comes last, after three with an own row, so it also shows that the own
    // grid is emptied when the board changes.
    const struct {
        int board;
        const char* caption;
        std::string valueCaption;
        std::vector<std::string> rows;
        std::vector<std::string> mine;
    } boards[] = {
        {1, "TOP_CREATE_GOLD_POINT", texts.GetText("OUTPUT"), {"1 Rival! 900", "2 Tester 120", "3 Second 50"}, {"2 Tester 120"}},
        {3, "TOP_ALL_AP_POINT", "AP", {"1 Second 1000000", "2 Tester " + ap, "3 Rival! 1"}, {"2 Tester " + ap}},
        {4, "TOP_ALL_DP_POINT", "DP", {"1 Second 1000000", "2 Tester " + dp, "3 Rival! 1"}, {"2 Tester " + dp}},
        {2, "TOP_PVP_BATTLE_POINT", texts.GetText("PVP_BATTLE_POINT"), {"1 Rival! 70", "2 Second 60"}, {}},
    };
    for (const auto& b : boards) {
        SCOPED_TRACE(b.caption);
        // The hub's button has already opened board 1; the others are reached through the chooser.
        if (b.board != 1) {
            Tap(root->FindChild("BackGround/FilterTypeBtn"));
            ASSERT_TRUE(root->FindChild("BackGround/FilterTypeListPanel")->ActiveSelf());
            Tap(root->FindChild("BackGround/FilterTypeListPanel/Type_" + std::to_string(b.board)));
            // The tap only starts the load. The panel's board id is the sign that the new board
            // has taken over, and reading rows earlier could find those of the last one.
            ASSERT_TRUE(Until([&] { return panel->m_strLeaderBoardId == LobbyScene_TotalRankPanel::BoardId(b.board); }));
        }
        Frames(10);
        // Choosing another board closes the chooser, unlike a click on the entry of the board on
        // show.
        EXPECT_FALSE(root->FindChild("BackGround/FilterTypeListPanel")->ActiveSelf());
        EXPECT_EQ(Says(root, "BackGround/FilterTypeBtn/NowFilterType"), texts.GetText(b.caption));
        EXPECT_NE(Says(root, "BackGround/FilterTypeBtn/NowFilterType"), b.caption) << "a text, not its key";
        EXPECT_EQ(Says(root, "BackGround/RankTypeLabel"), b.valueCaption);
        EXPECT_EQ(Rows(panel->m_pTopRankGrid.Get()), b.rows);
        EXPECT_EQ(Rows(panel->m_pMyRankGrid.Get()), b.mine);
        EXPECT_EQ(root->FindChild("BackGround/MyRank/NoneMyRankBack")->ActiveSelf(), b.mine.empty());
        EXPECT_EQ(labels_in_boxes::Outside(root), std::vector<std::string>{});
        if (b.board == 1) Screenshot("total_rank.png");
        if (b.mine.empty()) Screenshot("total_rank_unranked.png");
    }
    Tap(root->FindChild("BackGround/LeaderBoardBtn"));
    // The service's own leaderboard is not part of this panel, so the record of calls made to the
    // service is what shows the button worked.
    const auto calls = platform::Services::Games().Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowLeaderboardUI"), calls.end());
    Tap(root->FindChild("BackGround/CloseBtn"));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Seam::UnboundCount(), 0u);
}
