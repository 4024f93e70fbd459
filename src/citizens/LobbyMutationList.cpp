/*
 * Joins the mutant list to the lobby: Build adds the component to the driver object, sets the row
 * templates of two room lists and instantiates the list's layout under its holder. The hub's calls
 * then go to the panel found through the lobby controller, and pass by silently when it is absent.
 */
#include "citizens/LobbyMutationList.h"

#include <string>

#include "citizens/LobbyScene_CitizenSlotContent.h"
#include "citizens/LobbyScene_MutationListContent.h"
#include "citizens/LobbyScene_MutationListPanel.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRecycledList.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

namespace {

engine::GameObject* Basic(std::string_view path) {
    return engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/" + std::string(path));
}

// Gives an existing recycled list the template its cells are made from. If the object or its list
// component is missing, only a warning is logged and the room keeps whatever rows it had.
void UseRows(std::string_view list, std::string_view row) {
    engine::GameObject* object = Basic(list);
    auto* grid = object ? object->GetComponent<engine::UiRecycledList>() : nullptr;
    if (grid) {
        grid->SetCellTemplatePath(std::string(row));
    } else {
        engine::Log::Warning("the room panel has no list \"" + std::string(list) + "\" for its slot rows");
    }
}

}  // namespace

void LobbyMutationList::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyMutationList>();
    // The row templates are set before the holder is checked, so the room lists get their rows
    // even when the mutant list itself cannot be built.
    UseRows("RoomPanel/CitizenList/List", LobbyScene_CitizenSlotContent::kTemplate);
    UseRows("RoomPanel/MutationList/List", LobbyScene_MutationListContent::kTemplate);
    engine::GameObject* holder = Basic("MutationListPanel");
    if (!holder) {
        engine::Log::Warning("the lobby has no \"MutationListPanel\" for the mutant list");
        return;
    }
    if (!engine::UiTemplates::Instantiate(LobbyScene_MutationListPanel::kTemplate, holder))
        engine::Log::Warning("the mutant list's layout did not load");
}

LobbyScene_MutationListPanel* LobbyMutationList::Panel() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pMutationListPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_MutationListPanel>(true) : nullptr;
}

void LobbyMutationList::OpenPanel(Id, const Args& args) {
    if (LobbyScene_MutationListPanel* panel = Panel())
        panel->OpenPanel(static_cast<LobbyScene_MutationListPanel::PanelState>(args.state), args.flag);
}

void LobbyMutationList::ClosePanel(Id) {
    if (LobbyScene_MutationListPanel* panel = Panel()) panel->ClosePanel();
}

// Gives -1 when the lobby has no such panel, which keeps absence apart from the panel's own state
// values.
int LobbyMutationList::PanelState(Id) const {
    const LobbyScene_MutationListPanel* panel = Panel();
    return panel ? static_cast<int>(panel->GetPanelState()) : -1;
}
