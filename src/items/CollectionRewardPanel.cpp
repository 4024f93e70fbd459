/*
 * Shows a list of reward cards and keeps them in step with the sets held by
 * CollectionRewardManager. Show switches the panel on and clones the cards once from the template
 * that Awake found, then hands over to Refersh, which fills them and lays the table out. The scene
 * objects and cards are held through weak references, so a card destroyed in the meantime is
 * skipped when the list is refilled.
 */
#include "items/CollectionRewardPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Tasks.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "items/CollectionRewardContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/CollectionRewardManager.h"

using namespace sheetwidgets;

void CollectionRewardPanel::RegisterLayout() {
    engine::UiTemplates::Register("CollectionRewardPanel", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<CollectionRewardPanel>()->m_atlases = RewardIconAtlases::Of(f);
    });
}

void CollectionRewardPanel::Awake() {
    engine::GameObject* panel = Owner();
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    tb_Content = Part(panel, "Scroll View/Table");
    go_Content = Part(panel, "Obj/CollectionReward/CollectionRewardContent");
    go_CharacterContent = Part(panel, "Obj/CollectionReward/CollectionRewardCharacterContent");
    OnClick(panel, "CloseBtn", [this] { OnClick_Close(); });
}

// The parent is switched together with the panel, since a child of an inactive parent stays hidden
// whatever its own flag says. A panel without a parent is its own holder.
engine::GameObject* CollectionRewardPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// Hide switches only the holder off and leaves the panel's own flag on, so the state has to be
// read through the hierarchy.
bool CollectionRewardPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void CollectionRewardPanel::Show() {
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), true);
    if (!m_isBuilt) {
        m_isBuilt = true;
        for (std::size_t i = 0; i < CollectionRewardManager::Instance().list_ThemaData.size(); ++i) {
            engine::GameObject* copy = PanelParts::AddCopy(go_Content, tb_Content.Get(), 1);
            if (!copy) break;
            auto* card = copy->AddComponent<CollectionRewardContent>();
            card->Init(go_CharacterContent, m_atlases);
            li_Content.emplace_back(card);
        }
    }
    Refersh();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "Scroll View")) view->SetDragAmount(0, 0);
}

void CollectionRewardPanel::Hide() {
    Holder()->SetActive(false);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
}

void CollectionRewardPanel::Refersh() {
    const auto& sets = CollectionRewardManager::Instance().list_ThemaData;
    // Bounded by both lists: with 5 cards and 6 sets, i runs from 0 to 4 and the sixth set is not
    // shown.
    for (std::size_t i = 0; i < li_Content.size() && i < sets.size(); ++i)
        if (CollectionRewardContent* card = li_Content[i].Get()) card->Fill(sets[i]);
    Reposition();
    // The panel can be destroyed before the delayed task runs, so the task holds a weak reference
    // and not this.
    engine::WeakRef<CollectionRewardPanel> self(this);
    engine::Tasks::After(Owner(), 0, [self] {
        if (CollectionRewardPanel* panel = self.Get()) panel->Reposition();
    });
}

void CollectionRewardPanel::Reposition() const {
    if (auto* table = tb_Content.Get() ? tb_Content->GetComponent<engine::UiTable>() : nullptr) table->Reposition();
}
