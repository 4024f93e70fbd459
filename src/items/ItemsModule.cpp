/*
 * Connects the item, shop and reward code to the rest of the game by handing callbacks to
 * registries: ad rewards, scene parts, layouts and dialog actions. Register does all the wiring,
 * and the helpers above it are the bodies that run later, when a scene is built or a dialog is
 * confirmed. Nothing is cached between the two moments: a callback looks up the lobby, the shop or
 * the selection when it fires, and does nothing or logs a warning if that is absent. What a dialog
 * was about reaches its action through Data, read by key such as "id", "TapType" or "State".
 */
#include "items/ItemsModule.h"

#include <memory>
#include <optional>
#include <string>

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/LobbyCollectionPanels.h"
#include "items/LobbyExploreReturn.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyItemPanelHost.h"
#include "items/LobbyItemStepHost.h"
#include "items/LobbyRewardRoutes.h"
#include "items/LobbyMarketHost.h"
#include "items/LobbyItemRequests.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyRewardRequests.h"
#include "items/LobbyItemPanels.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_ExploreReturnPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemExplainPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPackageContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "items/LobbyScene_ItemRecipeGetPanel.h"
#include "items/LobbyScene_ItemRecipeListContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/MarketBuyer.h"
#include "items/MarketOpener.h"
#include "items/PlaySceneMarketHost.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/LobbySelection.h"
#include "model/MarketManager.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"
#include "shell/UI_OkCancel.h"

namespace {

using State = UI_OkCancel::State;
using Data = DialogActions::Data;
using Panel = LobbyItemPanels::Panel;
using Tap = MarketOpener::PanelTap;
using MarketState = MarketOpener::PanelState;
using Request = LobbyScene_WebRequest;
using Scene = SceneDialogHost::Scene;

// An action on the lobby's panels, when the lobby is the scene.
DialogActions::Action OnPanels(void (*act)(LobbyItemPanels&)) {
    // Wraps a plain function pointer, so only lambdas without captures fit. The lobby is looked up
    // at the confirmation and not at registration, when no lobby scene need exist, and the
    // dialog's data is dropped.
    return [act](const Data&) {
        if (LobbyItemPanels* lobby = SceneController::Find<LobbyItemPanels>()) act(*lobby);
    };
}

// The panel that could not show a locked item gives way to the inventory.
void GoToInventory(LobbyItemPanels& lobby, Panel panel, LobbyItemPanels::InventoryState state) {
    // The asking panel is hidden first, then the inventory opens on its Normal type. The state is
    // the one thing that differs between the recipe list and the workshop.
    lobby.Hide(panel);
    lobby.OpenItemListPanel(true, LobbyItemPanels::InventoryType::Normal, state);
}

// One confirmation serves two panels, so the open one decides who handles it. The inventory is
// tested first and wins if both are open; with neither open the confirmation has no effect.
void BundleOk(LobbyItemPanels& lobby) {
    if (lobby.IsOpen(Panel::Inventory)) {
        lobby.InventoryBundleOk();
    } else if (lobby.IsOpen(Panel::ExploreReturn)) {
        lobby.ExploreReturnBundleOk();
    }
}

// The shop tab of a "TapType"; the run's shop knows only the gold and ruby tabs of these.
std::optional<Tap> TapOf(const std::string& type, bool inRun) {
    // The order of the tests carries the rule: Gold and Ruby are matched before the inRun check,
    // the kits after it. "ArmorKit" therefore gives Tap::ArmorKit in the lobby but nullopt in a
    // run, which GoMarket turns into the default tab. An unknown type gives nullopt in both.
    if (type == "Gold") return Tap::Gold;
    if (type == "Ruby") return Tap::Ruby;
    if (inRun) return std::nullopt;
    if (type == "ArmorKit") return Tap::ArmorKit;
    if (type == "RobotKit") return Tap::RobotKit;
    return std::nullopt;
}

// The lobby panel that asked for what the player lacks ("State") hides behind the shop; some
// give the shop a way back to them.
struct Asker {
    // Compared as a whole string, case included, with the dialog's "State".
    const char* state;
    Panel panel;
    // None means the shop is opened without a way back to the asking panel.
    MarketState marketState;
};
// A new dialog that leads to the shop needs a row here if its panel is to be hidden. The states
// must stay distinct, because GoMarket walks the whole table and would act on each matching row.
constexpr Asker kAskers[] = {
    {"MapSelect", Panel::MapSelect, MarketState::None},
    {"UnlockRoom", Panel::UnlockRoom, MarketState::None},
    {"UpgradeRoom", Panel::Room, MarketState::None},
    {"RpCureInfo", Panel::CitizenInfo, MarketState::CitizenInfo},
    {"RpCureList", Panel::CitizenList, MarketState::CitizenList},
    {"ProductItem", Panel::ItemRecipeList, MarketState::None},
    {"WorkShop", Panel::Workshop, MarketState::WorkShop},
};

// Opens the shop for a shortage dialog. The opener is looked up before anything is hidden, so a
// scene without one keeps its panels as they are.
void GoMarket(const Data& data) {
    MarketOpener* market = SceneController::Find<MarketOpener>();
    if (!market) return;
    const std::optional<std::string> tapType = DialogActions::Text(data, "TapType");
    // A run has none of the lobby's panels to hide, so "State" is ignored here and just the tab is
    // chosen.
    if (DialogParts::CurrentSceneIs(Scene::Play)) {
        market->OpenMarketPanel(tapType ? TapOf(*tapType, true).value_or(Tap::Default) : Tap::Default, MarketState::None);
        return;
    }
    if (!DialogParts::CurrentSceneIs(Scene::Lobby)) return;
    Tap tap = Tap::Default;
    MarketState state = MarketState::None;
    // A dialog may come without data. Then no panel is hidden, the black back included, and the
    // shop opens at its default tab with no way back.
    if (data) {
        LobbyItemPanels* lobby = SceneController::Find<LobbyItemPanels>();
        if (lobby) lobby->Hide(Panel::BlackBG);
        if (const std::optional<std::string> asker = DialogActions::Text(data, "State")) {
            // For example, "State" = "RpCureList" with "TapType" = "Ruby" hides the citizen list
            // and opens the ruby tab with MarketState::CitizenList. "State" = "MapSelect" hides
            // the map selection but leaves state at None. A state without a row changes nothing.
            for (const Asker& a : kAskers) {
                if (*asker != a.state) continue;
                if (lobby) lobby->Hide(a.panel);
                if (a.marketState != MarketState::None) state = a.marketState;
            }
        }
        // An unknown type falls back to the tab already set, which is Default at this point.
        if (tapType) tap = TapOf(*tapType, false).value_or(tap);
    }
    market->OpenMarketPanel(tap, state);
}

// The open shop buys the sale of the data's "id".
void BuyConfirmed(const Data& data) {
    // A missing id and an id that the sale table does not know both end as a null sale, so one
    // check covers them before the pointer is dereferenced below.
    const std::optional<std::int32_t> id = DialogActions::Int32(data, "id");
    const MarketManager::MarketSaleData* sale = id ? MarketManager::GetInst().GetMarketSaleData(*id) : nullptr;
    if (!sale) {
        engine::Log::Warning("MarketProductConfirm: the dialog names no sale of the shop table");
        return;
    }
    // The purchase goes through whichever object carries the shop's name, so the same action works
    // for any scene's shop. If the object or its MarketBuyer is absent, no purchase is started.
    const engine::GameObject* shop = engine::GameObject::Find(MarketBuyer::kObjectName);
    if (MarketBuyer* buyer = shop ? shop->GetComponent<MarketBuyer>() : nullptr) buyer->BuyProduct(*sale);
}

// The reward reveal's side of the scene, on its "SceneController".
void AddRewardResultScene() {
    // Registered for both "LobbyScene" and "PlayScene", because rewards are revealed in either;
    // the component goes on the scene's own driver.
    if (engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName)) {
        driver->AddComponent<RewardResultScene>();
    } else {
        engine::Log::Warning("reward reveal: the scene has no SceneController");
    }
}

}  // namespace

