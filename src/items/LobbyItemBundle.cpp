/*
 * Prices, collects and sends the bundles of item stacks that a list panel's rows have picked for
 * sale or fuel. A panel's rows become picks, and from these come the total to show and the bundle
 * to send. Confirming either sends the bundle at once or opens the rare-item question, in which
 * case nothing has gone out yet. No state is kept here between calls: mode, picks and citizen
 * serial arrive as arguments, and prices, locks and the fuel map are read from the managers each
 * time.
 */
#include "items/LobbyItemBundle.h"

#include <algorithm>
#include <limits>

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "items/LobbyScene_ItemListContent.h"
#include "model/BonusEventManager.h"
#include "model/MapManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_OkCancel.h"

namespace {

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

std::int32_t FuelMapId() { return GlobalManager::GetInst().GetConstValue_Int("INVASION_UNLOCK_MAP_ID"); }

}  // namespace

// An item without a table row or a grade row is worth 0, so it adds nothing to a total and stops
// nothing. The fuel event touches only the Fuel branch; Sell has returned before the flag is
// looked at.
std::int32_t LobbyItemBundle::UnitValue(const ItemManager::Item& item, Mode mode, bool withFuelEvent) {
    const ItemManager::ItemData* row = item.tableData.get();
    if (!row || mode == Mode::Normal) return 0;
    const ItemManager::ItemGrade* grade = ItemManager::GetInst().GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel);
    if (!grade) return 0;
    if (mode == Mode::Sell) return grade->m_iSellGold;
    if (!withFuelEvent) return grade->m_iSellFuel;
    const BonusEventManager* events = BonusEventManager::Existing();
    return events ? events->CalcEventApplyValue_Grade(row->m_iGrade, grade->m_iSellFuel) : grade->m_iSellFuel;
}

std::int32_t LobbyItemBundle::Total(const std::vector<Pick>& picks, Mode mode, bool withFuelEvent) {
    if (mode == Mode::Normal) return 0;
    // Summed in 64 bits because the products can pass the 32-bit range: 50,000 pieces at 50,000
    // gold make 2,500,000,000, which the clamp turns into 2,147,483,647. A negative sum comes out
    // as 0.
    std::int64_t total = 0;
    for (const Pick& pick : picks) {
        if (!pick.item || pick.count <= 0) continue;
        total += static_cast<std::int64_t>(pick.count) * UnitValue(*pick.item, mode, withFuelEvent);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

LobbyItemBundle::Bundle LobbyItemBundle::Collect(const std::vector<Pick>& picks) {
    Bundle bundle;
    // The filter is the same as in Total, so the sum shown and the bundle sent cover the same
    // picks. Change both together.
    for (const Pick& pick : picks)
        if (pick.item && pick.count > 0) bundle.emplace_back(pick.item->m_iSrl, pick.count);
    return bundle;
}

bool LobbyItemBundle::IsRare(const Bundle& bundle) {
    const ItemManager& items = ItemManager::GetInst();
    return std::any_of(bundle.begin(), bundle.end(), [&](const auto& entry) {
        const auto row = items.GetItemData(entry.first);
        return row && row->m_iGrade >= kRareGrade;
    });
}

// An empty result means the stack is to be passed over, which is not the same as a count of 0. The
// null test of the table row has to stay first, since the sell test reads through it.
std::optional<std::int32_t> LobbyItemBundle::SelectAllCount(const ItemManager::Item& item) {
    if (!item.tableData || item.tableData->m_iType == kTypeNoPlace) return std::nullopt;
    // A stack that may not be sold or burnt has no picker: selecting it would send a bundle the
    // server refuses.
    if (!item.tableData->m_isSell) return std::nullopt;
    if (ItemManager::GetInst().IsLockItem(item.m_iSrl)) return std::nullopt;
    return item.m_iCount;
}

bool LobbyItemBundle::FuelUnlocked() {
    // A map the table does not have counts as locked.
    const auto map = MapManager::GetInst().GetMapData(FuelMapId());
    return map && !map->m_isLock;
}

std::string LobbyItemBundle::FuelUnlockWarning() {
    return Text("FUEL_UNLOCK_WARNING", Text("MAP_" + std::to_string(FuelMapId())));
}

// On AskedRare the dialog has been given a text and a state but not the bundle, so the caller must
// keep the bundle until the answer leads to Send.
LobbyItemBundle::Ok LobbyItemBundle::Confirm(Mode mode, const Bundle& bundle, std::int32_t characterSrl, SceneDialogHost* dialogs) {
    if (bundle.empty() || mode == Mode::Normal) return Ok::Nothing;
    if (IsRare(bundle)) {
        const bool fuel = mode == Mode::Fuel;
        if (!dialogs) {
            engine::Log::Warning("a rare bundle and no dialogs to ask with; nothing sent");
            return Ok::Nothing;
        }
        dialogs->OpenOkCancelPanel(Text(fuel ? "RARE_ITEM_FUEL_WARNING" : "RARE_ITEM_SELL_WARNING"),
                                   fuel ? UI_OkCancel::State::RareFuel : UI_OkCancel::State::RareSell, true, nullptr);
        return Ok::AskedRare;
    }
    Send(mode, bundle, characterSrl);
    return Ok::Sent;
}

// Does not ask about rare items; that question belongs to Confirm, and a direct call skips it.
void LobbyItemBundle::Send(Mode mode, const Bundle& bundle, std::int32_t characterSrl) {
    if (bundle.empty()) return;
    if (mode == Mode::Sell) LobbyScene_WebRequest::SellItems(bundle, characterSrl);
    if (mode == Mode::Fuel) LobbyScene_WebRequest::FuelItmes(bundle, characterSrl);
}

std::vector<LobbyItemBundle::Pick> LobbyItemBundle::PicksOf(const std::vector<LobbyScene_ItemListContent*>& rows) {
    std::vector<Pick> picks;
    // Rows of count 0 become picks too; Total and Collect drop them later. The list must hold no
    // null row.
    for (const LobbyScene_ItemListContent* row : rows) picks.push_back({row->m_pItemOwn, row->m_iCount});
    return picks;
}

void LobbyItemBundle::ShowBar(const engine::GameObject* panel, Mode mode, const std::vector<LobbyScene_ItemListContent*>& rows) {
    const bool bundle = mode != Mode::Normal;
    sheetwidgets::Show(panel, "BundleBtn", !bundle);
    sheetwidgets::Show(panel, "BundlesBack", bundle);
    if (!bundle) {
        for (LobbyScene_ItemListContent* row : rows) row->CountClose();
        return;
    }
    const bool sell = mode == Mode::Sell;
    sheetwidgets::Text(panel, "BundlesBack/OkBtn/Label", Text(sell ? "SELL" : "CHARGE"));
    sheetwidgets::Sprite(panel, "BundlesBack/Sprite", sell ? "lobby_icon_gold" : "lobby_icon_fuel");
    for (LobbyScene_ItemListContent* row : rows) sell ? row->SellCountOpen() : row->FuelCountOpen();
}

bool LobbyItemBundle::FuelAllowed(SceneDialogHost* dialogs) {
    if (FuelUnlocked()) return true;
    if (dialogs) dialogs->OpenOkPanel(FuelUnlockWarning(), UI_Ok::State::Normal);
    return false;
}
