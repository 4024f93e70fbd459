/*
 * Shows a guide's title on a row and opens that guide when the row is tapped. Init copies the
 * guide's data into the row, and OpenGuide uses the id from this copy, so Init has to come before
 * the first tap.
 */
#include "services/LobbyScene_GuideListContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyScene_GuideListPanel.h"
#include "services/LobbyScene_GuidePanel.h"

using namespace sheetwidgets;

void LobbyScene_GuideListContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_GuideListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_GuideListContent>();
    });
}

void LobbyScene_GuideListContent::Awake() { OnClick(Owner(), "Btn", [this] { OpenGuide(); }); }

void LobbyScene_GuideListContent::Init(const GuideManager::GuideData& data) {
    m_pGuideData = data;
    Text(Owner(), "Btn/Label", LanguageManager::GetInst().GetText("GUIDE_TITLE_" + std::to_string(data.m_iId)));
}

void LobbyScene_GuideListContent::OpenGuide() {
    // The list is hidden with SetShown and not with ClosePanel, which would also hide the dimmer
    // and reopen the panel the list came from.
    if (LobbyScene_GuideListPanel* list = LobbyGuidePanels::GuideList()) list->SetShown(false);
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenGuidePanel(m_pGuideData.m_iId, static_cast<int>(LobbyScene_GuidePanel::PanelState::GuideList));
}
