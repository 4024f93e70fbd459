// The rules of the inventory, the equipment slot panel and the where-to-find popup on the sample
// bundle's items: the filters, the sort by each key in both directions (ties keep the inventory's
// order), the fuel total under a fuel event, the capacity and its upgrade, the slot list by use
// grade, the take-off check and the popup's height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "items/LobbyItemBundle.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemExplainPanel.h"
#include "model/BonusEventManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"

namespace {

using Panel = LobbyScene_InventoryPanel;
using Sort = Panel::SortType;
using Show = Panel::ShowType;
using Slot = LobbyScene_EquipItemPanel;
using List = ItemManager::ItemList;

// These tests call the panels' static rule functions directly on lists of stacks, so no panel or
// scene is built. The fixture supplies one shared inventory and two helpers that turn results into
// comparable values.
class InventoryRulesTest : public SampleBundleFixture {
protected:
    // The tables are loaded before any stack is made, because an item is built here from a serial
    // and a count alone while the checks also read its table row. If loading fails, SetUp returns
    // early and GoogleTest skips the test body.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        // Every kind once, a second worker's suit of 5 experience (the same row), the daily coin.
        for (const std::int64_t serial : {101, 201, 106, 302, 104, 401, 102, 50201, 301, 107, 202, 105})
            inventory.push_back(std::make_shared<ItemManager::Item>(serial, 2));
    }

    // Serials are compared rather than item ids because 201 and 50201 share one table row; only
    // the serial tells the two suits apart. The list's order is kept, so the comparison checks
    // order as well as content.
    static std::vector<std::int64_t> Serials(const List& list) {
        std::vector<std::int64_t> out;
        for (const auto& stack : list) out.push_back(stack->m_iSrl);
        return out;
    }
    // Sorting works on the filtered copy, so the member inventory keeps its original order, which
    // At needs to judge ties. The filter also drops the daily coin 106, leaving 11 of the 12
    // stacks.
    List Sorted(Sort type, bool up) const {
        List list = Panel::FilterItems(inventory, Show::All, false);
        Panel::ListSort(list, type, up);
        return list;
    }
    // Index of a stack in the inventory, for the ties.
    std::size_t At(const ItemManager::Item& item) const {
        // Compares addresses, not serials: the sorted list must hold the same objects as the
        // inventory. A stack that is not found gives the list's size.
        for (std::size_t i = 0; i < inventory.size(); ++i)
            if (inventory[i].get() == &item) return i;
        return inventory.size();
    }

    // Its order is part of the tests: it is the expected order of filter results and of ties, such
    // as 201 (index 1) before 50201 (index 7).
    List inventory;
};

}  // namespace

