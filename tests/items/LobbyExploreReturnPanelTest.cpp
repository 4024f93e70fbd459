// The loot panel of a citizen back from a run and its item rows, in the lobby over the stand-in
// server with lasting accounts: the rows by state, the bundle modes with their totals, the
// rare-item question and the bundle requests that name the citizen, the hand-in's checks (free
// inventory places, the waiting mutants' limit) and its request, and where the close returns.
// A rescued mutant's card after the rows lets it go at once, and the panel comes back without it.
// Pictures of the loot, of its sell bar and of a rescued mutant's card go to loot_panel.png,
// loot_panel_sell.png and loot_panel_rescued.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "citizens/LobbyScene_MutationWaitListContent.h"
#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "engine/core/FrameLoop.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyExploreReturn.h"
#include "items/LobbyItemBundle.h"
#include "items/LobbyScene_ExploreReturnPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/BonusEventManager.h"
#include "model/MapManager.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Press;
using panel_probe::Shown;
using Panel = LobbyScene_ExploreReturnPanel;
using Row = LobbyScene_ItemListContent;
using Mode = LobbyItemBundle::Mode;

constexpr std::int32_t kCitizen = 1;
// Carried: scrap (normal, 10 gold, 1 fuel), circuit (rare, 20 gold, 2 fuel), a recipe (type 5, no
// place, not for sale), event coins (a place, not for sale), a worker's suit (10 gold, 1 fuel).
constexpr std::int64_t kScrap = 101, kCircuit = 102, kRecipe = 104, kCoin = 106, kSuit = 201;

class LobbyExploreReturnPanelTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([this](stubserver::StoredAccount& a) { Seed(a); }));
        citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
        ASSERT_NE(citizen, nullptr);
        ASSERT_EQ(citizen->m_lHaveItem.size(), 5u);
        lobby->m_pSelectCharacter = citizen;
        // The first start's tutorial offer put aside.
        for (const std::string_view part : {UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kBlackBack})
            if (engine::GameObject* back = lobby->FeedBackPanel()->Owner()->FindChild(part)) back->SetActive(false);
    }

    // What the citizen brought home, in the stored account.
    virtual void Seed(stubserver::StoredAccount& a) {
        a.AddItem(kScrap, 3, kCitizen);
        a.AddItem(kCircuit, 1, kCitizen);
        a.AddItem(kRecipe, 2, kCitizen);
        a.AddItem(kCoin, 4, kCitizen);
        a.AddItem(kSuit, 1, kCitizen);
    }

    // Opened as the citizen list opens it (Normal), or in another state.
    Panel* Open(Panel::PanelState state = Panel::PanelState::ListSelect) {
        lobby->OpenExploreFindListPanel(true, static_cast<int>(Panel::Type::Normal), static_cast<int>(state));
        Panel* panel = LobbyExploreReturn::Panel();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static Row* RowOf(const Panel& panel, std::int64_t serial) {
        for (Row* row : panel.Rows())
            if (row->m_pItemOwn && row->m_pItemOwn->m_iSrl == serial) return row;
        return nullptr;
    }
    std::size_t RequestCount() const { return m_server.RequestCount(); }

    std::shared_ptr<CharacterManager::CharacterOwn> citizen;
};

// The same loot and a mutant the citizen rescued: a stored citizen that it carries ("ownerSrl"
// the citizen, not inside), which the login's list puts in the citizen's rescued list.
class LootWithRescuedMutantTest : public LobbyExploreReturnPanelTest {
protected:
    void Seed(stubserver::StoredAccount& a) override {
        LobbyExploreReturnPanelTest::Seed(a);
        rescuedSrl = a.NextCitizenSrl();
        Json mutant = a.citizens.at(kCitizen);
        mutant["srl"] = rescuedSrl;
        mutant["ownerSrl"] = kCitizen;
        mutant["isInside"] = false;
        mutant["grade"] = CharacterManager::kGradeMutant;
        mutant["name"] = "Rook Vale";
        mutant["jobId"] = 5;
        mutant["pollutionLevel"] = 3;
        a.citizens[rescuedSrl] = mutant;
    }
    std::int32_t rescuedSrl = 0;
};

}  // namespace

