/*
 * Looks a part up by its path on every call and applies one change to it. All helpers go through
 * Part, directly or by way of PartOf for a widget on the part, so the checks for a missing root,
 * part or widget sit in those two. Nothing is cached, so a layout rebuilt between calls is picked
 * up by the next one.
 */
#pragma once
// Small setters for the parts of a panel found by child path under a root; a missing part (or a
// part without the widget) is skipped, so a layout that lacks one draws the rest.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ColorF.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"

namespace sheetwidgets {

// A null root is allowed and finds nothing, which turns each setter called with it into a no-op.
inline engine::GameObject* Part(const engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}
template <class T>
T* PartOf(const engine::GameObject* root, std::string_view path) {
    // The widget has to sit on the part itself; the path must lead to the object that carries it.
    engine::GameObject* part = Part(root, path);
    return part ? part->GetComponent<T>() : nullptr;
}
inline void Show(const engine::GameObject* root, std::string_view path, bool shown) {
    if (engine::GameObject* part = Part(root, path)) part->SetActive(shown);
}
// A missing part counts as not shown, so false does not tell whether the part exists.
inline bool IsShown(const engine::GameObject* root, std::string_view path) {
    const engine::GameObject* part = Part(root, path);
    return part && part->ActiveSelf();
}
inline void Text(const engine::GameObject* root, std::string_view path, std::string text) {
    if (auto* label = PartOf<engine::UiLabel>(root, path)) label->SetText(std::move(text));
}
// Colours labels only; a sprite at the path is left as it is.
inline void Color(const engine::GameObject* root, std::string_view path, engine::ColorF color) {
    if (auto* label = PartOf<engine::UiLabel>(root, path)) label->SetColor(color);
}
inline void Sprite(const engine::GameObject* root, std::string_view path, std::string name) {
    if (auto* sprite = PartOf<engine::UiSprite>(root, path)) sprite->SetSpriteName(std::move(name));
}
// Changes the normal sprite held by the button, where Sprite above sets the sprite widget.
inline void ButtonSprite(const engine::GameObject* root, std::string_view path, std::string name) {
    if (auto* button = PartOf<engine::UiButton>(root, path)) button->SetNormalSprite(std::move(name));
}
inline void Slider(const engine::GameObject* root, std::string_view path, float value) {
    if (auto* bar = PartOf<engine::UiProgressBar>(root, path)) bar->SetValue(value);
}
inline void Place(const engine::GameObject* root, std::string_view path, float x, float y) {
    if (engine::GameObject* part = Part(root, path)) {
        engine::Transform* t = engine::Transform::Of(part);
        // Keeps the part's own z, so moving it in the plane does not change its depth.
        t->SetLocalPosition({x, y, t->LocalPosition().z});
    }
}
// The function outlives this call, so whatever it captures by reference or pointer must stay valid
// as long as the button can be clicked.
inline void OnClick(const engine::GameObject* root, std::string_view path, std::function<void()> fn) {
    if (auto* button = PartOf<engine::UiButton>(root, path)) button->SetOnClick(std::move(fn));
}

}  // namespace sheetwidgets
