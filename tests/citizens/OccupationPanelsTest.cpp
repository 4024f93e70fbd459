// The occupation panels in the lobby after the sample login (nine areas, area 1 conquered; eight
// citizens at home, 107 away on an expedition; 8 fuel, 12500 gold): the area list from the
// lobby's button with its entries, share and reward previews, the details of the current area
// and its start, the roster with its cards, sort and hand-over to the citizen sheet and back, and
// the shared all-RP cure. Screenshots of the area list, a reward preview, the details and the roster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyOccupationPanels.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_OccuaptionCitizenContent.h"
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "citizens/LobbyScene_OccupationContent.h"
#include "citizens/LobbyScene_OccupationInfoPanel.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/OccupationRules.h"
#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbySceneFixture.h"
#include "model/InvasionManager.h"
#include "model/MapManager.h"
#include "support/FeedbackDialogs.h"

namespace {

using Id = LobbyHubPanel::Id;
using Roster = LobbyScene_OccuaptionCitizenPanel;
namespace fd = feedback_dialogs;

// Drives the real lobby scene as a player would, by button clicks and the back key, and reads the
// result from labels, sprites and the requests sent. SetUp enters the lobby and keeps its three
// panels; the helpers below find parts by path and turn a missing part into a failure instead of a
// crash. Expected group totals and prices come from OccupationRules, run on the same citizen list
// the panels draw, so these tests check the wiring while the arithmetic has its own tests.
class OccupationPanelsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // Both answers succeed but carry no data. Whatever changes after a start or a cure is
        // therefore the client's own work, which the checks on fuel and RP rely on.
        m_server.Answer("play/occupation/captureStart", R"({"ret":{}})");
        m_server.Answer("play/character/cureAllRp", R"({"ret":{}})");
        lobby = Enter();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use these pointers
        // without checking them again.
        ASSERT_NE(lobby, nullptr);
        list = LobbyScene_OccupationPanel::Find();
        info = LobbyScene_OccupationInfoPanel::Find();
        roster = Roster::Find();
        ASSERT_TRUE(list && info && roster);
        ASSERT_TRUE(Idle());
        // Drops what was requested while entering the lobby. The tests compare Sent() with an
        // exact list, so one leftover request would fail them.
        m_server.ClearRequests();
    }
    // An empty path presses the root itself. The part must exist and be active along with its
    // parents, so a press on a hidden button fails here. The assertion leaves this helper only;
    // the calling test carries on after it.
    static void Click(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = path.empty() ? root : root ? root->FindChild(path) : nullptr;
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->ActiveInHierarchy()) << path;
        part->GetComponent<engine::UiButton>()->Click();
    }
    static std::string LabelOf(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static std::string SpriteOf(const engine::GameObject* object) {
        const auto* sprite = object ? object->GetComponent<engine::UiSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    // Expected texts come from the same language table as the shown ones, so a change of wording
    // does not break the tests. The argument fills the text's placeholder and may itself be a
    // looked-up text.
    static std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    // Feeds one back event, runs a single short frame to handle it, then feeds an empty list so
    // that a later Tick does not see the same key press again and close a second panel.
    static void Back() {
        engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(0.001f);
        engine::Input::Feed({});
    }
    // Reads the children anew on every call, because reopening the list replaces its entries. Do
    // not keep a returned pointer across a reopen.
    std::vector<engine::GameObject*> Entries() const { return list->m_pOccupationScrollView.Get()->Children(); }
    // Finds an entry by its area id and not by its place in the list; null if no entry has that
    // id. Every child of the scroll view must carry the content component.
    engine::GameObject* Entry(std::int32_t id) const {
        for (engine::GameObject* entry : Entries())
            if (entry->GetComponent<LobbyScene_OccupationContent>()->m_iId == id) return entry;
        return nullptr;
    }
    // Gives the citizen ids in the order of the grid's children, which is how the sort order on
    // screen is checked.
    std::vector<std::int32_t> Cards() const {
        std::vector<std::int32_t> out;
        for (const engine::GameObject* card : roster->m_pCitizenGrid.Get()->Children())
            out.push_back(card->GetComponent<LobbyScene_OccuaptionCitizenContent>()->m_pCharacterOwn->m_iId);
        return out;
    }
    // Looks the card up afresh, so it also finds the right one after a sort or a cure has redrawn
    // the roster.
    engine::GameObject* Card(std::int32_t srl) const {
        for (engine::GameObject* card : roster->m_pCitizenGrid.Get()->Children())
            if (card->GetComponent<LobbyScene_OccuaptionCitizenContent>()->m_pCharacterOwn->m_iId == srl) return card;
        return nullptr;
    }
    // Goes through the lobby's own button and so through its unlock check; with map 2 locked the
    // list stays closed after this call.
    void OpenListFromTheLobby() {
        Click(lobby->m_pBasicPanel.Get()->Owner(), "TopMenu/OccupationBtn");
        engine::FrameLoop::Tick(0.5f);  // the slide-in
    }
    // The id must be in the player's list, since the result is dereferenced unchecked. The
    // reference is to the live record, so reading it after a cure gives the new RP.
    static const CharacterManager::CharacterOwn& Citizen(std::int32_t srl) {
        return *CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }

    // Plain pointers into the scene, which this fixture does not own.
    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_OccupationPanel* list = nullptr;
    LobbyScene_OccupationInfoPanel* info = nullptr;
    Roster* roster = nullptr;
};

}  // namespace

