// The inventory, the equipment slot panel and the where-to-find popup in the lobby over the
// stand-in server with lasting accounts: the list with its filters, sorts and their stored
// settings, the capacity and its upgrade, bundles sold and burnt, the decompose list, the slot
// list with equipping and taking off (and the inventory in between when it is full), and the
// popup's rows and height. Pictures go to inventory.png, inventory_sell.png, inventory_workshop.png,
// decompose_list.png, equip_slot.png and item_explain.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWidget.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemExplainPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_UnlockFloorPanel.h"
#include "lobby/StoredLobbyFixture.h"
#include "support/FeedbackDialogs.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"

namespace {

using Panel = LobbyScene_InventoryPanel;
using Slot = LobbyScene_EquipItemPanel;
using Popup = LobbyScene_ItemExplainPanel;
using Row = LobbyScene_ItemListContent;
using Hub = LobbyHubPanel::Id;

// The serial SetUp looks up in the player's character list; it comes back as "srl" in the bodies
// of the equip requests.
constexpr std::int32_t kCitizen = 1;
// Scrap (normal, 10 gold), circuits (rare, 20 gold), a worker's suit, a cloth mask (citizens) and a
// gas mask (mutants), a drone, the daily coin and a recipe.
constexpr std::int64_t kScrap = 101, kCircuit = 102, kSuit = 201, kCloth = 301, kGas = 302, kDrone = 401, kCoin = 106, kRecipe = 104;

// The helpers reach a panel's parts by path from its root and a row by its item's serial, so no
// test depends on a pixel or on where a row happens to stand. Each test walks one long story in
// order: its later checks rest on the counts, rubies and settings its earlier steps left.
class LobbyInventoryPanelTest : public StoredLobbyFixture {
protected:
    // The account is seeded through the lambda as the lobby is entered, and only then is the
    // citizen looked up, since the character list belongs to the entered player. A change to the
    // amounts here shifts the totals, capacities and balances written out in the tests below.
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // A fatal assertion inside a helper returns from that helper alone; the wrapper makes it
        // end SetUp too, so the citizen is not looked up in a lobby that was never entered.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            // Emptied first so the pieces add up exactly: the tests count 22 places taken out of
            // 30.
            a.items.clear();
            a.AddItem(kScrap, 12);
            a.AddItem(kCircuit, 3);
            a.AddItem(kSuit, 1);
            a.AddItem(kCloth, 2);
            a.AddItem(kGas, 1);
            a.AddItem(kDrone, 1);
            a.AddItem(kCoin, 2);
            a.AddItem(kRecipe, 1);
            // Enough for the first capacity step (100, leaving 50) and for taking a mask off (5,
            // leaving 145).
            a.ruby = 150;
            a.maps[2] = {};  // the invasion map open: fuel may be made
        }));
        citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
        ASSERT_NE(citizen, nullptr);
        // The slot panel is opened below with a state only and no citizen; it works on the one
        // selected here.
        lobby->m_pSelectCharacter = citizen;
        feedback_dialogs::CloseDialogs();  // the first start's tutorial offer
        if (engine::GameObject* back = lobby->FeedBackPanel()->Owner()->FindChild(UI_FeedbackPanel::kBlackBack)) back->SetActive(false);
    }

    // A first opening puts the filter back to the total, a reopening (false) keeps it. The check
    // is an EXPECT because gtest's fatal assertions need a void function; the panel may therefore
    // come back null, and a caller asserts on it before use.
    Panel* Open(bool isFirst = true, Panel::PanelState state = Panel::PanelState::Normal) {
        lobby->OpenItemListPanel(isFirst, Panel::Type::Normal, state);
        Panel* panel = LobbyItemLists::Inventory();
        EXPECT_TRUE(panel && panel->IsShown());
        return panel;
    }
    // Presses a part as a player would: it must exist and be visible, or the test fails with the
    // path in its message. After a failure only this helper returns, and the calling test goes on.
    static void Press(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        ASSERT_NE(part, nullptr) << path;
        // Looks at the parents as well as the part's own switch, so a button inside a hidden group
        // cannot be pressed by mistake.
        ASSERT_TRUE(part->ActiveInHierarchy()) << path;
        // Filter tabs are toggles and the rest are buttons, so the toggle is tried first; a part
        // without one has to carry a UiButton.
        if (auto* toggle = part->GetComponent<engine::UiToggle>()) return toggle->OnPointerClick();
        part->GetComponent<engine::UiButton>()->Click();
    }
    // Clicks the row itself and not one of its child buttons; in the slot list this is what asks
    // whether to equip the item.
    static void Tap(const Row& row) { row.Owner()->GetComponent<engine::UiButton>()->Click(); }
    // The event is fed before the frame that handles it, and the empty feed afterwards keeps later
    // frames from seeing the same key again. The frame is a thousandth of a second, so hardly any
    // time passes for whatever is moving.
    static void Back() {
        engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(0.001f);
        engine::Input::Feed({});
    }
    // Reads the part's own switch and not its parents', unlike Press. A part that is not found
    // counts as hidden, so an EXPECT_FALSE on a mistyped path passes: check the path against the
    // layout when adding one.
    static bool Shown(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root->FindChild(path);
        return part && part->ActiveSelf();
    }
    // Gives "?" when the part or its label is missing, which keeps that case apart from a label
    // that is there but empty, as the ability name of an empty slot is expected to be.
    static std::string Label(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "?";
    }
    // The serials in the order the rows are held, so one comparison covers the filter, the sort
    // and the absence of unwanted rows. It is a template because the inventory and the slot panel
    // share no more here than a Rows() method.
    template <class P>
    static std::vector<std::int64_t> Serials(const P& panel) {
        std::vector<std::int64_t> out;
        for (const Row* row : panel.Rows()) out.push_back(row->m_pItemOwn->m_iSrl);
        return out;
    }
    // Null when no row carries the serial, which is how the tests see that a stack is gone. It is
    // called afresh for each press instead of keeping the pointer, since a reopened or re-sorted
    // list may have other rows.
    template <class P>
    static Row* RowOf(const P& panel, std::int64_t serial) {
        for (Row* row : panel.Rows())
            if (row->m_pItemOwn->m_iSrl == serial) return row;
        return nullptr;
    }
    // Null while no such dialog is up, so comparing it with null shows that nothing was asked.
    static const engine::GameObject* OkCancel() { return Dialog(UI_FeedbackPanel::kOkCancelBack); }
    static std::string OkCancelText() { return feedback_dialogs::DialogText(UI_FeedbackPanel::kOkCancelBack); }
    // Ten frames of 0.05 seconds let half a second go by before a picture is taken, so panels and
    // dialogs have had time to come to rest.
    void Slide() {
        for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    }

    // The selected citizen, shared with the player's list: the slot test changes the grade in its
    // data and the panel follows at its next opening.
    std::shared_ptr<CharacterManager::CharacterOwn> citizen;
};

}  // namespace

