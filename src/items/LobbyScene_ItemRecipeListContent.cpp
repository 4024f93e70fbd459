/*
 * Draws one recipe with its product, cost and materials, and starts its production on a press.
 * Init compares each needed material with the inventory and leaves two results in the row: whether
 * a needed stack is locked, and how many materials are complete. SelectRecipe later feeds these to
 * PressOf with the player's gold and acts on the answer. Init must therefore run before a press
 * can do anything, and again when the inventory changes.
 */
#include "items/LobbyScene_ItemRecipeListContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "platform/JsonText.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

constexpr std::int32_t kItemReward = 7;  // RewardManager::Type Item

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// Cells are named from 1 while the loops count from 0, so index 0 gives "MaterialItems/Item1".
std::string Cell(int i) { return "MaterialItems/Item" + std::to_string(i + 1); }

}  // namespace

void LobbyScene_ItemRecipeListContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ItemRecipeListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ItemRecipeListContent>();
    });
}

LobbyScene_ItemRecipeListContent* LobbyScene_ItemRecipeListContent::AddTo(engine::GameObject* table) {
    engine::GameObject* copy = table ? engine::UiTemplates::Instantiate(kTemplate, table) : nullptr;
    auto* row = copy ? copy->GetComponent<LobbyScene_ItemRecipeListContent>() : nullptr;
    if (!row) engine::Log::Warning("a recipe row did not load");
    return row;
}

// The order of the tests decides which reason wins: a lock comes before missing materials, and
// those before gold. With nothing locked, 2 of 2 materials complete and a price of 500, exactly
// 500 gold starts and 499 gives LackGold.
LobbyScene_ItemRecipeListContent::Press LobbyScene_ItemRecipeListContent::PressOf(bool locked, int completeCount, int needCount,
                                                                                  std::int64_t gold, std::int32_t needGold) {
    if (locked) return Press::LockedItem;
    if (completeCount != needCount) return Press::Short;
    return gold >= needGold ? Press::Start : Press::LackGold;
}

// The first stack with this serial decides and the search stops there. An item that is not held
// gives a count of 0 and unlocked.
LobbyScene_ItemRecipeListContent::Held LobbyScene_ItemRecipeListContent::HeldOf(std::int32_t itemId) {
    for (const auto& stack : InventoryManager::GetInst().m_lItemInventory)
        if (stack && stack->m_iSrl == itemId) return {stack->m_iCount, ItemManager::GetInst().IsLockItem(itemId)};
    return {};
}

void LobbyScene_ItemRecipeListContent::Awake() {
    OnClick(Owner(), "ProductBtn", [this] { SelectRecipe(); });
    OnClick(Owner(), "SpotBtn", [this] { OnClick_SpotBtn(); });
}