// A filter keeps the inventory's order and does not sort. The workshop flag removes 101, 102 and
// 107, exactly the stacks that the Material filter lists.
TEST_F(InventoryRulesTest, TheFiltersNeverListDailyItemsAndTheWorkshopLeavesOutMaterials) {
    struct Case {
        Show kind;
        bool workshop;
        std::vector<std::int64_t> listed;
    };
    const Case cases[] = {
        {Show::All, false, {101, 201, 302, 104, 401, 102, 50201, 301, 107, 202, 105}},
        {Show::All, true, {201, 302, 104, 401, 50201, 301, 202, 105}},
        {Show::Material, false, {101, 102, 107}},
        {Show::Suit, false, {201, 50201, 202}},
        {Show::Mask, true, {302, 301}},
        {Show::Bot, false, {401}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Serials(Panel::FilterItems(inventory, c.kind, c.workshop)), c.listed)
            << "kind " << static_cast<int>(c.kind) << (c.workshop ? " in the workshop" : "");
    // A twelfth listed stack would show here: the filter must skip an item whose serial has no
    // row, so the size stays 11.
    inventory.push_back(std::make_shared<ItemManager::Item>(9999, 1));  // no table row
    EXPECT_EQ(Panel::FilterItems(inventory, Show::All, false).size(), 11u);
}

// The tie is the pair 201 and 50201, which stands in the same order in both directions. Sorting
// one way and then reversing the list would swap the pair and fail the second check.
TEST_F(InventoryRulesTest, TheGradeSortGoesByRarityTypeAndGradeLevelAndTiesKeepTheInventoryOrder) {
    // Up: rarity 3, 2, 1; within one rarity the higher type first; the two worker's suits in
    // inventory order.
    EXPECT_EQ(Serials(Sorted(Sort::Grade, true)),
              (std::vector<std::int64_t>{107, 302, 202, 102, 105, 104, 401, 301, 201, 50201, 101}));
    // Down reverses every key, and the tie keeps its order still.
    EXPECT_EQ(Serials(Sorted(Sort::Grade, false)),
              (std::vector<std::int64_t>{101, 201, 50201, 301, 401, 104, 105, 102, 202, 302, 107}));
}

TEST_F(InventoryRulesTest, EveryOtherKeySortsByItsKeysInTheirOrderAndKeepsTies) {
    // The keys of each sort after the first, compared in order; equal on all of them, the
    // inventory's order.
    const auto keys = [](Sort type, const ItemManager::Item& item) -> std::vector<double> {
        // The row can be dereferenced because the lists come from Sorted, whose filter leaves out
        // stacks without one.
        const ItemManager::ItemData& row = *item.tableData;
        switch (type) {
            case Sort::Level: return {static_cast<double>(item.GetLevel()), static_cast<double>(row.m_iType)};
            case Sort::RP: return {static_cast<double>(item.GetRP()), static_cast<double>(row.m_iType), static_cast<double>(row.m_iGrade)};
            case Sort::DPS: return {item.GetDPS(), static_cast<double>(row.m_iType), static_cast<double>(row.m_iGrade)};
            // Grade and Name are not checked through this lambda, so an empty key list is never
            // compared.
            default: return {};
        }
    };
    for (const Sort type : {Sort::Level, Sort::RP, Sort::DPS}) {
        for (const bool up : {true, false}) {
            const List list = Sorted(type, up);
            ASSERT_EQ(list.size(), 11u);
            for (std::size_t i = 1; i < list.size(); ++i) {
                // Vectors compare key by key, so a later key matters only when the earlier ones
                // are equal. "Up" means highest first, hence a >= b.
                const auto a = keys(type, *list[i - 1]), b = keys(type, *list[i]);
                EXPECT_TRUE(up ? a >= b : a <= b) << "sort " << static_cast<int>(type) << (up ? " up" : " down") << " at " << i;
                if (a == b) {
                    EXPECT_LT(At(*list[i - 1]), At(*list[i])) << "a tie keeps the inventory order";
                }
            }
        }
    }
    // RP: bots and materials (0) with the other kinds of no RP, by type and then rarity.
    const List rp = Sorted(Sort::RP, true);
    // The first five places belong to the three suits and two masks, so the slice from 5 holds the
    // six remaining stacks.
    EXPECT_EQ(Serials(List(rp.begin() + 5, rp.end())), (std::vector<std::int64_t>{105, 104, 401, 107, 102, 101}));

    const ItemManager& items = ItemManager::GetInst();
    // Neighbours may be equal because both worker's suits have the same name, so the comparison is
    // not strict.
    for (const bool up : {true, false}) {
        const List names = Sorted(Sort::Name, up);
        for (std::size_t i = 1; i < names.size(); ++i) {
            const std::string a = items.GetItemName(names[i - 1]->m_iId), b = items.GetItemName(names[i]->m_iId);
            EXPECT_TRUE(up ? a >= b : a <= b) << a << " / " << b;
        }
    }
    EXPECT_EQ(Panel::SortTypeLabel(Sort::RP), "RP");
    EXPECT_EQ(Panel::SortTypeLabel(Sort::DPS), "DPS");
}

// A pick pairs a stack with the number chosen from it, and only that number counts: 3 of the 5
// circuits, 2 of the 9 scrap, and none of the suit. Without an event that is 3 x 2 + 2 x 1 = 8.
TEST_F(InventoryRulesTest, TheFuelTotalCountsEachUnitUnderItsRaritysEventRoundedUp) {
    // Circuits (rare, 2 fuel) x 3 and scrap (normal, 1 fuel) x 2; a 1.5 fuel event on rare items.
    const std::vector<LobbyItemBundle::Pick> picks = {{std::make_shared<ItemManager::Item>(102, 5), 3},
                                                      {std::make_shared<ItemManager::Item>(101, 9), 2},
                                                      {std::make_shared<ItemManager::Item>(201, 1), 0}};
    using Mode = LobbyItemBundle::Mode;
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Fuel, true), 8) << "no event: the table's fuel";
    BonusEventManager::Instance()->list_EventItem = {{1, BonusEventType::FUEL_RARE, 1.5f, 0, 0}};
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Fuel, true), 3 * 3 + 2) << "each rare unit 1.5 x 2 = 3";
    // This factor shows that rounding is done per unit: 2.6 becomes 3 for each circuit, so 9 + 2 =
    // 11. Rounding the stack's 7.8 once would give 8 + 2 = 10.
    BonusEventManager::Instance()->list_EventItem = {{1, BonusEventType::FUEL_RARE, 1.3f, 0, 0}};
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Fuel, true), 3 * 3 + 2) << "1.3 x 2 = 2.6, rounded up";
    // The event is still set; the last argument false is what leaves it out.
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Fuel, false), 8) << "the loot panel's plain fuel";
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Sell, true), 3 * 20 + 2 * 10) << "gold knows no event";
    EXPECT_EQ(LobbyItemBundle::Total(picks, Mode::Normal, true), 0);
    EXPECT_EQ(Panel::ModeOf(Panel::Type::Workshop), Mode::Normal);
}