// Follows one panel through its default order, the flipped direction, the level key, a filter, a
// reopening and a fresh opening. The steps build on each other: the direction and the key chosen
// early are what the last opening has to read back.
TEST_F(LobbyInventoryPanelTest, ItOpensOnEveryKindSortedByGradeAndKeepsItsSortInTheStoredSettings) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* root = panel->Owner();
    // No stored settings: by grade, highest first; no daily coin.
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kGas, kCircuit, kRecipe, kDrone, kCloth, kSuit, kScrap}));
    EXPECT_EQ(Label(root, "SortListBtn/Label"), Text("ITEM_RARENESS"));
    EXPECT_EQ(Label(root, "SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_UP"));
    for (const Row* row : panel->Rows()) {
        EXPECT_EQ(row->m_eListState, Row::State::Inventory);
        const std::int32_t type = row->m_pItemOwn->tableData->m_iType;
        // Types 2 to 4 can be taken apart and show the button. The mask slot further down lists
        // type 3, while the recipe is of type 5 and falls outside the range.
        EXPECT_EQ(Shown(row->Owner(), "DecomposeBtn"), type >= 2 && type <= 4) << row->m_pItemOwn->m_iSrl;
    }
    // 12 + 3 + 1 + 2 + 1 + 1 + 2 pieces take a place (not the recipe) at capacity 30, level 2 next.
    EXPECT_EQ(Label(root, "Count"), "22/30");
    EXPECT_TRUE(Shown(root, "UpgradeBtn/Upgrade"));
    EXPECT_FALSE(Shown(root, "UpgradeBtn/Max"));
    // The capacity and the ruby price of the next level; at level 2 the same labels read 50 and
    // 200.
    EXPECT_EQ(Label(root, "UpgradeBtn/Upgrade/NextCount"), "40");
    EXPECT_EQ(Label(root, "UpgradeBtn/Upgrade/Ruby"), "100");
    EXPECT_FALSE(Shown(root, "HaveItemDesc"));
    Slide();
    Screenshot("inventory.png");

    // The direction flips and is stored; the key comes from the menu, which closes.
    Press(root, "SortRankBtn");
    // The fallback of -1 is a value the panel does not store here, so reading 0 proves that the
    // press wrote the setting and not that it was missing.
    EXPECT_EQ(engine::Settings::GetInt(Panel::kSortUpKey, -1), 0);
    EXPECT_EQ(Label(root, "SortRankBtn/Label"), Text("INVASION_CITIZEN_SORT_RANK_DOWN"));
    // The exact mirror of the first list. Ties turn round as well: recipe, drone, cloth, suit,
    // scrap becomes scrap, suit, cloth, drone, recipe.
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kScrap, kSuit, kCloth, kDrone, kRecipe, kCircuit, kGas}));
    Press(root, "SortListBtn");
    ASSERT_TRUE(Shown(root, "SortTypeListPanel"));
    Press(root, "SortTypeListPanel/SortLevel");
    EXPECT_FALSE(Shown(root, "SortTypeListPanel"));
    // The number stored for SortType::Level, which the fresh opening below turns back into the
    // enum value.
    EXPECT_EQ(engine::Settings::GetInt(Panel::kSortTypeKey, -1), 1);
    EXPECT_EQ(Label(root, "SortListBtn/Label"), Text("LEVEL"));
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kScrap, kCircuit, kSuit, kCloth, kGas, kDrone, kRecipe}))
        << "level 1 all: by type, ties in inventory order";

    // A filter holds over a reopening after an answer, not over a first opening.
    Press(root, "ShowGrid/MaskBtn");
    // The filter goes by the kind of item and ignores who may wear it, so the citizens' and the
    // mutants' mask both stay; the slot panel is the one that tells them apart.
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kCloth, kGas}));
    panel = Open(false);
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kCloth, kGas}));
    Press(root, "CloseBtn");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    // The same panel object is shown again, so root stays valid through all the reopenings in this
    // test.
    panel = Open();
    EXPECT_EQ(panel->m_eSortType, Panel::SortType::Level) << "read back from the stored settings";
    EXPECT_FALSE(panel->isUpSort);
    // Eight kinds were seeded and the daily coin has no row, which leaves seven: the mask filter
    // is gone though the sort stayed.
    EXPECT_EQ(Serials(*panel).size(), 7u);
    EXPECT_TRUE(panel->Owner()->FindChild("ShowGrid/TotalBtn")->GetComponent<engine::UiToggle>()->Value());
    Press(root, "ShowGrid/BotBtn");
    Press(root, "ShowGrid/MaterialBtn");
    // The second tab replaces the first. If filters added up, the drone chosen one press earlier
    // would be in this list too.
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kScrap, kCircuit}));
}

