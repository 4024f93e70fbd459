/*
 * Mounts the lobby's item panels and passes the panel hub's calls on to them. Each call looks its
 * panel up again through the lobby controller's holder object, so no panel pointer is stored, and
 * a call whose panel is absent does nothing or answers -1. The decompose and recipe lists are
 * handled differently: they are closed through the controller, and only their rows are made here.
 * The workshop has its own open and refresh paths, because opening may hand it a target item and
 * refreshing means running one numbered step.
 */
#include "items/LobbyItemLists.h"

#include <string>

#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemExplainPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_ItemRecipeGetPanel.h"
#include "items/LobbyScene_ItemRecipeListContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "lobby/WorkshopSteps.h"
#include "model/CollectionEventManager.h"
#include "model/InventoryManager.h"

namespace {

// The holder is given as a pointer to member, so one lookup serves each panel type. A missing
// lobby, an empty holder and a holder without the component all end in null, which the callers
// test for.
template <class T>
T* PanelUnder(LobbyScene_Controller::Object LobbyScene_Controller::*holder) {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* object = lobby ? (lobby->*holder).Get() : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// Without the lobby's controller object nothing is added or mounted. The names mounted here are
// the holders that the lookups below search, so a renamed holder has to change in both places.
void LobbyItemLists::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyItemLists>();
    PanelParts::Mount("ItemListPanel", LobbyScene_InventoryPanel::kTemplate);
    PanelParts::Mount("EquipItemListPanel", LobbyScene_EquipItemPanel::kTemplate);
    PanelParts::Mount("ItemExplainPanel", LobbyScene_ItemExplainPanel::kTemplate);
    PanelParts::Mount("WorkshopPanel", LobbyScene_WorkshopPanel::kTemplate);
    PanelParts::Mount("ItemRecipeGetPanel", LobbyScene_ItemRecipeGetPanel::kTemplate);
}

LobbyScene_InventoryPanel* LobbyItemLists::Inventory() {
    return PanelUnder<LobbyScene_InventoryPanel>(&LobbyScene_Controller::m_pItemListPanel);
}

LobbyScene_EquipItemPanel* LobbyItemLists::EquipItem() {
    return PanelUnder<LobbyScene_EquipItemPanel>(&LobbyScene_Controller::m_pEquipItemListPanel);
}

LobbyScene_WorkshopPanel* LobbyItemLists::Workshop() {
    return PanelUnder<LobbyScene_WorkshopPanel>(&LobbyScene_Controller::m_pWorkshopPanel);
}

LobbyScene_ItemRecipeGetPanel* LobbyItemLists::ItemRecipeGet() {
    return PanelUnder<LobbyScene_ItemRecipeGetPanel>(&LobbyScene_Controller::m_pItemRecipeGetPanel);
}

LobbyScene_ItemExplainPanel* LobbyItemLists::ItemExplain() {
    return PanelUnder<LobbyScene_ItemExplainPanel>(&LobbyScene_Controller::itemExplainPanel);
}

// The decompose and recipe lists are claimed for ClosePanel and AddRow; OpenPanel lets them fall
// to its default.
bool LobbyItemLists::OwnsPanel(Id panel) const {
    return panel == Id::ItemList || panel == Id::EquipItemList || panel == Id::ItemExplain || panel == Id::DecomposeItemList ||
           panel == Id::Workshop || panel == Id::ItemRecipeList || panel == Id::ItemRecipeGet;
}

// The type and state numbers are cast to the panels' enums unchecked, so the caller must pass
// values of the enum that belongs to the panel it names.
void LobbyItemLists::OpenPanel(Id panel, const Args& args) {
    switch (panel) {
        case Id::ItemList:
            if (LobbyScene_InventoryPanel* inventory = Inventory())
                inventory->OpenPanel(args.flag, static_cast<LobbyScene_InventoryPanel::Type>(args.type),
                                     static_cast<LobbyScene_InventoryPanel::PanelState>(args.state));
            return;
        case Id::EquipItemList:
            if (LobbyScene_EquipItemPanel* slot = EquipItem()) slot->OpenPanel(static_cast<LobbyScene_EquipItemPanel::PanelState>(args.state));
            return;
        case Id::Workshop: return OpenWorkshop(args);
        case Id::ItemRecipeGet:
            if (LobbyScene_ItemRecipeGetPanel* found = ItemRecipeGet()) found->OpenPanel();
            return;
        case Id::ItemExplain: {
            LobbyScene_ItemExplainPanel* popup = ItemExplain();
            if (!popup) return;
            const auto id = static_cast<std::int32_t>(args.id);
            // Each branch returns only when its lookup finds something. The warning below is
            // therefore reached both by an unknown requirement type and by a known type whose id
            // has no entry, such as a recipe id missing from the table; the popup is not opened in
            // either case.
            if (args.type == kExplainRoom) {
                if (const auto floor = RoomManager::GetInst().GetRoomFloorData(id)) return popup->OpenRoomItemExplain(*floor);
            } else if (args.type == kExplainRecipe) {
                if (const auto recipe = ItemManager::GetInst().GetItemRecipeData(id)) return popup->OpenCreftItemExplain(*recipe);
            } else if (args.type == kExplainEvent) {
                if (const auto* event = CollectionEventManager::Instance().FindEvent(id)) return popup->OpenCollectionEventExplain(*event);
            }
            engine::Log::Warning("the where-to-find popup: no requirement " + std::to_string(args.type) + " of id " + std::to_string(id));
            return;
        }
        default: return;
    }
}

void LobbyItemLists::ClosePanel(Id panel) {
    switch (panel) {
        case Id::ItemList:
            if (LobbyScene_InventoryPanel* inventory = Inventory()) inventory->ClosePanel();
            return;
        case Id::EquipItemList:
            if (LobbyScene_EquipItemPanel* slot = EquipItem()) slot->ClosePanel();
            return;
        case Id::ItemExplain:
            if (LobbyScene_ItemExplainPanel* popup = ItemExplain()) popup->Hide();
            return;
        case Id::Workshop:
            if (LobbyScene_WorkshopPanel* workshop = Workshop()) workshop->ClosePanel();
            return;
        case Id::DecomposeItemList:
            // This list and the recipe list have no lookup of their own in this class, so the
            // controller closes them.
            if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->CloseDecomposeItemListPanel();
            return;
        case Id::ItemRecipeList:
            if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->CloseItemRecipeListPanel();
            return;
        case Id::ItemRecipeGet:
            if (LobbyScene_ItemRecipeGetPanel* found = ItemRecipeGet()) found->ClosePanel();
            return;
        default: return;
    }
}

// The guide instead (state 1), or the workshop, taking the selected citizen's worn item of serial
// args.id as its target when one is handed over.
void LobbyItemLists::OpenWorkshop(const Args& args) {
    LobbyScene_WorkshopPanel* workshop = Workshop();
    if (!workshop) return;
    // The guide takes the place of the normal opening: no target is set and OpenPanel is not
    // called.
    if (args.state == 1) return workshop->DirectGuideBtn();
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
    // end of the function.
    const auto& citizen = lobby ? lobby->m_pSelectCharacter : nullptr;
    // Serial 0 stands for no item handed over. Otherwise the citizen's suit, mask and bot are
    // compared by serial, and the match becomes the target only if the workshop accepts it. When
    // none fits, the workshop still opens, with no target set here.
    if (args.id != 0 && citizen) {
        for (const std::int32_t type : {ItemManager::kTypeSuit, ItemManager::kTypeMask, ItemManager::kTypeBot}) {
            const auto worn = citizen->GetEquipItem(type);
            if (worn && worn->m_iSrl == args.id && workshop->IsPossibleTarget(*worn)) {
                // Flag and target are set before OpenPanel below, so the panel opens with the item
                // already in place.
                workshop->m_isMaterialSelected = false;
                workshop->SetTargetEquip(worn, false, citizen->m_iId);
                break;
            }
        }
    }
    workshop->OpenPanel(args.flag);
}

// The result is the panel's own state enum as a number. -1 covers both an absent panel and a panel
// for which no state is reported here, such as the workshop.
int LobbyItemLists::PanelState(Id panel) const {
    if (panel == Id::ItemList) {
        const LobbyScene_InventoryPanel* inventory = Inventory();
        return inventory ? static_cast<int>(inventory->GetPanelState()) : -1;
    }
    if (panel == Id::EquipItemList) {
        const LobbyScene_EquipItemPanel* slot = EquipItem();
        return slot ? static_cast<int>(slot->GetPanelState()) : -1;
    }
    return -1;
}

void LobbyItemLists::Refresh(Id panel, const Args& args) {
    if (panel == Id::Workshop) return RefreshWorkshop(args);
    // For other panels the pointer stays null and the call has no effect. A hidden inventory is
    // not redrawn either.
    LobbyScene_InventoryPanel* inventory = panel == Id::ItemList ? Inventory() : nullptr;
    if (inventory && inventory->IsShown()) inventory->UpdatePanel(args.flag);
}

// The steps of the upgrade answers, by args.state.
void LobbyItemLists::RefreshWorkshop(const Args& args) {
    LobbyScene_WorkshopPanel* workshop = Workshop();
    if (!workshop) return;
    // Only the outcome step reads args.flag. An unknown step is logged and leaves the workshop as
    // it is.
    switch (args.state) {
        case workshopsteps::kUpgradeResult: return workshop->ShowUpgradeResultUI();
        case workshopsteps::kGradeUpMaterials: return workshop->RemoveAllMaterialsForGradeUp();
        case workshopsteps::kGradeUpEffect: return workshop->ShowGradeUpEffect();
        case workshopsteps::kGradeUpOutcome: return workshop->SetGradeUpSuccessResult(args.flag);
        default: engine::Log::Warning("the workshop has no step " + std::to_string(args.state));
    }
}

void LobbyItemLists::BackKey(Id panel) {
    // For the other panels the back key is the same as closing; the workshop decides for itself
    // what going back means.
    if (panel != Id::Workshop) return ClosePanel(panel);
    if (LobbyScene_WorkshopPanel* workshop = Workshop()) workshop->BackKey();
}

void LobbyItemLists::AddRow(Id panel, engine::GameObject* table, const Args& args) {
    if (panel == Id::ItemRecipeList) {
        const auto recipe = ItemManager::GetInst().GetItemRecipeData(static_cast<std::int32_t>(args.id));
        // The recipe is tested before AddTo, so an unknown id leaves no blank row in the table.
        if (LobbyScene_ItemRecipeListContent* row = recipe ? LobbyScene_ItemRecipeListContent::AddTo(table) : nullptr)
            row->Init(recipe, args.flag);
        return;
    }
    if (panel != Id::DecomposeItemList) return;
    // The row needs the stack itself, so the serial is looked up in the stored decompose list.
    // Null entries are skipped, the first match gets the row and ends the search, and a serial not
    // in the list adds nothing.
    for (const auto& stack : InventoryManager::GetInst().m_lDecomposeItemList) {
        if (!stack || stack->m_iSrl != args.id) continue;
        if (LobbyScene_ItemListContent* row = LobbyScene_ItemListContent::AddTo(table))
            row->Init(stack, LobbyScene_ItemListContent::State::Decompose, 0);
        return;
    }
}
