#pragma once
// The bundle rules that the inventory and a returning explorer's loot panel share: what a chosen
// count of each row yields in gold or fuel, the bundle sent (the rows of non-zero count, in row
// order), the rare-item question, select-all and the fuel lock. The panels own the rows; these
// rules see them as (stack, count) picks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/LobbyScene_WebRequest.h"
#include "model/ItemManager.h"

class LobbyScene_ItemListContent;
class SceneDialogHost;
namespace engine {
class GameObject;
}

class LobbyItemBundle {
public:
    // The panels' own type values (LobbyScene_InventoryPanel::Type, LobbyScene_ExploreReturnPanel::Type).
    enum class Mode { Sell = 0, Fuel = 1, Normal = 2 };
    struct Pick {
        std::shared_ptr<ItemManager::Item> item;
        std::int32_t count = 0;
    };
    using Bundle = LobbyScene_WebRequest::ItemBundle;
    // What BundleOkBtn did.
    enum class Ok { Nothing, AskedRare, Sent };

    // The item type that never takes part in select-all nor takes a place on hand-in.
    static constexpr std::int32_t kTypeNoPlace = 5;
    // Rarity from which a bundle is asked about first.
    static constexpr std::int32_t kRareGrade = 2;

    // The unit gold (Sell) or fuel (Fuel) of the stack's "item_grades" row; 0 in Normal or
    // without a row. withFuelEvent raises the fuel by a running fuel event of the item's rarity.
    static std::int32_t UnitValue(const ItemManager::Item& item, Mode mode, bool withFuelEvent);
    // Sum of count x unit value over the picks, 0 in Normal; held within 32 bits.
    static std::int32_t Total(const std::vector<Pick>& picks, Mode mode, bool withFuelEvent);
    // One [serial, count] per pick of non-zero count, in pick order.
    static Bundle Collect(const std::vector<Pick>& picks);
    // At least one item of the bundle has rarity 2 or more.
    static bool IsRare(const Bundle& bundle);
    // The count select-all gives: the whole stack, or nothing for type 5, items that may not be
    // sold or burnt, and locked serials.
    static std::optional<std::int32_t> SelectAllCount(const ItemManager::Item& item);
    // The map of "INVASION_UNLOCK_MAP_ID" is unlocked; else the warning to show.
    static bool FuelUnlocked();
    static std::string FuelUnlockWarning();
    // BundleOkBtn in Sell or Fuel: nothing for an empty bundle (or in Normal), the rare-item
    // question (RareSell, RareFuel) with the caution mark, else the request at once. characterSrl
    // 0 sends the inventory's bundle, another the citizen's carried loot.
    static Ok Confirm(Mode mode, const Bundle& bundle, std::int32_t characterSrl, SceneDialogHost* dialogs);
    // "item/sells" or "lobby/createFuels" with the bundle (nothing in Normal or when empty).
    static void Send(Mode mode, const Bundle& bundle, std::int32_t characterSrl);

    // ---- The panels' bundle bar ----
    // The rows as picks, in row order.
    static std::vector<Pick> PicksOf(const std::vector<LobbyScene_ItemListContent*>& rows);
    // The panel's parts for the mode: in Sell and Fuel the bar ("BundlesBack", its OK text and
    // currency icon) with every row's picker opened; in Normal the bundle buttons ("BundleBtn")
    // with the pickers closed.
    static void ShowBar(const engine::GameObject* panel, Mode mode, const std::vector<LobbyScene_ItemListContent*>& rows);
    // Fuel may be made; else the warning is shown (when there are dialogs).
    static bool FuelAllowed(SceneDialogHost* dialogs);
};
