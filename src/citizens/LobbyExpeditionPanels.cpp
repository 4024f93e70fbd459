/*
 * Sets up and drives five lobby panels: the expedition list, its citizen picker and info panel,
 * and two panels for challenges. Register must run first: it registers the layouts, names Build as
 * a part of the lobby scene and attaches the handlers of the give-up dialog and the revival ad.
 * Build then adds the component and mounts the layouts. Later calls look their panel up through
 * the lobby controller and do nothing when it is missing. Requests to open a panel go through the
 * controller, with OpenPanel as the hub's way in, while closing and refreshing reach the panel
 * directly.
 */
#include "citizens/LobbyExpeditionPanels.h"

#include <string>
#include <string_view>

#include "citizens/LobbyScene_AutoExploreCitizenListPanel.h"
#include "citizens/LobbyScene_AutoExploreInfoPanel.h"
#include "citizens/LobbyScene_AutoExploreListContent.h"
#include "citizens/LobbyScene_AutoExploreListPanel.h"
#include "citizens/LobbyScene_ChallengeCitizenListPanel.h"
#include "citizens/LobbyScene_ChallengeItemConditionPanel.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

namespace {

using Id = LobbyHubPanel::Id;
using Picker = LobbyScene_AutoExploreCitizenListPanel;
using Info = LobbyScene_AutoExploreInfoPanel;

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

// The member pointer chooses which of the controller's holders to search, so one function serves
// the five getters below. It returns null when the controller, the holder or the panel inside it
// is missing.
template <class T>
T* Under(const engine::WeakRef<engine::GameObject> LobbyScene_Controller::*holder) {
    const LobbyScene_Controller* lobby = Driver();
    const engine::GameObject* object = lobby ? (lobby->*holder).Get() : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void LobbyExpeditionPanels::Register() {
    // Build mounts the templates of these same five classes, so a panel added here needs its Mount
    // line there too.
    LobbyScene_AutoExploreListPanel::RegisterLayout();
    Picker::RegisterLayout();
    Info::RegisterLayout();
    LobbyScene_ChallengeCitizenListPanel::RegisterLayout();
    LobbyScene_ChallengeItemConditionPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the expedition and challenge panels", &LobbyExpeditionPanels::Build);
    DialogActions::Register(UI_OkCancel::State::AutoExploreGiveup,
                            {.ok = [](const DialogActions::Data& data) {
                                 const auto srl = DialogActions::Int32(data, "characterSrl");
                                 const auto thema = DialogActions::Int32(data, "themaId");
                                 // This tests whether the values are present, not what they are: a
                                 // stored serial of 0 would still be sent. Without both values
                                 // there is nothing to name in the request, so it is dropped with
                                 // a warning.
                                 if (!srl || !thema) {
                                     engine::Log::Warning("AutoExploreGiveup: the dialog holds no citizen or theme");
                                     return;
                                 }
                                 LobbyScene_WebRequest::AutoExploreGiveUp(*srl, *thema);
                             },
                             // Nothing is sent: the expedition panel's poll goes on.
                             .cancel = [](const DialogActions::Data&) {
                                 // Releases the info panel's update lock, which would otherwise
                                 // stay as it was after a cancelled dialog.
                                 if (auto* panels = SceneController::Find<LobbyAutoExplorePanels>()) panels->UnlockAutoExploreInfoPanel();
                             }});
    // The expedition panel's revival ad, watched to its end: the dead citizen explores again.
    LobbyAdRewards::Register(AdManager::State::AdAutoExploreRevival, [](const AdManager::Data& data) {
        const auto srl = DialogActions::Int32(data, "characterSrl");
        const auto thema = DialogActions::Int32(data, "themaId");
        // Logs and leaves in one statement, so the revival request below is reached only with both
        // values present.
        if (!srl || !thema) return engine::Log::Warning("the expedition's revival ad came without a citizen or theme");
        LobbyScene_WebRequest::AutoExploreRevival(*srl, *thema);
    });
}

void LobbyExpeditionPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    // The component is added before the panels are mounted and does not depend on them: a panel
    // that is absent later gives null from its getter.
    driver->AddComponent<LobbyExpeditionPanels>();
    PanelParts::Mount("AutoExploreListPanel", LobbyScene_AutoExploreListPanel::kTemplate);
    PanelParts::Mount("AutoExploreCitizenListPanel", Picker::kTemplate);
    PanelParts::Mount("AutoExplorePanel", Info::kTemplate);
    PanelParts::Mount("ChallengeCitizenListPanel", LobbyScene_ChallengeCitizenListPanel::kTemplate);
    PanelParts::Mount("ChallengeItemConditionPanel", LobbyScene_ChallengeItemConditionPanel::kTemplate);
}

LobbyScene_AutoExploreListPanel* LobbyExpeditionPanels::ListPanel() {
    return Under<LobbyScene_AutoExploreListPanel>(&LobbyScene_Controller::m_pAutoExploreListPanel);
}
LobbyScene_AutoExploreCitizenListPanel* LobbyExpeditionPanels::PickerPanel() {
    return Under<Picker>(&LobbyScene_Controller::m_pAutoExploreCitizenListPanel);
}
LobbyScene_AutoExploreInfoPanel* LobbyExpeditionPanels::InfoPanel() { return Under<Info>(&LobbyScene_Controller::m_pAutoExplorePanel); }
LobbyScene_ChallengeCitizenListPanel* LobbyExpeditionPanels::ChallengePanel() {
    return Under<LobbyScene_ChallengeCitizenListPanel>(&LobbyScene_Controller::challengeCitizenListPanel);
}
LobbyScene_ChallengeItemConditionPanel* LobbyExpeditionPanels::ItemConditionPanel() {
    return Under<LobbyScene_ChallengeItemConditionPanel>(&LobbyScene_Controller::challengeItemConditionPanel);
}

// ---- LobbyHubPanel ----

bool LobbyExpeditionPanels::OwnsPanel(Id panel) const {
    // These ids must match the cases in OpenPanel and ClosePanel. An id listed here but not there
    // would be claimed and then ignored by their default branches.
    switch (panel) {
        case Id::AutoExplore:
        case Id::AutoExploreList:
        case Id::AutoExploreCitizenList:
        case Id::ChallengeCitizenList:
        case Id::ChallengeItemCondition: return true;
        default: return false;
    }
}

void LobbyExpeditionPanels::OpenPanel(Id panel, const Args& args) {
    switch (panel) {
        case Id::AutoExplore:
            // For this panel args.id carries the theme. OpenAutoExploreInfoPanel fills it from a
            // 32-bit themaId, so the cast back loses nothing on that path.
            if (Info* info = InfoPanel()) info->OpenPanel(static_cast<Info::PanelState>(args.state), static_cast<std::int32_t>(args.id));
            return;
        case Id::AutoExploreList:
            if (auto* list = ListPanel()) list->OpenPanel();
            return;
        case Id::AutoExploreCitizenList:
            if (Picker* picker = PickerPanel()) picker->OpenPanel(static_cast<Picker::PanelState>(args.state), args.flag);
            return;
        case Id::ChallengeCitizenList:
            // The challenge picker takes only the flag; args.state is not read for it.
            if (auto* picker = ChallengePanel()) picker->OpenPanel(args.flag);
            return;
        case Id::ChallengeItemCondition:
            if (auto* items = ItemConditionPanel()) items->OpenChallengeItemCondition();
            return;
        default: return;
    }
}

void LobbyExpeditionPanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::AutoExplore:
            // The hub closes the panel through ClosePanel, whereas CloseAutoExploreInfoPanel calls
            // CloseOnlyPanel; the two are not interchangeable.
            if (Info* info = InfoPanel()) info->ClosePanel();
            return;
        case Id::AutoExploreList:
            if (auto* list = ListPanel()) list->ClosePanel();
            return;
        case Id::AutoExploreCitizenList:
            if (Picker* picker = PickerPanel()) picker->ClosePanel();
            return;
        case Id::ChallengeCitizenList:
            if (auto* picker = ChallengePanel()) picker->ClosePanel();
            return;
        case Id::ChallengeItemCondition:
            if (auto* items = ItemConditionPanel()) items->CloseChallengeItemCondition();
            return;
        default: return;
    }
}

