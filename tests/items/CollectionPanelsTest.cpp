// The collection panels in the lobby over the stand-in server with lasting accounts, on the sample
// bundle: the events' claim rule and label, rows and title rows by what is open, the title row's
// cycle change; the citizen-collection cards' titles, heights, rows, labels and claims; the
// collection book's tabs, groups and counts. Pictures go to collection_events.png,
// collection_rewards.png and collection_book.png.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/Input.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"
#include "items/CollectionEventContent.h"
#include "items/CollectionEventPanel.h"
#include "items/CollectionEventTitleContent.h"
#include "items/CollectionRewardCharacterContent.h"
#include "items/CollectionRewardContent.h"
#include "items/CollectionRewardPanel.h"
#include "items/LobbyCollectionPanels.h"
#include "items/LobbyScene_CollectionContent.h"
#include "items/LobbyScene_CollectionPanel.h"
#include "items/NamedCitizenThumb.h"
#include "items/PanelProbe.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_UnlockFloorItemContent.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/ItemManager.h"
#include "model/MonsterManager.h"
#include "stubserver/CollectionAnswers.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Shown;
using Event = CollectionEventManager::EventItem;
using Record = CollectionRewardManager::CharacterCollectionData;
using Show = LobbyScene_CollectionShow::ShowType;

// Item ids for the needs below. The events test stocks scrap and never circuits, so an event that
// needs both always has one need short.
constexpr std::int32_t kScrap = 101, kCircuit = 102;

// Each test starts in the lobby on a freshly seeded account. The clock runs normally until a test
// calls FreezeNow, so a test that compares exact seconds must call it before it builds its events.
class CollectionPanelsTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // A fatal assertion inside SeedAndEnter only leaves that function. The wrapper makes it
        // end SetUp as well, so no test goes on without a lobby.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    }
    void TearDown() override {
        // The fake clock goes before the base fixture takes the lobby down. In a test that never
        // froze the clock the optional is empty and reset does nothing.
        m_clock.reset();
        StoredLobbyFixture::TearDown();
    }
    static void Settle() {
        // Ten frames of 0.05 make half a second of frame time. A stopped wall clock does not move
        // with them, so remaining times can still be checked to the second afterwards.
        for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    }
    // The server's clock stopped at its present second; that second.
    std::int32_t FreezeNow() {
        // Whole seconds turned into milliseconds put the stopped clock exactly on a second's
        // boundary, so Advance(1) lands on the next boundary.
        const std::int64_t ms = engine::WallClock::NowSeconds() * 1000;
        m_clock.emplace(ms);
        // Read after the freeze, so the returned second is the one later reads of the server's
        // time get until Advance is called.
        return SubUtill::GetServerTime();
    }
    // The stopped clock moved on by that many seconds.
    static void Advance(std::int32_t seconds) { engine::WallClock::AdvanceFake(seconds * 1000LL); }
    // An event needing the given items, rewarding 10 rubies.
    static Event MakeEvent(std::int32_t srl, std::string title, std::int32_t type, std::int32_t start, std::int32_t end,
                           std::int32_t cap, std::int32_t count, std::vector<CollectionEventManager::NeedItem> needs) {
        // eventCycle is not set here and keeps the type's own default, so a test about cycles has
        // to set it itself.
        Event e;
        e.srl = srl;
        e.title = std::move(title);
        e.eventType = type;
        e.startTime = start;
        // The meaning depends on the type: for a dated event (1) this is the second it ends, for a
        // cyclic one (2) the length of a cycle in seconds, such as 3600.
        e.endTime = end;
        // A cap of 0 means no limit: seven claims with cap 0 still leave the event claimable.
        e.maxCount = cap;
        e.currentCount = count;
        e.rewardType = 2;
        e.rewardRef = 10;
        e.li_NeedItem = std::move(needs);
        return e;
    }
    static std::string Get() { return Text("GET"); }

    std::optional<engine::ScopedFakeClock> m_clock;
};

}  // namespace

