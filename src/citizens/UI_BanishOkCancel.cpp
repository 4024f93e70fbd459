/*
 * Shows a two-line question with an OK and a Cancel button. Awake binds the buttons, Show fills in
 * the texts and reveals the panel, and both buttons close it.
 */
#include "citizens/UI_BanishOkCancel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/DialogParts.h"

void UI_BanishOkCancel::Awake() {
    // Both handlers capture this object, so it must live as long as the buttons can call them.
    DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); });
    DialogParts::Bind(Owner(), "CancelBtn", [this] { CancelBtn(); });
}

void UI_BanishOkCancel::Show(const std::string& text1, const std::string& text2, State state, Data data) {
    // Makes the owner visible again after an earlier ClosePanel.
    Owner()->SetActive(true);
    m_eState = state;
    m_pJsonData = std::move(data);
    DialogParts::SetText(Owner(), "Label1", text1);
    DialogParts::SetText(Owner(), "Label2", text2);
}

void UI_BanishOkCancel::ClosePanel() { DialogParts::Close(Owner()); }

void UI_BanishOkCancel::CancelBtn() { ClosePanel(); }

void UI_BanishOkCancel::OkBtn() {
    ClosePanel();
    engine::Log::Warning("OK of banish state " + std::to_string(static_cast<int>(m_eState)) +
                         " has no action in this build");
}