// Sells scrap without a question, circuits after one, then burns the rest as fuel. The stacks
// shrink along the way (scrap from 12 to 9, circuits to none), and the fuel totals are worked out
// from what the sales left.
TEST_F(LobbyInventoryPanelTest, BundlesAreSoldOrBurntAndARareOneIsAskedAboutFirst) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* root = panel->Owner();
    Press(root, "BundleBtn/SellBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Sell);
    EXPECT_EQ(Label(root, "BundlesBack/OkBtn/Label"), Text("SELL"));
    EXPECT_FALSE(Shown(RowOf(*panel, kRecipe)->Owner(), "SellCount")) << "not for sale: no picker";
    // Each press raises the count by one; three scrap at 10 gold give the 30 in the total below.
    for (int i = 0; i < 3; ++i) Press(RowOf(*panel, kScrap)->Owner(), "SellCount/UpBtn");
    EXPECT_EQ(Label(root, "BundlesBack/Label"), "30");
    Slide();
    Screenshot("inventory_sell.png");
    // Read before the sale so that the later check measures the gain alone.
    const std::int32_t gold = PlayerManager::GetInst().GetGold();
    Press(root, "BundlesBack/OkBtn");
    EXPECT_EQ(OkCancel(), nullptr) << "nothing rare";
    // The body pairs each serial with the number of pieces. The gold, the stored stack and the
    // reopened panel are looked at only after this call, once the request has gone out.
    EXPECT_EQ(Sent(), R"(item/sells {"items":[[101,3]]})");
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold + 30);
    EXPECT_EQ(Stored().ItemCount(kScrap), 9);
    // Reopened in Normal with the rest of the stack.
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_EQ(RowOf(*panel, kScrap)->m_pItemOwn->m_iCount, 9);
    // Three of the 22 pieces were sold, so 19 places are taken.
    EXPECT_EQ(Label(root, "Count"), "19/30");

    // A rare circuit: asked first; Cancel keeps the counts, OK sends.
    Press(root, "BundleBtn/SellBtn");
    // From 0 the down button goes round to the stack's full count, 3 here, the counterpart of the
    // up button going from the full count back to 0.
    Press(RowOf(*panel, kCircuit)->Owner(), "SellCount/DownBtn");  // the whole stack
    // Noted before OK is pressed: after Cancel the number must be the same, which shows that the
    // question comes before the request and not after it.
    const std::size_t before = m_server.RequestCount();
    Press(root, "BundlesBack/OkBtn");
    ASSERT_NE(OkCancel(), nullptr);
    EXPECT_EQ(OkCancelText(), Text("RARE_ITEM_SELL_WARNING"));
    Press(OkCancel(), "CancelBtn");
    EXPECT_EQ(m_server.RequestCount(), before);
    EXPECT_EQ(RowOf(*panel, kCircuit)->m_iCount, 3);
    // The counts survived the Cancel, so OK can be pressed again without choosing the circuits a
    // second time.
    Press(root, "BundlesBack/OkBtn");
    Press(OkCancel(), "OkBtn");
    EXPECT_EQ(Sent(), R"(item/sells {"items":[[102,3]]})");
    EXPECT_EQ(RowOf(*panel, kCircuit), nullptr);

    // Fuel under a running fuel event of rare items: the rows show it and the total counts it.
    BonusEventManager::Instance()->list_EventItem = {{9, BonusEventType::FUEL_NORMAL, 1.5f, 0, 4000000000}};
    Press(root, "BundleBtn/FuelBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Fuel);
    EXPECT_EQ(Label(root, "BundlesBack/OkBtn/Label"), Text("CHARGE"));
    // The factor shown is the event's 1.5. It touches the normal scrap; the rare gas mask counts
    // its plain 2 in the total below.
    EXPECT_EQ(Label(RowOf(*panel, kScrap)->Owner(), "Gold"), "1 x 1.5");
    EXPECT_TRUE(Shown(RowOf(*panel, kScrap)->Owner(), "EventObject"));
    Press(root, "BundlesBack/AllSelectBtn");
    EXPECT_EQ(RowOf(*panel, kRecipe)->m_iCount, 0) << "type 5 never";
    // 9 scrap, a suit, two cloth masks, a drone at 1 fuel each x 1.5 rounded up, a gas mask (rare) at 2.
    EXPECT_EQ(panel->m_iBundleTotalValue, 13 * 2 + 2);
    // With the only rare item taken out of the selection, OK sends at once without a question.
    Press(RowOf(*panel, kGas)->Owner(), "SellCount/UpBtn");  // past the stack: back to 0
    Press(root, "BundlesBack/OkBtn");
    EXPECT_EQ(OkCancel(), nullptr);
    // The items go out in the order of the rows, by grade from the top: drone, cloth mask, suit,
    // scrap. Rows with a count of 0 are left out.
    EXPECT_EQ(Sent(), R"(lobby/createFuels {"items":[[401,1],[301,2],[201,1],[101,9]]})");
    // The stored account had 10 and gets 1 for each of the 13 pieces; the event's factor shows in
    // the panel's total and not in this figure.
    EXPECT_EQ(Stored().fuel, 10 + 13);
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kGas, kRecipe}));

    // Fuel waits for the invasion map.
    MapManager::GetInst().GetMapData(2)->m_isLock = true;
    Press(root, "BundleBtn/FuelBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_EQ(TakeOkText(), LanguageManager::GetInst().GetText("FUEL_UNLOCK_WARNING", Text("MAP_2")));
}

