#include "lobby/LobbyModule.h"

#include "data/SceneController.h"
#include "shell/DialogActions.h"
#include "shell/UI_ImgOkCanel.h"

namespace {

using Lobby = UI_ImgOkCanel::LobbyHost;
using Panel = Lobby::Panel;
using Type = Lobby::InventoryType;
using InvState = Lobby::InventoryState;
using State = UI_ImgOkCanel::State;

// Hides the panel when it is open and puts the inventory in its place.
void ReplaceByInventory(Lobby& lobby, Panel panel, Type type, InvState state) {
    if (!lobby.IsPanelOpen(panel)) return;
    lobby.HidePanel(panel);
    lobby.OpenItemListPanel(true, type, state);
}

// OK of a picture confirmation: works on the lobby's driver, when the lobby is the scene.
void OnLobby(State state, void (*ok)(Lobby&)) {
    DialogActions::Register(state, {.ok = [ok](const auto&) {
                                if (Lobby* lobby = SceneController::Find<Lobby>()) ok(*lobby);
                            }});
}

}  // namespace

void LobbyModule::Register() {
    RegisterAnswers();
    OnLobby(State::ExploreLackHp, [](Lobby& lobby) {
        lobby.HidePanel(Panel::CitizenList);
        lobby.OpenCitizenInfoPanel(Lobby::kCitizenInfoExploreSelect);
    });
    OnLobby(State::LackPopulation, [](Lobby& lobby) {
        lobby.SelectRoomByFloor(2);
        lobby.ClosePanel(Panel::ExploreReturn);
        lobby.ClosePanel(Panel::CitizenList);
        lobby.OpenRoomPanel(Lobby::kRoomLive);
    });
    OnLobby(State::LackInventory, [](Lobby& lobby) {
        ReplaceByInventory(lobby, Panel::ExploreReturn, Type::Normal, InvState::ExploreRetrun);
        ReplaceByInventory(lobby, Panel::Room, Type::Normal, InvState::ProductItem);
        ReplaceByInventory(lobby, Panel::EquipItemList, Type::Normal, InvState::EquipItem);
    });
    OnLobby(State::LackMutationList, [](Lobby& lobby) {
        lobby.ClosePanel(Panel::ExploreReturn);
        lobby.OpenMutationListPanel(true, Lobby::kMutationListInComeWait);
    });
    OnLobby(State::LackCitizenList, [](Lobby& lobby) {
        lobby.ClosePanel(Panel::Room);
        lobby.OpenCitizenListPanel(true, Lobby::kCitizenListInComeWait);
    });
    OnLobby(State::LackFuel, [](Lobby& lobby) {
        if (lobby.IsPanelOpen(Panel::OccupationInfo)) {
            lobby.ClosePanel(Panel::OccupationInfo);
            lobby.OpenItemListPanel(true, Type::Fuel, InvState::OccupationList);
        }
        if (lobby.IsPanelOpen(Panel::CitizenInfo)) {
            lobby.ClosePanel(Panel::CitizenInfo);
            lobby.OpenItemListPanel(true, Type::Fuel, InvState::AutoExpore);
        }
    });
    OnLobby(State::InfinityLackHP, [](Lobby& lobby) {
        lobby.HidePanel(Panel::CitizenList);
        lobby.OpenCitizenInfoPanel(Lobby::kCitizenInfoInfinityTower);
    });
}
