#pragma once
// Looks at the dialogs of the feedback panel as a player sees them.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "shell/UI_FeedbackPanel.h"

namespace feedback_dialogs {

// The dialog whose back object is named back, while it shows; else null.
inline const engine::GameObject* Dialog(std::string_view back) {
    const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
    const auto* dialog = host ? host->FindChild(back) : nullptr;
    return dialog && dialog->ActiveSelf() ? dialog : nullptr;
}
// The text of an open dialog's "Label" (of "Label1" for the banish dialog), or "".
inline std::string DialogText(std::string_view back, std::string_view label = "Label") {
    const auto* dialog = Dialog(back);
    const auto* part = dialog ? dialog->FindChild(label) : nullptr;
    return part ? part->GetComponent<engine::UiLabel>()->Text() : "";
}
// Every open OK, OK/cancel, picture and banish dialog hidden.
inline void CloseDialogs() {
    for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkCancelBack,
                            UI_FeedbackPanel::kBanishOkCancelBack})
        if (auto* dialog = const_cast<engine::GameObject*>(Dialog(back))) dialog->SetActive(false);
}

}  // namespace feedback_dialogs
