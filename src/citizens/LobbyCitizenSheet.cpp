#include "citizens/LobbyCitizenSheet.h"

#include "data/SceneController.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyCitizenSheet::CloseLevelUp() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    engine::GameObject* sheet = lobby ? lobby->m_pCitizenInfoPanel.Get() : nullptr;
    if (engine::GameObject* box = sheet ? sheet->FindChild("LevelUp") : nullptr) box->SetActive(false);
}
