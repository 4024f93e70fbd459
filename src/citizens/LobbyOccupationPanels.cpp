/*
 * Brings the area list, the area details and the roster into the lobby and routes the hub's open,
 * close and state calls to them. Register must come before the scene is built, since Build mounts
 * the layouts by the names registered there. Each routed call finds its panel anew through that
 * panel's own Find, so nothing is cached and an absent panel is skipped.
 */
#include "citizens/LobbyOccupationPanels.h"

#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "citizens/LobbyScene_OccupationInfoPanel.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/LobbyScene_OccupationSortContent.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

namespace {

using Roster = LobbyScene_OccuaptionCitizenPanel;

}  // namespace

void LobbyOccupationPanels::Register() {
    LobbyScene_OccupationPanel::RegisterLayout();
    LobbyScene_OccupationInfoPanel::RegisterLayout();
    Roster::RegisterLayout();
    LobbyScene_OccupationSortContent::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the occupation panels", &LobbyOccupationPanels::Build);
}

// Without the driver object nothing is mounted, because there would be no component to take the
// hub's calls for these panels.
void LobbyOccupationPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyOccupationPanels>();
    // The preview first: the area list takes it up when it wakes.
    PanelParts::Mount("OccupationRewardBack", LobbyScene_OccupationPanel::kRewardTemplate);
    PanelParts::Mount("OccupationSelectPanel", LobbyScene_OccupationPanel::kTemplate);
    PanelParts::Mount("OccupationInfoPanel", LobbyScene_OccupationInfoPanel::kTemplate);
    PanelParts::Mount("OccupationCitizenListPanel", Roster::kTemplate);
}

// These three ids must match the cases in OpenPanel and ClosePanel: an id claimed here without a
// case there would fall to the default and do nothing.
bool LobbyOccupationPanels::OwnsPanel(Id panel) const {
    return panel == Id::OccupationSelect || panel == Id::OccupationInfo || panel == Id::OccupationCitizenList;
}

void LobbyOccupationPanels::OpenPanel(Id panel, const Args& args) {
    switch (panel) {
        case Id::OccupationSelect:
            if (auto* list = LobbyScene_OccupationPanel::Find()) list->OpenPanel();
            return;
        case Id::OccupationInfo:
            if (auto* info = LobbyScene_OccupationInfoPanel::Find()) info->OpenPanel();
            return;
        case Id::OccupationCitizenList:
            // The roster is the only one of the three that takes anything from args; the other two
            // open without a state.
            if (Roster* roster = Roster::Find()) roster->OpenPanel(static_cast<Roster::PanelState>(args.state));
            return;
        default: return;
    }
}

void LobbyOccupationPanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::OccupationSelect:
            if (auto* list = LobbyScene_OccupationPanel::Find()) list->ClosePanel();
            return;
        case Id::OccupationInfo:
            if (auto* info = LobbyScene_OccupationInfoPanel::Find()) info->ClosePanel();
            return;
        case Id::OccupationCitizenList:
            if (Roster* roster = Roster::Find()) roster->ClosePanel();
            return;
        default: return;
    }
}

// Only the roster has a state to report, so the area list and the details give -1, as does a
// roster that is not in the scene.
int LobbyOccupationPanels::PanelState(Id panel) const {
    if (panel != Id::OccupationCitizenList) return -1;
    const Roster* roster = Roster::Find();
    return roster ? static_cast<int>(roster->GetPanelState()) : -1;
}
