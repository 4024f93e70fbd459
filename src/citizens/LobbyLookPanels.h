#pragma once
// The look panels' part of the lobby (a scene part of CitizensModule): the look customisation panel
// under the lobby's "CustomizeCharacterPanel" and the character preview under
// "CharacterExplainPanel", and the hub's side of both. The customisation opens in the citizen
// sheet's state (the args' state) on a tab (the args' type); the preview for the named citizen of
// the args' id.
#include "citizens/CustomizeCharacterPanel.h"
#include "citizens/LobbyScene_CharacterExplainPanel.h"
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyLookPanels : public engine::Cloneable<LobbyLookPanels>, public LobbyHubPanel {
public:
    // The layouts, the scene part and the random look's ad reward.
    static void Register();
    static void Build();
    // The lobby's panels, or null.
    static CustomizeCharacterPanel* Customize();
    static LobbyScene_CharacterExplainPanel* Explain();

    bool OwnsPanel(Id panel) const override { return panel == Id::CustomizeCharacter || panel == Id::CharacterExplain; }
    void OpenPanel(Id panel, const Args& args) override;
    // The customisation's close reopens the sheet; the preview's only hides it.
    void ClosePanel(Id panel) override;
    int PanelState(Id panel) const override;
};
