#pragma once
// A label that takes its text from the text store by key, once, when its object starts: an empty
// key leaves the label alone; a key the Korean table lacks leaves the layout's text and writes a
// warning naming key and object; otherwise the label shows LanguageManager::GetText of the key in
// the language chosen at that moment. Layouts place it beside a "Label" as
//     {"type": "UI_Langauge", "key": "OK"}
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class UI_Langauge : public engine::Cloneable<UI_Langauge> {
public:
    // Lets layouts name "UI_Langauge" and "UI_Langauge_TextMesh" (field "key").
    static void RegisterTemplateTypes();
    // Captions of pictures drawn as stand-in boxes, in the chosen language: the text of "ICON_"
    // and the sprite's name in capitals ("lobby_btn_map": "ICON_LOBBY_BTN_MAP"), none without it.
    static void RegisterStandInCaptions();
    static std::string CaptionKey(std::string_view sprite);

    std::string m_strLanguageKey;

protected:
    void Start() override;
};