// Stores callbacks and opens no panel itself. A new panel of this area usually needs two entries
// here: its RegisterLayout, which ties the layout to its component, and a scene part that puts it
// into the scene.
void ItemsModule::Register() {
    // Sets the parsers and handlers of the server paths that the requests below are answered on.
    RegisterAnswers();
    // The ad box of the lobby, a prepare buff's refill and a collection event's ad item.
    LobbyAdRewards::Register(AdManager::State::VideoRandom, [](const Data&) { LobbyRewardRequests::RewardAd(1); });
    // The buff to refill is known only from the data handed over with the ad, so without an "id"
    // no request is sent and a warning is left in the log.
    LobbyAdRewards::Register(AdManager::State::VideoPrepare, [](const Data& data) {
        if (const auto id = DialogActions::Int32(data, "id")) LobbyRewardRequests::AdRewardPrepareBuff(*id);
        else engine::Log::Warning("the prepare buff's ad came without a buff id");
    });
    LobbyAdRewards::Register(AdManager::State::EventItem, [](const Data& data) {
        if (const auto id = DialogActions::Int32(data, "id")) LobbyRewardRequests::GetADItem(*id);
        else engine::Log::Warning("the collection event's ad came without an item id");
    });
    LobbyScene_RewardResultPanel::RegisterLayout();
    SceneParts::RegisterComponent<LobbyItemPanelHost>(LobbyScene_Controller::kSceneName, "the item panels");
    SceneParts::RegisterComponent<LobbyItemStepHost>(LobbyScene_Controller::kSceneName, "the item steps");
    // The loot panel of a returning explorer and its item rows.
    LobbyScene_ItemListContent::RegisterLayout();
    LobbyScene_ExploreReturnPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the loot panel", &LobbyExploreReturn::Build);
    // The inventory, the equipment slot panel and the where-to-find popup.
    LobbyScene_InventoryPanel::RegisterLayout();
    LobbyScene_EquipItemPanel::RegisterLayout();
    LobbyScene_ItemExplainPanel::RegisterLayout();
    LobbyScene_WorkshopPanel::RegisterLayout();
    LobbyScene_ItemRecipeListContent::RegisterLayout();
    LobbyScene_ItemRecipeGetPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the item lists", &LobbyItemLists::Build);
    // The mailbox, the reward box prompt, the factory's product and the reward list.
    LobbyRewardPanels::Register();
    // The collection book, the collection events and the citizen-collection rewards.
    LobbyCollectionPanels::Register();
    SceneParts::RegisterComponent<LobbyItemRequests>(LobbyScene_Controller::kSceneName, "the item answers");
    SceneParts::RegisterComponent<LobbyRewardRequests>(LobbyScene_Controller::kSceneName, "the reward answers");
    SceneParts::Register("LobbyScene", "items", AddRewardResultScene);
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the reveal's routes", &LobbyRewardRoutes::Build);
    SceneParts::Register("PlayScene", "items", AddRewardResultScene);
    SceneParts::RegisterComponent<PlaySceneMarketHost>("PlayScene", "the run's shop");
    // The shop, its rows and the lobby's copy of it.
    LobbyScene_MarketPanel::RegisterLayout();
    LobbyScene_MarketNormalContent::RegisterLayout();
    LobbyScene_MarketPackageContent::RegisterLayout();
    SceneParts::RegisterComponent<LobbyMarketHost>(LobbyScene_Controller::kSceneName, "the shop");
    // Needs both a selected citizen and a selected item; if either was cleared while the dialog
    // was open, nothing is sent. The request names the slot by the item's table type and the item
    // by its serial.
    DialogActions::Register(State::EquipItem, {.ok = [](const Data&) {
                                const LobbySelection* lobby = SceneController::Find<LobbySelection>();
                                const auto citizen = lobby ? lobby->SelectCharacter() : nullptr;
                                const auto item = lobby ? lobby->SelectItem() : nullptr;
                                if (!citizen || !item) return;
                                // The item's type is read through tableData below, so an item
                                // without a table row has to stop here.
                                if (!item->tableData) {
                                    engine::Log::Warning("EquipItem: item " + std::to_string(item->m_iId) +
                                                         " is not in the item table");
                                    return;
                                }
                                Request::EquipItem(citizen->m_iId, item->tableData->m_iType, item->m_iSrl, false);
                            }});
    // The counterpart of EquipItem: there is no item to take the type from, so the slot comes from
    // the panels' EquipItemType. Serial 0 and the flag true take the place of the item's serial
    // and false.
    DialogActions::Register(State::ClearItem, {.ok = [](const Data&) {
                                const LobbySelection* lobby = SceneController::Find<LobbySelection>();
                                const LobbyItemPanels* panels = SceneController::Find<LobbyItemPanels>();
                                const auto citizen = lobby ? lobby->SelectCharacter() : nullptr;
                                if (citizen && panels) Request::EquipItem(citizen->m_iId, panels->EquipItemType(), 0, true);
                            }});
    DialogActions::Register(State::GoMarket, {.ok = GoMarket});
    DialogActions::Register(State::MarketProductConfirm, {.ok = BuyConfirmed});
    // Item serials are read as 64-bit numbers, unlike the 32-bit sale id in BuyConfirmed, although
    // both travel under the key "id".
    DialogActions::Register(State::DecomposeItem, {.ok = [](const Data& data) {
                                if (const std::optional<std::int64_t> id = DialogActions::Int64(data, "id")) {
                                    Request::DecomposeItem(*id);
                                } else {
                                    engine::Log::Warning("DecomposeItem: the dialog holds no item serial");
                                }
                            }});
    DialogActions::Register(State::InventoryUp, {.ok = [](const Data&) { Request::InventoryLevelUp(); }});
    // Selling and fuelling rare items share one action, as the open panel itself knows which of
    // the two was asked for.
    for (const State state : {State::RareSell, State::RareFuel}) DialogActions::Register(state, {.ok = OnPanels(BundleOk)});
    DialogActions::Register(State::RecipeGoInven, {.ok = OnPanels([](LobbyItemPanels& lobby) {
                                                       GoToInventory(lobby, Panel::ItemRecipeList,
                                                                     LobbyItemPanels::InventoryState::Recipe);
                                                   })});
    DialogActions::Register(State::WorkShopGoInven, {.ok = OnPanels([](LobbyItemPanels& lobby) {
                                                         GoToInventory(lobby, Panel::Workshop,
                                                                       LobbyItemPanels::InventoryState::Workshop);
                                                     })});
}
