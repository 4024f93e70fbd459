/*
 * Carries out what the lobby does once an item or shop request has been answered: sounds,
 * analytics, coin effects, reopened panels, the goods display and error dialogs. Success handlers
 * look up the controller, the panels and the step interface on each call and skip the steps whose
 * partner is absent; fail handlers mostly turn the fail type into a dialog. Store purchases need
 * the most care: a pending one is confirmed only on an answer showing that the server has it. No
 * state is kept between answers.
 */
#include "items/LobbyItemRequests.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "items/LobbyItemPanels.h"
#include "items/LobbyItemSteps.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/RewardResultOpener.h"
#include "model/AnalyticsManager.h"
#include "model/ItemManager.h"
#include "model/MarketManager.h"
#include "model/RoomManager.h"
#include "shell/InAppManager.h"
#include "shell/SoundManager.h"

using TovikJson::JsonRead;

namespace {

using Panel = LobbyItemPanels::Panel;
using InventoryType = LobbyItemPanels::InventoryType;
using Box = RewardResultOpener::BoxType;
using Place = RewardResultOpener::PanelState;

// MarketManager::MarketSaleData::m_iBuyType and the shop's market types.
constexpr std::int32_t kBuyInApp = 1, kBuyRuby = 2;
// Compared with the request's marketType. Any other value, including the 0 used when the field is
// absent, is treated as the lobby's own market.
constexpr std::int32_t kMarketStarter = 1, kMarketWorkshop = 2;

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The [serial, count] pairs of a bundle; an element of another shape is skipped.
template <class Each>
void ForEachPair(const platform::JsonList& items, Each each) {
    for (const platform::JsonValue& element : items) {
        if (!element.IsList() || element.AsList().Size() != 2) continue;
        const auto serial = JsonRead::ToInt64(element.AsList()[0]);
        const auto count = JsonRead::ToInt64(element.AsList()[1]);
        // Tests that both numbers could be read, not that they differ from zero: a pair [15, 0] is
        // still passed on.
        if (serial && count) each(*serial, *count);
    }
}

// The shop is open: made from its resource, or its placeholder's parent shown.
bool MarketOpen(const LobbyScene_Controller& driver) { return driver.IsHubPanelOpen(LobbyHubPanel::Id::Market); }

}  // namespace

LobbyScene_Controller* LobbyItemRequests::Driver() { return SceneController::Find<LobbyScene_Controller>(); }
// Found by interface, so the handlers do not depend on the class that implements it.
LobbyItemPanels* LobbyItemRequests::Panels() { return SceneController::Find<LobbyItemPanels>(); }
LobbyItemSteps* LobbyItemRequests::Steps(std::string_view call) { return Seam::Find<LobbyItemSteps>(call); }

// The gold is worked out from the local grade table and the pairs sold. With prices of 40 and 75,
// the pairs [101, 3] and [205, 2] give 120 + 150 = 270. An item without a price is logged and adds
// nothing, while the rest still count.
std::int64_t LobbyItemRequests::SellGold(const platform::JsonList& items) {
    const ItemManager& table = ItemManager::GetInst();
    std::int64_t gold = 0;
    ForEachPair(items, [&](std::int64_t serial, std::int64_t count) {
        const auto row = table.GetItemData(serial);
        const ItemManager::ItemGrade* grade = row ? table.GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel) : nullptr;
        if (!grade) {
            engine::Log::Warning("item/sells: no sell price for item " + std::to_string(serial));
            return;
        }
        gold += count * grade->m_iSellGold;
    });
    return gold;
}

// ---- Decompose, fuel, sale ----

void LobbyItemRequests::DecomposeItemComplete() {
    PlaySound("etc-sound0032");
    if (LobbyItemSteps* steps = Steps("DecomposeItemComplete")) steps->OpenDecomposeItemList(true, true);
}

void LobbyItemRequests::DecomposeItemFail(std::int32_t failType) { LobbyDialogs::KeyedError("DECOMPOSE_ITEM_ERROR_", failType); }

void LobbyItemRequests::FuelItemsComplete() {
    LobbyItemPanels* panels = Panels();
    if (!panels) return;
    // The inventory is tested first, so if both panels are active only the inventory is reopened.
    // It comes back in type Normal, out of the fuel selection, in the panel state that the steps
    // report.
    if (panels->IsOpen(Panel::Inventory)) {
        if (LobbyItemSteps* steps = Steps("FuelItemsComplete")) panels->OpenItemListPanel(false, InventoryType::Normal, steps->InventoryPanelState());
    } else if (panels->IsOpen(Panel::ExploreReturn)) {
        ReopenExploreReturn();
    }
}

void LobbyItemRequests::ReopenExploreReturn() {
    if (LobbyScene_Controller* driver = Driver()) driver->ReopenExploreFindListPanel();
}

