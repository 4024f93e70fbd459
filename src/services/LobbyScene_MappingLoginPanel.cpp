/*
 * Collects an id and a password and passes them on as an account lookup. OpenPanel empties both
 * inputs at each opening, so nothing typed earlier is left, and OkBtn reads them only at the tap.
 * OkBtn does not itself hide the panel; ClosePanel does that.
 */
#include "services/LobbyScene_MappingLoginPanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyDialogs.h"
#include "services/AccountPanelParts.h"
#include "services/LobbyAccountRequests.h"

using namespace sheetwidgets;

void LobbyScene_MappingLoginPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MappingLoginPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MappingLoginPanel>();
    });
}

void LobbyScene_MappingLoginPanel::Awake() {
    const engine::GameObject* panel = Owner();
    m_pIdInput = PartOf<engine::UiInput>(panel, "IdInput");
    m_pPwInput = PartOf<engine::UiInput>(panel, "PwInput");
    OnClick(panel, "OkBtn", [this] { OkBtn(); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_MappingLoginPanel::OpenPanel() {
    AccountPanelParts::Show(Owner());
    const LanguageManager& texts = LanguageManager::GetInst();
    if (m_pIdInput) {
        m_pIdInput->SetValue("");
        m_pIdInput->SetPlaceholder(texts.GetText("MAPPING_LOGIN_ID_INPUT"));
    }
    if (m_pPwInput) {
        m_pPwInput->SetValue("");
        m_pPwInput->SetPlaceholder(texts.GetText("MAPPING_LOGIN_PASSWORD_INPUT"));
    }
}

void LobbyScene_MappingLoginPanel::OkBtn() {
    // A missing input counts as empty and so leads to the error message instead of a request.
    const std::string id = m_pIdInput ? m_pIdInput->Value() : "";
    const std::string pw = m_pPwInput ? m_pPwInput->Value() : "";
    // Only emptiness is tested here, not length or characters as in the registration panel: "ab"
    // with "x" is sent.
    if (!id.empty() && !pw.empty()) return LobbyAccountRequests::MappingGet(id, pw);
    if (m_pIdInput) m_pIdInput->SetValue("");
    if (m_pPwInput) m_pPwInput->SetValue("");
    LobbyDialogs::Message("MAPPING_REGIST_ERROR");
}

void LobbyScene_MappingLoginPanel::ClosePanel() {
    AccountPanelParts::Hide(Owner(), false);
    AccountPanelParts::OpenSettingPanel();
}
