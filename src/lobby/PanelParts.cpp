/*
 * Gives lobby panels small helpers to show, write, colour and wire up their parts, where a null
 * part or a missing component makes the call do nothing. Clear, AddCopy and Reposition work
 * together to rebuild a grid: empty it, add a copy per entry, then lay it out. Mount places a
 * whole layout under a named holder and logs a warning when that fails.
 */
#include "lobby/PanelParts.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

void PanelParts::Show(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void PanelParts::SetText(engine::GameObject* part, const std::string& text) {
    if (auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr) label->SetText(text);
}

void PanelParts::SetColor(engine::GameObject* part, engine::ColorF color) {
    if (auto* widget = part ? part->GetComponent<engine::UiWidget>() : nullptr) widget->SetColor(color);
}

void PanelParts::SetSprite(engine::GameObject* part, const std::string& name) {
    if (auto* sprite = part ? part->GetComponent<engine::UiSprite>() : nullptr) sprite->SetSpriteName(name);
}

void PanelParts::Clear(engine::GameObject* parent) {
    if (!parent) return;
    // The loop runs over a copy, since destroying a child at once changes the parent's own list.
    const std::vector<engine::GameObject*> children = parent->Children();
    for (engine::GameObject* child : children) engine::GameObject::DestroyImmediate(child);
}

// Returns null when the original is gone or there is no parent, so callers check before filling
// the copy.
engine::GameObject* PanelParts::AddCopy(const engine::WeakRef<engine::GameObject>& original, engine::GameObject* parent, float scale) {
    if (!original.Get() || !parent) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(original.Get(), parent);
    // Switched on explicitly, so an original kept hidden as a template still gives a visible copy.
    copy->SetActive(true);
    engine::Transform::Of(copy)->SetLocalScale({scale, scale, 1});
    return copy;
}

void PanelParts::Reposition(engine::GameObject* part) {
    if (auto* grid = part ? part->GetComponent<engine::UiGrid>() : nullptr) grid->Reposition();
}

void PanelParts::OnClick(engine::GameObject* part, std::function<void()> fn) {
    if (auto* button = part ? part->GetComponent<engine::UiButton>() : nullptr) button->SetOnClick(std::move(fn));
}

void PanelParts::Mount(std::string_view holder, std::string_view layout) {
    // The holder is looked up by its full path below the basic panel, so that panel must exist
    // before Mount is called.
    engine::GameObject* object =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/" + std::string(holder));
    if (!object) return engine::Log::Warning("the lobby has no \"" + std::string(holder) + "\" for " + std::string(layout));
    if (!engine::UiTemplates::Instantiate(layout, object)) engine::Log::Warning("the layout " + std::string(layout) + " did not load");
}