void LobbyItemRequests::FuelItemsFail(std::int32_t failType) { LobbyDialogs::RawError("lobby/createFuels", failType); }

void LobbyItemRequests::CharacterSellsItemComplete(const platform::JsonList& items) { SoldFrom(true, items); }

void LobbyItemRequests::InventorySellsItemComplete(const platform::JsonList& items) { SoldFrom(false, items); }

// Common to both kinds of sale; the flag picks the analytics label, the panel the coins fly from
// and the panel reopened afterwards.
void LobbyItemRequests::SoldFrom(bool fromExploreReturn, const platform::JsonList& items) {
    const std::int64_t gold = SellGold(items);
    // The analytics call takes 32 bits, so the sum is capped first: 3,000,000,000 gold is logged
    // as 2,147,483,647. The coin count below uses the capped figure too.
    const auto logged = static_cast<std::int32_t>(std::min<std::int64_t>(gold, std::numeric_limits<std::int32_t>::max()));
    AnalyticsManager::GetInst().RetentionGoldGet(fromExploreReturn ? "ExploreReturnSell" : "InventorySell", logged);
    // Looked up after the analytics call, so the sale is logged even when the lobby is no longer
    // there.
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    const engine::GameObject* panel = (fromExploreReturn ? driver->m_pExploreReturnPanel : driver->m_pItemListPanel).Get();
    if (auto* coins = SceneController::Find<LobbyGoldEffects>()) {
        const engine::GameObject* from = panel ? panel->FindChild(kBurstFrom) : nullptr;
        // A panel made from its layout sits one level down, under its holder.
        for (std::size_t i = 0; panel && !from && i < panel->ChildCount(); ++i) from = panel->Child(i)->FindChild(kBurstFrom);
        // With no burst point on the panel or one level below it, the coins start from the panel
        // itself.
        if (!from) from = panel;
        // Without a panel the effect starts at the zero vector. The const_cast is there because
        // the transform lookup takes a mutable object; only the position is read.
        const engine::Vector3 at = from ? engine::Transform::Of(const_cast<engine::GameObject*>(from))->Position()
                                        : engine::Vector3{};
        coins->GettingGoldEffect(at, 0, 360, kBurstStartDistance, kBurstEndDistance, RoomManager::GetGoldIconCnt(logged));
    }
    // Only the inventory branch needs the steps, for its panel state. The loot panel is reopened
    // without them.
    LobbyItemSteps* steps = Steps("SoldFrom");
    if (fromExploreReturn) {
        ReopenExploreReturn();
    } else if (LobbyItemPanels* panels = Panels(); panels && steps) {
        panels->OpenItemListPanel(false, InventoryType::Normal, steps->InventoryPanelState());
    }
    // Runs after either kind of sale, whether or not a panel could be reopened.
    if (LobbyScene_WebRequest* requests = driver->m_pLobbyWebRequest.Get()) requests->GoldLimitedCheck();
}

void LobbyItemRequests::SellItemsFail(std::int32_t failType) { LobbyDialogs::KeyedError("SELL_ITEM_ERROR_", failType); }

// ---- Workshop and inventory size ----

void LobbyItemRequests::LevelUpItemComplete() {
    if (LobbyItemSteps* steps = Steps("LevelUpItemComplete")) steps->ShowUpgradeResultUI();
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
}

void LobbyItemRequests::LevelUpItemFail(std::int32_t failType) { LobbyDialogs::RawError("lobby/levelupItem", failType); }

void LobbyItemRequests::GradeUpItemComplete() {
    if (LobbyItemSteps* steps = Steps("GradeUpItemComplete")) {
        // The used materials are taken off before the effect starts.
        steps->RemoveAllMaterialsForGradeUp();
        steps->ShowGradeUpEffect();
    }
    // Outside the block above, so the goods display is refreshed even when the workshop steps are
    // absent.
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
}

void LobbyItemRequests::GradeUpItemFail(std::int32_t failType) { LobbyDialogs::RawError("lobby/upgradeItem", failType); }

void LobbyItemRequests::InventoryLevelUpComlete() {
    PlaySound("etc-sound0037");
    if (LobbyItemSteps* steps = Steps("InventoryLevelUpComlete")) steps->UpdateInventoryPanel(false);
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
}

void LobbyItemRequests::InventoryLevelUpFail(std::int32_t failType) {
    // Fail type 1 is the only one with a message; other types show nothing.
    if (failType == 1) LobbyDialogs::Message(kInventoryUpError);
}

// ---- Shop ----

