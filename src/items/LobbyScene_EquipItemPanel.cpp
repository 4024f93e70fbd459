/*
 * Shows what the selected citizen wears in one slot and the inventory items that could go there,
 * and starts the removal of the worn item. OpenPanel takes the slot from its state, draws the worn
 * item through DrawWorn, and creates a row for each stack that SlotItems lets through. The citizen
 * isn't stored here but read from the lobby controller each time, so the controller must be found
 * first. ClearItem puts the current numbers to the ClearOf rule and opens the matching dialog.
 * Closing leads back to the citizen's sheet.
 */
#include "items/LobbyScene_EquipItemPanel.h"

#include <algorithm>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "shell/UI_ImgOkCanel.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_ItemListContent;
constexpr std::int32_t kItemReward = 7;  // RewardManager::Type Item

std::string Txt(std::string_view key, std::string_view a1 = {}, std::string_view a2 = {}, std::string_view a3 = {}) {
    return LanguageManager::GetInst().GetText(key, a1, a2, a3);
}

}  // namespace

void LobbyScene_EquipItemPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_EquipItemPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_EquipItemPanel>();
    });
}

// ---- Rules ----

ItemManager::ItemList LobbyScene_EquipItemPanel::SlotItems(const ItemManager::ItemList& inventory, std::int32_t itemType,
                                                           std::int32_t citizenGrade) {
    ItemManager::ItemList list;
    for (const auto& stack : inventory) {
        // The grade must be equal, not merely low enough: an item for grade 2 isn't offered to a
        // citizen of grade 3. Stacks without table data are skipped, and the inventory's order is
        // kept.
        if (stack && stack->tableData && stack->tableData->m_iType == itemType && stack->tableData->m_iUseGrade == citizenGrade)
            list.push_back(stack);
    }
    return list;
}

LobbyScene_EquipItemPanel::Clear LobbyScene_EquipItemPanel::ClearOf(bool worn, std::int32_t used, std::int32_t capacity,
                                                                    std::int64_t rubies, std::int32_t price) {
    if (!worn) return Clear::Nothing;
    // The order of the tests decides which message wins: with 20 of 20 places used and too few
    // rubies, the lack of room is reported. Having exactly the price is enough, so 50 rubies
    // against a price of 50 gives Ask.
    if (used >= capacity) return Clear::LackInventory;
    if (rubies < price) return Clear::LackRuby;
    return Clear::Ask;
}

std::int32_t LobbyScene_EquipItemPanel::ClearPrice(const ItemManager::Item& item) {
    const ItemManager::ItemData* row = item.tableData.get();
    const ItemManager::ItemGrade* grade = row ? ItemManager::GetInst().GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel) : nullptr;
    // The price belongs to the combination of type, grade and grade level. It is 0 when the item
    // has no table row or no grade entry matches.
    return grade ? grade->m_iClearRuby : 0;
}

// ---- The panel ----

void LobbyScene_EquipItemPanel::Awake() {
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
    // The view of the worn item is itself the button that asks to take it off.
    OnClick(Owner(), "EquipItem", [this] { ClearItem(); });
}

engine::GameObject* LobbyScene_EquipItemPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_EquipItemPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

const CharacterManager::CharacterOwn* LobbyScene_EquipItemPanel::Citizen() const {
    const LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // The pointer is borrowed from the controller's selection and can be null, so callers use it
    // at once and don't keep it.
    return lobby ? lobby->m_pSelectCharacter.get() : nullptr;
}

std::vector<LobbyScene_ItemListContent*> LobbyScene_EquipItemPanel::Rows() const {
    std::vector<Row*> rows;
    for (const auto& row : m_lRows)
        if (Row* live = row.Get()) rows.push_back(live);
    return rows;
}

void LobbyScene_EquipItemPanel::OpenPanel(PanelState panelState) {
    // The controller is looked up before anything is drawn, because Citizen() returns null without
    // it and the panel would come up empty.
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    m_ePanelState = panelState;
    // For the slot states the item type is the state's value plus 2, so state 0 lists type 2. A
    // state beyond Bot leaves m_iItemType alone, and the panel redraws the slot it had before.
    if (static_cast<int>(panelState) <= static_cast<int>(PanelState::Bot)) m_iItemType = static_cast<std::int32_t>(panelState) + 2;
    engine::GameObject* panel = Owner();
    engine::GameObject* table = Part(panel, "ListScroll/Table");
    // The table's children and the row list are emptied together, so that m_lRows describes just
    // the rows of this opening.
    PanelParts::Clear(table);
    m_lRows.clear();

    const CharacterManager::CharacterOwn* citizen = Citizen();
    DrawWorn(citizen);
    // Without a selected citizen, or without its data row, there is no grade to match and the list
    // is empty.
    const ItemManager::ItemList list =
        citizen && citizen->m_pData ? SlotItems(InventoryManager::GetInst().m_lItemInventory, m_iItemType, citizen->m_pData->m_iGrade)
                                    : ItemManager::ItemList{};
    for (const auto& stack : list) {
        Row* row = table ? Row::AddTo(table) : nullptr;
        if (!row) break;
        row->Init(stack, Row::State::Equip, m_iItemType);
        m_lRows.emplace_back(row);
    }
    // The message depends on the rows made, not on the items found, so it also appears when the
    // table is missing or the first row can't be created.
    Show(panel, "Empty", m_lRows.empty());
    if (m_lRows.empty()) Text(panel, "Empty", Txt("EQUIP_ITEM_EMPTY"));
    // The rows are laid out before the scroll view is reset, as the reset should see their final
    // places.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(panel, "ListScroll")) view->ResetPosition();
}