TEST_F(CollectionPanelsTest, AnEventIsClaimedOnlyBelowItsCapWithEveryNeedHeldAndItsLabelCarriesTheCap) {
    const std::int32_t now = FreezeNow();
    // Showing a row and allowing its claim are separate rules, hence two flags. A dated event at 3
    // / 3 loses its row, while a cyclic one at 2 / 2 keeps it and only refuses the claim, since
    // its count starts again with the next cycle.
    const struct {
        const char* what;
        std::int32_t type, end, cap, count;
        std::vector<bool> enough;
        bool shown, claims;
        std::string label;
    } cases[] = {
        {"dated, no cap, seven claims", 1, now + 60, 0, 7, {true}, true, true, Get()},
        {"dated, capped out", 1, now + 60, 3, 3, {true}, false, false, Get() + "\n3 / 3"},
        {"dated, below its cap, one need short", 1, now + 60, 3, 1, {true, false}, true, false, Get() + "\n1 / 3"},
        {"dated, both needs held", 1, now + 60, 3, 2, {true, true}, true, true, Get() + "\n2 / 3"},
        {"dated, its end now", 1, now, 0, 0, {true}, false, true, Get()},
        {"cyclic, capped out this cycle", 2, 3600, 2, 2, {true}, true, false, Get() + "\n2 / 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The needs stay empty because CanClaim takes the held flags as its own argument and does
        // not need them to match the event's list.
        const Event e = MakeEvent(1, "T", c.type, now - 100, c.end, c.cap, c.count, {});
        // The end is exclusive: an event whose end equals the present second is already hidden.
        EXPECT_EQ(CollectionEventPanel::IsRowShown(e), c.shown);
        // The claim rule looks at the cap and the needs, not at the time, so the event ending now
        // still passes. With cap 3, a count of 1 and one need short fails, while a count of 2 with
        // both needs held passes.
        EXPECT_EQ(CollectionEventContent::CanClaim(e, c.enough), c.claims);
        // Only a capped event gets the second line, as in "2 / 3"; with cap 0 the label is the
        // bare word.
        EXPECT_EQ(CollectionEventContent::ClaimLabel(e), c.label);
    }
}

TEST_F(CollectionPanelsTest, TheEventsPanelShowsOpenEventsUnderTheirTitlesAndSendsOnlyAClaimItCan) {
    const std::int32_t now = FreezeNow();
    CollectionEventManager& events = CollectionEventManager::Instance();
    // Events 1 and 3 share a title although one is dated and the other cyclic, so three events
    // make two title rows. Event 2 is alone under its title and already at 3 / 3.
    events.list_EventItem = {
        MakeEvent(1, "COLLECTION_EVENT_7701", 1, now - 100, now + 3600, 0, 7, {{kScrap, 2}, {kCircuit, 1}}),
        MakeEvent(2, "COLLECTION_EVENT_7702", 1, now - 100, now + 3600, 3, 3, {{kScrap, 1}}),
        MakeEvent(3, "COLLECTION_EVENT_7701", 2, now - 100, 3600, 2, 0, {{kScrap, 1}}),
    };
    // The scrap goes into both the server's stored account and the client's inventory, because the
    // lobby was entered before this change. Five cover the two that event 1 needs and the one that
    // event 3 needs.
    ChangeStored([](stubserver::StoredAccount& a) { a.AddItem(kScrap, 5); });
    InventoryManager::GetInst().AddItems(kScrap, 5);
    lobby->OnClick_OpenCollection();
    Settle();
    CollectionEventPanel* panel = LobbyCollectionPanels::Events();
    ASSERT_TRUE(panel && panel->IsShown());
    // Hidden events get a row too, merely inactive, so a row's index matches the event's place in
    // the list.
    ASSERT_EQ(panel->EventRows().size(), 3u);
    ASSERT_EQ(panel->TitleRows().size(), 2u) << "one per title";
    EXPECT_TRUE(panel->EventRows()[0]->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->EventRows()[1]->Owner()->ActiveSelf()) << "capped out";
    EXPECT_TRUE(panel->EventRows()[2]->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->TitleRows()[0]->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->TitleRows()[1]->Owner()->ActiveSelf()) << "its only event is hidden";
    EXPECT_FALSE(Shown(panel->Owner(), "BackGround/RemainNull"));
    EXPECT_EQ(Label(panel->TitleRows()[0]->Owner(), "Label_RemainTime"), Text("REMAIN_TIME"));
    // The shared title counts down to the dated event's end, a full 3600 seconds away. The cyclic
    // event under it is 100 seconds into its cycle and would give 3500.
    EXPECT_EQ(Label(panel->TitleRows()[0]->Owner(), "Label_RemainTimeValue"), SubUtill::GetStringTimeBySecond(3600));

    // Two needs: two slots shown; the circuit is missing, so the claim sends nothing.
    const CollectionEventContent* first = panel->EventRows()[0].Get();
    ASSERT_EQ(first->Slots().size(), CollectionEventContent::kSlots);
    // One flag per need, not per slot: 5 scrap against 2 is enough, 0 circuits against 1 is not.
    // The third slot has no need and is hidden.
    EXPECT_EQ(first->Enough(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(first->Slots()[2]->Owner()->ActiveSelf());
    // Counted just before the press and compared after some frames, so a request sent with a delay
    // would be noticed too.
    const std::size_t sent = m_server.RequestCount();
    panel_probe::Press(first->Owner(), "ResiveButton");
    Settle();
    EXPECT_EQ(m_server.RequestCount(), sent);
    EXPECT_TRUE(labels_in_boxes::Outside(panel->Owner()).empty()) << testing::PrintToString(labels_in_boxes::Outside(panel->Owner()));
    Screenshot("collection_events.png");
    // The cyclic one can: its claim goes out.
    panel_probe::Press(panel->EventRows()[2]->Owner(), "ResiveButton");
    EXPECT_EQ(Sent(), "lobby/rewardCollection {\"eventSrl\":3}");
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/rewardCollection", stubserver::CollectionAnswers::kUnknown))
        << "the server runs no event 3";

    // Every event over: the notice, and the lobby's button hidden.
    lobby->CloseHubPanel(LobbyHubPanel::Id::CollectionEvent);
    // An end equal to now already counts as over. Event 2 is still capped out, and event 3 becomes
    // a dated one because a cyclic event would stay shown.
    events.list_EventItem[0].endTime = now;
    events.list_EventItem[2] = MakeEvent(3, "COLLECTION_EVENT_7701", 1, now - 100, now - 1, 0, 0, {});
    // The list was changed behind the panel's back; opening it again makes it read the events
    // anew.
    lobby->OnClick_OpenCollection();
    EXPECT_TRUE(Shown(panel->Owner(), "BackGround/RemainNull"));
    EXPECT_FALSE(lobby->go_collectionEventButton->ActiveSelf());
    for (const auto& row : panel->TitleRows()) EXPECT_FALSE(row->Owner()->ActiveSelf());
}

TEST_F(CollectionPanelsTest, ATitleRowSettlesItsCyclicEventOnTheFirstSecondOfANewCycle) {
    // The expected results agree with whole cycles since the start compared with the stored
    // number: 7200 / 3600 is 2 against a stored 1, so new; 7199 / 3600 is still 1, so not. The
    // third case makes sure a missed boundary second is caught later.
    const struct {
        std::int32_t remain, sinceStart, storedCycle;
        bool newCycle;
    } cases[] = {
        {3600, 7200, 1, true},   // the first second of cycle 2
        {3599, 7201, 2, false},  // one second on
        {3599, 7201, 1, true},   // that second fell between two runs
        {1, 7199, 1, false},     // the last second of cycle 1
    };
    for (const auto& c : cases) {
        Event e = MakeEvent(1, "T", 2, 1000, 3600, 2, 1, {});
        e.eventCycle = c.storedCycle;
        EXPECT_EQ(CollectionEventTitleContent::IsNewCycle(e, c.remain, 1000 + c.sinceStart), c.newCycle) << c.sinceStart;
    }

    // Through the row's own timer: start 7200 seconds ago, an hour's cycles, cycle 1 stored.
    const std::int32_t now = FreezeNow();
    CollectionEventManager& events = CollectionEventManager::Instance();
    // 7199 seconds are one full cycle and 3599 seconds of the next, which leaves exactly one
    // second of cycle 1. The count is at its cap so that the reset shows.
    events.list_EventItem = {MakeEvent(5, "COLLECTION_EVENT_7702", 2, now - 7199, 3600, 2, 2, {{kScrap, 1}})};
    events.list_EventItem[0].eventCycle = 1;
    lobby->OnClick_OpenCollection();
    CollectionEventPanel* panel = LobbyCollectionPanels::Events();
    ASSERT_TRUE(panel && panel->IsShown());
    const engine::GameObject* title = panel->TitleRows()[0]->Owner();
    // A title over a cyclic event names the time to its renewal, where a dated one names the time
    // remaining.
    EXPECT_EQ(Label(title, "Label_RemainTime"), Text("MARKET_RENEW_TIME"));
    EXPECT_EQ(Label(title, "Label_RemainTimeValue"), SubUtill::GetStringTimeBySecond(1));
    EXPECT_EQ(Label(panel->EventRows()[0]->Owner(), "ResiveButton/Label"), Get() + "\n2 / 2");
    // Both clocks have to move: Advance changes the second the row calculates with, and the
    // one-second tick lets its timer run.
    Advance(1);
    engine::FrameLoop::Tick(1.0f);
    // The reset is written into the manager's shared list, not just into the row's label.
    EXPECT_EQ(events.list_EventItem[0].currentCount, 0);
    EXPECT_EQ(events.list_EventItem[0].eventCycle, 2);
    EXPECT_EQ(Label(title, "Label_RemainTimeValue"), SubUtill::GetStringTimeBySecond(3600));
    EXPECT_EQ(Label(panel->EventRows()[0]->Owner(), "ResiveButton/Label"), Get() + "\n0 / 2") << "the panel refreshed";
    // A count of 1 is planted so that a second, wrong reset within the same cycle would be seen as
    // 0.
    events.list_EventItem[0].currentCount = 1;
    Advance(1);
    engine::FrameLoop::Tick(1.0f);
    EXPECT_EQ(Label(title, "Label_RemainTimeValue"), SubUtill::GetStringTimeBySecond(3599));
    EXPECT_EQ(events.list_EventItem[0].currentCount, 1) << "nothing else happens";

    // The app back from the background settles a cycle that ended meanwhile.
    events.list_EventItem[0].eventCycle = 1;
    engine::Input::Feed({{engine::InputEvent::Type::Resumed}});
    engine::FrameLoop::Tick(0.05f);
    // The empty feed keeps the Resumed event from lasting into later frames.
    engine::Input::Feed({});
    EXPECT_EQ(events.list_EventItem[0].eventCycle, 2);
    EXPECT_EQ(events.list_EventItem[0].currentCount, 0);
}

TEST_F(CollectionPanelsTest, ASetCardsTitleHeightRowsAndClaimFollowItsRecord) {
    // The second field is the set's id, the list holds the citizens whose reward was taken, and
    // the last field is 1 once the set's own reward was taken.
    const Record started{1, 1, {1}, 0}, whole{1, 1, {1, 2}, 0}, taken{1, 1, {1, 2}, 1};
    const struct {
        const char* what;
        const Record* record;
        std::int32_t rewarded;
        std::size_t count;
        CollectionRewardContent::Claim claim;
        const char* label;
    } cases[] = {
        {"never started", nullptr, 0, 2, CollectionRewardContent::Claim::NotYet, "GET"},
        {"one of two rewarded", &started, 1, 2, CollectionRewardContent::Claim::NotYet, "GET"},
        {"both rewarded", &whole, 2, 2, CollectionRewardContent::Claim::Send, "GET"},
        {"the set's reward taken", &taken, 2, 2, CollectionRewardContent::Claim::AlreadyTaken, "COMPLETE"},
    };
    for (const auto& c : cases) {
        // The taken flag comes before the count: the last case also has 2 of 2 rewarded, yet must
        // not send again. A missing record counts as not yet.
        EXPECT_EQ(CollectionRewardContent::ClaimOf(c.record, c.rewarded, c.count), c.claim) << c.what;
        EXPECT_EQ(CollectionRewardContent::ReciveLabel(c.record), Text(c.label)) << c.what;
    }
    EXPECT_EQ(CollectionRewardContent::TitleText(7701, 2, 3), Text("COLLECTION_REWARD_7701") + "  (2/3)");

    // The sample's sets: 1 (Mara, Bram), 2 (Ivo), 7701 (Noor, Tam, Lio). Mara and Noor are
    // collected; Mara's reward and set 7701's Noor are taken.
    for (const std::int32_t named : {1, 7701}) CharacterManager::GetInst().GetCitizenNamedData(named)->m_isCollect = true;
    // Set 2 gets no record at all, so its card covers the case of a set never started.
    CollectionRewardManager::Instance().list_ServerData = {{11, 1, {1}, 0}, {12, 7701, {7701}, 0}};
    lobby->OnClick_CollectionReward();
    Settle();
    CollectionRewardPanel* panel = LobbyCollectionPanels::Rewards();
    ASSERT_TRUE(panel && panel->IsShown());
    ASSERT_EQ(panel->Cards().size(), 3u);
    // One or two citizens give the height 350, and a third row raises it to 546. A row is blocked
    // while its citizen is not collected, and the title counts the rewards taken.
    const struct {
        std::int32_t set;
        std::string title;
        float height;
        std::vector<bool> rows, rewarded, blocked;
    } cards[] = {
        {1, Text("COLLECTION_REWARD_1") + "  (1/2)", 350, {true, true, false, false}, {true, false}, {false, true}},
        {2, Text("COLLECTION_REWARD_2") + "  (0/1)", 350, {true, false, false, false}, {false}, {true}},
        {7701, Text("COLLECTION_REWARD_7701") + "  (1/3)", 546, {true, true, true, false}, {true, false, false}, {false, true, true}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cards[i].set);
        const CollectionRewardContent* card = panel->Cards()[i].Get();
        EXPECT_EQ(card->data->id, cards[i].set);
        EXPECT_EQ(Label(card->Owner(), "Title/Label_Title"), cards[i].title);
        EXPECT_EQ(card->sp_BG->Height(), cards[i].height);
        EXPECT_EQ(Label(card->Owner(), "BG/ResiveButton/Label"), Get());
        for (std::size_t k = 0; k < CollectionRewardContent::kRows; ++k) {
            const engine::GameObject* row = card->li_Content[k]->Owner();
            EXPECT_EQ(row->ActiveSelf(), cards[i].rows[k]) << k;
            // The rewarded and blocked lists hold entries for shown rows only. Set 2 has one
            // entry, so reading on to the second row would run past its end.
            if (!cards[i].rows[k]) continue;
            EXPECT_EQ(Shown(row, "Button_Complete"), cards[i].rewarded[k]) << k;
            EXPECT_EQ(Shown(row, "Button_Progress"), !cards[i].rewarded[k]) << k;
            EXPECT_EQ(Shown(row, "Block"), cards[i].blocked[k]) << k;
        }
    }
    // This pointer is used again after Refersh below, so the test relies on a refresh keeping the
    // same row objects.
    const engine::GameObject* mara = panel->Cards()[0]->li_Content[0]->Owner();
    EXPECT_EQ(Label(mara, "Label_Name"), "Mara");
    EXPECT_EQ(Label(mara, "AbilityGrid/Con/Stat"), "5 / " + GlobalManager::GetInst().GetConstValue("ABILITY_CON_MAX"));
    EXPECT_TRUE(labels_in_boxes::Outside(panel->Owner()).empty()) << testing::PrintToString(labels_in_boxes::Outside(panel->Owner()));
    Screenshot("collection_rewards.png");

    // A covered citizen's reward sends nothing; a set claimed too early or again explains why.
    const std::size_t sent = m_server.RequestCount();
    panel_probe::Press(panel->Cards()[0]->li_Content[1]->Owner(), "Button_Progress");
    // Set 1 stands at 1 of 2, so the press opens a dialog instead of sending. That dialog is taken
    // before the next press, so each text belongs to its own press.
    panel_probe::Press(panel->Cards()[0]->Owner(), "BG/ResiveButton");
    EXPECT_EQ(TakeOkText(), Text("CHARACTER_REWARD_NOT_CONDITION"));
    CollectionRewardManager::Instance().list_ServerData = {{11, 1, {1, 2}, 1}};
    // The card shows the replaced records only after this call. The new record has both citizens
    // rewarded and the set's reward taken.
    panel->Refersh();
    EXPECT_EQ(Label(panel->Cards()[0]->Owner(), "BG/ResiveButton/Label"), Text("COMPLETE"));
    panel_probe::Press(panel->Cards()[0]->Owner(), "BG/ResiveButton");
    EXPECT_EQ(TakeOkText(), Text("CHARACTER_REWARD_ALLREADY_GET_REWARD"));
    Settle();
    EXPECT_EQ(m_server.RequestCount(), sent);
    // The preview shows the citizen's explanation.
    panel_probe::Press(mara, "Button_Priview");
    EXPECT_TRUE(lobby->IsHubPanelOpen(LobbyHubPanel::Id::CharacterExplain));
}

TEST_F(CollectionPanelsTest, ANamedCitizensPortraitHasOnlyTheLayersItsRowNames) {
    // Sets just the three fields that the portrait's layers depend on; an id of 0 means nothing
    // worn.
    const auto named = [](std::int32_t sex, std::int32_t suit, std::int32_t mask) {
        CharacterManager::CitizenNamedData n;
        n.m_iSexType = sex;
        n.m_iSuitItemId = suit;
        n.m_iMaskItemId = mask;
        return n;
    };
    const struct {
        const char* what;
        CharacterManager::CitizenNamedData n;
        std::optional<std::string> suit, mask;
    } cases[] = {
        {"a woman in a suit for both", named(2, 201, 0), "thumbnail_suit_worker", std::nullopt},
        {"a woman in a suit for one sex", named(2, 202, 0), "thumbnail_suit_hazmat_w", std::nullopt},
        {"a man in it", named(1, 202, 301), "thumbnail_suit_hazmat", "thumbnail_mask_mask_cloth"},
        {"ids of the wrong kinds", named(1, 301, 201), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // A suit with separate pictures adds "_w" for a woman: 202 gives hazmat_w for sex 2 and
        // plain hazmat for sex 1. An id of the wrong kind, such as mask 301 in the suit's place,
        // gives no layer instead of a wrong picture.
        EXPECT_EQ(NamedCitizenThumb::SuitSprite(c.n), c.suit) << c.what;
        EXPECT_EQ(NamedCitizenThumb::MaskSprite(c.n), c.mask) << c.what;
    }
    EXPECT_EQ(NamedCitizenThumb::FrameOf(3), "lobby_content_profilebox_uniq");
    EXPECT_EQ(NamedCitizenThumb::FrameOf(1), "lobby_content_profilebox");
}

TEST_F(CollectionPanelsTest, TheBookListsEachTabByRarityThenIdAndCountsWhatWasCollected) {
    ItemManager& items = ItemManager::GetInst();
    // Two materials and one suit are marked before the book opens, which gives the 2 of 5 and 1 of
    // 1 expected below.
    for (const std::int32_t id : {103, 107, 201}) items.GetItemData(id)->m_isCollect = true;
    CharacterManager::GetInst().GetCitizenNamedData(7702)->m_isCollect = true;
    // front() needs a list that is not empty, so the sample bundle must hold at least one monster.
    MonsterManager::GetInst().m_lMonsterDataList.front().m_isKill = true;
    const std::int32_t monsters = static_cast<std::int32_t>(MonsterManager::GetInst().m_lMonsterDataList.size());
    // Rarity sorts before id, commonest first: 7701 stands before 102 because 102 is rare. Entries
    // the book does not show are missing from the total as well as from the list.
    const struct {
        Show tab;
        std::vector<std::int32_t> ids;
        std::int32_t collected, total;
    } cases[] = {
        // 106 is not shown in the book; 107 is unique, 102 rare.
        {Show::Material, {101, 103, 7701, 102, 107}, 2, 5},
        // 202 and 302 are for mutants only.
        {Show::Suit, {201}, 1, 1},
        {Show::Mask, {301}, 0, 1},
        {Show::Bot, {401}, 0, 1},
        // Ivo is not shown; by rarity: Tam and Lio, Noor, then Mara and Bram.
        {Show::NamedCitizen, {7702, 7703, 7701, 1, 2}, 1, 5},
    };
    for (const auto& c : cases) {
        const auto listing = LobbyScene_CollectionPanel::ListOf(c.tab);
        // Stops the test before the result is dereferenced, as ListOf can come back empty.
        ASSERT_TRUE(listing) << static_cast<int>(c.tab);
        EXPECT_EQ(listing->ids, c.ids) << static_cast<int>(c.tab);
        EXPECT_EQ(listing->collected, c.collected) << static_cast<int>(c.tab);
        EXPECT_EQ(listing->total, c.total) << static_cast<int>(c.tab);
    }
    const auto beasts = LobbyScene_CollectionPanel::ListOf(Show::Monster);
    ASSERT_TRUE(beasts);
    EXPECT_EQ(beasts->total, monsters) << "every monster";
    EXPECT_EQ(beasts->collected, 1);
    // A value that stands for no tab gives an empty result, not an empty listing.
    EXPECT_FALSE(LobbyScene_CollectionPanel::ListOf(static_cast<Show>(9)));

    // Opened from the menu on the materials tab; the monsters' tab; opened again, materials.
    lobby->OpenColletionPanel();
    Settle();
    LobbyScene_CollectionPanel* book = LobbyCollectionPanels::Book();
    ASSERT_TRUE(book && book->IsShown());
    EXPECT_EQ(Label(book->Owner(), "Count"), "2 / 5");
    ASSERT_EQ(book->CellCount(), 5u);
    const engine::GameObject* table = book->m_pCollectionListTable.Get();
    // The table's children follow the listing's order: 0 is item 101, not collected; 1 is item
    // 103, collected; 4 is item 107, the unique one.
    const engine::GameObject* scrap = table->Children()[0];
    const engine::GameObject* kit = table->Children()[1];
    EXPECT_TRUE(Shown(scrap, "Lock"));
    EXPECT_FALSE(Shown(scrap, "Item/Name"));
    // An entry not yet collected shows a general picture for its category, so the item is not
    // given away.
    EXPECT_EQ(scrap->FindChild("Item/ImgBack/Img")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_collection_material");
    EXPECT_FALSE(Shown(kit, "Lock"));
    EXPECT_EQ(Label(kit, "Item/Name"), "[" + Text("ITEM_103") + "]");
    EXPECT_TRUE(Shown(kit, "Item/Pillage")) << "raids cannot take the kit";
    EXPECT_EQ(table->Children()[4]->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_content_box_small_uniq");
    EXPECT_TRUE(labels_in_boxes::Outside(book->Owner()).empty()) << testing::PrintToString(labels_in_boxes::Outside(book->Owner()));
    Screenshot("collection_book.png");
    // Setting the toggle switches the tab at once: the count and the cells are checked without a
    // frame in between.
    book->Owner()->FindChild("ShowGrid/MonsterBtn")->GetComponent<engine::UiToggle>()->SetValue(true);
    EXPECT_EQ(Label(book->Owner(), "Count"), "1 / " + std::to_string(monsters));
    // The five material cells must no longer count here, or the number would exceed the monsters'.
    EXPECT_EQ(book->CellCount(), static_cast<std::size_t>(monsters));
    lobby->CloseHubPanel(LobbyHubPanel::Id::Collection);
    EXPECT_FALSE(book->IsShown());
    // Closing happened on the monsters' tab, so "2 / 5" shows that opening returns to the
    // materials instead of keeping the last tab.
    lobby->OpenColletionPanel();
    EXPECT_EQ(Label(book->Owner(), "Count"), "2 / 5");
}
