#pragma once
// The explore folder's part of the lobby's request catalogue, on the lobby's "SceneController"
// (added by ExploreModule): the answer handlers of the exploration, map-unlock and expedition
// requests (LobbyExploreAnswers; the builders are LobbyScene_WebRequest's) and the map selection
// panel as the lobby's hub reaches it (LobbyMapSelect). The handlers only redraw: the parsers have
// already applied the answers. What they ask of panels built apart goes through
// LobbyAutoExplorePanels, LobbyExploreSteps and LobbyAlarmSteps on "SceneController", skipped while
// none implements them. A refused request of the expedition panel unlocks its poll.
//
// A refused "autoExplore/end" leaves the lobby's return check off; this part arms it again
// kReturnEndRetryDelay seconds later, at most kReturnEndRetries times in a row (a success starts
// the count anew), so a refusal never stalls the expeditions for the rest of the lobby's visit.
#include <cstdint>

#include "engine/core/Component.h"
#include "explore/LobbyExploreAnswers.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyMapSelect.h"

class LobbyScene_Controller;
class LobbyScene_MapSelectPanel;

class LobbyExploreRequests : public engine::Cloneable<LobbyExploreRequests>,
                             public LobbyExploreAnswers,
                             public LobbyMapSelect,
                             public LobbyHubPanel {
public:
    // The hub's side of the map selection panel.
    bool OwnsPanel(Id panel) const override { return panel == Id::MapSelect; }
    void OpenPanel(Id, const Args&) override { OpenMapSelectPanel(); }
    void ClosePanel(Id) override { CloseMapSelectPanel(); }
    void BackKey(Id) override { MapSelectPanelBackKey(); }

    static constexpr float kReturnEndRetryDelay = 10;
    static constexpr int kReturnEndRetries = 3;
    // LobbyScene_CitizenListPanel::PanelState ExploreWait.
    static constexpr std::int32_t kCitizenListExploreWait = 1;
    // The lobby alarm of waiting explorers.
    static constexpr std::int32_t kExploreWaitAlarm = 4;
    static constexpr float kSlideFrom = -750, kSlideTo = -50, kSlideTime = 0.2f;

    // ---- LobbyMapSelect ----
    void OpenMapSelectPanel() override;
    void CloseMapSelectPanel() override;
    bool IsMapSelectPanelOpen() const override;
    void MapSelectPanelBackKey() override;

    // ---- LobbyExploreAnswers ----
    void AutoExploreUpdateComplete(const Ret& data, const Body& request) override;
    void AutoExploreUpdateFail(std::int32_t failType) override;
    void AutoExploreReturnEndComplete(const Body& request) override;
    void AutoExploreReturnEndFail(std::int32_t failType) override;
    void AutoExploreFastReturnEndComplete(const Body& request) override;
    void AutoExploreFastReturnEndFail(std::int32_t failType) override;
    void AutoExploreGiveUpComplete(const Body& request) override;
    void AutoExploreGiveUpFail(std::int32_t failType) override;
    void AutoExploreReExploreComplete() override;
    void AutoExploreReExploreFail(std::int32_t failType) override;
    void AutoExploreRevivalComplete() override;
    void AutoExploreRevivalFail(std::int32_t failType) override;
    void AutoExploreReturnStartComplete() override;
    void AutoExploreReturnStartFail(std::int32_t failType) override;
    void AutoExploreStartComplete(const Body& request) override;
    void AutoExploreStartFail(std::int32_t failType) override;
    void ExploreReturnComplete(const Body& request) override;
    void ExploreReturnFail(std::int32_t failType) override;
    void ExploreStartComplete() override;
    void ExploreStartFail(std::int32_t failType) override;
    void UnlockMapComplete(const Body& request) override;
    void UnlockMapFail(std::int32_t failType) override;

    // The map selection panel of the lobby, or null.
    static LobbyScene_MapSelectPanel* MapSelectPanel();
    // Refusals of "autoExplore/end" in a row, and the seconds until the check is armed again (0: none due).
    int ReturnEndRefusals() const { return m_iReturnEndRefusals; }
    float ReturnEndRetryIn() const { return m_fReturnEndRetry; }

protected:
    void Update() override;

private:
    static LobbyScene_Controller* Driver();
    // The OK dialog: the text of prefix + the type, or the raw path, a line break and the type.
    static void KeyedError(const char* prefix, std::int32_t failType);
    static void RawError(const char* path, std::int32_t failType);
    // A citizen back from an expedition: its figure at the gate, the alarms checked again.
    static void ComeHome(const Body& request);
    // The figure of the serial off the shelter (out of the elevator first).
    static void RemoveFigure(std::int32_t srl);
    // The expedition panel's poll unlocked and the panel redrawn, or only unlocked.
    static void Refresh();
    static void Unlock();

    int m_iReturnEndRefusals = 0;
    float m_fReturnEndRetry = 0;
};
