#pragma once
// Stands in for the lobby panels and steps that are not built yet: each call is recorded as one
// line, its name and its arguments ("CloseMutationListPanel", "CharacterOneLevelUp 101"). A
// figure is named by its citizen's serial, a floor view by its floor id. The answers it gives are
// its fields: the level-up serials, the shown alarms and the serials of the shown cure cells.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/LobbyPanels.h"
#include "lobby/LobbySceneSteps.h"

class LobbyCallRecorder : public LobbyPanels, public LobbySceneSteps {
public:
    void CloseMutationListPanel() override { Record("CloseMutationListPanel"); }
    void CloseUnLockRoomPanel() override { Record("CloseUnLockRoomPanel"); }
    void CloseItemRecipeListPanel() override { Record("CloseItemRecipeListPanel"); }
    void OpenProductItemResultPanel(std::int32_t itemId) override { Record("OpenProductItemResultPanel", itemId); }
    bool ShowCureEffect(std::int32_t srl) override;
    void UpdateCureCell(std::int32_t srl) override { Record("UpdateCureCell", srl); }

    void UpdateState(LobbyScene_CharacterUnit& figure) override { Record("UpdateState", figure); }
    void ClearRandomEvent(LobbyScene_CharacterUnit& figure) override { Record("ClearRandomEvent", figure); }
    void CitizenSlotEntryMove(LobbyScene_CharacterUnit& figure) override { Record("CitizenSlotEntryMove", figure); }
    void CitizenSlotExitMove(LobbyScene_CharacterUnit& figure) override { Record("CitizenSlotExitMove", figure); }
    void MutationSlotDelete(LobbyScene_CharacterUnit& figure) override { Record("MutationSlotDelete", figure); }
    std::vector<std::int32_t> GetLevelUpCharacters() override { return m_lLevelUpSerials; }
    void CharacterOneLevelUp(std::int32_t srl) override { Record("CharacterOneLevelUp", srl); }
    void ShelterLevelUpRoomCheck() override { Record("ShelterLevelUpRoomCheck"); }
    void ShelterCreateGoldRoomCheck() override { Record("ShelterCreateGoldRoomCheck"); }
    void CitizenTouchAbleUpdate() override { Record("CitizenTouchAbleUpdate"); }
    void CreateTimeCheck() override { Record("CreateTimeCheck"); }
    void GuideFocusOff(LobbyScene_Room& room) override;
    bool HasAlarm(std::int32_t alarm) override;
    void GuideFocusOnAlarm(std::int32_t alarm) override { Record("GuideFocusOnAlarm", alarm); }
    void GuideFocusOffAlarm(std::int32_t alarm) override { Record("GuideFocusOffAlarm", alarm); }
    void NextMapUnlockCheck() override { Record("NextMapUnlockCheck"); }
    void WaitMutationCheck() override { Record("WaitMutationCheck"); }
    void WaitCitizenCheck() override { Record("WaitCitizenCheck"); }
    void CompleteCureCheck() override { Record("CompleteCureCheck"); }
    void CompleteCreateCheck() override { Record("CompleteCreateCheck"); }
    void LevelUpCharacterCheck() override { Record("LevelUpCharacterCheck"); }

    std::vector<std::string> m_lCalls;
    std::vector<std::int32_t> m_lLevelUpSerials;
    std::vector<std::int32_t> m_lShownAlarms;
    std::vector<std::int32_t> m_lCureCellSerials;

private:
    void Record(std::string_view call) { m_lCalls.emplace_back(call); }
    void Record(std::string_view call, std::int64_t value);
    void Record(std::string_view call, const LobbyScene_CharacterUnit& figure);
};
