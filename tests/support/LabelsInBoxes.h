#pragma once
// Whether a panel's texts stay inside their boxes as drawn: every shown label with text is held
// against the sprite of the nearest object above it that has one (for the labels that sit on the
// panel itself: its child named back, "Back" unless told, or else the panel's own sprite).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

namespace labels_in_boxes {

inline const engine::UiSprite* BoxOf(const engine::GameObject* label, const engine::GameObject* root, std::string_view backName) {
    for (const engine::GameObject* up = label->Parent(); up && up != root; up = up->Parent())
        if (const auto* sprite = up->GetComponent<engine::UiSprite>()) return sprite;
    const engine::GameObject* back = root->FindChild(backName);
    if (const auto* sprite = back ? back->GetComponent<engine::UiSprite>() : nullptr) return sprite;
    return root->GetComponent<engine::UiSprite>();
}

// Whether the label's drawn text lies inside the box's sprite (false without one).
inline bool InsideBox(const engine::UiLabel& label, const engine::UiSprite* box) {
    if (!box) return false;
    const engine::Rect r = label.ScreenRect();
    const engine::Rect b = box->ScreenRect();
    constexpr float kSlack = 0.5f;
    return r.x >= b.x - kSlack && r.y >= b.y - kSlack && r.x + r.w <= b.x + b.w + kSlack && r.y + r.h <= b.y + b.h + kSlack;
}

// The box of a label anywhere on the screen: the sprite of the nearest object above it that has
// one, else the "Back" of the nearest panel above it that has one; null when neither is found.
inline const engine::UiSprite* ScreenBoxOf(const engine::GameObject* label) {
    for (const engine::GameObject* up = label->Parent(); up; up = up->Parent())
        if (const auto* sprite = up->GetComponent<engine::UiSprite>()) return sprite;
    for (const engine::GameObject* up = label->Parent(); up; up = up->Parent())
        if (const engine::GameObject* back = up->FindChild("Back"))
            if (const auto* sprite = back->GetComponent<engine::UiSprite>()) return sprite;
    return nullptr;
}

// Each object shown under root (root itself left out), in no set order.
template <class Visit>
void ForEachShown(const engine::GameObject* root, Visit visit) {
    std::vector<const engine::GameObject*> open(root->Children().begin(), root->Children().end());
    while (!open.empty()) {
        const engine::GameObject* object = open.back();
        open.pop_back();
        if (!object->ActiveInHierarchy()) continue;
        open.insert(open.end(), object->Children().begin(), object->Children().end());
        visit(object);
    }
}

// "name: text" of each shown label under root whose drawn text reaches out of its box.
inline std::vector<std::string> Outside(const engine::GameObject* root, std::string_view backName = "Back") {
    std::vector<std::string> outside;
    ForEachShown(root, [&](const engine::GameObject* object) {
        const auto* label = object->GetComponent<engine::UiLabel>();
        if (!label || label->Text().empty()) return;
        if (!InsideBox(*label, BoxOf(object, root, backName))) outside.push_back(object->Name() + ": " + label->Text());
    });
    return outside;
}

}  // namespace labels_in_boxes
