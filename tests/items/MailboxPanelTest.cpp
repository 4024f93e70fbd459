// The mailbox in the lobby over the stand-in server's stored mail: a row per post by its kind,
// deletions gathered and sent in one "post/removes" at the close (the panel hiding only when it is
// answered), a post taken through its row's OK revealing its rewards in the state of its kind,
// and a report deleted before a daily reward is taken. The rows' rules by kind are a table of
// their own. A picture of the mailbox goes to mailbox.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SceneController.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/LobbyScene_StoragePanel.h"
#include "items/RewardResultScene.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/StorageManager.h"
#include "platform/JsonReader.h"
#include "stubserver/MailAnswers.h"
#include "support/GameReset.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Press;
using panel_probe::Shown;
using Row = LobbyScene_StorageContent;
using Post = StorageManager::StorageData;
using Place = RewardResultOpener::PanelState;
using Mail = stubserver::MailAnswers;

// The parsed value is used without a check, so the text given must be valid JSON with an object at
// its top.
platform::JsonMap MapOf(const char* json) { return platform::JsonReader::Read(json)->AsMap(); }

// Expected texts come from the same language table as the game's, so the tests do not depend on
// the wording. The argument is left out for texts that take none.
std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

class MailboxPanelTest : public StoredLobbyFixture {
protected:
    // The serial is read before the lobby is entered, because the tests put posts in this guest's
    // mailbox first and Send needs to know whose it is.
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        guest = Stored().srl;
    }
    // A post put in the guest's mailbox behind the client's back; its serial.
    std::int32_t Send(const Mail::Post& post) {
        return static_cast<std::int32_t>(
            m_accounts.Store().Write([&](stubserver::SqliteDb& db) { return Mail::Send(db, guest, post, 1800000000); }));
    }
    // A raid report whose outcome is read from "isWin" in its ref. The raider's name is stored
    // twice, as the post's sender and as "strikerName" in the ref.
    std::int32_t SendReport(bool defended, const std::string& striker) {
        Mail::Post post;
        post.type = Mail::kRaidReport;
        post.sendUserSrl = 77;
        post.sendUserName = striker;
        post.ref = Json{{"randomSeed", 5}, {"isWin", defended}, {"striker", Json::array()}, {"strikerName", striker}};
        return Send(post);
    }
    void Enter() {
        // The tutorial done: no offer stands in the way.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    }
    // "post/gets" answered: its success handler opens the mailbox.
    LobbyScene_StoragePanel* Fetch() {
        // Failures here are expectations, not assertions, since the method returns a value. The
        // panel may therefore come back null, and callers assert on it before use.
        EXPECT_TRUE(Call("post/gets", {}, WebServer::Type::Play));
        LobbyScene_StoragePanel* panel = LobbyRewardPanels::Storage();
        EXPECT_TRUE(panel && panel->IsShown());
        return panel;
    }
    // Serials in the order of the rows, so the result shows both which posts are listed and how
    // they are sorted.
    std::vector<std::int32_t> Serials(const LobbyScene_StoragePanel& panel) const {
        std::vector<std::int32_t> serials;
        for (const Row* row : panel.Rows()) serials.push_back(row->m_pStorageData.m_iId);
        return serials;
    }
    // Null when no row holds the serial. Rows are made anew after a deletion, so look a row up
    // again by its serial instead of keeping the pointer.
    Row* RowOf(const LobbyScene_StoragePanel& panel, std::int32_t srl) const {
        for (Row* row : panel.Rows())
            if (row->m_pStorageData.m_iId == srl) return row;
        return nullptr;
    }
    const LobbyScene_RewardResultPanel* Reveal() const {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        return reveal ? reveal->Panel() : nullptr;
    }
    // Reads the server's own table, so a test can tell a post really removed from one merely gone
    // from the panel. Ascending ids put the earliest post first, the reverse of the panel's order.
    // Parameters are bound from 1, while result columns count from 0.
    std::vector<std::int32_t> StoredSerials() {
        return m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
            std::vector<std::int32_t> serials;
            auto s = db.Prepare("SELECT id FROM mail WHERE account = ?1 ORDER BY id");
            s.Bind(1, guest);
            while (s.Step()) serials.push_back(static_cast<std::int32_t>(s.Int(0)));
            return serials;
        });
    }

    std::int64_t guest = 0;
};

