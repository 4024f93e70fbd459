#include "lobby/LobbyScene_CharacterUnit.h"

#include "engine/GameObject.h"
#include "engine/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyScene_CharacterUnit::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_CharacterUnit", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CharacterUnit>();
    });
}

void LobbyScene_CharacterUnit::Init(std::shared_ptr<CharacterManager::CharacterOwn> citizen, LobbyScene_Controller* controller) {
    m_pCharacterOwn = std::move(citizen);
    m_pLobbyController = controller;
}