TEST_F(OccupationPanelsTest, TheLobbyButtonOpensTheAreaListOnceTheUnlockMapIsOpen) {
    // Map 2 is the one the button asks about. The flag is set by hand both ways, so the test does
    // not lean on the sample login's own value.
    MapManager::GetInst().GetMapData(2)->m_isLock = true;
    OpenListFromTheLobby();
    EXPECT_FALSE(list->IsShown());
    // Two lookups: the map's name first, then the warning with that name put in.
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Text("INVASION_UNLOCK_WARNING", Text("MAP_2")));
    fd::CloseDialogs();
    MapManager::GetInst().GetMapData(2)->m_isLock = false;
    OpenListFromTheLobby();
    EXPECT_TRUE(list->IsShown());
    EXPECT_TRUE(lobby->m_pBlackBG.Get()->ActiveSelf());
}

TEST_F(OccupationPanelsTest, TheAreaListDrawsEachAreaByStateWhereItsRowPutsIt) {
    OpenListFromTheLobby();
    ASSERT_TRUE(list->IsShown());
    const engine::GameObject* root = list->Owner();
    EXPECT_EQ(LabelOf(root, "MyGroupName"), Text("INVASION_MY_GROUP_NAME", "Survivor"));
    EXPECT_EQ(LabelOf(root, "Fuel"), " : 8");
    // The expected DP is computed from the live list, so the label is checked against the same
    // citizens the panel counts.
    const auto group = OccupationRules::GroupOf(PlayerManager::GetInst().m_lCharacterList);
    EXPECT_EQ(group.count, 8) << "107, away, counts";
    EXPECT_EQ(LabelOf(root, "Dp"), Text("INVASION_DP", std::to_string(group.dpNow) + " / " + std::to_string(group.dpMax)));

    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 9u);
    const auto places = OccupationRules::LayoutOf(9);
    // Area 1 is cleared, which makes area 2 the current one and locks the rest. The "maph"
    // pictures belong to the special areas, here 2, 5 and 9; a special area that is cleared would
    // use the plain clear picture.
    const std::string sprites[] = {"invasion_map_clear", "invasion_maph_open", "invasion_map_lock", "invasion_map_lock",
                                   "invasion_maph_lock", "invasion_map_lock", "invasion_map_lock", "invasion_map_lock",
                                   "invasion_maph_lock"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LabelOf(entries[i], "Label"), std::to_string(i + 1));
        EXPECT_EQ(SpriteOf(entries[i]), sprites[i]);
        const auto at = engine::Transform::Of(entries[i])->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, places[i].x);
        EXPECT_FLOAT_EQ(at.y, places[i].y);
    }
    // One of nine is 11.1 per cent and the label cuts the fraction off, while the slider keeps the
    // exact ninth.
    EXPECT_EQ(LabelOf(root, "ProgressRate/Progress/Label"), "11%");
    EXPECT_FLOAT_EQ(root->FindChild("ProgressRate/Progress/Slider")->GetComponent<engine::UiProgressBar>()->Value(), 1.0f / 9);
    Screenshot("occupation_area_list.png");

    // Reopened after a conquest: the entries are made again from the clear flags.
    InvasionManager::GetInst().GetOccupationData(2)->m_isClear = true;
    // The clear flag alone changes nothing on screen; closing and opening again is what draws the
    // new state.
    lobby->CloseHubPanel(Id::OccupationSelect);
    lobby->OpenHubPanel(Id::OccupationSelect);
    ASSERT_EQ(Entries().size(), 9u);
    // Looked up again, as the entries gathered above are gone by now. With 2 cleared, 3 becomes
    // current, and being no special area it gets the plain open picture. Two of nine is 22.2 per
    // cent, cut to 22.
    EXPECT_EQ(SpriteOf(Entry(2)), "invasion_map_clear");
    EXPECT_EQ(SpriteOf(Entry(3)), "invasion_map_open");
    EXPECT_EQ(LabelOf(root, "ProgressRate/Progress/Label"), "22%");
}

