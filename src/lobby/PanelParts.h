#pragma once
// Small steps on the named parts of a lobby panel, each doing nothing for a missing part: shown or
// hidden, a label's text, a widget's colour, a sprite's name, a grid laid out, a button's click,
// and rows copied from a hidden template.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ColorF.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

class PanelParts {
public:
    static void Show(engine::GameObject* part, bool shown);
    static void SetText(engine::GameObject* part, const std::string& text);
    static void SetColor(engine::GameObject* part, engine::ColorF color);
    static void SetSprite(engine::GameObject* part, const std::string& name);
    // Every child destroyed at once.
    static void Clear(engine::GameObject* parent);
    // An active copy of the template under parent at that scale; null without either.
    static engine::GameObject* AddCopy(const engine::WeakRef<engine::GameObject>& original, engine::GameObject* parent, float scale);
    // The part's grid laid out now.
    static void Reposition(engine::GameObject* part);
    static void OnClick(engine::GameObject* part, std::function<void()> fn);
    // The layout made under the lobby's panel object of that name ("UI Root/BasicPanel/" + holder);
    // a missing holder or layout is logged.
    static void Mount(std::string_view holder, std::string_view layout);
};