TEST_F(InventoryRulesTest, TheCapacityShowsTheNextLevelAndItsUpgradeAsksForItsRubies) {
    InventoryManager& inventory = InventoryManager::GetInst();
    // The local reference hides the fixture's member of the same name, so the member needs this->.
    inventory.m_lItemInventory = this->inventory;  // 22 pieces, but the recipe and the box take no place
    struct Case {
        std::int32_t level;
        std::int32_t capacity, next, price;
        bool top;
    };
    // At the top level the next capacity repeats the current one, 50, and the price is 0; atTop is
    // what marks the end.
    for (const Case c : {Case{1, 30, 40, 100, false}, Case{2, 40, 50, 200, false}, Case{3, 50, 50, 0, true}}) {
        inventory.m_iNowInventoryLevel = c.level;
        const Panel::Capacity capacity = Panel::CapacityOf(inventory);
        // The twelve stacks of 2 hold 24 pieces and 20 are counted, whatever the level.
        EXPECT_EQ(capacity.used, 20) << "level " << c.level;
        EXPECT_EQ(capacity.capacity, c.capacity) << "level " << c.level;
        EXPECT_EQ(capacity.next, c.next) << "level " << c.level;
        EXPECT_EQ(capacity.price, c.price) << "level " << c.level;
        EXPECT_EQ(capacity.atTop, c.top) << "level " << c.level;
    }
    using Up = Panel::Upgrade;
    struct Ask {
        bool top;
        std::int32_t price;
        std::int64_t rubies;
        Up does;
    };
    // Exactly the price is enough. A price of 0 still asks, even with no rubies, while the top
    // level does nothing however many rubies there are.
    for (const Ask c : {Ask{false, 100, 99, Up::LackRuby}, Ask{false, 100, 100, Up::Ask}, Ask{false, 0, 0, Up::Ask},
                        Ask{true, 0, 1000, Up::Nothing}}) {
        Panel::Capacity capacity;
        capacity.atTop = c.top;
        capacity.price = c.price;
        EXPECT_EQ(Panel::UpgradeOf(capacity, c.rubies), c.does) << c.rubies << " rubies for " << c.price;
    }
}

TEST_F(InventoryRulesTest, TheSlotListsItsKindByUseGradeAndTakingOffNeedsAPlaceAndTheRubies) {
    struct Case {
        std::int32_t type, grade;
        std::vector<std::int64_t> listed;
    };
    // The use grade must match exactly: grade 2 does not include the grade 1 suit 202, nor the
    // other way round. No match gives an empty list.
    for (const Case& c : {Case{2, 2, {201, 50201}}, Case{2, 1, {202}}, Case{3, 2, {301}}, Case{3, 1, {302}}, Case{4, 2, {401}},
                          Case{4, 1, {}}})
        EXPECT_EQ(Serials(Slot::SlotItems(inventory, c.type, c.grade)), c.listed) << "type " << c.type << " grade " << c.grade;

    using Clear = Slot::Clear;
    struct Off {
        bool worn;
        std::int32_t used, capacity;
        std::int64_t rubies;
        std::int32_t price;
        Clear does;
    };
    // An item that is not worn ends the check first. Taking one off needs a free place, so 30 of
    // 30 is already full and 29 of 30 passes; then 5 rubies cover a price of 5 and 4 do not.
    for (const Off c : {Off{false, 0, 30, 100, 5, Clear::Nothing}, Off{true, 30, 30, 100, 5, Clear::LackInventory},
                        Off{true, 31, 30, 100, 5, Clear::LackInventory}, Off{true, 29, 30, 4, 5, Clear::LackRuby},
                        Off{true, 29, 30, 5, 5, Clear::Ask}})
        EXPECT_EQ(Slot::ClearOf(c.worn, c.used, c.capacity, c.rubies, c.price), c.does)
            << c.used << "/" << c.capacity << ", " << c.rubies << " rubies for " << c.price;
    EXPECT_EQ(Slot::ClearPrice(ItemManager::Item(202, 1)), 10);
    EXPECT_EQ(Slot::ClearPrice(ItemManager::Item(9999, 1)), 0) << "no row, no price";
}

TEST_F(InventoryRulesTest, ThePopupsRowsFollowTheRequirementAndItsBackgroundGrowsWithThem) {
    using Popup = LobbyScene_ItemExplainPanel;
    using Needs = std::vector<Popup::Need>;
    const RoomManager& rooms = RoomManager::GetInst();
    EXPECT_EQ(Popup::RoomNeeds(*rooms.GetRoomFloorData(4)), Needs{}) << "a job condition only";
    EXPECT_EQ(Popup::RoomNeeds(*rooms.GetRoomFloorData(6)), (Needs{{102, 1}})) << "the job condition gives no row";
    ItemManager::ItemRecipeData recipe = *ItemManager::GetInst().GetItemRecipeData(1);
    EXPECT_EQ(Popup::RecipeNeeds(recipe), (Needs{{101, 3}, {102, 1}}));
    CollectionEventManager::EventItem event;
    // Item 106 is put before 101 to show that the needs keep the event's order and are not sorted
    // by id.
    event.li_NeedItem = {{106, 2}, {101, 1}};
    EXPECT_EQ(Popup::EventNeeds(event), (Needs{{106, 2}, {101, 1}}));
    // The heights follow 250 plus 200 for each row: 3 rows give 250 + 600 = 850.
    for (const auto& [rows, height] : {std::pair{0, 250.f}, std::pair{1, 450.f}, std::pair{3, 850.f}})
        EXPECT_FLOAT_EQ(Popup::BackgroundHeight(rows), height) << rows << " rows";
}
