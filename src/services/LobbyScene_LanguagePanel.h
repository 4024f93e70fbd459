#pragma once
// The lobby's language panel, from the layout kTemplate under the lobby's "LanguagePanel": one
// button per language in "GlobalLanguageGrid" (kButtons; "KoreaLanguageGrid" stays hidden). A
// choice is stored ("localLanguage") and the lobby reloads, drawing every text in it.
// "CloseBtn" returns to the settings panel.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;

class LobbyScene_LanguagePanel : public engine::Cloneable<LobbyScene_LanguagePanel> {
public:
    static constexpr std::string_view kTemplate = "ui/LanguagePanel";

    struct Button {
        std::string_view name;      // under "GlobalLanguageGrid"
        std::string_view language;  // the base language it sets
    };
    static constexpr std::array<Button, 13> kButtons{{
        {"KoreanBtn", "Korean"},
        {"EnglishBtn", "English"},
        {"GermanBtn", "German"},
        {"TurkishBtn", "Turkish"},
        {"PortugueseBtn", "Portuguese"},
        {"SpanishBtn", "Spanish"},
        {"RussianBtn", "Russian"},
        {"FrenchBtn", "French"},
        {"ChineseSimplifiedBtn", "ChineseSimplified"},
        {"ChineseTraditionalBtn", "ChineseTraditional"},
        {"ThaiBtn", "Thai"},
        {"IndonesianBtn", "Indonesian"},
        {"VietnameseBtn", "Vietnamese"},
    }};

    static void RegisterLayout();

    void OpenPanel();
    // Hides the lobby's black back and the panel, and opens the settings panel.
    void ClosePanel();
    // The language set and stored, then the lobby reloaded in it.
    void SelectLanguage(std::string_view language);
    // The lobby reloaded with the fade, its random citizen event roll skipped once.
    void GoToLobbyScene();

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;
};
