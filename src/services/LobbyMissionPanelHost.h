#pragma once
// The mission panel's part of the lobby (a scene part of ServicesModule): its layout under the
// lobby's "MissionPanel", the hub's side of the panel (LobbyHubPanel::Id::Mission, opened on the
// mission tab when the hub's flag is set, else on the guide tab), and what the mission answers and
// the tutorial ask of it (LobbyMissionSteps).
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"
#include "services/LobbyMissionSteps.h"

class LobbyScene_MissionPanel;

class LobbyMissionPanelHost : public engine::Cloneable<LobbyMissionPanelHost>, public LobbyHubPanel, public LobbyMissionSteps {
public:
    static void Build();
    // The lobby's panel, or null.
    static LobbyScene_MissionPanel* Panel();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override { return panel == Id::Mission; }
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;

    // ---- LobbyMissionSteps ----
    std::optional<Row> MissionRow(std::int32_t missionId) const override;
    void OpenMissionPanel(bool isMission) override;
    void CompleteMissionCheck() override;
};
