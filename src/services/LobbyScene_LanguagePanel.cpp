/*
 * Offers the languages as buttons and applies a choice by reloading the lobby. Awake wires the
 * buttons from the kButtons table, so a new language needs a row there and a button of that name
 * in the layout. A tap runs SelectLanguage, which sets the base language before it calls
 * GoToLobbyScene, so that the reloaded lobby finds the new language in place.
 */
#include "services/LobbyScene_LanguagePanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "services/AccountPanelParts.h"
#include "services/LobbyScene_SettingPanel.h"
#include "shell/AutoFade.h"

using namespace sheetwidgets;

void LobbyScene_LanguagePanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_LanguagePanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_LanguagePanel>();
    });
}

void LobbyScene_LanguagePanel::Awake() {
    const engine::GameObject* panel = Owner();
    for (const Button& b : kButtons) {
        const std::string path = "GlobalLanguageGrid/" + std::string(b.name);
        // Each language by its own name, whatever the language shown.
        if (const char* native = LobbyScene_SettingPanel::NativeName(b.language)) Text(panel, path + "/Label", native);
        // The lambda copies the language view, which points at a literal in kButtons and so stays
        // valid after the loop.
        OnClick(panel, path, [this, language = b.language] { SelectLanguage(language); });
    }
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_LanguagePanel::OpenPanel() {
    m_pLobbyScene = AccountPanelParts::Lobby();
    AccountPanelParts::Show(Owner());
    Show(Owner(), "KoreaLanguageGrid", false);
    Show(Owner(), "GlobalLanguageGrid", true);
}

void LobbyScene_LanguagePanel::ClosePanel() {
    AccountPanelParts::Hide(Owner(), true);
    AccountPanelParts::OpenSettingPanel();
}

void LobbyScene_LanguagePanel::SelectLanguage(std::string_view language) {
    LanguageManager::GetInst().SetBaseLanguage(language);
    GoToLobbyScene();
}

void LobbyScene_LanguagePanel::GoToLobbyScene() {
    // Cleared before the load is requested, so that the new lobby finds it false.
    PlayerManager::GetInst().m_isLobbySceneRandomEventCheck = false;
    AutoFade::LoadLevel(LobbyScene_Controller::kSceneName);
}
