// The citizen list over the login answer's citizens: who each state lists, each sort key in both
// directions, the stored sort settings, where a row's tap leads (by table, then through the lobby),
// the raid party's cap, and a picture of the list (citizen_list.png in the build folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "citizens/CitizenSheetFixture.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "model/MapManager.h"
#include "shell/UI_ImgOkCanel.h"

namespace {

using List = LobbyScene_CitizenListPanel;
using ListState = List::PanelState;
using Row = LobbyScene_CitizenListContent;
using Kind = Row::State;
using Act = Row::Act;
using Srls = std::vector<std::int32_t>;

// Adds the citizen list panel to the citizen sheet fixture, which supplies the lobby, the sheet,
// the renderer and Citizen(). The tests reach the list in two ways: through the static Collect,
// CitizenListSort, RouteOf and TogglePvP, which need no open panel, and through the opened panel
// with its grid and rows.
class CitizenListTest : public CitizenSheetFixture {
protected:
    // The base set-up runs before the panel is asked for. A null panel is a fatal failure here,
    // and GoogleTest then skips the test body, so the bodies use list without checking it.
    void SetUp() override {
        CitizenSheetFixture::SetUp();
        list = LobbyCitizenList::Panel();
        ASSERT_NE(list, nullptr);
    }
    // Keeps the order of the citizens, so one comparison checks both who is listed and in which
    // order.
    static Srls SrlsOf(const List::CitizenList& citizens) {
        Srls srls;
        for (const auto& c : citizens) srls.push_back(c->m_iId);
        return srls;
    }
    // The serials of the grid's records, in order.
    Srls Rows() const {
        // Reads the grid's data rather than its cells, so it does not depend on which citizens
        // have a cell at the moment. The cast is unchecked and relies on the records in this grid
        // being of the citizen row type.
        Srls srls;
        for (const auto& data : list->m_pReuseGrid->Data())
            srls.push_back(static_cast<const Row::CitizenListItemCellData&>(*data).m_pCharacterOwn->m_iId);
        return srls;
    }
    // The shown row of a citizen.
    Row* RowOf(std::int32_t srl) const {
        // Goes through the grid's cells, passing over a cell that has no citizen yet. The result
        // is null when no cell shows the citizen, which is why the tests assert on it before a
        // tap.
        for (engine::UiCell* cell : list->m_pReuseGrid->Cells()) {
            auto* row = static_cast<Row*>(cell);
            if (row->GetCharacterOwn() && row->GetCharacterOwn()->m_iId == srl) return row;
        }
        return nullptr;
    }
    // A missing part or label gives a text that names the path, so a failed comparison says what
    // was not found and no null is followed.
    std::string ListText(std::string_view path) const {
        const engine::GameObject* part = list->Owner()->FindChild(path);
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<no label " + std::string(path) + ">";
    }
    // False means hidden, hidden by a parent, or not there at all. A test that expects false for a
    // part therefore first asserts that the same path was shown.
    bool ListShows(std::string_view path) const {
        const engine::GameObject* part = list->Owner()->FindChild(path);
        return part && part->ActiveInHierarchy();
    }
    // One step of 16 ms. The tests take it after opening the list and before they look for cells
    // with RowOf.
    void Frame() const { engine::FrameLoop::Tick(0.016f); }

