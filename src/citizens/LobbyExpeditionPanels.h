#pragma once
// The expedition and challenge panels' part of the lobby (added to its "SceneController" by
// CitizensModule, their layouts under the lobby's panel objects): the hub's side of the
// expedition list, the expedition citizen picker, the expedition panel, the challenge picker and
// the challenge item conditions (LobbyHubPanel); these panels as the exploration answers and the
// map selection reach them (LobbyAutoExplorePanels); and what a tap on a picker's row does
// (CitizenPickers).
#include <cstdint>
#include <memory>

#include "citizens/CitizenPickerRows.h"
#include "engine/core/Component.h"
#include "explore/LobbyAutoExplorePanels.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_AutoExploreCitizenListPanel;
class LobbyScene_AutoExploreInfoPanel;
class LobbyScene_AutoExploreListPanel;
class LobbyScene_ChallengeCitizenListPanel;
class LobbyScene_ChallengeItemConditionPanel;

class LobbyExpeditionPanels : public engine::Cloneable<LobbyExpeditionPanels>,
                              public LobbyHubPanel,
                              public LobbyAutoExplorePanels,
                              public CitizenPickers {
public:
    // The layout types, the scene part and the give-up confirmation's buttons.
    static void Register();
    // Adds the part and the panels' layouts to the lobby scene (a scene part).
    static void Build();

    // The lobby's panels, or null.
    static LobbyScene_AutoExploreListPanel* ListPanel();
    static LobbyScene_AutoExploreCitizenListPanel* PickerPanel();
    static LobbyScene_AutoExploreInfoPanel* InfoPanel();
    static LobbyScene_ChallengeCitizenListPanel* ChallengePanel();
    static LobbyScene_ChallengeItemConditionPanel* ItemConditionPanel();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override;
    // AutoExplore: state and theme id (args.id); AutoExploreCitizenList: state and isInit (flag);
    // ChallengeCitizenList: isInit (flag).
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    int PanelState(Id panel) const override;

    // ---- LobbyAutoExplorePanels ----
    void OpenAutoExploreInfoPanel(std::int32_t themaId, std::int32_t state) override;
    bool IsAutoExploreInfoPanelOpen() override;
    void CloseAutoExploreInfoPanel() override;
    void RefreshAutoExploreInfoPanel() override;
    void UnlockAutoExploreInfoPanel() override;
    void OpenAutoExploreListPanel() override;
    void CloseAutoExploreListPanel() override;
    void OpenAutoExploreCitizenListPanel(std::int32_t state) override;
    void OpenChallengeCitizenListPanel() override;

    // ---- CitizenPickers ----
    void PickCitizen(int kind, const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) override;
};
