/*
 * Shows newly learned recipes one after another from a queue that ItemManager owns. OpenPanel and
 * ClosePanel call each other: a close with entries left opens the next one, and an open that finds
 * no recipe closes. An entry leaves the queue as it is shown, so this exchange comes to an end.
 */
#include "items/LobbyScene_ItemRecipeGetPanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/ItemManager.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

void LobbyScene_ItemRecipeGetPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ItemRecipeGetPanel", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<LobbyScene_ItemRecipeGetPanel>()->m_atlases = RewardIconAtlases::Of(f);
    });
}

void LobbyScene_ItemRecipeGetPanel::Awake() { OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); }); }

// The object to switch on and off is the parent when there is one, so IsShown asks for the whole
// hierarchy and not just the owner's own flag.
engine::GameObject* LobbyScene_ItemRecipeGetPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_ItemRecipeGetPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_ItemRecipeGetPanel::OpenPanel() {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    // Taken by reference, so the erases change ItemManager's list itself. With a recipe followed
    // by a null, the close reopens, the null is dropped here, and the now empty queue hides the
    // panel.
    auto& queue = ItemManager::GetInst().m_lNewItemRecipeDataList;
    while (!queue.empty() && !queue.front()) queue.erase(queue.begin());
    if (queue.empty()) return ClosePanel();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    // Copied before the erase, which would leave a reference to the front dangling.
    const auto recipe = queue.front();
    queue.erase(queue.begin());
    const ItemManager& items = ItemManager::GetInst();
    const std::int32_t product = recipe->m_iProductItemId;
    engine::GameObject* panel = Owner();
    Text(panel, "Label", LanguageManager::GetInst().GetText("ITEM_RECIPE_GET", items.GetItemName(product)));
    m_atlases.Icon(static_cast<std::int32_t>(RewardManager::Type::Item), product, 0, PartOf<engine::UiSprite>(panel, "ItemImg"),
                   PartOf<engine::UiSprite>(panel, "ItemImg/Img"), nullptr);
    items.SetAbilityDesc(product, PartOf<engine::UiLabel>(panel, "AbilityName"), PartOf<engine::UiLabel>(panel, "AbilityValue"), nullptr);
}

void LobbyScene_ItemRecipeGetPanel::ClosePanel() {
    if (!ItemManager::GetInst().m_lNewItemRecipeDataList.empty()) return OpenPanel();
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    Shown()->SetActive(false);
}
