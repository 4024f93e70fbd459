/*
 * Links the hub's open and close calls to the three tower panels of the lobby. Register sets up
 * the layouts, the ad's grant and the scene part; Build then adds the component and mounts the
 * panels when the part is built. Each later call looks its panel up afresh, and a panel that is
 * not there turns the call into a no-op.
 */
#include "battle/LobbyTowerPanels.h"

#include "battle/InfinityClearUserPanel.h"
#include "battle/InfinityShelterPanel.h"
#include "battle/InfinityShelterPvPPanel.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "items/HubPanelUnder.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

void LobbyTowerPanels::Register() {
    InfinityShelterPanel::RegisterLayout();
    InfinityShelterPvPPanel::RegisterLayout();
    InfinityClearUserPanel::RegisterLayout();
    // Another player's record, fetched before the ad, is shown once the ad has been watched.
    LobbyAdRewards::Register(AdManager::State::InfinityShelterSearch, [](const AdManager::Data&) { OpenCard(); });
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the tower panels", &Build);
}

// Without the controller object neither the component nor the panels are set up.
void LobbyTowerPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyTowerPanels>();
    PanelParts::Mount("InfinityShelterPanel", InfinityShelterPanel::kTemplate);
    PanelParts::Mount("InfinityPvPPanel", InfinityShelterPvPPanel::kTemplate);
    PanelParts::Mount("InfinityClearUserPanel", InfinityClearUserPanel::kTemplate);
}

// No pointer is kept between calls, so callers must test the result each time, as the ones below
// do.
InfinityShelterPanel* LobbyTowerPanels::Floors() {
    return HubPanelUnder<InfinityShelterPanel>(&LobbyScene_Controller::infinityShelterPanel);
}
InfinityShelterPvPPanel* LobbyTowerPanels::Ranking() {
    return HubPanelUnder<InfinityShelterPvPPanel>(&LobbyScene_Controller::infinityPvPPanel);
}
InfinityClearUserPanel* LobbyTowerPanels::Card() {
    return HubPanelUnder<InfinityClearUserPanel>(&LobbyScene_Controller::infinityClearUserPanel);
}

// Static so that the ad's grant, which has no instance at hand, and OpenPanel share one way to
// show the card.
void LobbyTowerPanels::OpenCard() {
    if (InfinityClearUserPanel* card = Card()) card->Show();
}
void LobbyTowerPanels::ShowRanking() {
    if (InfinityShelterPvPPanel* ranking = Ranking()) ranking->Show();
}
void LobbyTowerPanels::HideRanking() {
    if (InfinityShelterPvPPanel* ranking = Ranking()) ranking->Hide();
}

// Keep these ids in step with the switches in OpenPanel and ClosePanel: an id claimed only here
// would fall to their default and be silently ignored.
bool LobbyTowerPanels::OwnsPanel(Id panel) const {
    return panel == Id::InfinityShelter || panel == Id::InfinityPvP || panel == Id::InfinityClearUser;
}

void LobbyTowerPanels::OpenPanel(Id panel, const Args&) {
    switch (panel) {
        case Id::InfinityShelter:
            if (InfinityShelterPanel* floors = Floors()) floors->Show();
            return;
        case Id::InfinityPvP: ShowRanking(); return;
        case Id::InfinityClearUser: OpenCard(); return;
        default: return;
    }
}

void LobbyTowerPanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::InfinityShelter:
            if (InfinityShelterPanel* floors = Floors()) floors->Hide();
            return;
        case Id::InfinityPvP: HideRanking(); return;
        case Id::InfinityClearUser:
            if (InfinityClearUserPanel* card = Card()) card->Hide();
            return;
        default: return;
    }
}
