#pragma once
// The citizen panels' part of the lobby (added to its "SceneController" by CitizensModule, with the
// sheet's layout under the lobby's "CitizenInfoPanel"): the citizen sheet for the lobby's driver
// (LobbyCitizenInfo), the citizens' confirmations (CitizenSheetHost) and the rewards' redraw of its
// prepare buffs (LobbyPrepareBuffGrid), and the answers of the
// citizen requests (CitizenAnswers, LobbyCitizenSheetAnswers.cpp), which reach the sheet, the
// figures and, through LobbyCitizenLists, the citizen and mutant lists when the lobby has them.
#include <cstdint>
#include <string>

#include "citizens/CitizenAnswers.h"
#include "citizens/CitizenSheetHost.h"
#include "citizens/LobbyPrepareBuffGrid.h"
#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "lobby/LobbyCitizenInfo.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_CitizenInfoPanel;
class LobbyScene_Controller;

class LobbyCitizenSheet : public engine::Cloneable<LobbyCitizenSheet>,
                          public CitizenSheetHost,
                          public LobbyCitizenInfo,
                          public LobbyHubPanel,
                          public LobbyPrepareBuffGrid,
                          public CitizenAnswers {
public:
    // The hub's side of the sheet: opened, closed, its back key and its state.
    bool OwnsPanel(Id panel) const override { return panel == Id::CitizenInfo; }
    void OpenPanel(Id, const Args& args) override { OpenCitizenInfo(args.state); }
    void ClosePanel(Id) override { CloseCitizenInfo(); }
    void BackKey(Id) override { CitizenInfoBackKey(); }
    int PanelState(Id) const override { return CitizenInfoState(); }

    // Adds the sheet to the lobby scene (a scene part).
    static void Build();
    // The lobby's sheet, or null.
    static LobbyScene_CitizenInfoPanel* Panel();

    // The waiting count label of a list: waiting "/" the maximum, red (0.9, 0.21, 0.21) above
    // it, light grey (0.94, 0.94, 0.94) otherwise.
    static std::string WaitCountText(std::int32_t waiting, std::int32_t max);
    static engine::ColorF WaitCountColor(std::int32_t waiting, std::int32_t max);
    // Waiting characters of that grade.
    static std::int32_t WaitingCount(std::int32_t grade);

    // ---- CitizenSheetHost ----
    void CloseLevelUp() override;

    // ---- LobbyPrepareBuffGrid ----
    // Each prepare buff cell of the sheet's explore box counts again.
    void RefreshPrepareBuffCounts() override;

    // ---- LobbyCitizenInfo ----
    void OpenCitizenInfo(int state) override;
    int CitizenInfoState() const override;
    void CloseCitizenInfo() override;
    void CloseOnlyCitizenInfo() override;
    bool CitizenInfoBackKey() override;

    // ---- CitizenAnswers ----
    void CitizenConvertInsideComplete(const Body& request) override;
    void CitizenConvertInsideFail(std::int32_t failType) override;
    void AllCitizenRpCureComplete(const Body& request) override;
    void AllCitizenRpCureFail(std::int32_t failType) override;
    void RpCureComplete(const Body& request) override;
    void RpCureFail(std::int32_t failType) override;
    void DesireClearComplete() override;
    void DesireClearFail(std::int32_t failType) override;
    void EquipItemComplete() override;
    void EquipItemFail(std::int32_t failType) override;
    void GoldLevelUpComplete(const Body& request) override;
    void GoldLevelUpFail(std::int32_t failType) override;
    void RemoveCharacterFail(std::int32_t failType) override;
    void RemoveInsideCitizenListComplete(const Body& request) override;
    void RemoveWaitCitizenListComplete(const Body& request) override;
    void RemoveWaitMutationListComplete(const Body& request) override;
    void RemoveRescueMutationComplete() override;
    void RemoveInsideCitizenInfoComplete(const Body& request) override;
    void RemoveChangeCitizenInfoComplete() override;
    void ChangeCharacterCustomizeSuccess() override;
    void ChangeCharacterCustomizeFail(std::int32_t failType) override;
    void ChangeCharacterNameComplete() override;
    void ChangeCharacterNameFail(std::int32_t failType) override;

private:
    static LobbyScene_Controller* Driver();
    // The sheet reopened in its state.
    static void ReopenSheet();
    // The OK dialog (state Normal): the text of prefix + type, or the raw path, a line break and the type.
    static void KeyedError(const char* prefix, std::int32_t failType);
    static void RawError(const char* path, std::int32_t failType);
    // The figures of the body's "srls" walk out of the shelter.
    static void FiguresLeave(const Body& request);
};
