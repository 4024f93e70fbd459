/*
 * Takes a new id and a password typed twice, checks their form and sends them. OkBtn reads the
 * three inputs and hands them to IsValid, then either sends id and password or empties everything
 * and shows one message for every kind of bad input. IsValid and Utf16Length are static and use no
 * panel state, so they can be called without a panel.
 */
#include "services/LobbyScene_MappingRegistPanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyDialogs.h"
#include "platform/Utf8.h"
#include "services/AccountPanelParts.h"
#include "services/LobbyAccountRequests.h"

using namespace sheetwidgets;

namespace {

// Both ends are included: lengths 5 and 10 pass, 4 and 11 fail. Length is counted in UTF-16 units
// and not bytes, so five two-byte letters count 5, not 10.
bool LengthFits(std::string_view text) {
    const std::size_t length = LobbyScene_MappingRegistPanel::Utf16Length(text);
    return length >= LobbyScene_MappingRegistPanel::kMinLength && length <= LobbyScene_MappingRegistPanel::kMaxLength;
}

std::string ValueOf(const engine::WeakRef<engine::UiInput>& input) { return input ? input->Value() : std::string(); }

}  // namespace

void LobbyScene_MappingRegistPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MappingRegistPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MappingRegistPanel>();
    });
}

std::size_t LobbyScene_MappingRegistPanel::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        // The position moves on by the bytes Decode reports, so the loop relies on each call
        // returning at least 1.
        at += platform::Utf8::Decode(text, at, cp);
        // U+FFFF is the last code point that fits one unit: "a", "é" and U+1F600 take 7 bytes
        // together and give 1 + 1 + 2 = 4 units.
        units += cp > 0xFFFF ? 2 : 1;
    }
    return units;
}

bool LobbyScene_MappingRegistPanel::IsValid(std::string_view id, std::string_view pw, std::string_view pwAgain) {
    if (id.empty() || pw.empty() || pwAgain.empty()) return false;
    // The second password needs no form check of its own, since it must equal the first, which has
    // passed by then.
    return LengthFits(id) && SubUtill::MappingIdCheck(id) && LengthFits(pw) && SubUtill::MappingPasswordCheck(pw) &&
           pw == pwAgain;
}

void LobbyScene_MappingRegistPanel::Awake() {
    const engine::GameObject* panel = Owner();
    m_pIdInput = PartOf<engine::UiInput>(panel, "IdInput");
    m_pPw1Input = PartOf<engine::UiInput>(panel, "PwInput1");
    m_pPw2Input = PartOf<engine::UiInput>(panel, "PwInput2");
    OnClick(panel, "OkBtn", [this] { OkBtn(); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_MappingRegistPanel::Empty() {
    // The loop goes over pointers to the members, so it uses the panel's own references without
    // copying them; a missing input is skipped.
    for (const auto* input : {&m_pIdInput, &m_pPw1Input, &m_pPw2Input})
        if (*input) (*input)->SetValue("");
}

void LobbyScene_MappingRegistPanel::OpenPanel() {
    AccountPanelParts::Show(Owner());
    Empty();
    const LanguageManager& texts = LanguageManager::GetInst();
    if (m_pIdInput) m_pIdInput->SetPlaceholder(texts.GetText("MAPPING_REGIST_ID_INPUT"));
    if (m_pPw1Input) m_pPw1Input->SetPlaceholder(texts.GetText("MAPPING_REGIST_PASSWORD_INPUT"));
    if (m_pPw2Input) m_pPw2Input->SetPlaceholder(texts.GetText("MAPPING_REGIST_PASSWORD_AGAIN"));
}

void LobbyScene_MappingRegistPanel::OkBtn() {
    const std::string id = ValueOf(m_pIdInput), pw = ValueOf(m_pPw1Input);
    if (IsValid(id, pw, ValueOf(m_pPw2Input))) return LobbyAccountRequests::MappingRegist(id, pw);
    Empty();
    LobbyDialogs::Message("MAPPING_REGIST_ERROR");
}

void LobbyScene_MappingRegistPanel::ClosePanel() {
    AccountPanelParts::Hide(Owner(), false);
    AccountPanelParts::OpenSettingPanel();
}
