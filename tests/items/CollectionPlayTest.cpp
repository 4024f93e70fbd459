// The collections, headless through the input layer against the local server that keeps its
// accounts: a guest whose shelter holds three scrap and has collected Ivo (set 2's one citizen)
// taps the lobby's collection event button and claims the scrap drive (the reveal tapped
// through, the events again), then opens the citizen collection from the menu and takes Ivo's
// reward and the set's. The next start shows both credited and marked taken.
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageManager.h"
#include "engine/ui/UiLabel.h"
#include "items/CollectionEventContent.h"
#include "items/CollectionEventPanel.h"
#include "items/CollectionRewardCharacterContent.h"
#include "items/CollectionRewardContent.h"
#include "items/CollectionRewardPanel.h"
#include "items/LobbyCollectionPanels.h"
#include "items/LobbyPlayFixture.h"
#include "items/PanelProbe.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "shell/LoginScene_Controller.h"
#include "stubserver/CollectionAnswers.h"
#include "support/FeedbackDialogs.h"

namespace {

using stubserver::CollectionAnswers;

constexpr std::int32_t kScrapDrive = 7701;  // 3 scrap for 10 ruby, three times
constexpr std::int32_t kScrap = 101, kIvo = 3;
constexpr std::size_t kGuardSet = 1;  // set 2 (Ivo: two upgrade kits; the set: 30 ruby), the second card

class CollectionPlayTest : public LobbyPlayFixture {
protected:
    static std::string Take() { return LanguageManager::GetInst().GetText("GET"); }
};

}  // namespace

TEST_F(CollectionPlayTest, AnEventClaimAndACitizenSetsRewardsAreCreditedAndShownTakenAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Launch("Noor"));
    ASSERT_TRUE(RunUntil(Settled, 60));
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/CancelBtn"))) << "the tutorial declined";
    ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkBack/OkBtn")));
    const std::int64_t srl = m_accounts.Guest().srl;
    ASSERT_TRUE(m_accounts.ChangeGuest([](stubserver::StoredAccount& a) { a.AddItem(kScrap, 3); }));
    m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
        CollectionAnswers::Collect(db, srl, CollectionAnswers::kNamedCitizen, kIvo);
        return 0;
    });
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    const std::int32_t ruby = PlayerManager::GetInst().GetRuby();

    // The event button, the scrap drive claimed: its reveal, then the events again, one claim made.
    LobbyScene_Controller* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->go_collectionEventButton.Get()));
    CollectionEventPanel* events = LobbyCollectionPanels::Events();
    ASSERT_TRUE(events && events->IsShown());
    ASSERT_EQ(events->EventRows().size(), 2u);
    const engine::GameObject* drive = events->EventRows()[0]->Owner();
    ASSERT_EQ(events->EventRows()[0]->srl, kScrapDrive);
    EXPECT_EQ(panel_probe::Label(drive, "ResiveButton/Label"), Take() + "\n0 / 3");
    ASSERT_NO_FATAL_FAILURE(Tap(drive->FindChild("ResiveButton")));
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    ASSERT_TRUE(events->IsShown()) << "the reveal's close shows the events again";
    EXPECT_EQ(panel_probe::Label(drive, "ResiveButton/Label"), Take() + "\n1 / 3");
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), ruby + 10);
    ASSERT_NO_FATAL_FAILURE(Tap(events->Owner()->FindChild("CloseBtn")));
    EXPECT_FALSE(events->IsShown());

    // The menu's citizen collection: Ivo's reward, then the set's.
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pBasicPanel->Owner()->FindChild("BelowMenus/MenuPopupBtn")));
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pBasicPanel->Owner()->FindChild("BelowMenus/SubMenuGrid/CollectionRewardBtn")));
    CollectionRewardPanel* rewards = LobbyCollectionPanels::Rewards();
    ASSERT_TRUE(rewards && rewards->IsShown());
    ASSERT_GT(rewards->Cards().size(), kGuardSet);
    const CollectionRewardContent* guard = rewards->Cards()[kGuardSet].Get();
    ASSERT_EQ(guard->data->id, 2);
    ASSERT_NO_FATAL_FAILURE(Tap(guard->li_Content[0]->Owner()->FindChild("Button_Progress")));
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    ASSERT_TRUE(rewards->IsShown()) << "the reveal's close shows the collection again";
    EXPECT_TRUE(panel_probe::Shown(guard->li_Content[0]->Owner(), "Button_Complete"));
    ASSERT_NO_FATAL_FAILURE(Tap(guard->Owner()->FindChild("BG/ResiveButton")));
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    EXPECT_EQ(panel_probe::Label(guard->Owner(), "BG/ResiveButton/Label"), LanguageManager::GetInst().GetText("COMPLETE"));
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), ruby + 10 + 30);
    ASSERT_NO_FATAL_FAILURE(Tap(rewards->Owner()->FindChild("CloseBtn")));
    EXPECT_EQ(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkBack), nullptr) << "no refusal on the way";

    // The next start: both credited, and both shown taken.
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), ruby + 40);
    EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(kScrap), 0);
    const CollectionEventManager::EventItem* claimed = CollectionEventManager::Instance().FindEvent(kScrapDrive);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->currentCount, 1);
    const CollectionRewardManager::CharacterCollectionData* set = CollectionRewardManager::Instance().GetServerData(2);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->rewardComplete, 1);
    EXPECT_TRUE(CollectionRewardManager::Instance().IsCharacterRewarded(2, kIvo));
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    EXPECT_EQ(m_accounts.Guest().ItemCount(103), 2) << "Ivo's upgrade kits";
    ASSERT_NO_FATAL_FAILURE(Tap(Lobby()->go_collectionEventButton.Get()));
    EXPECT_EQ(panel_probe::Label(LobbyCollectionPanels::Events()->EventRows()[0]->Owner(), "ResiveButton/Label"), Take() + "\n1 / 3");
}
