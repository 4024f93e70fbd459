/*
 * Draws one flag entry and reports a tap on it. Init stores the code that OnClick later sends, so
 * it has to run before the entry can be tapped. The tap itself does not move the marker; that is
 * done from outside through Mark.
 */
#include "services/LobbyScene_FlagContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "engine/ui/UiTemplates.h"
#include "services/LobbyAccountRequests.h"

using namespace sheetwidgets;

void LobbyScene_FlagContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_FlagContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_FlagContent>();
    });
}

void LobbyScene_FlagContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });
}

void LobbyScene_FlagContent::Init(std::int32_t nationCode) {
    m_iId = nationCode;
    const std::string name = std::to_string(nationCode);
    if (auto* sprite = Owner()->GetComponent<engine::UiSprite>()) sprite->SetSpriteName(name);
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetNormalSprite(name);
    // A new entry starts unmarked; the panel marks the chosen one once the entries exist.
    Mark(false);
}

void LobbyScene_FlagContent::OnClick() { LobbyAccountRequests::SetNationCode(m_iId); }

void LobbyScene_FlagContent::Mark(bool chosen) { Show(Owner(), "Sprite", chosen); }
