/*
 * Builds the citizen sheet into the lobby and passes the lobby's requests on to it, finding the
 * sheet again through the lobby controller at each use. Build must have run for that lookup to
 * succeed; without a sheet the requests are dropped and the queries fall back to 0 or false. The
 * waiting count helpers need no sheet: they work from their arguments or from the player's waiting
 * list.
 */
#include "citizens/LobbyCitizenSheet.h"

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"

void LobbyCitizenSheet::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyCitizenSheet>();
    engine::GameObject* holder =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/CitizenInfoPanel");
    if (!holder) {
        engine::Log::Warning("the lobby has no \"CitizenInfoPanel\" for the citizen sheet");
        return;
    }
    if (!engine::UiTemplates::Instantiate(LobbyScene_CitizenInfoPanel::kTemplate, holder))
        engine::Log::Warning("the citizen sheet's layout did not load");
}

LobbyScene_Controller* LobbyCitizenSheet::Driver() { return SceneController::Find<LobbyScene_Controller>(); }

LobbyScene_CitizenInfoPanel* LobbyCitizenSheet::Panel() {
    const LobbyScene_Controller* lobby = Driver();
    const engine::GameObject* holder = lobby ? lobby->m_pCitizenInfoPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_CitizenInfoPanel>(true) : nullptr;
}

void LobbyCitizenSheet::RefreshPrepareBuffCounts() {
    if (const LobbyScene_CitizenInfoPanel* sheet = Panel())
        for (LobbyScene_PrepareBuffContent* cell : sheet->PrepareBuffCells()) cell->CountUpdate();
}

// Nothing is capped: 12 waiting with a maximum of 10 reads "12/10".
std::string LobbyCitizenSheet::WaitCountText(std::int32_t waiting, std::int32_t max) {
    return std::to_string(waiting) + "/" + std::to_string(max);
}

engine::ColorF LobbyCitizenSheet::WaitCountColor(std::int32_t waiting, std::int32_t max) {
    // Strictly above: 10 of 10 is still grey, 11 of 10 is red.
    return waiting > max ? engine::ColorF(0.9f, 0.21f, 0.21f) : engine::ColorF(0.94f, 0.94f, 0.94f);
}

std::int32_t LobbyCitizenSheet::WaitingCount(std::int32_t grade) {
    std::int32_t n = 0;
    // The conditional binds more loosely than the && chain, so the whole chain is its condition:
    // an empty entry or one without data adds 0 and is not read further.
    for (const auto& waiting : PlayerManager::GetInst().m_lWaitCharacterList)
        n += waiting && waiting->m_pData && waiting->m_pData->m_iGrade == grade ? 1 : 0;
    return n;
}

void LobbyCitizenSheet::CloseLevelUp() {
    if (LobbyScene_CitizenInfoPanel* sheet = Panel()) sheet->CloseLevelUp();
}

void LobbyCitizenSheet::OpenCitizenInfo(int state) {
    if (LobbyScene_CitizenInfoPanel* sheet = Panel()) sheet->OpenPanel(static_cast<LobbyScene_CitizenInfoPanel::PanelState>(state));
}

int LobbyCitizenSheet::CitizenInfoState() const {
    const LobbyScene_CitizenInfoPanel* sheet = Panel();
    // A missing sheet reads as state 0, and PanelState hands that on to the hub, so 0 does not
    // prove that a sheet exists.
    return sheet ? static_cast<int>(sheet->GetPanelState()) : 0;
}

void LobbyCitizenSheet::CloseCitizenInfo() {
    if (LobbyScene_CitizenInfoPanel* sheet = Panel()) sheet->ClosePanel();
}

void LobbyCitizenSheet::CloseOnlyCitizenInfo() {
    if (LobbyScene_CitizenInfoPanel* sheet = Panel()) sheet->OnlyClosePanel();
}

bool LobbyCitizenSheet::CitizenInfoBackKey() {
    LobbyScene_CitizenInfoPanel* sheet = Panel();
    // False when there is no sheet or the sheet reports false; the hub's BackKey drops this
    // result.
    return sheet && sheet->BackKey();
}