// Tries the upgrade one ruby short, then with enough, then at the top level, and ends with the
// count over the capacity and the workshop's view of the same panel.
TEST_F(LobbyInventoryPanelTest, TheCapacityGrowsForRubiesUpToTheTopLevel) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* root = panel->Owner();
    // One short of the price of 100. The client refuses by itself from its own balance, with no
    // request sent.
    PlayerManager::GetInst().SetRuby(99);
    Press(root, "UpgradeBtn");
    EXPECT_EQ(TakeOkText(), Text("LACK_RUBY"));
    // Back to what the stored account holds, so the client and the server agree on the 50 left
    // after paying.
    PlayerManager::GetInst().SetRuby(150);
    Press(root, "UpgradeBtn");
    EXPECT_EQ(OkCancelText(), LanguageManager::GetInst().GetText("INVENTORY_UP", "100"));
    Press(OkCancel(), "OkBtn");
    EXPECT_EQ(Sent(), "lobby/upgradeInventory {}");
    EXPECT_EQ(Stored().inventoryLevel, 2);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 50);
    // The answer redraws the panel (the test's stand-in for the item steps records it).
    EXPECT_EQ(recorder->Took(), (Calls{"UpdateInventoryPanel 0"}));
    // The recorder only notes the step the answer asks for, so the test redraws the panel itself;
    // until then the labels would still show level 1.
    lobby->HubOwner(Hub::ItemList)->Refresh(Hub::ItemList, {.flag = false});
    EXPECT_EQ(Label(root, "Count"), "22/40");
    EXPECT_EQ(Label(root, "UpgradeBtn/Upgrade/NowCount"), "40");
    EXPECT_EQ(Label(root, "UpgradeBtn/Upgrade/NextCount"), "50");
    EXPECT_EQ(Label(root, "UpgradeBtn/Upgrade/Ruby"), "200");

    // At the top level the button shows its maximum and does nothing.
    InventoryManager::GetInst().m_iNowInventoryLevel = 3;
    panel->UpdatePanel(false);
    EXPECT_FALSE(Shown(root, "UpgradeBtn/Upgrade"));
    EXPECT_TRUE(Shown(root, "UpgradeBtn/Max"));
    // The three checks after the press belong together: no question, no message and no request.
    // Any one alone would miss a way of reacting.
    const std::size_t before = m_server.RequestCount();
    Press(root, "UpgradeBtn");
    EXPECT_EQ(OkCancel(), nullptr);
    EXPECT_EQ(TakeOkText(), "");
    EXPECT_EQ(m_server.RequestCount(), before);

    // Over the capacity the count turns red; the workshop's type hides the button.
    InventoryManager::GetInst().m_iNowInventoryLevel = 1;
    // 22 pieces and 10 more make 32, two over the 30 places of level 1. Adding them to the client
    // directly gets past the limit.
    InventoryManager::GetInst().AddItems(kScrap, 10);
    panel = Open();
    EXPECT_EQ(Label(root, "Count"), "32/30");
    EXPECT_EQ(root->FindChild("Count")->GetComponent<engine::UiLabel>()->GetColor(), Panel::kOverColor);
    lobby->OpenItemListPanel(true, Panel::Type::Workshop, Panel::PanelState::Workshop);
    EXPECT_FALSE(Shown(root, "UpgradeBtn"));
    EXPECT_FALSE(Shown(root, "ShowGrid/MaterialBtn"));
    // The grade order of the first test without scrap and circuits; the coin is missing here as it
    // is there.
    EXPECT_EQ(Serials(*panel), (std::vector<std::int64_t>{kGas, kRecipe, kDrone, kCloth, kSuit})) << "no materials";
    EXPECT_EQ(RowOf(*panel, kSuit)->m_eListState, Row::State::Workshop);
    EXPECT_TRUE(Shown(root, "ShowEquipedItemBtn"));
    // One panel object serves both types, so each opening has to set these parts both ways: what
    // the workshop's type hides or shows would otherwise stay so in the plain inventory.
    panel = Open();
    EXPECT_TRUE(Shown(root, "UpgradeBtn")) << "back from the workshop's type";
    EXPECT_FALSE(Shown(root, "ShowEquipedItemBtn"));
}