TEST(LootRules, TheHandInCountsOnlyStacksThatTakeAPlaceAndRefusesAFullMutantList) {
    ItemManager::ItemList carried;
    const auto stack = [&](std::int32_t type, bool inven, std::int32_t count) {
        auto item = std::make_shared<ItemManager::Item>();
        item->m_iCount = count;
        item->tableData = std::make_shared<ItemManager::ItemData>();
        item->tableData->m_iType = type;
        item->tableData->m_isInven = inven;
        carried.push_back(item);
    };
    stack(1, true, 5);
    stack(5, true, 7);   // type 5 never takes a place
    stack(2, false, 9);  // nor an item without a place
    stack(4, true, 3);
    carried.push_back(std::make_shared<ItemManager::Item>());  // no table row
    EXPECT_EQ(Panel::CarriedPlaces(carried), 8);

    struct Space {
        std::int32_t used, capacity, carried, missing;
    };
    for (const Space c : {Space{95, 100, 8, 3}, Space{95, 100, 5, 0}, Space{0, 30, 30, 0}, Space{30, 30, 1, 1},
                          Space{40, 30, 0, 10}, Space{0, 0, 0, 0}})
        EXPECT_EQ(Panel::MissingPlaces(c.used, c.capacity, c.carried), c.missing) << c.used << "+" << c.carried << "/" << c.capacity;

    struct Mutants {
        std::size_t rescued, waiting;
        std::int32_t limit;
        bool full;
    };
    for (const Mutants c : {Mutants{1, 4, 5, false}, Mutants{2, 4, 5, true}, Mutants{0, 5, 5, false}, Mutants{1, 5, 5, true}})
        EXPECT_EQ(Panel::MutantListFull(c.rescued, c.waiting, c.limit), c.full) << c.rescued << "+" << c.waiting << "/" << c.limit;
}

TEST(LootRules, TheCloseReturnsToTheCitizenListWhileCitizensWait) {
    struct Case {
        Panel::PanelState state;
        bool waiting;
        bool opens, rebuild;
    };
    for (const Case c : {Case{Panel::PanelState::ListSelect, true, true, false}, Case{Panel::PanelState::DirectSelect, true, true, true},
                         Case{Panel::PanelState::ListSelect, false, false, false},
                         Case{Panel::PanelState::DirectSelect, false, false, false}}) {
        const Panel::CloseTarget target = Panel::CloseTargetOf(c.state, c.waiting);
        EXPECT_EQ(target.opensCitizenList, c.opens) << static_cast<int>(c.state) << " " << c.waiting;
        EXPECT_EQ(target.rebuild, c.rebuild) << static_cast<int>(c.state) << " " << c.waiting;
    }
}