int LobbyExpeditionPanels::PanelState(Id panel) const {
    // Only the expedition's picker and info panel report a state. The other three panels give -1
    // even while open, the same answer as for a missing panel, so -1 does not mean closed.
    if (panel == Id::AutoExploreCitizenList) {
        const Picker* picker = PickerPanel();
        return picker ? static_cast<int>(picker->GetPanelState()) : -1;
    }
    if (panel == Id::AutoExplore) {
        const Info* info = InfoPanel();
        return info ? static_cast<int>(info->GetPanelState()) : -1;
    }
    return -1;
}

// ---- LobbyAutoExplorePanels ----

void LobbyExpeditionPanels::OpenAutoExploreInfoPanel(std::int32_t themaId, std::int32_t state) {
    // The fields match what OpenPanel reads for this id: theme 7 in state 1 travels as args.id 7
    // and args.state 1. Args fields not named keep their defaults.
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Id::AutoExplore, {.state = state, .id = themaId});
}

bool LobbyExpeditionPanels::IsAutoExploreInfoPanelOpen() {
    const Info* info = InfoPanel();
    // A panel that exists but is hidden counts as not open, and so does a missing one.
    return info && info->IsShown();
}

void LobbyExpeditionPanels::CloseAutoExploreInfoPanel() {
    if (Info* info = InfoPanel()) info->CloseOnlyPanel();
}