// The filter tabs shown stand side by side from the first tab's place: the workshop's choice of a
// target leaves out the material tab, its choice of a material shows the target's kind alone, and
// neither leaves a gap in the row.
TEST_F(LobbyInventoryPanelTest, TheTabsShownStandSideBySideWhateverTheWorkshopLeavesOut) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* root = panel->Owner();
    const std::vector<std::string> all = {"TotalBtn", "MaterialBtn", "MaskBtn", "SuitBtn", "BotBtn"};
    // The cast is there because Transform::Of takes a non-const object; only the horizontal
    // position is read.
    const auto placeOf = [&](const std::string& tab) {
        return engine::Transform::Of(const_cast<engine::GameObject*>(root->FindChild("ShowGrid/" + tab)))->Position().x;
    };
    // Measured while the five tabs are all shown. These positions are the places that any smaller
    // choice of tabs is held against.
    std::vector<float> places;
    for (const std::string& tab : all) places.push_back(placeOf(tab));
    // Fatal on purpose of the later checks: if the tabs had not been laid out and shared one
    // position, comparing against places would prove nothing.
    for (std::size_t i = 1; i < places.size(); ++i) ASSERT_GT(places[i], places[i - 1]) << all[i] << " after " << all[i - 1];
    // First compares which tabs are shown, then where they stand: the i-th shown tab must be on
    // the i-th place. For the workshop's target that puts the mask tab where the material tab was.
    // The loop stops at the shorter list, since a failed EXPECT above does not end the check.
    const auto expectRow = [&](const std::vector<std::string>& shown, const char* what) {
        std::vector<std::string> seen;
        for (const std::string& tab : all)
            if (Shown(root, "ShowGrid/" + tab)) seen.push_back(tab);
        EXPECT_EQ(seen, shown) << what;
        for (std::size_t i = 0; i < shown.size() && i < seen.size(); ++i)
            EXPECT_NEAR(placeOf(shown[i]), places[i], 1e-4) << what << ": " << shown[i];
    };

    lobby->OpenItemListPanel(true, Panel::Type::Workshop, Panel::PanelState::Workshop);
    expectRow({"TotalBtn", "MaskBtn", "SuitBtn", "BotBtn"}, "the workshop's target");
    Slide();
    Screenshot("inventory_workshop.png");

    LobbyScene_WorkshopPanel* workshop = LobbyItemLists::Workshop();
    ASSERT_NE(workshop, nullptr);
    // The choice is set on the workshop panel directly: the target suit is placed while the flag
    // is off, then the flag and index 0 turn the next opening into the choice of a material for
    // it. The order matters, as the opened list reads this state.
    workshop->m_isMaterialSelected = false;
    workshop->SetTargetEquip(InventoryManager::GetInst().GetItem(kSuit), true, 0);
    workshop->m_isMaterialSelected = true;
    workshop->m_iMatIndex = 0;
    lobby->OpenItemListPanel(true, Panel::Type::Workshop, Panel::PanelState::Workshop);
    // The suit tab alone has to move up to the first place, where the total tab stands otherwise.
    expectRow({"SuitBtn"}, "a material for the suit");

    // Switched off before reopening, so the next list is not taken for the choice of a material.
    workshop->m_isMaterialSelected = false;
    Open();
    expectRow(all, "back to the inventory");
}

