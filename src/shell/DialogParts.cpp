/*
 * Looks up a dialog's parts by path and acts on them, and closes a dialog together with its host's
 * backdrop. The lookups that fail report through Missing and then do nothing more, so a dialog
 * with an incomplete layout still opens with the parts it has. SetText builds on Label, SetPicture
 * on SetText, and Close on Host.
 */
#include "shell/DialogParts.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

void Missing(const engine::GameObject* dialog, std::string_view path, std::string_view what) {
    engine::Log::Warning("dialog " + dialog->Name() + " has no " + std::string(what) + " \"" + std::string(path) + "\"");
}

}  // namespace

engine::GameObject* DialogParts::Child(const engine::GameObject* dialog, std::string_view path) {
    engine::GameObject* child = dialog->FindChild(path);
    if (!child) Missing(dialog, path, "part");
    return child;
}

engine::UiLabel* DialogParts::Label(const engine::GameObject* dialog, std::string_view path) {
    engine::GameObject* child = dialog->FindChild(path);
    // A child that exists but carries no label counts as missing too, and gets the same warning.
    engine::UiLabel* label = child ? child->GetComponent<engine::UiLabel>() : nullptr;
    if (!label) Missing(dialog, path, "label");
    return label;
}

void DialogParts::SetText(const engine::GameObject* dialog, std::string_view path, const std::string& text) {
    if (engine::UiLabel* label = Label(dialog, path)) label->SetText(text);
}

void DialogParts::Bind(const engine::GameObject* dialog, std::string_view path, std::function<void()> fn) {
    engine::GameObject* child = dialog->FindChild(path);
    engine::UiButton* button = child ? child->GetComponent<engine::UiButton>() : nullptr;
    if (!button) {
        Missing(dialog, path, "button");
        return;
    }
    button->SetOnClick(std::move(fn));
}

void DialogParts::SetPicture(const engine::GameObject* dialog, const std::string& text, const std::string& warning,
                             const std::string& spriteName) {
    // The three parts are set independently: without "Warning", the text and the picture still
    // appear.
    SetText(dialog, "Label", text);
    SetText(dialog, "Warning", warning);
    engine::GameObject* img = dialog->FindChild("Img");
    engine::UiSprite* sprite = img ? img->GetComponent<engine::UiSprite>() : nullptr;
    if (sprite) {
        sprite->SetSpriteName(spriteName);
    } else {
        Missing(dialog, "Img", "sprite");
    }
}

UI_FeedbackPanel* DialogParts::Host(const engine::GameObject* dialog) {
    // The search starts at the parent, so a panel component on the dialog itself is not taken for
    // its host. A dialog without a parent has no host.
    return dialog->Parent() ? dialog->Parent()->GetComponentInParent<UI_FeedbackPanel>() : nullptr;
}

void DialogParts::Close(engine::GameObject* dialog) {
    dialog->SetActive(false);
    // Without a host there is no backdrop to hide, and the dialog still closes.
    if (UI_FeedbackPanel* host = Host(dialog)) host->HideBlackBack();
}

bool DialogParts::CurrentSceneIs(SceneDialogHost::Scene scene) {
    const SceneDialogHost* current = SceneDialogHost::Current();
    // With no current driver the answer is false for every scene.
    return current && current->DialogScene() == scene;
}

std::string DialogParts::Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