TEST_F(OccupationPanelsTest, ALockedAreaShowsItsRewardsOverTheListAndACleardOneOnlySelects) {
    OpenListFromTheLobby();
    Click(Entry(9), "");
    // The choice is stored even for a locked area; the preview reads its rewards from the chosen
    // area.
    EXPECT_EQ(InvasionManager::GetInst().m_pNowSelectOccupation, 9);
    engine::GameObject* preview = lobby->m_pOccupationRewardBack.Get();
    ASSERT_TRUE(preview->ActiveSelf());
    ASSERT_EQ(preview->Children().size(), 1u);
    const engine::GameObject* back = preview->Children().front();
    EXPECT_EQ(LabelOf(back, "Name"), Text("INVASION_NAME_9") + " " + Text("INVASION_REWARD"));
    // Area 9 fills four slots: two rewards shown by their amounts, then a box and an item shown by
    // name.
    const std::vector<std::string> names{"X 8000", "X 100", Text("RANDOM_BOX"), ItemManager::GetInst().GetItemName(301)};
    for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(LabelOf(back, "Rewards/Slot" + std::to_string(k + 1) + "/Name"), names[k]);
    EXPECT_EQ(SpriteOf(back->FindChild("Rewards/Slot3/Sprite")), "lobby_1_icon_randombox");
    Screenshot("occupation_reward_preview.png");
    // The back key closes the preview first, then the list.
    Back();
    EXPECT_FALSE(preview->ActiveSelf());
    EXPECT_TRUE(list->IsShown());
    // Area 9 left four slots filled, so a preview for two rewards has to hide the others. The
    // object found for area 9 is read again below, which means the preview refills it and does not
    // build a new one.
    Click(Entry(4), "");
    EXPECT_TRUE(preview->ActiveSelf());
    EXPECT_FALSE(back->FindChild("Rewards/Slot3")->ActiveSelf()) << "two rewards, two slots";
    lobby->OccupationRewardClose();

    // A cleared area changes the selection and nothing else: no preview, no details, and the list
    // stays open.
    Click(Entry(1), "");
    EXPECT_EQ(InvasionManager::GetInst().m_pNowSelectOccupation, 1);
    EXPECT_FALSE(preview->ActiveSelf());
    EXPECT_TRUE(list->IsShown());
    EXPECT_FALSE(info->IsShown());
    // With no preview in front, the same key now closes the list itself.
    Back();
    EXPECT_FALSE(list->IsShown());
}

