#pragma once
// Stands in on "SceneController" for the expedition panels, citizen panels and lobby steps that the
// exploration answers reach through LobbyExploreSteps, LobbyAutoExplorePanels and LobbyExploreCitizens: each call is one line of m_lCalls, its name
// and its arguments ("OpenAutoExploreInfoPanel 1 0"). The expedition panel counts as open while
// m_isInfoOpen; MinusPrepareBuff runs m_onMinusPrepareBuff (the sheet's hand-over to the run).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "explore/LobbyAutoExplorePanels.h"
#include "explore/LobbyExploreCitizens.h"
#include "explore/LobbyExploreSteps.h"

class ExploreStepsRecorder : public engine::Component, public LobbyExploreSteps, public LobbyAutoExplorePanels, public LobbyExploreCitizens {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void OpenAutoExploreInfoPanel(std::int32_t themaId, std::int32_t state) override {
        Record("OpenAutoExploreInfoPanel " + std::to_string(themaId) + " " + std::to_string(state));
    }
    bool IsAutoExploreInfoPanelOpen() override { return m_isInfoOpen; }
    void CloseAutoExploreInfoPanel() override { Record("CloseAutoExploreInfoPanel"); }
    void RefreshAutoExploreInfoPanel() override { Record("RefreshAutoExploreInfoPanel"); }
    void UnlockAutoExploreInfoPanel() override { Record("UnlockAutoExploreInfoPanel"); }
    void OpenAutoExploreListPanel() override { Record("OpenAutoExploreListPanel"); }
    void CloseAutoExploreListPanel() override { Record("CloseAutoExploreListPanel"); }
    void OpenAutoExploreCitizenListPanel(std::int32_t state) override {
        Record("OpenAutoExploreCitizenListPanel " + std::to_string(state));
    }
    void OpenChallengeCitizenListPanel() override { Record("OpenChallengeCitizenListPanel"); }
    void MinusPrepareBuff() override {
        Record("MinusPrepareBuff");
        if (m_onMinusPrepareBuff) m_onMinusPrepareBuff();
    }
    void CloseCitizenInfoPanelAtOnce() override { Record("CloseCitizenInfoPanelAtOnce"); }
    void RemoveCitizenListCell(std::int32_t srl) override { Record("RemoveCitizenListCell " + std::to_string(srl)); }
    void SetCitizenListPanelState(std::int32_t state) override { Record("SetCitizenListPanelState " + std::to_string(state)); }
    void OpenItemRecipeGetPanel() override { Record("OpenItemRecipeGetPanel"); }
    void CitizenHpCheck() override { Record("CitizenHpCheck"); }
    void AutoExploreAlarmCheck() override { Record("AutoExploreAlarmCheck"); }
    void ExploreWaitAlarmCheck() override { Record("ExploreWaitAlarmCheck"); }

    // Put on the driver object in place of every part that implements the expedition panels
    // (the lobby's own) or the lobby steps, so that their calls come here.
    static ExploreStepsRecorder* Install(engine::GameObject* driver) {
        for (LobbyAutoExplorePanels* panels : driver->GetComponents<LobbyAutoExplorePanels>())
            driver->RemoveComponent(dynamic_cast<engine::Component*>(panels));
        for (LobbyExploreSteps* steps : driver->GetComponents<LobbyExploreSteps>())
            driver->RemoveComponent(dynamic_cast<engine::Component*>(steps));
        return driver->AddComponent<ExploreStepsRecorder>();
    }

    // The calls since the last look.
    std::vector<std::string> Took() { return std::exchange(m_lCalls, {}); }

    std::vector<std::string> m_lCalls;
    bool m_isInfoOpen = false;
    std::function<void()> m_onMinusPrepareBuff;

private:
    void Record(std::string call) { m_lCalls.push_back(std::move(call)); }
};