    List* list = nullptr;
};

// Inside citizens at login: 101 and 102 in the gold room, 103 in the living room, 105 in the
// workshop, 106 and 109 back from runs, 107 on an expedition, 108 idle; 201 waits outside.
TEST_F(CitizenListTest, EachStateListsItsCitizens) {
    // A precondition for the table below: its ExploreWait row expects these two serials in this
    // order.
    ASSERT_EQ(SrlsOf(PlayerManager::GetInst().m_lExploreWaitList), (Srls{106, 109}));
    MapManager::GetInst().SetNowSelectMap(3);  // level 3: 102 (level 3) and 103 (level 4) are high enough
    // Takes the address of the citizen's HP together with the maximum, once, before the table
    // runs. The two Live rows write through that address: at the maximum nobody is listed, one
    // point below it 108 is. The address holds as long as the player's list keeps the citizen.
    const auto hp108 = [] {
        Own& idle = *Citizen(108);
        return std::pair{&idle.m_iHp, CharacterManager::GetInst().GetMaxHp(idle)};
    }();
    // The plant runs just before its row is collected, and what it changes stays for the rows
    // after it, so the order of the rows matters.
    struct Case {
        ListState state;
        std::function<void()> plant;
        Srls listed;
    };
    // The first two rows run on map 3, which leaves out 101 and 108. The third switches to map 1
    // and both appear. The PvP row goes back to map 3 and still lists all four, so the raid list
    // does not follow the map's level. 201 waits outside and is missing even from AllShow.
    const std::vector<Case> cases = {
        {ListState::ExploreStart, {}, {102, 103}},
        {ListState::InfinityTower, {}, {102, 103}},
        {ListState::ExploreStart, [] { MapManager::GetInst().SetNowSelectMap(1); }, {101, 102, 103, 108}},
        {ListState::PvP, [] { MapManager::GetInst().SetNowSelectMap(3); }, {101, 102, 103, 108}},
        {ListState::ExploreWait, {}, {106, 109}},
        {ListState::AllShow, {}, {101, 102, 103, 105, 106, 107, 108, 109}},
        {ListState::Workshop, {}, {101, 102, 103, 105, 106, 107, 108, 109}},
        {ListState::InComeWait, {}, {201}},
        {ListState::Create, {}, {108}},
        {ListState::Product, {}, {108}},
        {ListState::Gate, {}, {108}},
        {ListState::Live, [&] { *hp108.first = hp108.second; }, {}},
        {ListState::Live, [&] { *hp108.first = hp108.second - 1; }, {108}},
    };
    for (const Case& c : cases) {
        // Most rows have an empty plant. Calling an empty std::function throws, so it is tested
        // first.
        if (c.plant) c.plant();
        EXPECT_EQ(SrlsOf(List::Collect(c.state)), c.listed) << static_cast<int>(c.state);
    }
}

TEST_F(CitizenListTest, EachSortKeyOrdersBothWays) {
    const CharacterManager& characters = CharacterManager::GetInst();
    using Key = std::function<std::int64_t(const Own&)>;
    // The flag tells which end comes first under Up. State is the one key here that puts its
    // smallest value first; the others start with the largest.
    struct Case {
        List::SortType type;
        Key key;
        bool upLargestFirst;
    };
    // The ability sum is widened to 64 bits at its first term, so the whole addition is done in
    // the type of the key.
    const std::vector<Case> cases = {
        {List::SortType::Level, [](const Own& c) { return c.GetExp(); }, true},
        {List::SortType::Job, [](const Own& c) { return c.m_pData->m_iJobId; }, true},
        {List::SortType::State, [&](const Own& c) { return characters.GetNowCharacterStateRank(c); }, false},
        {List::SortType::Happiness, [&](const Own& c) { return characters.GetNowHappinessRate(c); }, true},
        {List::SortType::Ability, [](const Own& c) { return std::int64_t{c.GetCon()} + c.GetDex() + c.GetStr() + c.GetLuck(); }, true},
        {List::SortType::Grade, [](const Own& c) { return c.m_pData->m_iRareType; }, true},
    };
    for (const Case& c : cases) {
        for (const List::SortRank rank : {List::SortRank::Up, List::SortRank::Down}) {
            // Collected anew for each direction, so a sort that did nothing could not pass on the
            // order left by the one before.
            List::CitizenList citizens = List::Collect(ListState::AllShow);
            List::CitizenListSort(citizens, c.type, rank);
            std::vector<std::int64_t> keys;
            for (const auto& own : citizens) keys.push_back(c.key(*own));
            // Level has the flag set, so Up gives true == true, largest first, and Down gives
            // smallest first. State has it clear: Up gives false == true, so smallest first.
            const bool descending = c.upLargestFirst == (rank == List::SortRank::Up);
            // Sorted when read backwards means largest first. Equal neighbours pass in either
            // direction, so the order among ties is left open.
            EXPECT_TRUE(descending ? std::is_sorted(keys.rbegin(), keys.rend()) : std::is_sorted(keys.begin(), keys.end()))
                << "key " << static_cast<int>(c.type) << " rank " << static_cast<int>(rank);
            // If all citizens had the same key, the check above would pass in both directions
            // whatever the sort did. Different ends rule that out.
            EXPECT_NE(keys.front(), keys.back()) << "the citizens differ in key " << static_cast<int>(c.type);
        }
    }
    // Under Up the idle citizen (rank 0) comes before the workshop's (500); names run Z to A.
    List::CitizenList citizens = List::Collect(ListState::AllShow);
    List::CitizenListSort(citizens, List::SortType::State, List::SortRank::Up);
    const Srls up = SrlsOf(citizens);
    EXPECT_LT(std::find(up.begin(), up.end(), 108), std::find(up.begin(), up.end(), 105));
    List::CitizenListSort(citizens, List::SortType::Name, List::SortRank::Up);
    EXPECT_EQ(citizens.front()->m_pData->m_strName, "Mara");
    EXPECT_EQ(citizens.back()->m_pData->m_strName, "Ada Ash");
    List::CitizenListSort(citizens, List::SortType::Name, List::SortRank::Down);
    // Down turns the names round, so the one that was last under Up is now in front, told here by
    // its serial.
    EXPECT_EQ(SrlsOf(citizens).front(), 101);
    // A key outside 1 to 7 keeps the collected order.
    citizens = List::Collect(ListState::AllShow);
    List::CitizenListSort(citizens, static_cast<List::SortType>(0), List::SortRank::Up);
    EXPECT_EQ(SrlsOf(citizens), SrlsOf(List::Collect(ListState::AllShow)));
}

TEST_F(CitizenListTest, TheSortIsStoredByItsButtonsAndReadByAFirstOpening) {
    // Both keys are removed so that no value stored earlier counts, and the opening below has to
    // fall back on its defaults.
    engine::Settings::DeleteKey(List::kSortTypeKey);
    engine::Settings::DeleteKey(List::kSortUpKey);
    // The first argument marks a first opening, the one that reads the stored sort. The state goes
    // through the lobby as a plain number.
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
    EXPECT_EQ(list->m_eSortType, List::SortType::Ability) << "no stored key: abilities";
    EXPECT_EQ(list->m_eSortRank, List::SortRank::Up);
    EXPECT_EQ(ListText("SortListBtn/Label"), Text("ABILITY"));
    EXPECT_EQ(ListText("SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_UP"));
    EXPECT_EQ(ListText("Title"), Text("CITIZEN_LIST_ALL"));
    const Srls first = Rows();
    // Eight is the AllShow count from the first test. It is asserted so that the later comparison
    // with these rows is not one of two empty lists.
    ASSERT_EQ(first.size(), 8u);

    list->UpdateSortRankBtn();
    // The stored number is 1 for Down and 0 for Up, and the label names the direction now in
    // force.
    EXPECT_EQ(engine::Settings::GetInt(List::kSortUpKey, -1), 1);
    EXPECT_EQ(ListText("SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_DOWN"));
    list->UpdateSortRankBtn();
    EXPECT_EQ(engine::Settings::GetInt(List::kSortUpKey, -1), 0);
    EXPECT_EQ(Rows(), first) << "toggled twice";

    // A menu button sets the key, stores it and closes the menu.
    list->SortTypeBtn();
    // Asserted as shown first, because after the click a hidden menu and a missing one would look
    // the same to ListShows.
    ASSERT_TRUE(ListShows("SortTypeListPanel"));
    // Sort1 stands for key 1, which is Level. The click goes through the button itself, so its
    // wiring is tested along with the sort.
    list->Owner()->FindChild("SortTypeListPanel/Sort1")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(ListShows("SortTypeListPanel"));
    EXPECT_EQ(engine::Settings::GetInt(List::kSortTypeKey, -1), 1);
    EXPECT_EQ(Rows().front(), 106) << "most experience first";

    // Only a first opening reads the settings back.
    engine::Settings::SetInt(List::kSortTypeKey, 2);
    // The setting now says 2 while the panel still holds 1. This opening keeps Level; the next
    // one, marked as first, takes up the 2 and changes to Name.
    lobby->OpenCitizenListPanel(false, static_cast<int>(ListState::AllShow));
    EXPECT_EQ(list->m_eSortType, List::SortType::Level);
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    EXPECT_EQ(list->m_eSortType, List::SortType::Name);
}

TEST_F(CitizenListTest, ATapLeadsByRowKind) {
    using Facts = Row::Facts;
    // The first flag marks a citizen who is away, the second one who is back, the last one in the
    // workshop; HP and its maximum stand between them. 50 of 100 is exactly half and still counts
    // as fit.
    const Facts fit{false, false, 50, 100, false};
    const Facts low{false, false, 7, 15, false};   // half of 15 is 7: not low
    const Facts lower{false, false, 6, 15, false};
    const Facts away{true, false, 100, 100, false};
    const Facts back{false, true, 100, 100, false};
    const Facts workshop{false, true, 100, 100, true};
    // A route carries the warning as the number of the dialog's state. The expedition and the
    // tower have a warning each, so the same low HP must lead to different numbers.
    const int exploreWarn = static_cast<int>(UI_ImgOkCanel::State::ExploreLackHp);
    const int towerWarn = static_cast<int>(UI_ImgOkCanel::State::InfinityLackHP);
    struct Case {
        Kind kind;
        Facts facts;
        Row::Route route;
    };
    // The workshop citizen also has the back flag set, yet leads to the sheet and not to the loot,
    // so the workshop must be decided first. ChallengeExplore opens its picker even at 6 of 15:
    // low HP gives a warning just for Explore and InfinityTower. Fields left out of a route take
    // their defaults and are compared as well.
    const std::vector<Case> cases = {
        {Kind::Normal, fit, {Act::Sheet, Row::kSheetListSelect}},
        {Kind::Normal, back, {Act::Loot}},
        {Kind::Normal, workshop, {Act::Sheet, Row::kSheetWorkshop}},
        {Kind::Normal, away, {}},
        {Kind::InComeWait, fit, {}},
        {Kind::SlotPlace, fit, {Act::SlotEntry}},
        {Kind::Explore, fit, {Act::Sheet, Row::kSheetExploreSelect, -1, true, true}},
        {Kind::Explore, low, {Act::Sheet, Row::kSheetExploreSelect, -1, true, true}},
        {Kind::Explore, lower, {Act::Warning, Row::kSheetExploreSelect, exploreWarn, true, true}},
        {Kind::ExploreWait, fit, {Act::Loot, -1, -1, false, true}},
        {Kind::PvP, fit, {Act::TogglePvP, -1, -1, true}},
        {Kind::AutoExploreAlram, fit, {Act::Picker}},
        {Kind::AutoExploreMapSelect, {false, false, 100, 100, false}, {Act::Picker}},
        {Kind::ChallengeExplore, lower, {Act::Picker}},
        {Kind::ChallengeExplore, away, {}},
        {Kind::InfinityTower, lower, {Act::Warning, Row::kSheetInfinityTower, towerWarn, true}},
        {Kind::InfinityTower, fit, {Act::Sheet, Row::kSheetInfinityTower, -1, true}},
        {Kind::SlotLive, fit, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row::RouteOf(c.kind, c.facts), c.route) << static_cast<int>(c.kind) << " hp " << c.facts.hp;
}

TEST_F(CitizenListTest, RowsOpenTheSheetTheLootOrTheWarning) {
    // The map is chosen before the list opens because the run list is filtered by its level. On
    // map 3 citizen 108 would not be listed and could not be tapped.
    MapManager::GetInst().SetNowSelectMap(1);
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::ExploreStart));
    Frame();
    EXPECT_EQ(ListText("Title"), Text("CITIZEN_LIST_EXPLORE_START"));
    EXPECT_EQ(ListText("SelectMap"), Text("MAP_1") + " (Lv.1)");
    // Written straight to the citizen after the rows were filled, with no new opening before the
    // tap.
    Citizen(108)->m_iHp = 10;
    ASSERT_NE(RowOf(108), nullptr);
    RowOf(108)->OnClick();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kImgOkCancelBack), Text("WARNING_OK_CANCEL_1_MAIN"));
    EXPECT_FALSE(sheet->IsShown());
    CloseDialogs();
    // Exactly half the maximum HP (60 of 120) goes without the warning.
    const Own& half = *Citizen(103);
    // Compared by doubling, so no half point is lost to integer division: 60 * 2 is 120. If the
    // sample data stopped giving exactly half, the case would no longer test the edge, so it is
    // asserted.
    ASSERT_EQ(CharacterManager::GetInst().GetNowHp(half) * 2, CharacterManager::GetInst().GetMaxHp(half));
    ASSERT_NE(RowOf(103), nullptr);
    RowOf(103)->OnClick();
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf());
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_EQ(sheet->GetPanelState(), State::ExploreSelect);
    EXPECT_EQ(lobby->m_pSelectCharacter, Citizen(103));
    // The sheet closes back to the list in its run state.
    sheet->ClosePanel();
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
    EXPECT_EQ(list->GetPanelState(), ListState::ExploreStart);

    // A citizen back from a run opens its loot from the full list.
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    Frame();
    ASSERT_NE(RowOf(106), nullptr);
    RowOf(106)->OnClick();
    EXPECT_TRUE(lobby->m_pExploreReturnPanel->ActiveSelf());
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf());
    // A citizen on an expedition ignores the tap.
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    Frame();
    ASSERT_NE(RowOf(107), nullptr);
    RowOf(107)->OnClick();
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
}

