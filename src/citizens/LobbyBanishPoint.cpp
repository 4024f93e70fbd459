/*
 * Connects the lobby to the banish point panel. Build puts this component on the scene driver and
 * instantiates the panel's layout under its holder. Opening, closing and reading the state each
 * look the panel up again through the lobby controller, so no pointer is kept between calls.
 * OpenBanishPointPanel translates its State and goes through the lobby's hub call rather than to
 * the panel directly.
 */
#include "citizens/LobbyBanishPoint.h"

#include <string>

#include "citizens/LobbyScene_BanishPointPanel.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyBanishPoint::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    // Added before the holder is looked for, so the component exists even when the panel does not;
    // its methods then find no panel and do nothing.
    driver->AddComponent<LobbyBanishPoint>();
    engine::GameObject* holder =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/BanishPointPanel");
    if (!holder) {
        engine::Log::Warning("the lobby has no \"BanishPointPanel\" for the banish point panel");
        return;
    }
    if (!engine::UiTemplates::Instantiate(LobbyScene_BanishPointPanel::kTemplate, holder))
        engine::Log::Warning("the banish point panel's layout did not load");
}

LobbyScene_BanishPointPanel* LobbyBanishPoint::Panel() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pBanishPointPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_BanishPointPanel>(true) : nullptr;
}

void LobbyBanishPoint::OpenPanel(Id, const Args& args) {
    // The state arrives as a plain int and is cast back unchecked, so callers have to pass a
    // PanelState number.
    if (LobbyScene_BanishPointPanel* panel = Panel()) panel->OpenPanel(static_cast<LobbyScene_BanishPointPanel::PanelState>(args.state));
}

void LobbyBanishPoint::ClosePanel(Id) {
    if (LobbyScene_BanishPointPanel* panel = Panel()) panel->ClosePanel();
}

int LobbyBanishPoint::PanelState(Id) const {
    const LobbyScene_BanishPointPanel* panel = Panel();
    // -1 stands for no panel.
    return panel ? static_cast<int>(panel->GetPanelState()) : -1;
}

// The two enums are matched by name, not by number, so either can be reordered. Menu and any value
// not listed give Menu.
LobbyScene_BanishPointPanel::PanelState LobbyBanishPoint::PanelStateOf(State state) {
    using P = LobbyScene_BanishPointPanel::PanelState;
    switch (state) {
        case State::InsideCitizenList: return P::InsideCitizenList;
        case State::waitCitizenList: return P::waitCitizenList;
        case State::ChangeCitizenInfo: return P::ChangeCitizenInfo;
        case State::Menu: break;
    }
    return P::Menu;
}

void LobbyBanishPoint::OpenBanishPointPanel(State state) {
    // Converted before the cast to int, because OpenPanel reads that number as a PanelState, not
    // as a State.
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenHubPanel(Id::BanishPoint, {.state = static_cast<int>(PanelStateOf(state))});
}
