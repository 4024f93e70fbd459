// The tutorial's hold on the screen: the lock of the controls, the pointing cursors, the page panels.
#include <string>

#include "data/ResourcesManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UiButton.h"
#include "model/TutorialManager.h"

namespace {

engine::GameObject* UiRoot() { return engine::GameObject::Find("/UI Root"); }

void SetControlEnabled(engine::GameObject& object, bool enabled) {
    if (auto* button = object.GetComponent<engine::UiButton>()) {
        button->SetEnabled(enabled);
    } else if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(enabled);
    }
}

bool Spared(const engine::GameObject& object) { return object.Name() == "MainUIBlackBG" || object.Name() == "TutorialSkipBtn"; }

engine::GameObject* CopyOf(std::string_view name, engine::GameObject* parent) {
    const auto resource = ResourcesManager::GetInst().GetUIResources(name);
    if (!resource) {
        engine::Log::Warning("tutorial: the template \"UI/" + std::string(name) + "\" is missing");
        return nullptr;
    }
    return engine::GameObject::Instantiate(resource->Root(), parent);
}

}  // namespace

void TutorialManager::LockAllUIBtn() {
    if (const engine::GameObject* root = UiRoot()) LockChildUIBtn(*root);
}

void TutorialManager::LockChildUIBtn(const engine::GameObject& node) {
    for (engine::GameObject* child : node.Children()) {
        if (!Spared(*child)) SetControlEnabled(*child, false);
        LockChildUIBtn(*child);
    }
}

void TutorialManager::UnlockChildUIBtn(const engine::GameObject& node) {
    for (engine::GameObject* child : node.Children()) {
        SetControlEnabled(*child, true);
        UnlockChildUIBtn(*child);
    }
}

void TutorialManager::UnlockBoxCollider(engine::GameObject* target) {
    if (auto* box = target ? target->GetComponent<engine::BoxCollider2D>() : nullptr) box->SetEnabled(true);
}

void TutorialManager::UnlockUIBtn(engine::GameObject* target, float yCursorPos, float xCursorPos) {
    if (!target) return;
    SetControlEnabled(*target, true);
    if (engine::GameObject* cursor = CopyOf("UiGuideCursor", target)) {
        engine::Transform::Of(cursor)->SetLocalPosition({xCursorPos, yCursorPos, 0});
        m_pCursorObjList.emplace_back(cursor);
    }
}

void TutorialManager::SpriteCursor(engine::GameObject* target, engine::Vector3 pos) {
    if (!target) return;
    if (engine::GameObject* cursor = CopyOf("SpriteTutorialCursor", target)) {
        engine::Transform::Of(cursor)->SetLocalPosition(pos);
        m_pCursorObjList.emplace_back(cursor);
    }
}

void TutorialManager::DeleteCursor() {
    for (const auto& cursor : m_pCursorObjList) engine::GameObject::DestroyImmediate(cursor.Get());
    m_pCursorObjList.clear();
}

void TutorialManager::OpenTutorialPagePanel(std::string_view id) {
    engine::GameObject* holder = engine::GameObject::Find("TutorialPanel");
    engine::GameObject* copy = holder ? CopyOf("TutorialBack_" + std::string(id), holder) : nullptr;
    PagePanel* panel = copy ? copy->GetComponent<PagePanel>() : nullptr;
    if (!panel) {
        if (copy) engine::GameObject::DestroyImmediate(copy);
        NextStep();
        return;
    }
    engine::Transform::Of(copy)->SetLocalPosition({0, 0, 0});
    panel->OpenPanel();
}