void LobbyExpeditionPanels::RefreshAutoExploreInfoPanel() {
    Info* info = InfoPanel();
    if (!info) return;
    // The lock is released even while the panel is hidden, so a later opening does not inherit it
    // from here; the citizen's state is redrawn only if the panel is shown.
    info->SetSecondUpdateLock(false);
    if (info->IsShown()) info->CharacterStateUpdate();
}

void LobbyExpeditionPanels::UnlockAutoExploreInfoPanel() {
    // Releases the lock without redrawing anything, unlike RefreshAutoExploreInfoPanel; the
    // cancelled give-up dialog ends here.
    if (Info* info = InfoPanel()) info->SetSecondUpdateLock(false);
}

void LobbyExpeditionPanels::OpenAutoExploreListPanel() {
    // Uses the controller's own method for this panel instead of OpenHubPanel, as the list takes
    // neither state nor flag.
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenAutoExploreListPanel();
}

void LobbyExpeditionPanels::CloseAutoExploreListPanel() {
    if (auto* list = ListPanel()) list->ClosePanel();
}

void LobbyExpeditionPanels::OpenAutoExploreCitizenListPanel(std::int32_t state) {
    // The flag reaches the picker as the second argument of its OpenPanel, next to the state cast
    // to the picker's PanelState.
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Id::AutoExploreCitizenList, {.state = state, .flag = true});
}

void LobbyExpeditionPanels::OpenChallengeCitizenListPanel() {
    // No state is given, since OpenPanel hands the challenge picker nothing but the flag.
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Id::ChallengeCitizenList, {.flag = true});
}

// ---- CitizenPickers ----

void LobbyExpeditionPanels::PickCitizen(int kind, const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) {
    // The kind decides which picker receives the citizen: both expedition kinds share one, the
    // challenge has its own, and any other kind is ignored. A new kind needs a case here, or
    // picking such a row has no effect.
    switch (kind) {
        case CitizenPickerRows::kAutoExploreAlram:
        case CitizenPickerRows::kAutoExploreMapSelect:
            if (Picker* picker = PickerPanel()) picker->PickCitizen(citizen);
            return;
        case CitizenPickerRows::kChallengeExplore:
            if (auto* picker = ChallengePanel()) picker->PickCitizen(citizen);
            return;
        default: return;
    }
}
