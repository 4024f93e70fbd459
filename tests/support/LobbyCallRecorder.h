#pragma once
// Stands in on "SceneController" for the lobby steps and the hub's requests that are not built
// yet: each call is recorded as one line, its name and its arguments ("RandomEvent 101",
// "AutoExploreReturnEnd 107 1"). The answers it gives
// are its fields: the shown alarms. The tick's calls are written only with m_isRecordTick.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbySceneSteps.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Room.h"

class LobbyCallRecorder : public engine::Component, public LobbySceneSteps, public LobbyAlarmSteps, public LobbyHubRequests {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Put on the driver's object in place of the lobby's alarm bar and its hub request sender,
    // which would take their calls first.
    static LobbyCallRecorder* Install(engine::GameObject& driver) {
        for (LobbyAlarmSteps* bar : driver.GetComponents<LobbyAlarmSteps>())
            if (auto* component = dynamic_cast<engine::Component*>(bar)) driver.RemoveComponent(component);
        for (LobbyHubRequests* sender : driver.GetComponents<LobbyHubRequests>())
            if (auto* component = dynamic_cast<engine::Component*>(sender)) driver.RemoveComponent(component);
        return driver.AddComponent<LobbyCallRecorder>();
    }

    bool HasAlarm(std::int32_t alarm) override { return Holds(m_lShownAlarms, alarm); }
    void GuideFocusOnAlarm(std::int32_t alarm) override { Record("GuideFocusOnAlarm", alarm); }
    void GuideFocusOffAlarm(std::int32_t alarm) override { Record("GuideFocusOffAlarm", alarm); }
    void NextMapUnlockCheck() override { Record("NextMapUnlockCheck"); }
    void WaitMutationCheck() override { Record("WaitMutationCheck"); }
    void WaitCitizenCheck() override { Record("WaitCitizenCheck"); }
    void CompleteCureCheck() override { Record("CompleteCureCheck"); }
    void CompleteCreateCheck() override { Record("CompleteCreateCheck"); }
    void LevelUpCharacterCheck() override { Record("LevelUpCharacterCheck"); }
    void InitAlarms() override { Record("InitAlarms"); }
    void LobbySceneStepCheck() override { Record("LobbySceneStepCheck"); }
    void RandomEventCheck() override { Record("RandomEventCheck"); }
    void CitizenHpCheck() override { Record("CitizenHpCheck"); }
    void CheckSpecialProduct() override { Record("CheckSpecialProduct"); }
    void SpecialProductCheck() override {
        if (m_isRecordTick) Record("SpecialProductCheck");
    }
    void DesireTimeCheck() override {
        if (m_isRecordTick) Record("DesireTimeCheck");
    }
    void OpenMonsterDefenceGiveUp() override { Record("OpenMonsterDefenceGiveUp"); }

    void StorageGet() override { Record("StorageGet"); }
    void GetInfinityShelterInfo() override { Record("GetInfinityShelterInfo"); }
    void PromoWithTovik(const std::string& code) override { m_lCalls.push_back("PromoWithTovik " + code); }
    void AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type) override {
        std::string call = "AutoExploreUpdate " + std::to_string(type);
        for (const auto& info : list) call += " " + std::to_string(info.m_iCharacterSrl) + "/" + std::to_string(info.m_iThemaId);
        m_lCalls.push_back(call);
    }
    void AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId) override {
        m_lCalls.push_back("AutoExploreReturnEnd " + std::to_string(characterSrl) + " " + std::to_string(themaId));
    }
    void RandomEvent(std::int32_t srl) override { Record("RandomEvent", srl); }

    std::vector<std::string> m_lCalls;
    std::vector<std::int32_t> m_lShownAlarms;
    bool m_isRecordTick = false;  // the one-second tick's own calls, only when asked

private:
    void Record(std::string_view call) { m_lCalls.emplace_back(call); }
    void Record(std::string_view call, std::int64_t value) {
        m_lCalls.push_back(std::string(call) + " " + std::to_string(value));
    }
    static bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};