TEST(LootRules, TheItemRowsCountPickerWrapsAndItsFuelPriceShowsTheEvent) {
    // A stack of 3: up from 0 gives 1, 2, 3, then 0; down from 0 gives 3.
    std::vector<std::int32_t> up{0};
    for (int i = 0; i < 4; ++i) up.push_back(Row::CountUp(up.back(), 3));
    EXPECT_EQ(up, (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
    EXPECT_EQ(Row::CountDown(0, 3), 3);
    EXPECT_EQ(Row::CountDown(2, 3), 1);
    EXPECT_EQ(Row::CountUp(0, 0), 0) << "an empty stack stays at 0";

    EXPECT_EQ(Row::FuelPriceText(10, std::nullopt), "10");
    EXPECT_EQ(Row::FuelPriceText(10, 1.5f), "10 x 1.5");
    EXPECT_EQ(Row::FuelPriceText(10, 2.0f), "10 x 2");
    EXPECT_EQ(Row::FuelPriceText(10, 1.333f), "10 x 1.33");

    // Which parts each state shows right after Init: the new mark outside the inventory, the
    // slot list and the workshop; the decompose button for equipment in the inventory; taps act
    // in the slot list and the workshop only.
    struct Case {
        Row::State state;
        std::int32_t type;
        bool newMark, decompose, tap;
    };
    for (const Case c : {Case{Row::State::Equip, 2, false, false, true}, Case{Row::State::Return, 2, true, false, false},
                         Case{Row::State::Inventory, 2, false, true, false}, Case{Row::State::Inventory, 1, false, false, false},
                         Case{Row::State::Inventory, 5, false, false, false}, Case{Row::State::Decompose, 4, true, false, false},
                         Case{Row::State::Workshop, 3, false, false, true}, Case{Row::State::Fuel, 1, true, false, false}}) {
        const Row::Look look = Row::LookOf(c.state, c.type, true);
        EXPECT_EQ(look.newMark, c.newMark) << static_cast<int>(c.state) << " type " << c.type;
        EXPECT_EQ(look.decompose, c.decompose) << static_cast<int>(c.state) << " type " << c.type;
        EXPECT_EQ(look.tapActs, c.tap) << static_cast<int>(c.state) << " type " << c.type;
        EXPECT_FALSE(Row::LookOf(c.state, c.type, false).newMark) << "collected: no mark";
    }
}

TEST_F(LobbyExploreReturnPanelTest, TheLootShowsOneReturnRowPerCarriedStackWithTheHandInCursorForTheGuide) {
    engine::Settings::SetInt("ExploreReturn", 0);
    engine::Settings::SetInt("GuideStep", 2);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    std::vector<std::int64_t> serials;
    for (const Row* row : panel->Rows()) {
        serials.push_back(row->m_pItemOwn->m_iSrl);
        EXPECT_EQ(row->m_eListState, Row::State::Return);
        EXPECT_FALSE(Shown(row->Owner(), "SellCount"));
        EXPECT_FALSE(Shown(row->Owner(), "Gold"));
        EXPECT_FALSE(Shown(row->Owner(), "DecomposeBtn"));
        EXPECT_TRUE(Shown(row->Owner(), "LockBtn"));
    }
    EXPECT_EQ(serials, (std::vector<std::int64_t>{kScrap, kCircuit, kRecipe, kCoin, kSuit})) << "in carried order";
    const Row* scrap = RowOf(*panel, kScrap);
    EXPECT_EQ(Label(scrap->Owner(), "Count"), "x3");
    EXPECT_EQ(Label(scrap->Owner(), "Name"), "[[]" + ItemManager::GetInst().GetItemName(kScrap) + "]") << "shown as it is";
    EXPECT_FALSE(Shown(panel->Owner(), "Empty"));
    EXPECT_TRUE(Shown(panel->Owner(), "BundleBtn"));
    EXPECT_FALSE(Shown(panel->Owner(), "BundlesBack"));
    // The first hand-in's guide cursor on the return button.
    const engine::GameObject* button = panel->Owner()->FindChild("ReturnBtn");
    EXPECT_TRUE(std::any_of(lobby->m_lGuideTransList.begin(), lobby->m_lGuideTransList.end(),
                            [&](const auto& g) { return g.m_pTrans.Get() == engine::Transform::Of(const_cast<engine::GameObject*>(button)); }));
    for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    Screenshot("loot_panel.png");

    // Nothing carried: "Empty" shows, and the hand-in still goes.
    citizen->m_lHaveItem.clear();
    panel = Open();
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_TRUE(Shown(panel->Owner(), "Empty"));
}

TEST_F(LobbyExploreReturnPanelTest, BundlesTotalThePickedCountsAndSendTheCitizensLoot) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* root = panel->Owner();
    Press(root, "BundleBtn/SellBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Sell);
    EXPECT_FALSE(Shown(root, "BundleBtn"));
    EXPECT_TRUE(Shown(root, "BundlesBack"));
    EXPECT_EQ(Label(root, "BundlesBack/OkBtn/Label"), Text("SELL"));
    EXPECT_EQ(Label(root, "BundlesBack/Label"), "0");
    // Items for sale open their pickers with their unit gold; the others keep their lock button.
    for (const Row* row : panel->Rows()) {
        const std::int64_t srl = row->m_pItemOwn->m_iSrl;
        const bool forSale = srl == kScrap || srl == kCircuit || srl == kSuit;
        EXPECT_EQ(Shown(row->Owner(), "SellCount"), forSale) << row->m_pItemOwn->m_iSrl;
        EXPECT_EQ(Shown(row->Owner(), "Gold"), forSale) << row->m_pItemOwn->m_iSrl;
        EXPECT_EQ(Shown(row->Owner(), "LockBtn"), !forSale) << row->m_pItemOwn->m_iSrl;
    }
    EXPECT_EQ(Label(RowOf(*panel, kCircuit)->Owner(), "Gold"), "20");
    Press(RowOf(*panel, kScrap)->Owner(), "SellCount/UpBtn");
    Press(RowOf(*panel, kScrap)->Owner(), "SellCount/UpBtn");
    Press(RowOf(*panel, kCircuit)->Owner(), "SellCount/DownBtn");  // 0 down: the whole stack of 1
    EXPECT_EQ(Label(RowOf(*panel, kScrap)->Owner(), "SellCount/Count"), "2");
    EXPECT_EQ(panel->m_iBundleTotalValue, 2 * 10 + 20);
    EXPECT_EQ(Label(root, "BundlesBack/Label"), "40");
    for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    Screenshot("loot_panel_sell.png");

    // A rare item in the bundle: asked first, nothing sent until OK.
    const std::size_t before = RequestCount();
    Press(root, "BundlesBack/OkBtn");
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    EXPECT_EQ(Label(Dialog(UI_FeedbackPanel::kOkCancelBack), "Label"), Text("RARE_ITEM_SELL_WARNING"));
    EXPECT_EQ(RequestCount(), before);
    Press(Dialog(UI_FeedbackPanel::kOkCancelBack), "OkBtn");
    EXPECT_EQ(Sent(), R"(item/sells {"items":[[101,2],[102,1]],"characterSrl":1})");
    EXPECT_EQ(Stored().ItemCount(kScrap, kCitizen), 1);
    EXPECT_EQ(Stored().ItemCount(kCircuit, kCitizen), 0);
    // The answer reopens the panel in Normal, in its opener's state, on what is left.
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_EQ(panel->GetPanelState(), Panel::PanelState::ListSelect);
    ASSERT_NE(RowOf(*panel, kScrap), nullptr);
    EXPECT_EQ(RowOf(*panel, kScrap)->m_pItemOwn->m_iCount, 1);
    EXPECT_EQ(RowOf(*panel, kCircuit), nullptr);
    EXPECT_FALSE(Shown(panel->Owner(), "BundlesBack"));

    // Fuel waits for the invasion map; then select-all takes whole stacks of what may be burnt.
    auto fuelMap = MapManager::GetInst().GetMapData(2);
    ASSERT_NE(fuelMap, nullptr);
    fuelMap->m_isLock = true;
    Press(root, "BundleBtn/FuelBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_EQ(TakeOkText(), LanguageManager::GetInst().GetText("FUEL_UNLOCK_WARNING", Text("MAP_2")));
    fuelMap->m_isLock = false;
    Press(root, "BundleBtn/FuelBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Fuel);
    EXPECT_EQ(Label(root, "BundlesBack/OkBtn/Label"), Text("CHARGE"));
    Press(root, "BundlesBack/AllSelectBtn");
    EXPECT_EQ(RowOf(*panel, kScrap)->m_iCount, 1);
    EXPECT_EQ(RowOf(*panel, kRecipe)->m_iCount, 0) << "type 5 is never selected";
    EXPECT_EQ(RowOf(*panel, kCoin)->m_iCount, 0) << "what may not be burnt is not selected";
    EXPECT_EQ(RowOf(*panel, kSuit)->m_iCount, 1);
    EXPECT_EQ(Label(root, "BundlesBack/Label"), "2");
    Press(root, "BundlesBack/OkBtn");
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "nothing rare: no question";
    EXPECT_EQ(Sent(), R"(lobby/createFuels {"items":[[101,1],[201,1]],"characterSrl":1})");
    EXPECT_EQ(Stored().ItemCount(kScrap, kCitizen), 0);
    EXPECT_EQ(RowOf(*panel, kScrap), nullptr) << "reopened without the burnt scrap";

    // Cancel leaves the bundle mode; an empty bundle sends nothing.
    Press(root, "BundleBtn/SellBtn");
    Press(root, "BundlesBack/CancelBtn");
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_TRUE(Shown(root, "BundleBtn"));
    Press(root, "BundleBtn/SellBtn");
    const std::size_t idle = RequestCount();
    Press(root, "BundlesBack/OkBtn");
    EXPECT_EQ(RequestCount(), idle);
}

TEST_F(LobbyExploreReturnPanelTest, TheBundleTotalCountsTheTableValuesWhileTheRowsShowTheFuelEvent) {
    const auto stack = [](std::int64_t serial, std::int32_t count) { return std::make_shared<ItemManager::Item>(serial, count); };
    struct Case {
        const char* name;
        std::vector<LobbyItemBundle::Pick> picks;
        Mode mode;
        bool withEvent;
        std::int32_t total;
        LobbyItemBundle::Bundle bundle;
        bool rare;
    };
    BonusEventManager::Instance()->list_EventItem.push_back({.srl = 1, .eventType = BonusEventType::FUEL_RARE, .value = 1.5f,
                                                             .startTime = 0, .endTime = 4000000000});
    const Case cases[] = {
        {"sale", {{stack(kScrap, 3), 2}, {stack(kCircuit, 1), 1}, {stack(kSuit, 1), 0}}, Mode::Sell, false, 40, {{kScrap, 2}, {kCircuit, 1}}, true},
        {"fuel at the table's value", {{stack(kScrap, 3), 2}, {stack(kCircuit, 1), 1}}, Mode::Fuel, false, 4, {{kScrap, 2}, {kCircuit, 1}}, true},
        // The rare unit's 2 fuel x 1.5, rounded up: what the inventory's total counts.
        {"fuel under a rare event", {{stack(kScrap, 3), 2}, {stack(kCircuit, 1), 1}}, Mode::Fuel, true, 5, {{kScrap, 2}, {kCircuit, 1}}, true},
        {"normal counts nothing", {{stack(kScrap, 3), 2}}, Mode::Normal, false, 0, {{kScrap, 2}}, false},
        {"nothing picked", {{stack(kScrap, 3), 0}, {nullptr, 3}}, Mode::Sell, false, 0, {}, false},
        {"a stack without a grade row", {{stack(9999, 5), 5}}, Mode::Sell, false, 0, {{9999, 5}}, false},
        // A total past 32 bits stops at the limit instead of wrapping below zero.
        {"a huge sale", {{stack(kScrap, INT32_MAX), INT32_MAX}}, Mode::Sell, false, INT32_MAX, {{kScrap, INT32_MAX}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LobbyItemBundle::Total(c.picks, c.mode, c.withEvent), c.total) << c.name;
        EXPECT_EQ(LobbyItemBundle::Collect(c.picks), c.bundle) << c.name;
        EXPECT_EQ(LobbyItemBundle::IsRare(c.bundle), c.rare) << c.name;
    }

    // The loot panel in Fuel: the rare row shows the event's price, the total the table's.
    MapManager::GetInst().GetMapData(2)->m_isLock = false;
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel->Owner(), "BundleBtn/FuelBtn");
    EXPECT_EQ(Label(RowOf(*panel, kCircuit)->Owner(), "Gold"), "2 x 1.5");
    EXPECT_EQ(Label(RowOf(*panel, kScrap)->Owner(), "Gold"), "1") << "no event of its rarity";
    EXPECT_FALSE(Shown(RowOf(*panel, kCircuit)->Owner(), "EventObject")) << "the loot sets no event marks";
    Press(RowOf(*panel, kCircuit)->Owner(), "SellCount/UpBtn");
    EXPECT_EQ(panel->m_iBundleTotalValue, 2);
}

TEST_F(LobbyExploreReturnPanelTest, TheSlotListsAndTheInventorysRowsAskBeforeTheyEquipOrTakeApart) {
    engine::GameObject* holder = lobby->m_pEquipItemListPanel.Get();
    ASSERT_NE(holder, nullptr);
    const auto make = [&](std::int64_t serial, Row::State state, std::int32_t slot) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate(Row::kTemplate, holder);
        Row* row = copy ? copy->GetComponent<Row>() : nullptr;
        if (row) row->Init(std::make_shared<ItemManager::Item>(serial, 1), state, slot);
        return row;
    };
    const auto dialogText = [](std::string_view back) {
        const engine::GameObject* dialog = Dialog(back);
        std::string text = dialog ? Label(dialog, "Label") : "";
        if (dialog) const_cast<engine::GameObject*>(dialog)->SetActive(false);
        return text;
    };
    const std::string suitName = ItemManager::GetInst().GetItemName(kSuit);
    citizen->m_lEquipItem.clear();

    // Nothing worn: the arrow, and the equip question with the citizen's and the item's names.
    Row* suit = make(kSuit, Row::State::Equip, 2);
    ASSERT_NE(suit, nullptr);
    EXPECT_TRUE(Shown(suit->Owner(), "Up"));
    EXPECT_FALSE(Shown(suit->Owner(), "NewAlram"));
    suit->OnClick();
    EXPECT_EQ(dialogText(UI_FeedbackPanel::kOkCancelBack),
              LanguageManager::GetInst().GetText("EQUIP_ITEM", citizen->m_pData->m_strName, suitName));
    EXPECT_EQ(lobby->m_pSelectItem, suit->m_pItemOwn);
    // The very serial worn: refused; the same suit worn gives no arrow.
    citizen->m_lEquipItem = {std::make_shared<ItemManager::Item>(kSuit, 1)};
    Row* same = make(kSuit, Row::State::Equip, 2);
    EXPECT_FALSE(Shown(same->Owner(), "Up")) << "not better than itself";
    same->OnClick();
    EXPECT_EQ(TakeOkText(), Text("ALLREADY_SAME_EQUIP_ITEM"));
    // Locked: refused before anything else.
    ItemManager::GetInst().SetLockItem(kSuit, true);
    make(kSuit, Row::State::Equip, 2)->OnClick();
    EXPECT_EQ(TakeOkText(), Text("LOCK_ITEM_ERROR"));
    ItemManager::GetInst().SetLockItem(kSuit, false);
    citizen->m_lEquipItem.clear();

    // The inventory's equipment rows take apart one piece after asking; a full inventory refuses.
    Row* owned = make(kSuit, Row::State::Inventory, 0);
    EXPECT_TRUE(Shown(owned->Owner(), "DecomposeBtn"));
    EXPECT_FALSE(Shown(make(kScrap, Row::State::Inventory, 0)->Owner(), "DecomposeBtn")) << "materials are not taken apart";
    owned->DecomposeItem();
    EXPECT_EQ(dialogText(UI_FeedbackPanel::kOkCancelBack), LanguageManager::GetInst().GetText("DECOMPOSE_ITEM", suitName));
    InventoryManager& inventory = InventoryManager::GetInst();
    auto* level = const_cast<InventoryManager::InventoryData*>(inventory.GetInventoryData(inventory.m_iNowInventoryLevel));
    ASSERT_NE(level, nullptr);
    const std::int32_t capacity = level->m_iCount;
    level->m_iCount = inventory.GetNowItemCount() - 1;
    owned->DecomposeItem();
    EXPECT_EQ(TakeOkText(), Text("LACK_INVENTORY"));
    level->m_iCount = capacity;
    // A tap on a loot or inventory row does nothing.
    const std::size_t before = RequestCount();
    owned->OnClick();
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    EXPECT_EQ(RequestCount(), before);
}

TEST_F(LobbyExploreReturnPanelTest, ALockedStackShowsItsLockInsteadOfThePickerAndIsNotSelected) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Row* scrap = RowOf(*panel, kScrap);
    Press(scrap->Owner(), "LockBtn");
    EXPECT_TRUE(ItemManager::GetInst().IsLockItem(kScrap));
    Press(panel->Owner(), "BundleBtn/SellBtn");
    EXPECT_TRUE(Shown(scrap->Owner(), "LockImg"));
    EXPECT_FALSE(Shown(scrap->Owner(), "SellCount"));
    EXPECT_FALSE(Shown(scrap->Owner(), "LockBtn")) << "unlocking waits for the bundle mode to end";
    Press(panel->Owner(), "BundlesBack/AllSelectBtn");
    EXPECT_EQ(scrap->m_iCount, 0);
    EXPECT_EQ(RowOf(*panel, kCircuit)->m_iCount, 1);
    Press(panel->Owner(), "BundlesBack/CancelBtn");
    EXPECT_TRUE(Shown(scrap->Owner(), "LockBtn"));
    EXPECT_FALSE(Shown(scrap->Owner(), "LockImg"));
    Press(scrap->Owner(), "LockBtn");
    EXPECT_FALSE(ItemManager::GetInst().IsLockItem(kScrap));
}

TEST_F(LobbyExploreReturnPanelTest, TheHandInChecksTheInventoryAndTheMutantListBeforeItReports) {
    Panel* panel = Open(Panel::PanelState::DirectSelect);
    ASSERT_NE(panel, nullptr);
    InventoryManager& inventory = InventoryManager::GetInst();
    auto* level = const_cast<InventoryManager::InventoryData*>(inventory.GetInventoryData(inventory.m_iNowInventoryLevel));
    ASSERT_NE(level, nullptr);
    const std::int32_t capacity = level->m_iCount;
    // 3 scrap, 1 circuit, 4 coins and the suit take places; the recipes do not.
    level->m_iCount = inventory.GetNowItemCount() + 6;
    const std::size_t before = RequestCount();
    Press(panel->Owner(), "ReturnBtn");
    const engine::GameObject* dialog = Dialog(UI_FeedbackPanel::kImgOkCancelBack);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(dialog, "Label"), LanguageManager::GetInst().GetText("WARNING_OK_1_MAIN", "3"));
    EXPECT_EQ(RequestCount(), before);
    const_cast<engine::GameObject*>(dialog)->SetActive(false);
    level->m_iCount = inventory.GetNowItemCount() + 9;

    // The waiting mutants at the limit refuse a rescued one.
    auto rescued = std::make_shared<CharacterManager::CharacterOwn>();
    rescued->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    rescued->m_pData->m_strName = "Rescued";
    citizen->m_lRescueCharacter.push_back(rescued);
    auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
    const auto waitingBefore = waiting;
    const std::int32_t limit = GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT");
    while (static_cast<std::int32_t>(waiting.size()) < limit) waiting.push_back(rescued);
    Press(panel->Owner(), "ReturnBtn");
    dialog = Dialog(UI_FeedbackPanel::kImgOkCancelBack);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(dialog, "Label"), Text("WAIT_MUTATION_LIST_FULL"));
    EXPECT_EQ(RequestCount(), before);
    const_cast<engine::GameObject*>(dialog)->SetActive(false);
    waiting = waitingBefore;
    citizen->m_lRescueCharacter.clear();

    // Room enough: the report goes; its answer moves the loot in and closes the panel, back to the
    // citizen list (rebuilt: opened from the figure) while another citizen waits at the gate.
    auto other = std::make_shared<CharacterManager::CharacterOwn>();
    other->m_iId = 99;
    PlayerManager::GetInst().m_lExploreWaitList = {citizen, other};
    Press(panel->Owner(), "ReturnBtn");
    EXPECT_EQ(Sent(), R"(character/reportExplore {"srl":1})");
    EXPECT_TRUE(citizen->m_lHaveItem.empty());
    EXPECT_EQ(inventory.GetItem(kScrap) ? inventory.GetItem(kScrap)->m_iCount : 0, 3);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
    const LobbyHubPanel* list = lobby->HubOwner(LobbyHubPanel::Id::CitizenList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PanelState(LobbyHubPanel::Id::CitizenList), Panel::kCitizenListExploreWait);
    level->m_iCount = capacity;
}

