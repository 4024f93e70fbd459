/*
 * Fills one theme row from its theme id: the id picks the background sprite and name text, and the
 * theme's state, judged by the panel's ThemaButtonOf, picks the button's look. The id must be set
 * before InitContent runs; a further call reads the manager again and refreshes the row. Child
 * objects or components that are absent are passed over.
 */
#include "explore/select/LobbyScene_MapThemaContent.h"

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"

void LobbyScene_MapThemaContent::InitContent() {
    m_pThemaData = MapManager::GetInst().GetMapThemaData(m_iMapThemaId);
    const std::string id = std::to_string(m_iMapThemaId);
    if (auto* sprite = Owner()->GetComponent<engine::UiSprite>()) sprite->SetSpriteName("mapselect_t" + id + "_bg");
    const LanguageManager& texts = LanguageManager::GetInst();
    if (engine::GameObject* name = Owner()->FindChild("NameBack/Name")) {
        if (auto* label = name->GetComponent<engine::UiLabel>()) label->SetText(texts.GetText("MAP_THEMA_NAME_" + id));
    }
    // Without theme data the background and name are already set, while the button keeps its
    // current look.
    if (!m_pThemaData) return;
    const LobbyScene_MapSelectPanel::ThemaButton look = LobbyScene_MapSelectPanel::ThemaButtonOf(*m_pThemaData);
    if (engine::GameObject* button = Owner()->FindChild("AutoExploreBtn")) {
        if (auto* sprite = button->GetComponent<engine::UiSprite>()) sprite->SetSpriteName(std::string(look.sprite));
        if (auto* ui = button->GetComponent<engine::UiButton>()) ui->SetNormalSprite(std::string(look.sprite));
        if (engine::GameObject* label = button->FindChild("Label")) {
            if (auto* l = label->GetComponent<engine::UiLabel>()) l->SetText(texts.GetText(look.textKey));
        }
    }
}