TEST_F(CitizenListTest, TheRaidPartyHoldsFive) {
    std::vector<std::shared_ptr<Own>> party;
    // The result is true when a citizen joins and false both for a refusal and for leaving. The
    // size tells the last two apart: refusing 108 leaves five, taking 102 out leaves four, and 108
    // then fills the place.
    for (const std::int32_t srl : {101, 102, 103, 105, 106}) EXPECT_TRUE(Row::TogglePvP(party, Citizen(srl)));
    EXPECT_FALSE(Row::TogglePvP(party, Citizen(108))) << "a sixth";
    EXPECT_EQ(party.size(), 5u);
    EXPECT_FALSE(Row::TogglePvP(party, Citizen(102))) << "out again";
    EXPECT_TRUE(Row::TogglePvP(party, Citizen(108)));
    EXPECT_EQ(party.size(), 5u);

    // Through the rows: four chosen, a fifth joins, a sixth is refused, the fifth leaves.
    lobby->m_pSelectCharacterList.clear();
    // The party is set up before the list opens, so the rows must take their marks from it. Four
    // members leave one place, and 101 and 102 are both still free to try for it.
    for (const std::int32_t srl : {103, 108, 106, 109}) lobby->m_pSelectCharacterList.push_back(Citizen(srl));
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::PvP));
    Frame();
    EXPECT_TRUE(ListShows("SendPvP"));
    ASSERT_NE(RowOf(101), nullptr);
    ASSERT_NE(RowOf(102), nullptr);
    // Finds the row again at each call, then reads the mark on its own child object.
    const auto marked = [&](std::int32_t srl) { return RowOf(srl)->Owner()->FindChild("selected")->ActiveSelf(); };
    EXPECT_TRUE(marked(103));
    EXPECT_FALSE(marked(101));
    RowOf(101)->OnClick();
    EXPECT_TRUE(marked(101));
    RowOf(102)->OnClick();
    EXPECT_FALSE(marked(102));
    // The refused tap changed neither the mark nor the party: four planted and 101 make five.
    EXPECT_EQ(lobby->m_pSelectCharacterList.size(), 5u);
    RowOf(101)->OnClick();
    EXPECT_FALSE(marked(101));
    EXPECT_EQ(lobby->m_pSelectCharacterList.size(), 4u);
}

