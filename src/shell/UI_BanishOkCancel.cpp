#include "shell/UI_BanishOkCancel.h"

#include "engine/GameObject.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"

void UI_BanishOkCancel::Awake() {
    DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); });
    DialogParts::Bind(Owner(), "CancelBtn", [this] { CancelBtn(); });
}

void UI_BanishOkCancel::Show(const std::string& text1, const std::string& text2, State state, Data data) {
    Owner()->SetActive(true);
    m_eState = state;
    m_pJsonData = std::move(data);
    DialogParts::SetText(Owner(), "Label1", text1);
    DialogParts::SetText(Owner(), "Label2", text2);
}

void UI_BanishOkCancel::ClosePanel() { DialogParts::Close(Owner()); }

void UI_BanishOkCancel::OkBtn() {
    ClosePanel();
    DialogActions::Run(m_eState, DialogActions::Button::Ok, m_pJsonData);
}

void UI_BanishOkCancel::CancelBtn() {
    ClosePanel();
    DialogActions::Run(m_eState, DialogActions::Button::Cancel, m_pJsonData);
}
