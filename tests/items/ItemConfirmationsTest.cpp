// The item, inventory and shop confirmations pressed in their scenes: equipping, decomposing, the
// inventory's upgrade, bulk sales with rare items, the way from a locked item to the inventory, a
// shop purchase, and the shortage question that opens the shop at the tab that helps.
#include <gtest/gtest.h>

#include "support/ConfirmFixture.h"
#include "support/StoreSales.h"

using namespace confirmtest;

namespace {

using ItemPanel = LobbyItemPanels::Panel;

// The selected citizen 7 and a selected suit, serial 30012 (item 12 with experience 3).
void SuitSelected(ConfirmFixture& f) {
    // The selected citizen becomes the "srl" of the equip request.
    f.Select(7);
    auto item = std::make_shared<ItemManager::Item>();
    // The request's "itemId" carries this serial, 30012, and not the table id 12, so the
    // experience part of the serial is kept.
    item->m_iSrl = 30012;
    item->m_iId = 12;
    // The row is made by hand and holds just the type, which the request repeats as "itemType":2.
    item->tableData = std::make_shared<ItemManager::ItemData>();
    item->tableData->m_iType = 2;
    f.lobby->item = item;
}
// Returns a setup step that runs later, when its case is pressed, so the set of panels is captured
// by value; a reference to the parameter would dangle by then.
auto Open(std::set<ItemPanel> panels) {
    return [panels](ConfirmFixture& f) { f.lobby->openItemPanels = panels; };
}
// The sales are added before the shop is opened, so that the purchase cases find sales 11 and 12.
// Id 99 stands for a sale the shop does not have, and nothing is bought.
void ShopOpen(ConfirmFixture& f) {
    AddStoreSales();
    f.OpenShop();
}

// Adds nothing of its own; it joins the confirmation fixture to the case table so that each row
// runs as a separate test.
class ItemConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// A row gives the name, the confirmation state, the button, the scene, the JSON data or null, the
// setup, the expected effects and an optional extra check. In the market calls the first number is
// the tab and the second the shop's state, so WorkShop with ArmorKit gives "market 7 3". Unknown
// values fall back to 0 0 but still hide the black background. In the run, Ruby keeps its tab,
// while kits open tab 0. The decompose id 50000000012 does not fit in 32 bits, so it checks that
// the serial stays whole.
const Case kCases[] = {
    {"EquipItemOk", State::EquipItem, Press::Ok, Scene::Lobby, nullptr, SuitSelected,
     {.request = R"(character/equipItem {"srl":7,"itemType":2,"itemId":30012,"isUnequip":false})"}},
    {"EquipItemOkOfAnItemWithoutItsRow", State::EquipItem, Press::Ok, Scene::Lobby, nullptr,
     [](ConfirmFixture& f) {
         // Starts from the same selection as the case above, so the missing row is the one
         // difference between them.
         SuitSelected(f);
         // The item type comes from the row; without it the case expects no request.
         f.lobby->item->tableData = nullptr;
     }},
    {"ClearItemOk", State::ClearItem, Press::Ok, Scene::Lobby, nullptr,
     [](ConfirmFixture& f) {
         f.Select(7);
         // With no item involved, the slot type comes from here and appears as "itemType":3, while
         // the request carries itemId 0 and isUnequip true.
         f.lobby->equipItemType = 3;
     },
     {.request = R"(character/equipItem {"srl":7,"itemType":3,"itemId":0,"isUnequip":true})",
      .analytics = {"SpendCube Type_ClearItem"}}},
    {"DecomposeItemOk", State::DecomposeItem, Press::Ok, Scene::Lobby, R"({"id":50000000012})", {},
     {.request = R"(item/decompose {"id":50000000012})"}},
    {"DecomposeItemCancel", State::DecomposeItem, Press::Cancel, Scene::Lobby, R"({"id":50000000012})"},
    {"InventoryUpOk", State::InventoryUp, Press::Ok, Scene::Lobby, nullptr, {},
     {.request = "lobby/upgradeInventory {}"}},
    {"RareSellOkSellsFromTheInventoryFirst", State::RareSell, Press::Ok, Scene::Lobby, nullptr,
     Open({ItemPanel::Inventory, ItemPanel::ExploreReturn}), {.calls = {"inventory bundle"}}},
    {"RareFuelOkFromTheExploreReturnPanel", State::RareFuel, Press::Ok, Scene::Lobby, nullptr,
     Open({ItemPanel::ExploreReturn}), {.calls = {"explore return bundle"}}},
    {"RareSellOkWithNeitherPanelOpen", State::RareSell, Press::Ok, Scene::Lobby},
    {"RecipeGoInvenOk", State::RecipeGoInven, Press::Ok, Scene::Lobby, nullptr, {},
     {.calls = {"hide recipe list", "inventory first 2 8"}}},
    {"WorkShopGoInvenOk", State::WorkShopGoInven, Press::Ok, Scene::Lobby, nullptr, {},
     {.calls = {"hide workshop", "inventory first 2 7"}}},
    {"MarketProductConfirmOkBuysTheSale", State::MarketProductConfirm, Press::Ok, Scene::Lobby, R"({"id":12})",
     ShopOpen, {}, [](ConfirmFixture& f) { EXPECT_EQ(f.shop->bought, std::vector<std::int32_t>({12})); }},
    {"MarketProductConfirmOkInTheRun", State::MarketProductConfirm, Press::Ok, Scene::Play, R"({"id":11})", ShopOpen,
     {}, [](ConfirmFixture& f) { EXPECT_EQ(f.shop->bought, std::vector<std::int32_t>({11})); }},
    {"MarketProductConfirmOkOfASaleNotInTheShop", State::MarketProductConfirm, Press::Ok, Scene::Lobby,
     R"({"id":99})", ShopOpen, {}, [](ConfirmFixture& f) { EXPECT_TRUE(f.shop->bought.empty()); }},
    // The shop's tabs: Default 0, Ruby 3, Gold 4, ArmorKit 7, RobotKit 8; its states: None 0,
    // CitizenList 1, CitizenInfo 2, WorkShop 3.
    {"GoMarketOkInTheLobbyWithoutData", State::GoMarket, Press::Ok, Scene::Lobby, nullptr, {},
     {.calls = {"market 0 0"}}},
    {"GoMarketOkForAFloorUpgrade", State::GoMarket, Press::Ok, Scene::Lobby, R"({"State":"UpgradeRoom","TapType":"Gold"})",
     {}, {.calls = {"hide black background", "hide room", "market 4 0"}}},
    {"GoMarketOkForAMapUnlock", State::GoMarket, Press::Ok, Scene::Lobby, R"({"State":"MapSelect","TapType":"Gold"})",
     {}, {.calls = {"hide black background", "hide map select", "market 4 0"}}},
    {"GoMarketOkForAnRpRepairOnACitizenRow", State::GoMarket, Press::Ok, Scene::Lobby,
     R"({"State":"RpCureList","TapType":"Gold"})", {},
     {.calls = {"hide black background", "hide citizen list", "market 4 1"}}},
    {"GoMarketOkForSuitKits", State::GoMarket, Press::Ok, Scene::Lobby, R"({"State":"WorkShop","TapType":"ArmorKit"})",
     {}, {.calls = {"hide black background", "hide workshop", "market 7 3"}}},
    {"GoMarketOkForACitizenLevelUp", State::GoMarket, Press::Ok, Scene::Lobby, R"({"TapType":"Gold"})", {},
     {.calls = {"hide black background", "market 4 0"}}},
    {"GoMarketOkWithValuesItDoesNotKnow", State::GoMarket, Press::Ok, Scene::Lobby,
     R"({"State":"Elsewhere","TapType":"Fuel"})", {}, {.calls = {"hide black background", "market 0 0"}}},
    {"GoMarketOkInTheRunForRuby", State::GoMarket, Press::Ok, Scene::Play, R"({"TapType":"Ruby"})", {},
     {.calls = {"market 3 0"}}},
    {"GoMarketOkInTheRunForKitsOpensTheDefaultTab", State::GoMarket, Press::Ok, Scene::Play,
     R"({"State":"WorkShop","TapType":"RobotKit"})", {}, {.calls = {"market 0 0"}}},
    {"GoMarketCancel", State::GoMarket, Press::Cancel, Scene::Lobby, R"({"TapType":"Gold"})"},
};

}  // namespace

// The whole check lives in Run, so a new confirmation needs just another row in the table.
TEST_P(ItemConfirmations, PressingActsByTheState) { Run(GetParam()); }

// CaseName supplies the test names. GoogleTest requires them to be unique within the suite and
// made of letters, digits or underscores, so a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(States, ItemConfirmations, testing::ValuesIn(kCases), CaseName);