TEST_F(OccupationPanelsTest, TheCurrentAreaOpensItsDetailsWhoseStartSendsTheArea) {
    OpenListFromTheLobby();
    Click(Entry(2), "");
    EXPECT_FALSE(list->IsShown());
    ASSERT_TRUE(info->IsShown());
    // Lets the slide-in finish before the screenshot.
    engine::FrameLoop::Tick(0.5f);
    const engine::GameObject* root = info->Owner();
    const auto group = OccupationRules::GroupOf(PlayerManager::GetInst().m_lCharacterList);
    EXPECT_EQ(LabelOf(root, "MyGroupAp"), std::to_string(group.ap));
    EXPECT_EQ(LabelOf(root, "EnemyGroupName"), Text("INVASION_MY_GROUP_NAME", Text("INVASION_NAME_2")));
    EXPECT_EQ(LabelOf(root, "EnemyGroupAp"), "140");  // 35 AP x 4 defenders
    // The defenders stand at full DP, so both numbers are equal.
    EXPECT_EQ(LabelOf(root, "EnemyGroupDp"), "600 / 600");
    EXPECT_EQ(LabelOf(root, "Fuel/Label"), " : 8 / 3");
    // The gold needed is the area's 900 times the group's 8 citizens, 7200, against the 12500
    // owned.
    EXPECT_EQ(LabelOf(root, "Gold/Label"), " : 12500 / 7200 (900 X 8)");
    // Green marks an amount that is enough: 8 fuel against 3, and 12500 gold against 7200. Too
    // little gold turns red, as the next test shows.
    const auto green = engine::ColorF(0, 1, 0);
    EXPECT_EQ(root->FindChild("Fuel/Label")->GetComponent<engine::UiLabel>()->GetColor(), green);
    EXPECT_EQ(root->FindChild("Gold/Label")->GetComponent<engine::UiLabel>()->GetColor(), green);
    // Area 2 has a single reward, so the second slot must be hidden.
    EXPECT_EQ(LabelOf(root, "Rewards/Slot1/Name"), "X 20");
    EXPECT_FALSE(root->FindChild("Rewards/Slot2")->ActiveSelf());
    Screenshot("occupation_area_details.png");
    // The back key returns to the area list.
    Back();
    EXPECT_FALSE(info->IsShown());
    ASSERT_TRUE(list->IsShown());
    Click(Entry(2), "");
    ASSERT_TRUE(info->IsShown());

    // The root found before the back key is still good, as closing the panel hides it and keeps
    // the object.
    Click(root, "StartBtn");
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(occupation/captureStart {"id":2})"}));
    // The stubbed answer holds no new amounts, so the fuel would drop from 8 to 5 here only if the
    // client subtracted the cost by itself.
    EXPECT_EQ(PlayerManager::GetInst().GetFuel(), 8) << "the client takes nothing itself";
}

// Each case sets the amounts, reopens the details so the labels are drawn from them, and starts.
// Area 2 needs 3 fuel and 900 x 8 = 7200 gold, so the rows sit one below or exactly on those
// limits.
TEST_F(OccupationPanelsTest, TheStartAsksForFuelOrGoldFirstAndSendsOnExactAmounts) {
    struct Case {
        const char* name;
        std::int32_t fuel, gold;
        std::string_view dialog;  // the open dialog's back; empty: the request goes out
        std::string text, fuelLabel;
    };
    const Case cases[] = {
        {"one fuel short", 2, 12500, UI_FeedbackPanel::kImgOkCancelBack, Text("LACK_FUEL"), " : 2 / 3"},
        {"one gold short", 3, 7199, UI_FeedbackPanel::kOkCancelBack, Text("LACK_GOLD_GO_MARKET"), " : 3 / 3"},
        {"exactly enough", 3, 7200, "", "", " : 3 / 3"},
    };
    // Sets the choice directly, in place of a click on the entry; the details panel reads the area
    // from here.
    InvasionManager::GetInst().m_pNowSelectOccupation = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager::GetInst().SetFuel(c.fuel);
        PlayerManager::GetInst().SetGold(c.gold);
        lobby->OpenHubPanel(Id::OccupationInfo);
        EXPECT_EQ(LabelOf(info->Owner(), "Fuel/Label"), c.fuelLabel);
        // Follows the gold alone: in the first case the fuel is short, yet the gold label stays
        // green.
        const bool shortOfGold = c.gold < 7200;
        EXPECT_EQ(info->Owner()->FindChild("Gold/Label")->GetComponent<engine::UiLabel>()->GetColor(),
                  shortOfGold ? engine::ColorF(1, 0, 0) : engine::ColorF(0, 1, 0));
        info->StartInvasion();
        if (c.dialog.empty()) {
            // Exactly one request is expected, so the cases before this one must have sent
            // nothing.
            EXPECT_EQ(Sent(), (std::vector<std::string>{R"(occupation/captureStart {"id":2})"}));
        } else {
            EXPECT_EQ(fd::DialogText(c.dialog), c.text);
            EXPECT_TRUE(Sent().empty());
        }
        // Clears the dialog so that the next case finds only its own.
        fd::CloseDialogs();
    }
    // A chosen area the table does not hold: no details and no request.
    InvasionManager::GetInst().m_pNowSelectOccupation = 99;
    lobby->OpenHubPanel(Id::OccupationInfo);
    EXPECT_FALSE(info->IsShown());
    // Called although the panel is hidden, so the start has to notice by itself that area 99 does
    // not exist.
    info->StartInvasion();
    EXPECT_TRUE(Sent().empty());
    // Back to a real area for the last part, which would otherwise stop at the unknown id.
    InvasionManager::GetInst().m_pNowSelectOccupation = 2;

    // A group of nobody costs no gold.
    PlayerManager::GetInst().m_lCharacterList.clear();
    PlayerManager::GetInst().SetGold(0);
    lobby->OpenHubPanel(Id::OccupationInfo);
    EXPECT_EQ(LabelOf(info->Owner(), "Gold/Label"), " : 0 / 0 (900 X 0)");
    info->StartInvasion();
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(occupation/captureStart {"id":2})"}));
}

