/*
 * Shows a message whose OK first closes the dialog, then offers the tutorial its step, and last
 * runs the action for the stored state.
 */
#include "shell/UI_Ok.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/AdManager.h"
#include "model/TutorialManager.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"

void UI_Ok::Awake() { DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); }); }

void UI_Ok::Show(const std::string& text, State state, bool isCaution) {
    Owner()->SetActive(true);
    m_pState = state;
    DialogParts::SetText(Owner(), "Label", text);
    // Set at each Show, because the label is reused and would otherwise keep the height of the
    // message before: y is -24 with the sign, 30 without.
    if (engine::GameObject* label = Owner()->FindChild("Label"))
        engine::Transform::Of(label)->SetLocalPosition(isCaution ? engine::Vector3{0, -24, 0} : engine::Vector3{0, 30, 0});
    if (engine::GameObject* caution = Owner()->FindChild("Caution")) caution->SetActive(isCaution);
}

void UI_Ok::ClosePanel() { DialogParts::Close(Owner()); }

void UI_Ok::OkBtn() {
    ClosePanel();
    if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->AdvanceAt(kTutorialStep);
    DialogActions::Run(m_pState, DialogActions::Button::Ok, nullptr);
}
