/*
 * Lists the citizens who can be sent on the selected theme's expedition and decides what a tap on
 * one does. The base picker draws the rows, asking Collect, JobIds and ContentType for its
 * content. The state given to OpenPanel stays for the whole visit: it chooses the row type and the
 * panel that ClosePanel returns to. A tap stores the citizen in the lobby controller, where the
 * selection outlives the picker.
 */
#include "citizens/LobbyScene_AutoExploreCitizenListPanel.h"

#include <algorithm>

#include "citizens/CitizenPickerRows.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"

namespace {

constexpr int kSheetAutoExplore = 5;  // LobbyScene_CitizenInfoPanel::PanelState AutoExpore

}  // namespace

void LobbyScene_AutoExploreCitizenListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_AutoExploreCitizenListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_AutoExploreCitizenListPanel>();
    });
}

CitizenPickerPanel::CitizenList LobbyScene_AutoExploreCitizenListPanel::Eligible(const CharacterManager::CharacterList& citizens,
                                                                              const std::vector<std::int32_t>& jobs) {
    CitizenList out;
    for (const auto& c : citizens) {
        // Entries without table data are dropped first, since the grade and job checks read it. A
        // citizen on an expedition is not filtered out here.
        if (!c || !c->m_pData || c->m_pData->m_iGrade != CharacterManager::kGradeCitizen || c->m_iExploreWaitType != 0) continue;
        if (std::find(jobs.begin(), jobs.end(), c->m_pData->m_iJobId) == jobs.end()) continue;
        out.push_back(c);
    }
    return out;
}

// The expedition check comes first, so a wounded citizen who is away gets no HP message. At home,
// 80 of 100 HP gives LowHp and 100 of 100 gives Sheet.
LobbyScene_AutoExploreCitizenListPanel::Pick LobbyScene_AutoExploreCitizenListPanel::PickRule(bool onExpedition, std::int32_t hp,
                                                                                            std::int32_t maxHp) {
    if (onExpedition) return Pick::Nothing;
    return hp < maxHp ? Pick::LowHp : Pick::Sheet;
}

void LobbyScene_AutoExploreCitizenListPanel::OpenPanel(PanelState state, bool isInit) {
    m_ePanelState = state;
    ShowSorted(isInit);
}

// With no theme selected there are no job ids, and the picker shows an empty list.
CitizenPickerPanel::CitizenList LobbyScene_AutoExploreCitizenListPanel::Collect() const {
    const std::vector<std::int32_t>* jobs = JobIds();
    return jobs ? Eligible(PlayerManager::GetInst().m_lCharacterList, *jobs) : CitizenList{};
}

const std::vector<std::int32_t>* LobbyScene_AutoExploreCitizenListPanel::JobIds() const {
    const auto& theme = MapManager::GetInst().m_pNowSelectThema;
    return theme ? &theme->m_aAEJobIds : nullptr;
}

int LobbyScene_AutoExploreCitizenListPanel::ContentType() const {
    return m_ePanelState == PanelState::AutoExploreMapSelect ? CitizenPickerRows::kAutoExploreMapSelect
                                                              : CitizenPickerRows::kAutoExploreAlram;
}

void LobbyScene_AutoExploreCitizenListPanel::PickCitizen(const std::shared_ptr<Citizen>& citizen) {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !citizen) return;
    // The selection is set before the rule is asked, so it changes even when the tap then does
    // nothing or only shows the HP message.
    lobby->m_pSelectCharacter = citizen;
    const CharacterManager& rules = CharacterManager::GetInst();
    switch (PickRule(MapManager::GetInst().IsAutoExploreCharacter(citizen->m_iId), rules.GetNowHp(*citizen), rules.GetMaxHp(*citizen))) {
        case Pick::Nothing: return;
        case Pick::LowHp:
            lobby->OpenOkPanel(LanguageManager::GetInst().GetText("AUTO_EXPLORE_HP_CONDITION"), UI_Ok::State::Normal);
            return;
        case Pick::Sheet:
            // CloseOnlyPanel, not ClosePanel: the latter would also open the expedition list or
            // the map selection beside the sheet.
            CloseOnlyPanel();
            lobby->OpenCitizenInfoPanel(kSheetAutoExplore);
            return;
    }
}

void LobbyScene_AutoExploreCitizenListPanel::ClosePanel() {
    CloseOnlyPanel();
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return;
    if (m_ePanelState == PanelState::AutoExploreMapSelect)
        lobby->OpenMapSelectPanel();
    else
        lobby->OpenAutoExploreListPanel();
}