// The rules are functions of a post alone, so no server or lobby is started. The game's state is
// reset on both sides, keeping these tests apart from the others in the same program.
class MailboxRowsTest : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

// Closes the reveal if one is found and otherwise does nothing, so it can be called without a
// check.
void CloseReveal() {
    if (RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>()) reveal->CloseRewardResultPanel();
}

}  // namespace

// Each case is a post built in memory with the look and the OK action it must give. Names and
// messages are escaped: an opening bracket becomes "[[]", so "Hello [b]" is expected as "Hello
// [[]b]" and is shown as typed, not read as label markup.
TEST_F(MailboxRowsTest, EachKindShowsItsTitleMessageButtonAndMarks) {
    const auto post = [](std::int32_t type, std::string sender, std::string memo, const char* reward, const char* ref) {
        Post p;
        p.m_iId = 9;
        p.m_iStorageType = type;
        p.m_strSendUserName = std::move(sender);
        p.m_strMemo = std::move(memo);
        // A null reward or ref leaves that map as a new post has it, which is how a post without
        // an attachment is made.
        if (reward) p.m_jReward = MapOf(reward);
        if (ref) p.m_jRef = MapOf(ref);
        return p;
    };
    const char* gold = R"({"type":1,"refId":0,"ref":500})";
    // An okLabel of nullopt differs from an empty text: the count post has no label to give. The
    // unknown kind expects a default Look and no action.
    const struct {
        const char* name;
        Post post;
        Row::Look look;
        Row::OkAction ok;
    } cases[] = {
        {"a message with a gift", post(1, "Duskhollow", "Hello [b]", gold, nullptr),
         {Txt("MESSAGE"), "Hello [[]b]", Txt("GET"), Txt("SEND_USER") + " : Duskhollow", true, true, "", false},
         Row::OkAction::TakePost},
        {"a message without one, from no one", post(1, "", "Hi", nullptr, nullptr),
         {Txt("MESSAGE"), "Hi", Txt("OK"), "", false, false, "", false}, Row::OkAction::TakePost},
        {"a count post", post(2, "x", "y", gold, R"({"count":3})"), {"", "", std::nullopt, "", true, false, "", false},
         Row::OkAction::None},
        {"a raid held off", post(3, "Rook", "", nullptr, R"({"isWin":true})"),
         {Txt("PVP_RESULT"), Txt("PVP_RESULT_SUCCESS", "Rook"), Txt("PVP_RESULT_OK"), "", true, false, "lobby_icon_win", true},
         Row::OkAction::Replay},
        {"a raid lost, its raider's name escaped", post(3, "[ff0000]Rook", "", nullptr, R"({"isWin":false})"),
         {Txt("PVP_RESULT"), Txt("PVP_RESULT_FAIL", "[[]ff0000]Rook"), Txt("PVP_RESULT_OK"), "", true, false, "lobby_icon_lose", true},
         Row::OkAction::Replay},
        {"a daily reward", post(4, "", "", gold, R"({"day":3})"),
         {Txt("DAILY_REWARD_TITLE", "3"), Txt("DAILY_REWARD_EXPLAIN_3"), Txt("GET"), "", true, true, "", false},
         Row::OkAction::TakePost},
        {"a purchase kept", post(5, "", "", gold, R"({"marketId":2})"),
         {Txt("INAPP_FAIL_ITEM_STORAGE"), Txt("MARKET_PRODUCT_2"), Txt("GET"), "", true, true, "", false},
         Row::OkAction::TakePost},
        {"a kind this client does not know", post(9, "x", "y", nullptr, nullptr), {}, Row::OkAction::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Row::Look look = Row::LookOf(c.post);
        // The texts are compared one by one so that a failure names the field. The whole
        // comparison after them also covers the flags and the icon.
        EXPECT_EQ(look.title, c.look.title);
        EXPECT_EQ(look.message, c.look.message);
        EXPECT_EQ(look.okLabel, c.look.okLabel);
        EXPECT_EQ(look.sendUser, c.look.sendUser);
        EXPECT_EQ(look, c.look);
        EXPECT_EQ(Row::OkActionOf(c.post.m_iStorageType), c.ok);
    }
}

// Follows one mailbox from opening to closing and opening again. What matters is when requests go
// out: none at a deletion, one at the close, none at the second opening.
TEST_F(MailboxPanelTest, DeletionsAreGatheredAndSentInOneRequestWhenTheMailboxCloses) {
    // Sent before the lobby is entered, so that the count the client holds on arrival already
    // includes them.
    const std::int32_t first = SendReport(true, "Rook"), second = SendReport(false, "Vale");
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(StorageManager::GetInst().m_iNowStorageCount, 3) << "the gift and two reports";
    LobbyScene_StoragePanel* panel = Fetch();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_EQ(Serials(*panel).front(), second) << "the newest first";
    // With the newest first, the last row is the oldest post, the gift. Its serial is kept as
    // well, because this pointer must not be used once the rows are made anew.
    const Row* gift = panel->Rows().back();
    const std::int32_t giftSrl = gift->m_pStorageData.m_iId;
    EXPECT_EQ(Label(gift->Owner(), "Title"), "[ " + Txt("MESSAGE") + " ]");
    EXPECT_EQ(Label(gift->Owner(), "OkBtn/Label"), Txt("GET"));
    EXPECT_FALSE(gift->Owner()->FindChild("DeleteBtn")->ActiveSelf());
    EXPECT_TRUE(gift->Owner()->FindChild("SendUser")->ActiveSelf());
    EXPECT_FALSE(gift->Owner()->FindChild("Count")->ActiveSelf()) << "the count stays hidden";
    EXPECT_EQ(gift->sp_Icon->SpriteName(), "lobby_icon_packagebox");
    const Row* report = RowOf(*panel, first);
    EXPECT_TRUE(report->Owner()->FindChild("DeleteBtn")->ActiveSelf());
    EXPECT_EQ(report->sp_Icon->SpriteName(), "lobby_icon_win");
    // Ten frames of 0.05 make half a second, enough for the rows to start. A label set when the
    // row was filled must not be overwritten by that start.
    for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    EXPECT_EQ(Label(RowOf(*panel, giftSrl)->Owner(), "OkBtn/Label"), Txt("GET")) << "kept once the row has started";
    EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()->Parent()), std::vector<std::string>{});
    Screenshot("mailbox.png");

    // Both reports deleted: they leave the rows at once (made anew), nothing is sent yet.
    const std::size_t before = m_server.RequestCount();
    // The second row is looked up after the first press, since that press has already replaced the
    // rows.
    Press(RowOf(*panel, first)->Owner(), "DeleteBtn");
    Press(RowOf(*panel, second)->Owner(), "DeleteBtn");
    EXPECT_EQ(Serials(*panel), (std::vector<std::int32_t>{giftSrl}));
    EXPECT_EQ(m_server.RequestCount(), before);

    // The close sends them in one request and waits for its answer, which hides the mailbox.
    Press(panel->Owner(), "CloseBtn");
    // Checked before Sent, while the answer is still outstanding, and again after it: the panel
    // goes from shown to hidden only through the answer.
    EXPECT_TRUE(panel->IsShown());
    // The serials stand in the order of deletion, first and then second, although the rows listed
    // second above first.
    EXPECT_EQ(Sent(), "post/removes {\"srls\":[" + std::to_string(first) + "," + std::to_string(second) + "]}");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_EQ(StoredSerials(), (std::vector<std::int32_t>{giftSrl}));

    // The list stands for the server's count: the mail button opens it again without a request.
    lobby->GetStorage();
    EXPECT_TRUE(panel->IsShown());
    // The one request above the earlier count is "post/removes"; opening the mailbox again added
    // none.
    EXPECT_EQ(m_server.RequestCount(), before + 1);
    EXPECT_EQ(panel->Rows().size(), 1u);
}

