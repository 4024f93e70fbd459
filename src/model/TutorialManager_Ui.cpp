// The tutorial's hold on the screen: the lock of the controls, the pointing cursors, the page panels.
#include <algorithm>
#include <string>

#include "data/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiWidget.h"
#include "model/TutorialManager.h"

namespace {

engine::GameObject* UiRoot() { return engine::GameObject::Find("/UI Root"); }

// A control is a button, or lacking one a box collider.
void SetControlEnabled(engine::GameObject& object, bool enabled) {
    // An object with both gets only its button switched and its collider stays as it was; an
    // object with neither is left alone.
    if (auto* button = object.GetComponent<engine::UiButton>()) {
        button->SetEnabled(enabled);
    } else if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(enabled);
    }
}

bool Spared(const engine::GameObject& object) {
    return object.Name() == TutorialManager::kBlackBack || object.Name() == TutorialManager::kSkipButton;
}

// Takes the name without the "UI/" that the message adds. Null after a warning when the template
// is missing, so callers check the result.
engine::GameObject* CopyOf(std::string_view name, engine::GameObject* parent) {
    const auto resource = ResourcesManager::GetInst().GetUIResources(name);
    if (!resource) {
        engine::Log::Warning("tutorial: the template \"UI/" + std::string(name) + "\" is missing");
        return nullptr;
    }
    return engine::GameObject::Instantiate(resource->Root(), parent);
}

}  // namespace

// ---- Lock ----

void TutorialManager::LockAllUIBtn() {
    if (const engine::GameObject* root = UiRoot()) LockChildUIBtn(*root);
}

void TutorialManager::LockChildUIBtn(const engine::GameObject& node) {
    for (engine::GameObject* child : node.Children()) {
        if (!Spared(*child)) SetControlEnabled(*child, false);
        LockChildUIBtn(*child);
    }
}

void TutorialManager::UnlockAllUIBtn() {
    if (const engine::GameObject* root = UiRoot()) UnlockChildUIBtn(*root);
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

void TutorialManager::UnlockDialogBtn(std::string_view hostName) {
    // Null here counts as no tutorial running, so dialogs outside the tutorial keep their controls
    // as they are.
    const TutorialManager* tutorial = Existing();
    if (!tutorial || !tutorial->isEnable()) return;
    const engine::GameObject* root = UiRoot();
    if (const engine::GameObject* host = root ? root->FindChild(hostName) : nullptr) UnlockChildUIBtn(*host);
}

// ---- Cursors ----

void TutorialManager::AddCursor(engine::GameObject* cursor, engine::GameObject* target, engine::Vector3 pos) {
    // The parent comes first, since pos is in the target's local units.
    cursor->SetParent(target);
    engine::Transform::Of(cursor)->SetLocalPosition(pos);
    // The template's pulse (UiTweenScale, factor 1.5) keeps the local scale it started from.
    m_pCursorObjList.emplace_back(cursor);
}

void TutorialManager::UnlockUIBtn(engine::GameObject* target, float yCursorPos, float xCursorPos) {
    if (!target) {
        engine::Log::Warning("tutorial: no control to free at step " + std::to_string(m_iNowStep));
        return;
    }
    // Done before the cursor is made, so that a missing template costs the pointer but not the
    // control the player needs.
    SetControlEnabled(*target, true);
    engine::GameObject* cursor = CopyOf(kUiCursor, UiRoot());
    if (!cursor) return;
    if (auto* widget = cursor->GetComponent<engine::UiWidget>()) widget->SetDepth(kCursorDepth);
    // ClearOffset runs before AddCursor hangs the cursor on the target, so the cursor is not yet
    // among the target's children when the target is measured.
    AddCursor(cursor, target, ClearOffset(*cursor, *target, {xCursorPos, yCursorPos, 0}));
}

// Each object is measured relative to itself, and the cursor's bounds are multiplied by the pulse.
// With a target from y -20 to 20 and a cursor from -10 to 30, an offset of 10 becomes 20 + 15 =
// 35, which puts the cursor's lower edge at 20. An offset of -10 becomes -20 - 45 = -65, which
// puts its upper edge at -20.
engine::Vector3 TutorialManager::ClearOffset(const engine::GameObject& cursor, const engine::GameObject& target,
                                             engine::Vector3 pos) {
    constexpr float kPulse = 1.5f;  // the template's scale tween
    const auto aim = engine::UiWidget::BoundsOf(&target, &target);
    const auto look = engine::UiWidget::BoundsOf(&cursor, &cursor);
    // Without bounds on either side there is nothing to keep clear of, and the offset stands as
    // asked.
    if (!aim || !look) return pos;
    // The pointer lies wholly left or right of the target. With a cursor from x -10 to 10 and a
    // target from -40 to 40, an x of 55 leaves the left edge at 40 and is kept; 54 goes on to the
    // vertical move.
    if (pos.x + look->max.x * kPulse <= aim->min.x || pos.x + look->min.x * kPulse >= aim->max.x) return pos;
    // An offset of 0 counts as up. max and min only push the pointer further out, so an offset
    // already clear is unchanged.
    if (pos.y >= 0) {
        pos.y = std::max(pos.y, aim->max.y - look->min.y * kPulse);
    } else {
        pos.y = std::min(pos.y, aim->min.y - look->max.y * kPulse);
    }
    return pos;
}

void TutorialManager::SpriteCursor(engine::GameObject* target, engine::Vector3 pos) {
    if (!target) {
        engine::Log::Warning("tutorial: no object for the cursor at step " + std::to_string(m_iNowStep));
        return;
    }
    // Made directly under its target and placed exactly at pos, without the ClearOffset correction
    // a UI cursor gets.
    if (engine::GameObject* cursor = CopyOf(kSpriteCursor, target)) AddCursor(cursor, target, pos);
}

void TutorialManager::DeleteCursor() {
    if (m_pCursorObjList.empty()) return;
    for (const auto& cursor : m_pCursorObjList) engine::GameObject::DestroyImmediate(cursor.Get());
    m_pCursorObjList.clear();
}

// ---- Pages ----

void TutorialManager::OpenTutorialPagePanel(std::string_view id) {
    const std::string name = std::string(kPagePrefix) + std::string(id);
    engine::GameObject* holder = engine::GameObject::Find(kPanelName);
    // Stays null on a bad name, a missing holder or a missing template, each with its own warning;
    // all of them meet in the one exit below.
    engine::GameObject* copy = nullptr;
    if (!ResourcesManager::IsPlainName(id)) {
        engine::Log::Warning("tutorial: \"" + name + "\" is not a page panel's name");
    } else if (!holder) {
        engine::Log::Warning("tutorial: the scene has no \"" + std::string(kPanelName) + "\" for \"" + name + "\"");
    } else {
        copy = CopyOf(name, holder);
    }
    PagePanel* panel = copy ? copy->GetComponent<PagePanel>() : nullptr;
    if (!panel) {
        if (copy) {
            engine::Log::Warning("tutorial: \"" + name + "\" has no page panel");
            // Removed before the script goes on, so that a copy nobody can page through does not
            // stay on the screen.
            engine::GameObject::DestroyImmediate(copy);
        }
        // The following step can thus run before this call returns. A script must call SetNextStep
        // before it opens a page, or the same step runs again.
        NextStep();  // the step cannot wait on a panel that is not there
        return;
    }
    engine::Transform::Of(copy)->SetLocalPosition({0, 0, 0});
    panel->OpenPanel();
}
