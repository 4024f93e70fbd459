#pragma once
// Stands in on "SceneController" for the lobby panels and steps that are not built yet: each call
// is recorded as one line, its name and its arguments ("CloseMutationListPanel",
// "CharacterOneLevelUp 101"). A figure is named by its citizen's serial, a floor view by its floor
// id. The answers it gives are its fields: the shown alarms and the serials of the shown cure cells.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "lobby/LobbyPanels.h"
#include "lobby/LobbySceneSteps.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Room.h"

class LobbyCallRecorder : public engine::Component, public LobbyPanels, public LobbySceneSteps {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void CloseMutationListPanel() override { Record("CloseMutationListPanel"); }
    void CloseUnLockRoomPanel() override { Record("CloseUnLockRoomPanel"); }
    void CloseItemRecipeListPanel() override { Record("CloseItemRecipeListPanel"); }
    void OpenProductItemResultPanel(std::int32_t itemId) override { Record("OpenProductItemResultPanel", itemId); }
    bool ShowCureEffect(std::int32_t srl) override {
        Record("ShowCureEffect", srl);
        return Holds(m_lCureCellSerials, srl);
    }
    void UpdateCureCell(std::int32_t srl) override { Record("UpdateCureCell", srl); }

    void CitizenSlotEntryMove(LobbyScene_CharacterUnit& figure) override { Record("CitizenSlotEntryMove", figure); }
    void CitizenSlotExitMove(LobbyScene_CharacterUnit& figure) override { Record("CitizenSlotExitMove", figure); }
    void MutationSlotDelete(LobbyScene_CharacterUnit& figure) override { Record("MutationSlotDelete", figure); }
    void CharacterOneLevelUp(std::int32_t srl) override { Record("CharacterOneLevelUp", srl); }
    void ShelterLevelUpRoomCheck() override { Record("ShelterLevelUpRoomCheck"); }
    void ShelterCreateGoldRoomCheck() override { Record("ShelterCreateGoldRoomCheck"); }
    void CitizenTouchAbleUpdate() override { Record("CitizenTouchAbleUpdate"); }
    void CreateTimeCheck() override { Record("CreateTimeCheck"); }
    void GuideFocusOff(LobbyScene_Room& room) override {
        Record("GuideFocusOff", room.m_pFloorData ? room.m_pFloorData->m_iId : 0);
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

    std::vector<std::string> m_lCalls;
    std::vector<std::int32_t> m_lShownAlarms;
    std::vector<std::int32_t> m_lCureCellSerials;

private:
    void Record(std::string_view call) { m_lCalls.emplace_back(call); }
    void Record(std::string_view call, std::int64_t value) {
        m_lCalls.push_back(std::string(call) + " " + std::to_string(value));
    }
    void Record(std::string_view call, const LobbyScene_CharacterUnit& figure) {
        Record(call, figure.m_pCharacterOwn ? figure.m_pCharacterOwn->m_iId : 0);
    }
    static bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};
