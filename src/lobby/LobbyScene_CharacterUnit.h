#pragma once
// A citizen's figure in the shelter: one per citizen at home (and, in the own view, per citizen
// waiting at the gate), made from the lobby's figure template by the lobby's driver, which finds
// it by the citizen's serial. So far it holds its citizen and its driver; its walking, working
// and queueing are still to come.
#include <memory>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "model/CharacterManager.h"

class LobbyScene_Controller;

class LobbyScene_CharacterUnit : public engine::Cloneable<LobbyScene_CharacterUnit> {
public:
    // Lets layouts name "LobbyScene_CharacterUnit".
    static void RegisterTemplateType();

    void Init(std::shared_ptr<CharacterManager::CharacterOwn> citizen, LobbyScene_Controller* controller);
    // The figure's first state in the shelter.
    void SetStartState() {}

    const std::shared_ptr<CharacterManager::CharacterOwn>& GetCharacterOwn() const { return m_pCharacterOwn; }

    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyController;
};