// OK in this dialog does more than dismiss it: the details close and the item list opens in their
// place.
TEST_F(OccupationPanelsTest, TheLackOfFuelsOkLeavesTheDetailsForTheFuelInventory) {
    PlayerManager::GetInst().SetFuel(0);
    InvasionManager::GetInst().m_pNowSelectOccupation = 2;
    lobby->OpenHubPanel(Id::OccupationInfo);
    info->StartInvasion();
    ASSERT_NE(fd::Dialog(UI_FeedbackPanel::kImgOkCancelBack), nullptr);
    Click(fd::Dialog(UI_FeedbackPanel::kImgOkCancelBack), "OkBtn");
    EXPECT_FALSE(info->IsShown());
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::ItemList));
}

// Follows one roster through its whole round: opened from the area list, sorted, left for the
// citizen sheet, returned to, closed to the list, then opened once more straight from the lobby.
// The panel state remembers the opener, and that decides where closing leads.
TEST_F(OccupationPanelsTest, TheRosterListsTheGroupAndGoesBackWhereItWasOpenedFrom) {
    OpenListFromTheLobby();
    Click(list->Owner(), "CitizenListBtn");
    EXPECT_FALSE(list->IsShown());
    ASSERT_TRUE(roster->IsShown());
    EXPECT_EQ(roster->GetPanelState(), Roster::PanelState::OccuaptionSelect);
    const engine::GameObject* root = roster->Owner();
    EXPECT_EQ(LabelOf(root, "Fuel"), ": 8");
    EXPECT_EQ(LabelOf(root, "NowSortType"), "AP");
    EXPECT_EQ(LabelOf(root, "SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_UP"));
    // Up means the largest value first.
    const auto sorted = Roster::Sorted(PlayerManager::GetInst().m_lCharacterList, Roster::SortType::AP, Roster::SortRank::Up);
    ASSERT_EQ(Cards().size(), 8u);
    const CharacterManager& characters = CharacterManager::GetInst();
    // Compares neighbours with "at least", so citizens of equal AP may stand in either order.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(characters.GetCharacterAp(Citizen(Cards()[i - 1])), characters.GetCharacterAp(Citizen(Cards()[i])));

    engine::FrameLoop::Tick(0.5f);
    Screenshot("occupation_roster.png");

    // The citizen away: its own card, counted, and untouchable.
    const engine::GameObject* away = Card(107);
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(SpriteOf(away), "invasion_chabox_auto");
    EXPECT_TRUE(away->FindChild("Auto")->ActiveSelf());
    EXPECT_FALSE(away->FindChild("Ap")->ActiveSelf());
    // The click is allowed, as the card is active and has a button, but it must not lead to the
    // citizen sheet.
    Click(away, "");
    EXPECT_TRUE(roster->IsShown());
    const engine::GameObject* home = Card(102);
    EXPECT_EQ(SpriteOf(home), "invasion_chabox");
    EXPECT_EQ(LabelOf(home, "Ap"), "AP " + std::to_string(characters.GetCharacterAp(Citizen(102))));
    EXPECT_EQ(SpriteOf(home->FindChild("CitizenImg/Face")).substr(SpriteOf(home->FindChild("CitizenImg/Face")).size() - 6), "_angry")
        << "102 has a wish";

    // Sorted another way, then to the sheet and back: the roster comes back by AP, largest first.
    Click(root, "SortRankBtn");
    EXPECT_EQ(LabelOf(root, "SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_DOWN"));
    // The first click opens the list of sort types; choosing one applies it and closes that list
    // again.
    Click(root, "SortTypeBtn");
    Click(root, "SortTypeList/Level");
    EXPECT_FALSE(root->FindChild("SortTypeList")->ActiveSelf());
    EXPECT_EQ(LabelOf(root, "NowSortType"), "Level");
    Click(Card(102), "");
    EXPECT_FALSE(roster->IsShown());
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::CitizenInfo));
    EXPECT_EQ(lobby->m_pSelectCharacter->m_iId, 102);
    // Closing the sheet brings the roster back. The opener is kept, so it can still return to the
    // area list, but the Level and Down chosen above are reset to AP and Up.
    lobby->CloseHubPanel(Id::CitizenInfo);
    ASSERT_TRUE(roster->IsShown());
    EXPECT_EQ(roster->GetPanelState(), Roster::PanelState::OccuaptionSelect);
    EXPECT_EQ(roster->m_eSortType, Roster::SortType::AP);
    EXPECT_EQ(roster->m_eSortRank, Roster::SortRank::Up);

    // Opened from the area list it closes back to it; from the lobby it just closes.
    Back();
    EXPECT_FALSE(roster->IsShown());
    EXPECT_TRUE(list->IsShown());
    // The area list is closed first so that the roster is opened from the bare lobby and takes the
    // Normal state.
    lobby->CloseHubPanel(Id::OccupationSelect);
    Click(lobby->m_pBasicPanel.Get()->Owner(), "TopMenu/OccupationCitizenBtn");
    ASSERT_TRUE(roster->IsShown());
    EXPECT_EQ(roster->GetPanelState(), Roster::PanelState::Normal);
    Click(root, "CloseBtn");
    EXPECT_FALSE(roster->IsShown());
    EXPECT_FALSE(list->IsShown());
    // The dark backdrop goes once no panel is left open, which shows that the roster did not bring
    // the list back.
    EXPECT_FALSE(lobby->m_pBlackBG.Get()->ActiveSelf());
}

