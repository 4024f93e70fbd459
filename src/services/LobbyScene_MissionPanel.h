#pragma once
// The lobby's mission panel, from the layout kTemplate under the lobby's "MissionPanel": the
// mission tab (one row per live mission, row i showing live mission i) and the guide tab (the
// guide steps' rows, rebuilt at each draw), chosen by the tab toggles "ShowGrid/MissionBtn" and
// "ShowGrid/GuideBtn". The badge "ShowGrid/GuideBtn/New" counts the guide steps still open.
// Each opening redraws the chosen tab from the managers.
//
// Named children: "MissionGrid" (the mission tab, whose child "Grid" holds the rows),
// "GuideMission" (the guide tab, with its grid "Grid"), "ShowGrid/MissionBtn",
// "ShowGrid/GuideBtn", "ShowGrid/GuideBtn/New" with its "Label", "CloseBtn".
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiGrid.h"

class LobbyScene_Controller;
class LobbyScene_MissionContent;

class LobbyScene_MissionPanel : public engine::Cloneable<LobbyScene_MissionPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/MissionPanel";
    static constexpr std::string_view kRowTemplate = "ui/MissionContent";
    static constexpr std::string_view kGuideRowTemplate = "ui/GuideMissionContent";
    static constexpr std::string_view kMissionToggle = "ShowGrid/MissionBtn";
    static constexpr std::string_view kGuideToggle = "ShowGrid/GuideBtn";
    static constexpr std::string_view kBadge = "ShowGrid/GuideBtn/New";
    // The tutorial step whose alarm opens the mission tab.
    static constexpr int kTutorialStep = 2300;

    static void RegisterLayout();

    // Shows the panel on the mission tab (isMission) or the guide tab, and the badge.
    void OpenPanel(bool isMission);
    // The mission tab: one shown row per live mission, each filled with its mission.
    void MissionUpdate();
    // The guide tab: its rows rebuilt, the current step first, then the later and the earlier ones.
    void GuideUpdate();
    void SelectMissionToggle(bool isOn);
    void SelectGuideToggle(bool isOn);
    // Hides the lobby's black back and the panel.
    void ClosePanel();

    // The guide steps still open, the current one counted: steps + 1 - the guide step.
    static std::int32_t OpenGuideSteps();

    // The shown row of that mission id, first in child order; null when none shows it.
    LobbyScene_MissionContent* RowOf(std::int32_t missionId) const;

    engine::WeakRef<engine::GameObject> m_pMissionGrid;
    engine::WeakRef<engine::UiGrid> m_pGuideMissionGrid;
    engine::WeakRef<engine::GameObject> m_pGuideMissionContent;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    void ShowTab(std::string_view toggle, void (LobbyScene_MissionPanel::*draw)());
};
