/*
 * Ties the lobby to its citizen list: Build puts a component on the scene controller's object and
 * creates the list's layout under the lobby's holder. The calls meant for the list look it up
 * afresh through Panel(), so no pointer to it is kept here, and they do nothing or answer false or
 * -1 when it is missing. Two calls go to the citizen sheet instead, and the two picker methods
 * work on what the caller hands in, without any lookup.
 */
#include "citizens/LobbyCitizenList.h"

#include <string>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyCitizenList::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    // The component goes on before the holder is looked for, so a lobby without the holder or the
    // layout still has it.
    driver->AddComponent<LobbyCitizenList>();
    engine::GameObject* holder =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/CitizenListPanel");
    if (!holder) {
        engine::Log::Warning("the lobby has no \"CitizenListPanel\" for the citizen list");
        return;
    }
    if (engine::GameObject* panel = engine::UiTemplates::Instantiate(LobbyScene_CitizenListPanel::kTemplate, holder)) {
        panel->SetName(LobbyScene_CitizenListPanel::kObjectName);
    } else {
        engine::Log::Warning("the citizen list's layout did not load");
    }
}

LobbyScene_CitizenListPanel* LobbyCitizenList::Panel() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pCitizenListPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_CitizenListPanel>(true) : nullptr;
}

void LobbyCitizenList::OpenPanel(Id, const Args& args) {
    if (LobbyScene_CitizenListPanel* panel = Panel())
        panel->OpenPanel(static_cast<LobbyScene_CitizenListPanel::PanelState>(args.state), args.flag);
}

void LobbyCitizenList::ClosePanel(Id) {
    if (LobbyScene_CitizenListPanel* panel = Panel()) panel->ClosePanel();
}

int LobbyCitizenList::PanelState(Id) const {
    const LobbyScene_CitizenListPanel* panel = Panel();
    // -1 marks a missing list; LobbyCitizenSheet::CitizenInfoState answers 0 in the same case.
    return panel ? static_cast<int>(panel->GetPanelState()) : -1;
}

bool LobbyCitizenList::RemoveCitizenRow(std::int32_t srl) {
    LobbyScene_CitizenListPanel* panel = Panel();
    // False covers both a missing list and a list without that serial, so callers cannot tell the
    // two apart.
    return panel && panel->RemoveCitizenRow(srl);
}

bool LobbyCitizenList::HasCitizenRows() const {
    const LobbyScene_CitizenListPanel* panel = Panel();
    return panel && panel->HasRows();
}

void LobbyCitizenList::UpdateCitizenCell(std::int32_t srl) {
    if (LobbyScene_CitizenListPanel* panel = Panel()) panel->UpdateCitizenCell(srl);
}

void LobbyCitizenList::SetCitizenWaitCount() {
    if (LobbyScene_CitizenListPanel* panel = Panel()) panel->SetWaitCount();
}

void LobbyCitizenList::MinusPrepareBuff() {
    if (LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel()) sheet->MinusPrepareBuff();
}

void LobbyCitizenList::CloseCitizenInfoPanelAtOnce() {
    // Uses the sheet's OnlyClosePanel, as CloseOnlyCitizenInfo does, and not the ClosePanel behind
    // CloseCitizenInfo.
    if (LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel()) sheet->OnlyClosePanel();
}

void LobbyCitizenList::SetCitizenListPanelState(std::int32_t state) {
    // The number is cast without a range check, so the caller must pass a value of the list's
    // PanelState.
    if (LobbyScene_CitizenListPanel* panel = Panel())
        panel->SetPanelState(static_cast<LobbyScene_CitizenListPanel::PanelState>(state));
}

void LobbyCitizenList::SetRowTemplate(engine::UiRecycledList& grid) {
    grid.SetCellTemplatePath(std::string(LobbyScene_CitizenListContent::kTemplate));
}

std::shared_ptr<engine::UiCellData> LobbyCitizenList::MakeRow(int index, std::shared_ptr<CharacterManager::CharacterOwn> citizen, int kind) {
    // The citizen arrives by value and is moved on, which hands over the caller's share without
    // another reference count.
    return LobbyScene_CitizenListContent::MakeCellData(index, std::move(citizen), static_cast<LobbyScene_CitizenListContent::State>(kind));
}