// Three posts are taken one after another from a single fetch. Each must close the mailbox, open a
// reveal in its own place and leave the stored mail.
TEST_F(MailboxPanelTest, APostTakenRevealsItsRewardsInTheStateOfItsKind) {
    const auto attached = [](std::int32_t type, stubserver::ShelterTables::Reward reward, std::int32_t ref) {
        Mail::Post post;
        post.type = type;
        post.reward = reward;
        post.ref = ref;
        return post;
    };
    const Mail::Post daily = attached(Mail::kDailyReward, {2, 0, 10}, 2), kept = attached(Mail::kKeptPurchase, {1, 0, 300}, 3);
    const std::int32_t dailySrl = Send(daily), keptSrl = Send(kept);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The lowest id belongs to the gift, which the test did not send itself.
    const std::int32_t giftSrl = StoredSerials().front();
    const struct {
        std::int32_t srl;
        Place place;
    } cases[] = {{giftSrl, Place::StorageDefault}, {dailySrl, Place::StorageDaily}, {keptSrl, Place::StorageRePayment}};
    LobbyScene_StoragePanel* panel = Fetch();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.srl);
        lobby->GetStorage();  // the list held: no request
        ASSERT_TRUE(panel->IsShown());
        // Looked up in each round, as the list has changed since the last post was taken.
        Row* row = RowOf(*panel, c.srl);
        ASSERT_NE(row, nullptr);
        Press(row->Owner(), "OkBtn");
        // Only the first 12 characters are compared, the path and the space after it; the body is
        // not checked here.
        EXPECT_EQ(Sent().substr(0, 12), "post/reward ");
        EXPECT_FALSE(panel->IsShown());
        ASSERT_NE(Reveal(), nullptr);
        EXPECT_EQ(Reveal()->GetPanelState(), c.place);
        // Closed before the next round, so that the reveal found there is the one its own post
        // opened.
        CloseReveal();
    }
    EXPECT_EQ(StoredSerials(), std::vector<std::int32_t>{});
    // The client's count must fall along with the server's table, from three posts to none.
    EXPECT_EQ(StorageManager::GetInst().m_iNowStorageCount, 0);
}

