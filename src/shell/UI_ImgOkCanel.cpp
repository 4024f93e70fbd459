#include "shell/UI_ImgOkCanel.h"

#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "shell/DialogParts.h"
#include "shell/SceneController.h"

namespace {

using Lobby = UI_ImgOkCanel::LobbyHost;
using Panel = Lobby::Panel;

void SetButtonSprite(const engine::GameObject* dialog, std::string_view path, const char* sprite) {
    engine::GameObject* button = DialogParts::Child(dialog, path);
    if (engine::UiButton* b = button ? button->GetComponent<engine::UiButton>() : nullptr) b->SetNormalSprite(sprite);
}

// Hides the panel when it is open and puts the inventory in its place.
void ReplaceByInventory(Lobby& lobby, Panel panel, Lobby::InventoryType type, Lobby::InventoryState state) {
    if (!lobby.IsPanelOpen(panel)) return;
    lobby.HidePanel(panel);
    lobby.OpenItemListPanel(true, type, state);
}

}  // namespace

UI_ImgOkCanel::ButtonKeys UI_ImgOkCanel::ButtonKeysOf(State state) {
    switch (state) {
        case State::ExploreLackHp:
        case State::InfinityLackHP: return {"OK", "CANCEL"};
        case State::LackPopulation: return {"SHELTER_ROOM_NAME_1", "GOBACK"};
        case State::LackInventory:
        case State::LackFuel: return {"INVENTORY", "GOBACK"};
        case State::LackMutationList:
        case State::LackCitizenList: return {"LIST", "GOBACK"};
    }
    return {"OK", "CANCEL"};
}

void UI_ImgOkCanel::Awake() {
    DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); });
    DialogParts::Bind(Owner(), "CancelBtn", [this] { CancelBtn(); });
}

void UI_ImgOkCanel::Show(const std::string& text, const std::string& warning, const std::string& spriteName,
                         State state) {
    Owner()->SetActive(true);
    m_eState = state;
    DialogParts::SetPicture(Owner(), text, warning, spriteName);
    SetButtonSprite(Owner(), "OkBtn", "lobby_btn_green");
    SetButtonSprite(Owner(), "CancelBtn", "lobby_btn_red");
    const ButtonKeys keys = ButtonKeysOf(state);
    DialogParts::SetText(Owner(), "OkBtn/Label", DialogParts::Text(keys.ok));
    DialogParts::SetText(Owner(), "CancelBtn/Label", DialogParts::Text(keys.cancel));
}

void UI_ImgOkCanel::ClosePanel() { DialogParts::Close(Owner()); }

void UI_ImgOkCanel::CancelBtn() { ClosePanel(); }

void UI_ImgOkCanel::OkBtn() {
    ClosePanel();
    Lobby* lobby = SceneController::Find<Lobby>();
    if (!lobby) return;
    using Type = Lobby::InventoryType;
    using InvState = Lobby::InventoryState;
    switch (m_eState) {
        case State::ExploreLackHp:
            lobby->HidePanel(Panel::CitizenList);
            lobby->OpenCitizenInfoPanel(Lobby::kCitizenInfoExploreSelect);
            break;
        case State::LackPopulation:
            lobby->SelectRoomByFloor(2);
            lobby->ClosePanel(Panel::ExploreReturn);
            lobby->ClosePanel(Panel::CitizenList);
            lobby->OpenRoomPanel(Lobby::kRoomLive);
            break;
        case State::LackInventory:
            ReplaceByInventory(*lobby, Panel::ExploreReturn, Type::Normal, InvState::ExploreRetrun);
            ReplaceByInventory(*lobby, Panel::Room, Type::Normal, InvState::ProductItem);
            ReplaceByInventory(*lobby, Panel::EquipItemList, Type::Normal, InvState::EquipItem);
            break;
        case State::LackMutationList:
            lobby->ClosePanel(Panel::ExploreReturn);
            lobby->OpenMutationListPanel(true, Lobby::kMutationListInComeWait);
            break;
        case State::LackCitizenList:
            lobby->ClosePanel(Panel::Room);
            lobby->OpenCitizenListPanel(true, Lobby::kCitizenListInComeWait);
            break;
        case State::LackFuel:
            if (lobby->IsPanelOpen(Panel::OccupationInfo)) {
                lobby->ClosePanel(Panel::OccupationInfo);
                lobby->OpenItemListPanel(true, Type::Fuel, InvState::OccupationList);
            }
            if (lobby->IsPanelOpen(Panel::CitizenInfo)) {
                lobby->ClosePanel(Panel::CitizenInfo);
                lobby->OpenItemListPanel(true, Type::Fuel, InvState::AutoExpore);
            }
            break;
        case State::InfinityLackHP:
            lobby->HidePanel(Panel::CitizenList);
            lobby->OpenCitizenInfoPanel(Lobby::kCitizenInfoInfinityTower);
            break;
    }
}