// Takes the suit apart, looks at the list of pieces and goes back, then tries the two cases in
// which the panel refuses with a message instead of asking.
TEST_F(LobbyInventoryPanelTest, ADecomposedSuitShowsItsPiecesAndTheListsCloseReturnsToTheInventory) {
    Panel* panel = Open(true, Panel::PanelState::Normal);
    ASSERT_NE(panel, nullptr);
    Press(RowOf(*panel, kSuit)->Owner(), "DecomposeBtn");
    EXPECT_EQ(OkCancelText(), LanguageManager::GetInst().GetText("DECOMPOSE_ITEM", ItemManager::GetInst().GetItemName(kSuit)));
    Press(OkCancel(), "OkBtn");
    EXPECT_EQ(Sent(), R"(item/decompose {"id":201})");
    EXPECT_EQ(recorder->Took(), (Calls{"OpenDecomposeItemList 1 1"}));
    // The recorder has only noted the step with its two flags, so the list is opened here by hand
    // with the same ones.
    lobby->OpenDecomposeItemList(true, true);
    EXPECT_FALSE(panel->IsShown());
    const engine::GameObject* list = lobby->m_pDecomposeItemListPanel.Get();
    ASSERT_TRUE(list->ActiveSelf());
    const std::vector<engine::GameObject*> rows = lobby->m_pDecomposeItemListTable->Children();
    // Fatal because the next line reads the first row.
    ASSERT_EQ(rows.size(), 1u) << "one piece of the suit's heaviest row, scrap";
    const Row* row = rows[0]->GetComponent<Row>();
    EXPECT_EQ(row->m_eListState, Row::State::Decompose);
    EXPECT_EQ(row->m_pItemOwn->m_iSrl, kScrap);
    EXPECT_FALSE(Shown(list, "Empty"));
    Slide();
    Screenshot("decompose_list.png");
    lobby->CloseDecomposeItemListPanel();
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_TRUE(panel->IsShown()) << "back to the inventory";
    EXPECT_EQ(RowOf(*panel, kSuit), nullptr);
    // The suit's piece joined the stack: 12 scrap and 1 make 13.
    EXPECT_EQ(RowOf(*panel, kScrap)->m_pItemOwn->m_iCount, 13);

    // A locked stack is not taken apart; nor anything while the inventory is over its capacity.
    EXPECT_EQ(Label(RowOf(*panel, kDrone)->Owner(), "LockBtn/Label"), Text("ITEM_LOCK"));
    Press(RowOf(*panel, kDrone)->Owner(), "LockBtn");
    // The label names what the next press will do, so a locked stack offers to unlock.
    EXPECT_EQ(Label(RowOf(*panel, kDrone)->Owner(), "LockBtn/Label"), Text("ITEM_UNLOCK"));
    Press(RowOf(*panel, kDrone)->Owner(), "DecomposeBtn");
    EXPECT_EQ(TakeOkText(), Text("LOCK_ITEM_ERROR"));
    // One suit became one scrap, so 22 places were still taken; 20 more make 42 of 30. The cloth
    // mask tried next is not locked, which leaves the capacity as the reason for the refusal.
    InventoryManager::GetInst().AddItems(kScrap, 20);
    panel = Open(false);
    Press(RowOf(*panel, kCloth)->Owner(), "DecomposeBtn");
    EXPECT_EQ(TakeOkText(), Text("LACK_INVENTORY"));
}

