/*
 * Fills the picture dialog's child objects through DialogParts and hides it again; the state
 * passed to Show is stored, but no step here acts on it.
 */
#include "shell/UI_ImgOk.h"

#include "engine/core/GameObject.h"
#include "shell/DialogParts.h"

void UI_ImgOk::Awake() { DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); }); }

void UI_ImgOk::Show(const std::string& text, const std::string& warning, const std::string& spriteName, State state) {
    Owner()->SetActive(true);
    m_pState = state;
    DialogParts::SetPicture(Owner(), text, warning, spriteName);
}

void UI_ImgOk::OkBtn() { ClosePanel(); }

void UI_ImgOk::ClosePanel() { DialogParts::Close(Owner()); }
