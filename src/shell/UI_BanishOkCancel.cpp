/*
 * Shows a confirmation with two texts and hands the pressed button, with the state and data given
 * to Show, to DialogActions. Awake ties both buttons to Press, which closes the dialog before the
 * action runs.
 */
#include "shell/UI_BanishOkCancel.h"

#include "engine/core/GameObject.h"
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

void UI_BanishOkCancel::ClosePanel() {
    m_pJsonData.reset();
    DialogParts::Close(Owner());
}

void UI_BanishOkCancel::OkBtn() { Press(DialogActions::Button::Ok); }

void UI_BanishOkCancel::CancelBtn() { Press(DialogActions::Button::Cancel); }

void UI_BanishOkCancel::Press(DialogActions::Button button) {
    // Copied before ClosePanel, which resets m_pJsonData; the shared pointer keeps the data alive
    // for the action. Closing first also lets the action open this dialog again without having it
    // closed afterwards.
    const State state = m_eState;
    const Data data = m_pJsonData;
    ClosePanel();
    DialogActions::Run(state, button, data);
}
