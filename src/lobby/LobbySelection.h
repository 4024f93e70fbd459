#pragma once
// What the confirmations of the lobby's panels read of the lobby driver's selection;
// LobbyScene_Controller on "SceneController" implements it.
#include <memory>

#include "model/CharacterManager.h"
#include "model/ItemManager.h"

class LobbySelection {
public:
    virtual ~LobbySelection() = default;
    // m_pSelectCharacter: the citizen or mutant the open panel works on, or null.
    virtual std::shared_ptr<CharacterManager::CharacterOwn> SelectCharacter() const = 0;
    // m_pSelectItem: the item the open panel works on, or null.
    virtual std::shared_ptr<ItemManager::Item> SelectItem() const = 0;
};
