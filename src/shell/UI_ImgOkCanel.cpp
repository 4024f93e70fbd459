/*
 * Shows the shortage dialog and turns its answer into an action. Show stores the state and derives
 * both button captions from it, and OkBtn later hands that same stored state to DialogActions.
 * Showing it again before an answer replaces the state, so OK acts on the latest one.
 */
#include "shell/UI_ImgOkCanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"

namespace {

void SetButtonSprite(const engine::GameObject* dialog, std::string_view path, const char* sprite) {
    engine::GameObject* button = DialogParts::Child(dialog, path);
    // A missing child, or a child without a button component, is skipped quietly.
    if (engine::UiButton* b = button ? button->GetComponent<engine::UiButton>() : nullptr) b->SetNormalSprite(sprite);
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
    // Reached only by a value outside the enumerators, which gets the plain pair.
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
    // Closed first, so that an action which shows this dialog again is not undone by a later
    // close; m_eState is not touched by the closing and is still valid below.
    ClosePanel();
    DialogActions::Run(m_eState, DialogActions::Button::Ok, nullptr);
}
