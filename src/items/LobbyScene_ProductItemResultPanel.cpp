/*
 * Shows the item a work slot has made and marks it as collected when the player closes the panel.
 * OpenPanel remembers the item id and fills the named children from the item's row; ClosePanel
 * uses that id to find the row again, so an opening has to come first.
 */
#include "items/LobbyScene_ProductItemResultPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/ItemManager.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

void LobbyScene_ProductItemResultPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ProductItemResultPanel", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<LobbyScene_ProductItemResultPanel>()->m_atlases = RewardIconAtlases::Of(f);
    });
}

void LobbyScene_ProductItemResultPanel::Awake() { OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); }); }

// The object switched on and off is the parent when there is one. ClosePanel leaves this object's
// own active flag set, so visibility has to be read through the hierarchy, as IsShown does.
engine::GameObject* LobbyScene_ProductItemResultPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_ProductItemResultPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_ProductItemResultPanel::OpenPanel(std::int32_t itemId) {
    itemIdSave = itemId;
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    const ItemManager& items = ItemManager::GetInst();
    const auto row = items.GetItemData(itemId);
    engine::GameObject* panel = Owner();
    // An id without a row shows no mark.
    Show(panel, "NewAlram", row && !row->m_isCollect);
    Text(panel, "Label", LanguageManager::GetInst().GetText("ITEM_PRODUCT_SUCCESS", items.GetItemName(itemId)));
    m_atlases.Icon(static_cast<std::int32_t>(RewardManager::Type::Item), itemId, 0, PartOf<engine::UiSprite>(panel, "ItemImg"),
                   PartOf<engine::UiSprite>(panel, "ItemImg/Img"), nullptr);
    items.SetAbilityDesc(itemId, PartOf<engine::UiLabel>(panel, "AbilityName"), PartOf<engine::UiLabel>(panel, "AbilityValue"), nullptr);
}

void LobbyScene_ProductItemResultPanel::ClosePanel() {
    // Set at closing, not at opening, because OpenPanel reads this flag to decide on the mark.
    if (const auto row = ItemManager::GetInst().GetItemData(itemIdSave)) row->m_isCollect = true;
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    Shown()->SetActive(false);
}
