/*
 * Mounts the mailbox, box prompt, product and reward list panels in the lobby scene and answers
 * the panel hub for them. Register runs first and hands Build to SceneParts, which ties it to the
 * lobby scene; Build then adds this component to the scene's controller object and mounts the four
 * layouts. From there each hub call picks a panel by id and fetches it anew through the
 * controller's fields, doing nothing if it isn't there.
 */
#include "items/LobbyRewardPanels.h"

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "items/HubPanelUnder.h"
#include "items/LobbyScene_BoxRewardInfoPanel.h"
#include "items/LobbyScene_ProductItemResultPanel.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/LobbyScene_StoragePanel.h"
#include "items/RewardCheckPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

void LobbyRewardPanels::Register() {
    // The component types are registered ahead of the scene part, because Build mounts layouts
    // that are made of them.
    LobbyScene_StoragePanel::RegisterLayout();
    LobbyScene_StorageContent::RegisterLayout();
    LobbyScene_BoxRewardInfoPanel::RegisterLayout();
    LobbyScene_ProductItemResultPanel::RegisterLayout();
    RewardCheckPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the mailbox and reward panels", &Build);
}

void LobbyRewardPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    // Without the controller object nothing is mounted either, as the panels would have no hub
    // owner to open or close them.
    if (!driver) return;
    driver->AddComponent<LobbyRewardPanels>();
    PanelParts::Mount("StorageListPanel", LobbyScene_StoragePanel::kTemplate);
    PanelParts::Mount("BoxRewardInfoPanel", LobbyScene_BoxRewardInfoPanel::kTemplate);
    PanelParts::Mount("ProductItemResultPanel", LobbyScene_ProductItemResultPanel::kTemplate);
    PanelParts::Mount("RewardCheckPanel", RewardCheckPanel::kTemplate);
}

// This getter and the three below differ only in the controller field they name; the panel is
// looked up under that field's object on each call, so no pointer can outlive the scene.
LobbyScene_StoragePanel* LobbyRewardPanels::Storage() {
    return HubPanelUnder<LobbyScene_StoragePanel>(&LobbyScene_Controller::m_pStorageListPanel);
}
LobbyScene_BoxRewardInfoPanel* LobbyRewardPanels::BoxRewardInfo() {
    return HubPanelUnder<LobbyScene_BoxRewardInfoPanel>(&LobbyScene_Controller::m_pBoxRewardInfoPanel);
}
LobbyScene_ProductItemResultPanel* LobbyRewardPanels::ProductItemResult() {
    return HubPanelUnder<LobbyScene_ProductItemResultPanel>(&LobbyScene_Controller::m_pProductItemResultPanel);
}
RewardCheckPanel* LobbyRewardPanels::RewardCheck() { return HubPanelUnder<RewardCheckPanel>(&LobbyScene_Controller::rewardCheckPanel); }

// Keep this list in step with the switches in OpenPanel and ClosePanel: an id claimed here without
// a case there falls to their default and is silently ignored.
bool LobbyRewardPanels::OwnsPanel(Id panel) const {
    return panel == Id::StorageList || panel == Id::BoxRewardInfo || panel == Id::ProductItemResult || panel == Id::RewardCheck;
}

// The meaning of args depends on the panel: the prompt reads state, the product reads id cut to 32
// bits, and the mailbox and reward list read nothing from it.
void LobbyRewardPanels::OpenPanel(Id panel, const Args& args) {
    switch (panel) {
        case Id::StorageList:
            if (LobbyScene_StoragePanel* storage = Storage()) storage->OpenPanel();
            return;
        case Id::BoxRewardInfo:
            if (LobbyScene_BoxRewardInfoPanel* prompt = BoxRewardInfo())
                prompt->OpenPanel(static_cast<LobbyScene_BoxRewardInfoPanel::PanelState>(args.state));
            return;
        case Id::ProductItemResult:
            if (LobbyScene_ProductItemResultPanel* product = ProductItemResult()) product->OpenPanel(static_cast<std::int32_t>(args.id));
            return;
        case Id::RewardCheck:
            if (RewardCheckPanel* rewards = RewardCheck()) rewards->ShowClearReward();
            return;
        default: return;
    }
}

void LobbyRewardPanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::StorageList:
            if (LobbyScene_StoragePanel* storage = Storage()) storage->ClosePanel();
            return;
        case Id::BoxRewardInfo:
            if (LobbyScene_BoxRewardInfoPanel* prompt = BoxRewardInfo()) prompt->ClosePanel();
            return;
        case Id::ProductItemResult:
            if (LobbyScene_ProductItemResultPanel* product = ProductItemResult()) product->ClosePanel();
            return;
        case Id::RewardCheck:
            // The reward list is put away with Hide, where the other three have a ClosePanel of
            // their own.
            if (RewardCheckPanel* rewards = RewardCheck()) rewards->Hide();
            return;
        default: return;
    }
}

// Only the prompt has a back step of its own. For the others back equals close, so
// BackKey(StorageList) ends in the mailbox's ClosePanel.
void LobbyRewardPanels::BackKey(Id panel) {
    if (panel != Id::BoxRewardInfo) return ClosePanel(panel);
    if (LobbyScene_BoxRewardInfoPanel* prompt = BoxRewardInfo()) prompt->BackKey();
}

// Only the prompt has a state to report. The other three give -1 even while they are open, so -1
// here doesn't mean closed.
int LobbyRewardPanels::PanelState(Id panel) const {
    const LobbyScene_BoxRewardInfoPanel* prompt = panel == Id::BoxRewardInfo ? BoxRewardInfo() : nullptr;
    return prompt ? static_cast<int>(prompt->GetPanelState()) : -1;
}