// The roster and the area list share one cure; the type in the request tells them apart, 2 from
// here and 1 from the area list.
TEST_F(OccupationPanelsTest, TheSharedCureAllPricesTheCitizensAtHomeAndRedrawsTheRoster) {
    lobby->OpenHubPanel(Id::OccupationCitizenList, {.state = 0});
    // Taken before the cure, because afterwards nobody at home needs one and the price falls to 0.
    const std::int64_t price = OccupationRules::AllRpCurePrice(PlayerManager::GetInst().m_lCharacterList);
    ASSERT_GT(price, 0);
    Click(roster->Owner(), "AllRpCureBtn");
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), Text("RP_CURE_ALL", std::to_string(price)));
    Click(fd::Dialog(UI_FeedbackPanel::kOkCancelBack), "OkBtn");
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(character/cureAllRp {"type":2})"}));
    const CharacterManager& characters = CharacterManager::GetInst();
    // The answer carried no RP values, so the client itself has filled them up to the maximum.
    EXPECT_EQ(Citizen(101).m_iRp, characters.GetMaxRp(Citizen(101)));
    EXPECT_FLOAT_EQ(Card(101)->FindChild("Rp/Slider")->GetComponent<engine::UiProgressBar>()->Value(), 1) << "the cards redrawn";
    EXPECT_LT(Citizen(107).m_iRp, characters.GetMaxRp(Citizen(107))) << "the citizen away is not cured";

    // 107 still lacks RP but is away and has no part in the price, so the second press finds
    // nothing to cure and only says so.
    Click(roster->Owner(), "AllRpCureBtn");
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Text("RP_CURE_NOT_EXIST"));
}

TEST_F(OccupationPanelsTest, TheAreaListsCureAllRedrawsItsDpAtOnce) {
    lobby->OpenHubPanel(Id::OccupationSelect);
    // Kept to prove that the cure really moves the number. Current DP depends on RP, so a label
    // equal to the earlier one would mean that nothing was cured or redrawn.
    const std::string before = LabelOf(list->Owner(), "Dp");
    Click(list->Owner(), "AllRpCureBtn");
    Click(fd::Dialog(UI_FeedbackPanel::kOkCancelBack), "OkBtn");
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(character/cureAllRp {"type":1})"}));
    // Computed after the cure, from the citizens' new RP.
    const auto group = OccupationRules::GroupOf(PlayerManager::GetInst().m_lCharacterList);
    EXPECT_EQ(LabelOf(list->Owner(), "Dp"), Text("INVASION_DP", std::to_string(group.dpNow) + " / " + std::to_string(group.dpMax)));
    EXPECT_NE(LabelOf(list->Owner(), "Dp"), before);
}