void LobbyScene_EquipItemPanel::DrawWorn(const CharacterManager::CharacterOwn* citizen) {
    engine::GameObject* view = Part(Owner(), "EquipItem");
    // This call passes no item and comes before the early return, so an empty slot is covered too
    // and nothing from an earlier item stays. A worn item gets its own call further down.
    PublicFunction::IconSetting_Upgrade(static_cast<const ItemManager::Item*>(nullptr), view);
    const std::shared_ptr<ItemManager::Item> worn = citizen ? citizen->GetEquipItem(m_iItemType) : nullptr;
    Show(view, "Empty", !worn);
    Show(view, "ItemImg", worn != nullptr);
    Show(view, "Ruby", worn != nullptr);
    if (!worn) {
        // The texts are blanked by hand, since an empty slot would otherwise keep the name and
        // ability of the item shown before.
        Text(view, "Name", "");
        Text(view, "AbilityName1", "");
        Text(view, "AbilityValue1", "");
        return;
    }
    // An item without a table row gets the frame of grade 1.
    const std::string frame = PublicFunction::GetGradeBG_Big(worn->tableData ? worn->tableData->m_iGrade : 1);
    if (auto* sprite = view ? view->GetComponent<engine::UiSprite>() : nullptr) sprite->SetSpriteName(frame);
    // The button keeps a sprite name of its own for its normal state, so it is given the same
    // frame as the sprite.
    if (auto* button = view ? view->GetComponent<engine::UiButton>() : nullptr) button->SetNormalSprite(frame);
    PublicFunction::IconSetting(kItemReward, worn->m_iId, 0, nullptr, PartOf<engine::UiSprite>(view, "ItemImg/Img"));
    Text(view, "Name", "[" + PublicFunction::GetItemDesc(kItemReward, worn->m_iId, 0) + "]");
    // The ability lines are looked up by the worn item's m_iSrl, whereas the icon and the name
    // above go by m_iId.
    ItemManager::GetInst().SetAbilityDesc(worn->m_iSrl, PartOf<engine::UiLabel>(view, "AbilityName1"),
                                          PartOf<engine::UiLabel>(view, "AbilityValue1"), nullptr);
    PublicFunction::IconSetting_Upgrade(worn.get(), view);
    // The price shown comes from the same function that ClearItem charges by, so the label and the
    // question agree.
    Text(view, "Ruby", std::to_string(ClearPrice(*worn)));
}

// Takes nothing off by itself: it ends in a dialog, and the state passed with the question tells
// the dialog's side what was asked.
void LobbyScene_EquipItemPanel::ClearItem() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    const CharacterManager::CharacterOwn* citizen = Citizen();
    const std::shared_ptr<ItemManager::Item> worn = citizen ? citizen->GetEquipItem(m_iItemType) : nullptr;
    // A worn item implies a citizen, so past this line citizen can be used without another test,
    // and ClearOf can be given true.
    if (!lobby || !worn) return;
    const InventoryManager& inventory = InventoryManager::GetInst();
    const InventoryManager::InventoryData* level = inventory.GetInventoryData(inventory.m_iNowInventoryLevel);
    const std::int32_t price = ClearPrice(*worn);
    // Without a row for the current inventory level the capacity counts as 0, which any item count
    // reaches, so the answer is LackInventory.
    switch (ClearOf(true, inventory.GetNowItemCount(), level ? level->m_iCount : 0, PlayerManager::GetInst().GetRuby(), price)) {
        case Clear::Nothing: return;
        case Clear::LackInventory:
            if (UI_FeedbackPanel* dialogs = lobby->FeedBackPanel())
                dialogs->OpenImgOkCancelPanel(Txt("LACK_INVENTORY"), Txt("WARNING_OK_1_WARNING"), "caution_3",
                                              UI_ImgOkCanel::State::LackInventory);
            return;
        case Clear::LackRuby: return lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal, false);
        case Clear::Ask: {
            const std::string name = citizen->m_pData ? citizen->m_pData->m_strName : "";
            // The text takes its arguments in this order: the citizen's name, the price, the
            // item's name.
            lobby->OpenOkCancelPanel(Txt("CLEAR_ITEM", name, std::to_string(price), ItemManager::GetInst().GetItemName(worn->m_iSrl)),
                                     UI_OkCancel::State::ClearItem, true, nullptr);
            return;
        }
    }
}

void LobbyScene_EquipItemPanel::ClosePanel() {
    // Looks the controller up again if the stored one is gone or the panel is closed without
    // having been opened; the black back and the return to the sheet both depend on it.
    if (!m_pLobbyScene.Get()) m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Shown()->SetActive(false);
    // The panel is hidden even when there is no controller; only the way back to the sheet is
    // lost.
    if (!lobby) return;
    const LobbyHubPanel* sheet = lobby->HubOwner(LobbyHubPanel::Id::CitizenInfo);
    // The sheet reopens in the state it reports. A negative value becomes 0, as does a missing
    // sheet: -1 gives 0, while 2 stays 2.
    lobby->OpenCitizenInfoPanel(sheet ? std::max(0, sheet->PanelState(LobbyHubPanel::Id::CitizenInfo)) : 0);
}
