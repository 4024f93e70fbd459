#pragma once
// Stands in on "SceneController" for the item, shop and mission steps:
// each call is recorded as one line, its name and its arguments ("ShowUpgradeResultUI",
// "OpenMissionPanel 1"). The answers it gives are its fields: the panels' states and the mission
// rows shown.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "items/LobbyItemSteps.h"
#include "services/LobbyMissionSteps.h"

class ItemCallRecorder : public engine::Component, public LobbyItemSteps, public LobbyMissionSteps {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Put on the driver's object in place of the item module's steps, which would take their calls
    // first.
    static ItemCallRecorder* Install(engine::GameObject& driver) {
        for (LobbyItemSteps* steps : driver.GetComponents<LobbyItemSteps>())
            if (auto* component = dynamic_cast<engine::Component*>(steps)) driver.RemoveComponent(component);
        return driver.AddComponent<ItemCallRecorder>();
    }

    InventoryState InventoryPanelState() const override { return m_eInventoryState; }
    void OpenDecomposeItemList(bool isFirst, bool isTopUp) override { Record("OpenDecomposeItemList", isFirst, isTopUp); }
    void UpdateInventoryPanel(bool isTopUp) override { Record("UpdateInventoryPanel", isTopUp); }
    void ShowUpgradeResultUI() override { Record("ShowUpgradeResultUI"); }
    void RemoveAllMaterialsForGradeUp() override { Record("RemoveAllMaterialsForGradeUp"); }
    void ShowGradeUpEffect() override { Record("ShowGradeUpEffect"); }
    void CloseMapSelectPanel() override { Record("CloseMapSelectPanel"); }
    void CloseMarketPanel(bool toNone) override { Record("CloseMarketPanel", toNone); }
    void CheckSpecialProduct() override { Record("CheckSpecialProduct"); }
    void LobbySceneStepCheck() override { Record("LobbySceneStepCheck"); }

    std::optional<Row> MissionRow(std::int32_t missionId) const override {
        const auto row = m_dMissionRows.find(missionId);
        if (row == m_dMissionRows.end()) return std::nullopt;
        return row->second;
    }
    void OpenMissionPanel(bool isMission) override { Record("OpenMissionPanel", isMission); }
    void CompleteMissionCheck() override { Record("CompleteMissionCheck"); }

    // What has been called since the last look.
    std::vector<std::string> Took() { return std::exchange(m_lCalls, {}); }

    std::vector<std::string> m_lCalls;
    InventoryState m_eInventoryState = InventoryState::Normal;
    std::map<std::int32_t, Row> m_dMissionRows;

private:
    template <class... Args>
    void Record(std::string_view call, const Args&... args) {
        std::string line(call);
        ((line += " " + std::to_string(static_cast<long long>(args))), ...);
        m_lCalls.push_back(std::move(line));
    }
};