// Takes one mask through its whole round: put on from the list, opened again from the citizen's
// sheet, refused a second time, then taken off past two obstacles. The counts matter, as wearing
// the mask frees a place that taking it off needs again.
TEST_F(LobbyInventoryPanelTest, TheSlotListsWhatTheCitizenMayWearAndEquippingAndTakingOffGoToTheServer) {
    lobby->OpenHubPanel(Hub::EquipItemList, {.state = static_cast<int>(Slot::PanelState::Mask)});
    Slot* slot = LobbyItemLists::EquipItem();
    ASSERT_TRUE(slot && slot->IsShown());
    const engine::GameObject* root = slot->Owner();
    EXPECT_EQ(slot->m_iItemType, 3);
    EXPECT_EQ(Serials(*slot), (std::vector<std::int64_t>{kCloth})) << "the gas mask is a mutant's";
    EXPECT_TRUE(Shown(RowOf(*slot, kCloth)->Owner(), "Up")) << "nothing worn: better";
    EXPECT_TRUE(Shown(root, "EquipItem/Empty"));
    // Empty and not "?", so the label exists and was cleared.
    EXPECT_EQ(Label(root, "EquipItem/AbilityName1"), "");
    const std::size_t before = m_server.RequestCount();
    Press(root, "EquipItem");
    EXPECT_EQ(m_server.RequestCount(), before) << "an empty slot takes nothing off";
    EXPECT_EQ(OkCancel(), nullptr);

    Tap(*RowOf(*slot, kCloth));
    EXPECT_EQ(OkCancelText(), LanguageManager::GetInst().GetText("EQUIP_ITEM", citizen->m_pData->m_strName,
                                                                 ItemManager::GetInst().GetItemName(kCloth)));
    Press(OkCancel(), "OkBtn");
    EXPECT_EQ(Sent(), R"(character/equipItem {"srl":1,"itemType":3,"itemId":301,"isUnequip":false})");
    // Fatal since the next line reads through the pointer.
    ASSERT_NE(citizen->GetEquipItem(3), nullptr);
    EXPECT_EQ(citizen->GetEquipItem(3)->m_iSrl, kCloth);
    EXPECT_FALSE(slot->IsShown());
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf()) << "back to the sheet";

    // Worn: its view and its price; the same serial again is refused by the row.
    ASSERT_NE(LobbyCitizenSheet::Panel(), nullptr);
    // The slot is now opened from the sheet's own mask button and not through the hub, which also
    // has to hide the sheet.
    Press(LobbyCitizenSheet::Panel()->Owner(), "BackGround/Mask");
    ASSERT_TRUE(slot->IsShown());
    EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    EXPECT_FALSE(Shown(root, "EquipItem/Empty"));
    // The price in rubies for taking the item off.
    EXPECT_EQ(Label(root, "EquipItem/Ruby"), "5");
    EXPECT_EQ(Label(root, "EquipItem/Name"), "[" + ItemManager::GetInst().GetItemName(kCloth) + "]");
    EXPECT_FALSE(Shown(RowOf(*slot, kCloth)->Owner(), "Up")) << "the same mask is no better";
    Slide();
    Screenshot("equip_slot.png");
    // The refusal comes as a plain message at once, before any question or request.
    Tap(*RowOf(*slot, kCloth));
    EXPECT_EQ(TakeOkText(), Text("ALLREADY_SAME_EQUIP_ITEM"));

    // Taking off: rubies short, then the inventory full (its OK opens the inventory, whose close
    // comes back here), then asked and sent.
    PlayerManager::GetInst().SetRuby(4);
    Press(root, "EquipItem");
    EXPECT_EQ(TakeOkText(), Text("LACK_RUBY"));
    PlayerManager::GetInst().SetRuby(5);
    // With one mask worn 21 places are taken, and 9 more fill all 30. Being full is already too
    // much here, since the mask taken off needs a place of its own.
    InventoryManager::GetInst().AddItems(kScrap, 9);  // 30 of 30
    Press(root, "EquipItem");
    // This question is the kind with a picture, so OkCancel() would not find it.
    ASSERT_NE(Dialog(UI_FeedbackPanel::kImgOkCancelBack), nullptr);
    EXPECT_EQ(feedback_dialogs::DialogText(UI_FeedbackPanel::kImgOkCancelBack), Text("LACK_INVENTORY"));
    Press(Dialog(UI_FeedbackPanel::kImgOkCancelBack), "OkBtn");
    EXPECT_FALSE(slot->IsShown());
    Panel* inventory = LobbyItemLists::Inventory();
    ASSERT_TRUE(inventory->IsShown());
    // The inventory remembers that the slot sent the player there; its close button uses this to
    // come back, and the slot keeps the kind it was showing.
    EXPECT_EQ(inventory->GetPanelState(), Panel::PanelState::EquipItem);
    Press(inventory->Owner(), "CloseBtn");
    EXPECT_TRUE(slot->IsShown());
    EXPECT_EQ(slot->GetPanelState(), Slot::PanelState::Mask);
    // Takes the extra scrap out again so that a place is free and the question can come.
    InventoryManager::GetInst().MinusItem(kScrap, 9);
    Press(root, "EquipItem");
    EXPECT_EQ(OkCancelText(), LanguageManager::GetInst().GetText("CLEAR_ITEM", citizen->m_pData->m_strName, "5",
                                                                 ItemManager::GetInst().GetItemName(kCloth)));
    Press(OkCancel(), "OkBtn");
    // Taking off is the same request with item 0 and the flag set; the type tells which slot is
    // meant.
    EXPECT_EQ(Sent(), R"(character/equipItem {"srl":1,"itemType":3,"itemId":0,"isUnequip":true})");
    EXPECT_EQ(citizen->GetEquipItem(3), nullptr);
    // The client was set to 5 above and still ends at 145, so the balance comes with the answer
    // and is not worked out from the client's own figure.
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 145) << "the stored 150 less the mask's 5";
    EXPECT_EQ(Stored().ItemCount(kCloth), 2);

    // A mutant sees the mutants' suits, and a bot slot of a citizen the drone.
    citizen->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    lobby->OpenHubPanel(Hub::EquipItemList, {.state = static_cast<int>(Slot::PanelState::Suit)});
    EXPECT_EQ(Serials(*slot), (std::vector<std::int64_t>{}));
    EXPECT_TRUE(Shown(root, "Empty"));
    EXPECT_EQ(Label(root, "Empty"), Text("EQUIP_ITEM_EMPTY"));
    citizen->m_pData->m_iGrade = CharacterManager::kGradeCitizen;
    lobby->OpenHubPanel(Hub::EquipItemList, {.state = static_cast<int>(Slot::PanelState::Bot)});
    EXPECT_EQ(Serials(*slot), (std::vector<std::int64_t>{kDrone}));
}

