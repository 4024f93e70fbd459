#pragma once
// The citizen list's part of the lobby (added to its "SceneController" by CitizensModule, with the
// list's layout under the lobby's "CitizenListPanel"): the hub's side of the list
// (LobbyHubPanel), its rows for the citizen answers (LobbyCitizenLists) and for the exploration
// answers (LobbyExploreCitizens, which also reach the citizen sheet's run start); and the same rows
// in the expedition and challenge pickers (CitizenPickerRows).
#include <cstdint>
#include <memory>

#include "citizens/CitizenPickerRows.h"
#include "citizens/LobbyCitizenLists.h"
#include "engine/core/Component.h"
#include "explore/LobbyExploreCitizens.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_CitizenListPanel;

class LobbyCitizenList : public engine::Cloneable<LobbyCitizenList>,
                         public LobbyHubPanel,
                         public LobbyCitizenLists,
                         public LobbyExploreCitizens,
                         public CitizenPickerRows {
public:
    // Adds the list to the lobby scene (a scene part).
    static void Build();
    // The lobby's citizen list, or null.
    static LobbyScene_CitizenListPanel* Panel();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override { return panel == Id::CitizenList; }
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;
    int PanelState(Id) const override;

    // ---- LobbyCitizenLists ----
    bool RemoveCitizenRow(std::int32_t srl) override;
    bool HasCitizenRows() const override;
    void UpdateCitizenCell(std::int32_t srl) override;
    void SetCitizenWaitCount() override;

    // ---- LobbyExploreCitizens ----
    void MinusPrepareBuff() override;
    void CloseCitizenInfoPanelAtOnce() override;
    void RemoveCitizenListCell(std::int32_t srl) override { RemoveCitizenRow(srl); }
    void SetCitizenListPanelState(std::int32_t state) override;

    // ---- CitizenPickerRows ----
    void SetRowTemplate(engine::UiRecycledList& grid) override;
    std::shared_ptr<engine::UiCellData> MakeRow(int index, std::shared_ptr<CharacterManager::CharacterOwn> citizen, int kind) override;
};
