/*
 * Puts three collection panels into the lobby and passes the hub's open, close and refresh calls
 * on to them. Register runs first and stores Build as a scene part; Build then adds this component
 * to the scene's driver and mounts the layouts. The component keeps no pointers: Book, Events and
 * Rewards search the lobby again at each call, so a panel that is absent makes the call do
 * nothing.
 */
#include "items/LobbyCollectionPanels.h"

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "items/HubPanelUnder.h"
#include "items/CollectionEventPanel.h"
#include "items/CollectionRewardPanel.h"
#include "items/LobbyScene_CollectionPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

// The layouts' components are registered before the scene part, so that they are known by the time
// Build mounts the templates.
void LobbyCollectionPanels::Register() {
    LobbyScene_CollectionPanel::RegisterLayout();
    CollectionEventPanel::RegisterLayout();
    CollectionRewardPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the collection panels", &Build);
}

void LobbyCollectionPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    // Without a driver there is nothing to carry the component, so no panel is mounted either.
    if (!driver) return;
    driver->AddComponent<LobbyCollectionPanels>();
    PanelParts::Mount("CollectionPanel", LobbyScene_CollectionPanel::kTemplate);
    PanelParts::Mount("CollectionEventPanel", CollectionEventPanel::kTemplate);
    PanelParts::Mount("CollectionRewardPanel", CollectionRewardPanel::kTemplate);
}

// The member pointer picks the holder object in the lobby, and the search includes inactive
// children, so a closed panel is found too.
LobbyScene_CollectionPanel* LobbyCollectionPanels::Book() {
    return HubPanelUnder<LobbyScene_CollectionPanel>(&LobbyScene_Controller::m_pCollectionPanel);
}
CollectionEventPanel* LobbyCollectionPanels::Events() {
    return HubPanelUnder<CollectionEventPanel>(&LobbyScene_Controller::collectionEventPanel);
}
CollectionRewardPanel* LobbyCollectionPanels::Rewards() {
    return HubPanelUnder<CollectionRewardPanel>(&LobbyScene_Controller::collectionRewardPanel);
}

// These ids must match the cases of OpenPanel and ClosePanel; an id added here alone would be
// claimed but never opened.
bool LobbyCollectionPanels::OwnsPanel(Id panel) const {
    return panel == Id::Collection || panel == Id::CollectionEvent || panel == Id::CollectionReward;
}

void LobbyCollectionPanels::OpenPanel(Id panel, const Args&) {
    switch (panel) {
        case Id::Collection:
            if (LobbyScene_CollectionPanel* book = Book()) book->OpenPanel();
            return;
        case Id::CollectionEvent:
            if (CollectionEventPanel* events = Events()) events->Show();
            return;
        case Id::CollectionReward:
            if (CollectionRewardPanel* rewards = Rewards()) rewards->Show();
            return;
        default: return;
    }
}

void LobbyCollectionPanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::Collection:
            if (LobbyScene_CollectionPanel* book = Book()) book->ClosePanel();
            return;
        case Id::CollectionEvent:
            if (CollectionEventPanel* events = Events()) events->Hide();
            return;
        case Id::CollectionReward:
            if (CollectionRewardPanel* rewards = Rewards()) rewards->Hide();
            return;
        default: return;
    }
}

// The book has no branch, so refreshing Id::Collection does nothing.
void LobbyCollectionPanels::Refresh(Id panel, const Args&) {
    if (panel == Id::CollectionEvent) {
        if (CollectionEventPanel* events = Events()) events->Refersh();
    } else if (panel == Id::CollectionReward) {
        if (CollectionRewardPanel* rewards = Rewards()) rewards->Refersh();
    }
}
