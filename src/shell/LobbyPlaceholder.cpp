/*
 * Builds a bare scene of two labels and a feedback panel under one UI root, and offers that
 * builder to the scene manager if the scene name is still free.
 */
#include "shell/LobbyPlaceholder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "data/SubUtill.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

// Creates the label without text, which the caller sets on the returned pointer. y is relative to
// the parent.
engine::UiLabel* AddLabel(engine::GameObject* parent, std::string_view name, float y, float size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::Transform::Of(object)->SetLocalPosition({0, y, 0});
    auto* label = object->AddComponent<engine::UiLabel>();
    label->SetFontSize(size);
    label->SetDepth(2);
    return label;
}

void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    AddLabel(root, "Label", 120, 96)->SetPlainText(std::string(LobbyPlaceholder::kLabel));
    // The nickname is read when the scene is built, so a later change of name does not reach this
    // label.
    AddLabel(root, "NickName", -40, 48)->SetPlainText(SubUtill::ShownName(PlayerManager::GetInst().m_strNickName));
    UI_FeedbackPanel::Create(root);
}

}  // namespace

void LobbyPlaceholder::RegisterUnlessBuilt() {
    // Build is only handed over here, not run. The test keeps an earlier builder from being
    // replaced.
    if (!engine::SceneManager::IsRegistered(SceneTransManager::kLobbyScene))
        engine::SceneManager::Register(SceneTransManager::kLobbyScene, &Build);
}