TEST_F(LobbyExploreReturnPanelTest, TheCloseButtonReturnsOnlyWhileCitizensWaitAndTheDialogsCloseWithoutReturning) {
    PlayerManager::GetInst().m_lExploreWaitList.clear();
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel->Owner(), "CloseBtn");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf()) << "no one waits: the shelter";

    PlayerManager::GetInst().m_lExploreWaitList = {citizen};
    Open();
    Press(panel->Owner(), "CloseBtn");
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
    EXPECT_EQ(lobby->HubOwner(LobbyHubPanel::Id::CitizenList)->PanelState(LobbyHubPanel::Id::CitizenList), Panel::kCitizenListExploreWait);
    lobby->ClosePanel(LobbyScene_Controller::Panel::CitizenList);

    // The shortage dialogs' close (CloseOnlyPanel) opens nothing.
    Open();
    lobby->ClosePanel(LobbyScene_Controller::Panel::ExploreReturn);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf());
}

TEST_F(LootWithRescuedMutantTest, TheRescuedMutantsCardFollowsTheRowsAndItsButtonLetsItGoAtOnce) {
    ASSERT_EQ(citizen->m_lRescueCharacter.size(), 1u);
    LanguageManager::GetInst().ClearMissingKeys();
    Panel* panel = Open(Panel::PanelState::DirectSelect);
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* table = panel->Owner()->FindChild("ListScroll/Table");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Children().size(), panel->Rows().size() + 1) << "one card";
    const auto* card = table->Children().back()->GetComponent<LobbyScene_MutationWaitListContent>();
    ASSERT_NE(card, nullptr) << "the card comes after the item rows";
    ASSERT_NE(card->GetCharacterOwn(), nullptr);
    EXPECT_EQ(card->GetCharacterOwn()->m_iId, rescuedSrl);
    EXPECT_EQ(Label(card->Owner(), "Name"), Text("NAME") + " : Rook Vale");
    EXPECT_EQ(Label(card->Owner(), "Job"), Text("JOB") + " : " + Text("JOB_5"));
    EXPECT_EQ(Label(card->Owner(), "PollutionLabel"), "3 / 3");
    EXPECT_FALSE(Shown(panel->Owner(), "Empty"));
    auto* scroll = panel->Owner()->FindChild("ListScroll")->GetComponent<engine::UiScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetDragAmount(0, 1);  // the card at the list's end in view
    for (int frame = 0; frame < 10; ++frame) engine::FrameLoop::Tick(0.05f);
    Screenshot("loot_panel_rescued.png");
    EXPECT_EQ(labels_in_boxes::Outside(table), std::vector<std::string>{});
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{});

    // Pressed in the middle of a sale: sent at once, no question; the answer brings the panel
    // back in Normal, in the state it was opened in, on the items alone.
    Press(panel->Owner(), "BundleBtn/SellBtn");
    Press(card->Owner(), "RemoveBtn");
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[)" + std::to_string(rescuedSrl) + R"(],"type":4})");
    EXPECT_EQ(TakeOkText(), "") << "no refusal";
    EXPECT_FALSE(Stored().citizens.contains(rescuedSrl));
    EXPECT_TRUE(citizen->m_lRescueCharacter.empty());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetType(), Panel::Type::Normal);
    EXPECT_EQ(panel->GetPanelState(), Panel::PanelState::DirectSelect);
    EXPECT_FALSE(Shown(panel->Owner(), "BundlesBack"));
    EXPECT_EQ(table->Children().size(), panel->Rows().size()) << "no card left";
    EXPECT_EQ(panel->Rows().size(), 5u);
}