// The recipe is stored before the null test, so a null one leaves the row's old picture but makes
// both buttons do nothing.
void LobbyScene_ItemRecipeListContent::Init(std::shared_ptr<ItemManager::ItemRecipeData> recipe, bool isProduct) {
    engine::GameObject* row = Owner();
    m_pItemRecipeData = std::move(recipe);
    if (!m_pItemRecipeData) return;
    const ItemManager::ItemRecipeData& r = *m_pItemRecipeData;
    const ItemManager& items = ItemManager::GetInst();
    Show(row, "ProductBtn", isProduct);
    const auto product = items.GetItemData(r.m_iProductItemId);
    if (auto* name = PartOf<engine::UiLabel>(row, "Name"))
        name->SetPlainText("[" + PublicFunction::GetItemDesc(kItemReward, r.m_iProductItemId, 1) + "]");
    PublicFunction::IconSetting(kItemReward, r.m_iProductItemId, 0, PartOf<engine::UiSprite>(row, "ItemImg"),
                                PartOf<engine::UiSprite>(row, "ItemImg/Img"));
    // Cleared first because only a bot hands this label to SetAbilityDesc; a row redrawn from a
    // bot to another item would otherwise keep the old text.
    Text(row, "AbilityValue2", "");
    const bool bot = product && product->m_iType == ItemManager::kTypeBot;
    items.SetAbilityDesc(r.m_iProductItemId, PartOf<engine::UiLabel>(row, "AbilityName"), PartOf<engine::UiLabel>(row, "AbilityValue"),
                         bot ? PartOf<engine::UiLabel>(row, "AbilityValue2") : nullptr);
    Text(row, "Gold", std::to_string(r.m_iNeedGold));
    Text(row, "RemainTime", SubUtill::GetStringTimeBySecond(r.m_iNeedTime));

    // Cells, lock flag and counter all start afresh, so a row drawn again for a recipe with fewer
    // materials keeps nothing of the previous one.
    for (int i = 0; i < kCells; ++i) Show(row, Cell(i), false);
    isLock = false;
    m_iCompleteConditionCnt = 0;
    // kCells has to cover the longest recipe: only materials with a cell are counted as complete,
    // while SelectRecipe compares that count with all the needed rows.
    if (r.m_aNeedItems.Rows() > kCells) engine::Log::Warning("recipe " + std::to_string(r.m_iId) + " needs more materials than its row shows");
    for (int i = 0; i < r.m_aNeedItems.Rows() && i < kCells; ++i) {
        const std::int32_t itemId = r.m_aNeedItems.At(i, 0), need = r.m_aNeedItems.At(i, 1);
        engine::GameObject* cell = Part(row, Cell(i));
        if (!cell) continue;
        cell->SetActive(true);
        PublicFunction::IconSetting(kItemReward, itemId, 0, cell->GetComponent<engine::UiSprite>(), PartOf<engine::UiSprite>(cell, "Img"));
        Show(cell, "LockIcon", false);
        const Held held = HeldOf(itemId);
        // A material with no stack keeps its lock icon hidden and cannot set isLock, so the press
        // reports it as short and not as locked.
        if (held.count > 0) {
            PublicFunction::IconLockSetting(itemId, cell);
            isLock = isLock || held.locked;
        }
        Text(cell, "Count", std::to_string(held.count) + "/" + std::to_string(need));
        // With 3 needed, holding 3 shows "3/3" in green and counts as complete; holding 2 shows
        // "2/3" in red and does not.
        const bool enough = held.count >= need;
        Color(cell, "Count", enough ? engine::ColorF{0, 1, 0, 1} : engine::ColorF{1, 0, 0, 1});
        if (enough) ++m_iCompleteConditionCnt;
    }
}

void LobbyScene_ItemRecipeListContent::SelectRecipe() {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby || !m_pItemRecipeData) return;
    const ItemManager::ItemRecipeData& r = *m_pItemRecipeData;
    // Lock and material results are those of the last Init, but gold is read at the press, so gold
    // earned since then counts without a redraw.
    switch (PressOf(isLock, m_iCompleteConditionCnt, r.m_aNeedItems.Rows(), PlayerManager::GetInst().GetGold(), r.m_iNeedGold)) {
        case Press::LockedItem:
            lobby->OpenOkCancelPanel(Txt("LOCK_ITEM_ERROR"), UI_OkCancel::State::RecipeGoInven, false, nullptr);
            return;
        case Press::Short: return;
        case Press::Start:
            if (LobbyScene_WebRequest* requests = lobby->m_pLobbyWebRequest.Get()) requests->ProductItemStart(r.m_iId);
            return;
        // The dialog carries the wanted shop tab along as JSON parameters, since the move to the
        // shop is left to its GoMarket state.
        case Press::LackGold: {
            platform::JsonMap params;
            params.Set("State", "ProductItem");
            params.Set("TapType", "Gold");
            lobby->OpenOkCancelPanel(Txt("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                                     std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
            return;
        }
    }
}

// Opens the explanation by recipe id, whatever the lock, materials or gold, so it also works on
// rows that do not produce.
void LobbyScene_ItemRecipeListContent::OnClick_SpotBtn() {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (lobby && m_pItemRecipeData)
        lobby->OpenHubPanel(LobbyHubPanel::Id::ItemExplain, {.type = LobbyHubPanel::kExplainRecipe, .id = m_pItemRecipeData->m_iId});
}
