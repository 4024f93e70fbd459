// A new player's mailbox, headless through the input layer against the local server that keeps
// its accounts: the cold start registers a guest, whose shelter got the welcome gift and, behind
// its back, the report of a raid; the player taps the mail button, takes the gift (the reveal
// tapped through), deletes the report and closes the mailbox. The next start logs the guest in
// with the gift credited and the mailbox empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "items/LobbyPlayFixture.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/LobbyScene_StoragePanel.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/StorageManager.h"
#include "shell/AutoFade.h"
#include "stubserver/MailAnswers.h"
#include "support/FeedbackDialogs.h"

namespace {

using Mail = stubserver::MailAnswers;

class MailboxPlayTest : public LobbyPlayFixture {};

}  // namespace

TEST_F(MailboxPlayTest, ANewShelterTakesItsWelcomeGiftDeletesAReportAndTheNextStartHasItAll) {
    // The tutorial offer declined; the raid report arrives behind the client's back.
    ASSERT_NO_FATAL_FAILURE(EnterDecliningTheTutorial("Mara"));
    const stubserver::StoredAccount before = m_accounts.Guest();
    stubserver::StoredAccount striker = before;
    striker.srl = 0;
    striker.channelId = "striker";
    striker.session.clear();
    striker.name = "Rook";
    m_accounts.Add(striker);
    m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
        Mail::SendRaidReport(db, before.srl, striker, {{"randomSeed", 9}, {"isWin", false}, {"strikerName", "Rook"}}, 1800000000);
        return 0;
    });

    // The mail button shows the gift; a tap fetches the mailbox with both posts.
    LobbyScene_Controller* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pStorageBtn.Get()));
    LobbyScene_StoragePanel* panel = LobbyRewardPanels::Storage();
    ASSERT_TRUE(panel && panel->IsShown());
    ASSERT_EQ(panel->Rows().size(), 2u);
    const LobbyScene_StorageContent* report = panel->Rows().front();
    ASSERT_EQ(report->m_pStorageData.m_iStorageType, Mail::kRaidReport);

    // The gift taken: its reveal tapped through, the mailbox back with the report.
    ASSERT_NO_FATAL_FAILURE(Tap(panel->Rows().back()->Owner()->FindChild("OkBtn")));
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    ASSERT_TRUE(panel->IsShown()) << "the mailbox again, a post left";
    ASSERT_EQ(panel->Rows().size(), 1u);

    // The report deleted and the mailbox closed: one "post/removes".
    ASSERT_NO_FATAL_FAILURE(Tap(panel->Rows().front()->Owner()->FindChild("DeleteBtn")));
    ASSERT_TRUE(panel->Rows().empty());
    ASSERT_NO_FATAL_FAILURE(Tap(panel->Owner()->FindChild("CloseBtn")));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(lobby->m_pStorageBtn->ActiveSelf()) << "no mail waits";

    // The next start, once the screen is tapped: the gift credited, the mail gone.
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), before.gold + 2000);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), before.ruby + 30);
    EXPECT_EQ(StorageManager::GetInst().m_iNowStorageCount, 0);
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    EXPECT_EQ(m_accounts.Guest().ItemCount(101), before.ItemCount(101) + 3) << "the gift's scrap";
}