// A report deleted, then a daily reward taken before the close: the reward's answer closes the
// mailbox, which sends the deletion and stays; the reveal opens; the deletion's answer hides it.
TEST_F(MailboxPanelTest, ADeletionLeftWhenAPostIsTakenGoesWithTheClose) {
    const std::int32_t report = SendReport(false, "Rook");
    ASSERT_NO_FATAL_FAILURE(Enter());
    LobbyScene_StoragePanel* panel = Fetch();
    ASSERT_NE(panel, nullptr);
    Press(RowOf(*panel, report)->Owner(), "DeleteBtn");
    // The deleted report has already left the rows, so the front row is the gift.
    Press(panel->Rows().front()->Owner(), "OkBtn");
    // One press leads to two requests, so the queue has to run empty before the list of requests
    // is read.
    ASSERT_TRUE(Idle());
    const auto requests = m_server.Requests();
    // Guards the index size() - 2 below, which would wrap around on a shorter list. Requests from
    // entering the lobby come earlier in the list, so the pair is counted from its end.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].path, "post/reward");
    EXPECT_EQ(requests.back().path + " " + requests.back().body, "post/removes {\"srls\":[" + std::to_string(report) + "]}");
    ASSERT_NE(Reveal(), nullptr);
    EXPECT_EQ(Reveal()->GetPanelState(), Place::StorageDefault);
    EXPECT_FALSE(panel->IsShown()) << "hidden once the deletion was answered";
    // Both posts are gone from the server: the gift through its reward, the report through the
    // deletion sent at the close.
    EXPECT_EQ(StoredSerials(), std::vector<std::int32_t>{});
}