TEST_F(CitizenListTest, AnswersEditTheRowsInPlaceAndThePictureShowsTheList) {
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    Frame();
    // The lobby's answers reach the rows through this component, so it is tested here in place of
    // the panel.
    auto* part = lobby->Owner()->GetComponent<LobbyCitizenList>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->HasCitizenRows());
    // The result tells whether a row was there to remove, so the same serial gives true once and
    // then false.
    EXPECT_TRUE(part->RemoveCitizenRow(105));
    EXPECT_FALSE(part->RemoveCitizenRow(105));
    Srls rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 105), 0);
    // Reopened without a first opening: the remaining rows, unchanged in order.
    lobby->OpenCitizenListPanel(false, static_cast<int>(ListState::AllShow));
    EXPECT_EQ(Rows(), rows);
    part->SetCitizenListPanelState(static_cast<int>(ListState::ExploreWait));
    EXPECT_EQ(list->GetPanelState(), ListState::ExploreWait);

    // The waiting list counts against its maximum.
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::InComeWait));
    EXPECT_EQ(ListText("Count"), "1/10");
    EXPECT_TRUE(ListShows("AllRemoveBtn"));

    // Back to the full list, since the waiting list opened above has a single row to draw.
    lobby->OpenCitizenListPanel(true, static_cast<int>(ListState::AllShow));
    Frame();
    // The world is drawn before the UI, so the list lies on top of it, and the frame is ended
    // before it is saved. The test checks that the picture could be written, not what it shows.
    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/citizen_list.png"));
}

}  // namespace