// The popup is opened in four ways on one object: for a floor through the hub, from the unlock
// panel's button, and for an event by a direct call. Its height grows by 200 a row from 250: 450
// with one row and 850 with three.
TEST_F(LobbyInventoryPanelTest, ThePopupListsWhereEachNeededItemIsFoundAndGrowsWithItsRows) {
    // Floor 5 needs a circuit: one row and a background of 450.
    lobby->OpenHubPanel(Hub::ItemExplain, {.type = LobbyItemLists::kExplainRoom, .id = 5});
    Popup* popup = LobbyItemLists::ItemExplain();
    ASSERT_TRUE(popup && popup->IsShown());
    const engine::GameObject* root = popup->Owner();
    // Read anew at each call, because the background is resized at every opening.
    const auto height = [&] { return root->FindChild("BG")->GetComponent<engine::UiWidget>()->Height(); };
    EXPECT_EQ(Label(root, "Desc"), Text("UNLOCK_ROOM_ITEM_EXPLAIN"));
    ASSERT_EQ(root->FindChild("Grid")->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(height(), 450);
    const engine::GameObject* circuit = root->FindChild("Grid")->Child(0);
    // Pieces held before pieces needed; the event's coins further down read 2/5 in the same way.
    EXPECT_EQ(Label(circuit, "Count"), "3/1");
    std::string themes;
    // Builds the expected text from the model's own lookup, one map theme a line, so the test
    // holds when the maps that yield circuits change.
    for (const std::int32_t id : PublicFunction::FindAppearMap(kCircuit))
        themes += (themes.empty() ? "" : "\n") + Text("MAP_THEMA_NAME_" + std::to_string(id));
    // Without any theme the comparison below would be met by an empty label.
    ASSERT_FALSE(themes.empty());
    EXPECT_EQ(Label(circuit, "Desc"), themes);

    // A floor of job conditions only: no row, 250.
    lobby->OpenHubPanel(Hub::ItemExplain, {.type = LobbyItemLists::kExplainRoom, .id = 4});
    EXPECT_EQ(root->FindChild("Grid")->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(height(), 250);
    // Hidden first, so that seeing it again below can only come from the help button.
    popup->Hide();

    // The unlock panel's help button opens it for the floor to unlock, over the panel.
    lobby->m_pSelectRoom = lobby->GetRoomById(3);
    ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
    lobby->OpenHubPanel(Hub::UnLockRoom);
    ASSERT_TRUE(lobby->UnlockFloorPanel()->IsOpen());
    Press(lobby->UnlockFloorPanel()->Owner(), "RoomInfo/ItemCondition/ExplainBtn");
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Label(root, "Desc"), Text("UNLOCK_ROOM_ITEM_EXPLAIN"));
    EXPECT_EQ(root->FindChild("Grid")->ChildCount(), 0u) << "floor 3 asks for gold alone";
    EXPECT_TRUE(lobby->UnlockFloorPanel()->IsOpen());
    popup->Hide();
    lobby->UnlockFloorPanel()->ClosePanel();

    // Three needs of an event: the daily coin in green, the recipe (found nowhere) in red.
    CollectionEventManager::EventItem event;
    // Each need is an item's serial and the pieces asked for. The account holds 2 coins of the 5,
    // and the order given here is the order of the rows.
    event.li_NeedItem = {{static_cast<std::int32_t>(kCoin), 5}, {static_cast<std::int32_t>(kRecipe), 1},
                         {static_cast<std::int32_t>(kCircuit), 1}};
    popup->OpenCollectionEventExplain(event);
    EXPECT_EQ(Label(root, "Desc"), Text("COLLECTION_EVENT_ITEM_EXPLAIN"));
    ASSERT_EQ(root->FindChild("Grid")->ChildCount(), 3u);
    EXPECT_FLOAT_EQ(height(), 850);
    const engine::GameObject* grid = root->FindChild("Grid");
    // A colour code opens the text and [-] ends it, so the label has to match with both.
    EXPECT_EQ(Label(grid->Child(0), "Desc"), SubUtill::GetHexColor(ColorPreset::Green) + Text("DAILY_MISSION_ITEM") + "[-]");
    EXPECT_EQ(Label(grid->Child(0), "Count"), "2/5");
    EXPECT_EQ(Label(grid->Child(1), "Desc"), SubUtill::GetHexColor(ColorPreset::Red) + Text("EXPLORE_GET_IMPOSSIBLE") + "[-]");
    Slide();
    Screenshot("item_explain.png");
    // The back key hides it and leaves the rest.
    ASSERT_TRUE(Idle());  // the key waits while a request is out
    Back();
    EXPECT_FALSE(popup->IsShown());
}
