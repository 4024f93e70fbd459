// What the mailbox's answers do in the lobby over the stand-in server: the fetch opens the mailbox,
// a post taken closes it and reveals its rewards in the state of its type, the deletions close it
// once done; refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SceneController.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/RewardResultScene.h"
#include "lobby/StoredLobbyFixture.h"
#include "services/LobbyStorageRequests.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Requests = LobbyStorageRequests;
using Place = RewardResultOpener::PanelState;
using Hub = LobbyHubPanel::Id;

// Prepares the server's answer for a mailbox request, sends the request and checks which panels
// the lobby then has open. MailboxOpen() tells whether the mailbox is showing, and Reveal() gives
// the reward panel. The recorder in alarms keeps the lobby calls that follow a taken post, in
// order.
class LobbyStorageAnswersTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount&) {}));
        // Installed on the lobby's object, so the lobby must have been entered first.
        alarms = LobbyCallRecorder::Install(*lobby->Owner());
    }
    // Null while no reward scene is found, so tests assert on it before reading the panel.
    const LobbyScene_RewardResultPanel* Reveal() const {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        return reveal ? reveal->Panel() : nullptr;
    }
    bool MailboxOpen() const { return lobby->IsHubPanelOpen(Hub::StorageList); }

    LobbyCallRecorder* alarms = nullptr;
};

}  // namespace

TEST_F(LobbyStorageAnswersTest, ATakenPostRevealsItsRewardsInTheStateOfItsType) {
    // Types 4 and 5 have states of their own; 1 and 2 both lead to the default one.
    const struct {
        std::int32_t type;
        Place place;
    } cases[] = {{4, Place::StorageDaily}, {5, Place::StorageRePayment}, {1, Place::StorageDefault}, {2, Place::StorageDefault}};
    // Set once and used by all four cases, until the refusal below replaces it.
    m_server.Answer("play/post/reward", R"({"ret":{"rewards":[{"type":2,"refId":0,"ref":5}]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Opened again for each case, since the answer before it closed the mailbox.
        lobby->OpenStorageListPanel();
        // Drops the calls of the earlier case and of the opening, so only those caused by the
        // answer are compared.
        alarms->m_lCalls.clear();
        // The srl follows the type, as 74 for type 4, so each case sends a different body.
        Requests::StorageReward(70 + c.type, c.type);
        EXPECT_EQ(Sent(), "post/reward {\"srl\":" + std::to_string(70 + c.type) + ",\"storageType\":" + std::to_string(c.type) + "}");
        EXPECT_FALSE(MailboxOpen());
        ASSERT_NE(Reveal(), nullptr);
        EXPECT_EQ(Reveal()->GetPanelState(), c.place);
        EXPECT_EQ(Reveal()->m_eBoxType, RewardResultOpener::BoxType::Default);
        EXPECT_EQ(alarms->m_lCalls, (std::vector<std::string>{"WaitMutationCheck", "WaitCitizenCheck"}));
    }

    lobby->OpenStorageListPanel();
    m_server.Answer("play/post/reward", R"({"err":{"type":2}})");
    Requests::StorageReward(9, 1);
    Sent();
    EXPECT_EQ(TakeOkText(), Text("POST_REWARD_ERROR_2"));
    // A refused post may still be in the list, so the mailbox stays open beside the message.
    EXPECT_TRUE(MailboxOpen());
}

TEST_F(LobbyStorageAnswersTest, TheFetchOpensTheMailboxAndTheDeletionsCloseItOnceDone) {
    m_server.Answer("play/post/gets", R"({"ret":{"posts":[]}})");
    Requests::StorageGet();
    EXPECT_EQ(Sent(), "post/gets {}");
    EXPECT_TRUE(MailboxOpen());

    // Refused: the mailbox stays open, nothing is shown, and the same deletions go again.
    m_server.Answer("play/post/removes", R"({"err":{"type":3}})");
    Requests::StorageDelete({3, 9});
    EXPECT_EQ(Sent(), R"(post/removes {"srls":[3,9]})");
    EXPECT_TRUE(MailboxOpen());
    EXPECT_EQ(TakeOkText(), "");
    m_server.Answer("play/post/removes", R"({"ret":{}})");
    Requests::StorageDelete({3, 9});
    Sent();
    EXPECT_FALSE(MailboxOpen());

    m_server.Answer("play/post/gets", R"({"err":{"type":3}})");
    Requests::StorageGet();
    Sent();
    // The deletion above closed the mailbox, so this shows that a refused fetch does not open it.
    EXPECT_FALSE(MailboxOpen());
    EXPECT_EQ(TakeOkText(), "");
}
