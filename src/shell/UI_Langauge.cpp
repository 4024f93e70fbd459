#include "shell/UI_Langauge.h"

#include "data/GameState.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/StandInCaption.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"
#include "shell/UI_Langauge_TextMesh.h"

namespace {

template <class T>
void RegisterType(std::string_view name) {
    engine::UiTemplates::Register(name, [](engine::GameObject& object, const engine::UiTemplateFields& fields) {
        // One body serves both components, because UI_Langauge_TextMesh inherits m_strLanguageKey.
        object.AddComponent<T>()->m_strLanguageKey = fields.String("key");
    });
}

}  // namespace

void UI_Langauge::RegisterTemplateTypes() {
    RegisterType<UI_Langauge>("UI_Langauge");
    RegisterType<UI_Langauge_TextMesh>("UI_Langauge_TextMesh");
}

std::string UI_Langauge::CaptionKey(std::string_view sprite) {
    std::string key = "ICON_";
    key.reserve(key.size() + sprite.size());
    // Only a to z are raised, whatever the locale; digits, underscores and other bytes pass
    // unchanged, so "btn_2a" gives "ICON_BTN_2A".
    for (const char c : sprite) key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return key;
}

void UI_Langauge::RegisterStandInCaptions() {
    GameState::TrackRegistry(&engine::StandInCaption::Reset);
    engine::StandInCaption::SetSource([](std::string_view sprite) {
        const std::string key = CaptionKey(sprite);
        const LanguageManager& store = LanguageManager::GetInst();
        return store.HasKey(key) ? store.GetText(key) : std::string();
    });
}

void UI_Langauge::Start() {
    if (m_strLanguageKey.empty()) return;
    const LanguageManager& store = LanguageManager::GetInst();
    if (!store.HasKey(m_strLanguageKey)) {
        engine::Log::Warning("없는 언어 파일 : " + m_strLanguageKey + "  오브젝트 : " + Owner()->Name() + " ");
        return;
    }
    // Both kinds of component are tried: an object with a label and a mesh gets the text in both,
    // and one with neither stays as it is.
    if (engine::UiLabel* label = GetComponent<engine::UiLabel>()) label->SetText(store.GetText(m_strLanguageKey));
    if (engine::TextMesh* mesh = GetComponent<engine::TextMesh>()) mesh->SetText(store.GetText(m_strLanguageKey));
}