void LobbyItemRequests::ConfirmSale(std::int32_t saleId) {
    // The store knows the purchase by the product name in the sale row. Without that row there is
    // no name to confirm, so the purchase stays pending.
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(saleId);
    if (!sale) {
        engine::Log::Error("store purchase of sale " + std::to_string(saleId) + ": no such sale; left pending");
        return;
    }
    InAppManager::Instance()->ConfirmPendingPurchase(sale->m_strInAppName);
}

void LobbyItemRequests::MarketBuyComplete(const Body& request) {
    // A missing id becomes 0 and goes through the same lookup. If no sale is found, the handler
    // ends before any analytics, confirmation or panel step.
    const std::int32_t id = JsonRead::Int(request, "id").value_or(0);
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(id);
    if (!sale) {
        engine::Log::Error("lobby/buyMarketSale: no sale " + std::to_string(id));
        return;
    }
    if (sale->m_iBuyType == kBuyRuby) AnalyticsManager::GetInst().RetentionMarketBuyCube(std::to_string(id));
    if (sale->m_iBuyType == kBuyInApp) AnalyticsManager::GetInst().RetentionMarketBuyInApp(std::to_string(id));
    // Only a request that carries the store's payment object is confirmed with the store. This has
    // to stay ahead of the controller check below, or a purchase answered after the lobby has gone
    // would remain pending.
    if (request.Contains("inAppPaidObj")) InAppManager::Instance()->ConfirmPendingPurchase(sale->m_strInAppName);

    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    driver->SetGoodsUI();
    if (auto* alarms = Seam::Find<LobbyAlarmSteps>("MarketBuyComplete")) {
        alarms->WaitMutationCheck();
        alarms->WaitCitizenCheck();
    }
    // May be null and is used again further down, so each later use tests it.
    LobbyItemSteps* steps = Steps("MarketBuyComplete");
    if (steps) steps->CheckSpecialProduct();

    const std::int32_t marketType = JsonRead::Int(request, "marketType").value_or(0);
    if (marketType == kMarketStarter) {
        // A starter purchase can leave two things open, the map selection and the starter package
        // dialog. Each is closed only if it is in use, and the shop panel is left alone in this
        // branch.
        if (LobbyItemPanels* panels = Panels(); panels && steps && panels->IsOpen(Panel::MapSelect))
            steps->CloseMapSelectPanel();
        if (UI_FeedbackPanel* dialogs = driver->FeedBackPanel(); dialogs && dialogs->isStaterPackBuying)
            dialogs->CloseStarerPackage();
    } else if (steps && MarketOpen(*driver)) {
        // The argument is true only for a purchase made in the workshop's market.
        steps->CloseMarketPanel(marketType == kMarketWorkshop);
    }

    // Tells the reward reveal where the purchase came from. The reveal is opened last, after the
    // buying panels have been closed.
    const Place place = marketType == kMarketStarter    ? Place::StaterLeadPopUp
                        : marketType == kMarketWorkshop ? Place::WorkShop
                                                        : Place::LobbyMarket;
    if (auto* reveal = Seam::Find<RewardResultOpener>("MarketBuyComplete"))
        reveal->OpenRewardResultPanel(place, RewardResultOpener::BoxTypeOfSale(*sale));
}

// The error is shown for each fail type, but only type 2 on a store purchase also confirms it;
// other types leave the purchase untouched.
void LobbyItemRequests::MarketBuyFail(std::int32_t failType, const Body& request) {
    LobbyDialogs::KeyedError("MARKET_BUY_ERROR_", failType);
    // The server has this store purchase already: the store may finish it.
    if (failType == 2 && request.Contains("inAppPaidObj")) ConfirmSale(JsonRead::Int(request, "id").value_or(0));
}

void LobbyItemRequests::RemainInAppProductGetComplete(const Body& request) {
    // Without a product list nothing is confirmed, yet the message and the step check below still
    // follow. Entries that are not maps are skipped, and an id without a sale is logged by
    // ConfirmSale without stopping the loop.
    if (const auto products = JsonRead::List(request, "products")) {
        for (const platform::JsonValue& product : *products) {
            if (!product.IsMap()) continue;
            ConfirmSale(JsonRead::Int(product.AsMap(), "id").value_or(0));
        }
    }
    LobbyDialogs::Message("INAPP_FAIL_ITEM_STORAGE_GET");
    // Moves the lobby's popup queue on. The fail handler does the same, so the queue does not
    // stall on either answer.
    if (LobbyItemSteps* steps = Steps("RemainInAppProductGetComplete")) steps->LobbySceneStepCheck();
}

void LobbyItemRequests::RemainInAppProductGetFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rePayment", failType);
    // The popup queue goes on: the purchases stay pending for the next start.
    if (LobbyItemSteps* steps = Steps("RemainInAppProductGetFail")) steps->LobbySceneStepCheck();
}
