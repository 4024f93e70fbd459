/*
 * Keeps the waiting mutants in a sorted working list and turns them into records for the recycled
 * grid, whose rows do the drawing. The panel state chooses the row type and background, and it
 * decides whether closing leads back to the room panel. Each change of key or direction updates
 * its label first and then rebuilds the grid, because the order lives in the records. The waiting
 * count is read anew from the sheet helper, not taken from the number of rows.
 */
#include "citizens/LobbyScene_MutationListPanel.h"

#include <string>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_MutationListContent;
constexpr int kRoomCure = 2;  // LobbyScene_RoomPanel::PanelState Cure

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

}  // namespace

void LobbyScene_MutationListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MutationListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MutationListPanel>();
    });
}

void LobbyScene_MutationListPanel::Awake() {
    const engine::GameObject* panel = Owner();
    if (engine::GameObject* list = Part(panel, "ListScroll/List")) m_pReuseGrid = list->GetComponent<engine::UiRecycledList>();
    m_pSortTypeList = Part(panel, "SortTypeListPanel");
    OnClick(panel, "SortRankBtn", [this] { UpdateSortRankBtn(); });
    OnClick(panel, "SortListBtn", [this] { SortTypeBtn(); });
    OnClick(panel, "AllRemoveBtn", [this] { AllRemoveBtn(); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_MutationListPanel::FindLobby() { m_pLobbyScene = SceneController::Find<LobbyScene_Controller>(); }

// The state has to be stored before the list update, which reads it to choose background and row
// type. isInit does two things: it puts the sort back to its start values and makes
// UpdateMutationList rebuild the grid. With false, the grid keeps the records it already holds and
// only draws them again.
void LobbyScene_MutationListPanel::OpenPanel(PanelState state, bool isInit) {
    FindLobby();
    m_ePanelState = state;
    Owner()->SetActive(true);
    // ClosePanel hides the parent as well as the panel, so both must be switched on again here.
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(true);
    if (engine::GameObject* menu = m_pSortTypeList.Get()) menu->SetActive(false);
    if (isInit) {
        m_eSortType = SortType::PollutionLevel;
        m_eSortRank = SortRank::Up;
    }
    UpdateSortType();
    UpdateSortRank();
    UpdateMutationList(isInit);
}

void LobbyScene_MutationListPanel::UpdateMutationList(bool isReposition) {
    m_lTempMutationList = MutationCureRules::WaitingMutants();
    MutationListSort();
    SetMutationWaitCount();
    const bool cure = m_ePanelState == PanelState::Cure;
    SetBackGround(cure ? 1 : 2);
    m_eMutationListContentType = cure ? Row::State::SlotCure : Row::State::InComeWait;
    Text(Owner(), "Title", Txt("MUTATION_LIST_MOVE_IN"));
    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return;
    if (!isReposition) {
        // Each visible cell gets its own record back, so the rows refresh without a change of
        // order or scroll content.
        for (engine::UiCell* cell : grid->Cells()) cell->UpdateData(cell->Data());
        return;
    }
    // The old records go first; otherwise a rebuild would add the same mutants a second time.
    grid->ClearData(true);
    for (std::size_t i = 0; i < m_lTempMutationList.size(); ++i) {
        auto record = std::make_shared<Row::MutationListItemCellData>();
        // The index follows the sorted order, so the first mutant after sorting gets 0.
        record->m_iIndex = static_cast<int>(i);
        record->m_pCharacterOwn = m_lTempMutationList[i];
        record->m_eListType = m_eMutationListContentType;
        grid->AddData(record);
    }
    grid->RefreshAll();
}

void LobbyScene_MutationListPanel::SetMutationWaitCount() {
    const std::int32_t waiting = LobbyCitizenSheet::WaitingCount(CharacterManager::kGradeMutant);
    const std::int32_t max = GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT");
    Text(Owner(), "Count", LobbyCitizenSheet::WaitCountText(waiting, max));
    Color(Owner(), "Count", LobbyCitizenSheet::WaitCountColor(waiting, max));
}

// Both backgrounds are hidden first, so a type other than 1 or 2 shows neither and leaves the
// buttons where they were. The sort button and its menu move together: from type 1 to type 2 the
// button goes from x 280 to 110 and the menu from 0 to -170, both 170 to the left, which keeps the
// menu in place relative to the button.
void LobbyScene_MutationListPanel::SetBackGround(int type) {
    const engine::GameObject* panel = Owner();
    Show(panel, "BackGround1", false);
    Show(panel, "BackGround2", false);
    if (type == 1) {
        Show(panel, "BackGround1", true);
        Place(panel, "SortListBtn", 280, 448);
        Place(panel, "SortTypeListPanel", 0, 0);
        Show(panel, "AllRemoveBtn", false);
    } else if (type == 2) {
        Show(panel, "BackGround2", true);
        Place(panel, "SortListBtn", 110, 448);
        Place(panel, "SortTypeListPanel", -170, 0);
        Show(panel, "AllRemoveBtn", true);
    }
}

void LobbyScene_MutationListPanel::MutationListSort() { MutationCureRules::Sort(m_lTempMutationList, m_eSortType, m_eSortRank); }

void LobbyScene_MutationListPanel::UpdateSortType() {
    const std::string key = MutationCureRules::SortLabelKey(m_eSortType);
    // A sort type without a label key clears the label instead of looking up an empty text key.
    Text(Owner(), "SortListBtn/Label", key.empty() ? "" : Txt(key));
}

void LobbyScene_MutationListPanel::UpdateSortRank() {
    const bool down = m_eSortRank == SortRank::Down;
    ButtonSprite(Owner(), "SortRankBtn", down ? "invasion_button_down" : "invasion_button_up");
    Text(Owner(), "SortRankBtn/Label", Txt(down ? "INVASION_CITIZEN_SORT_RANK_DOWN" : "INVASION_CITIZEN_SORT_RANK_UP"));
}

void LobbyScene_MutationListPanel::UpdateSortRankBtn() {
    m_eSortRank = m_eSortRank == SortRank::Up ? SortRank::Down : SortRank::Up;
    UpdateSortRank();
    UpdateMutationList(true);
}

void LobbyScene_MutationListPanel::SetSortType(SortType type) {
    m_eSortType = type;
    UpdateSortType();
    UpdateMutationList(true);
}

void LobbyScene_MutationListPanel::SortTypeBtn() {
    // A toggle on the menu's own flag. The menu's entries call it too after a choice, which closes
    // the menu they sit in.
    if (engine::GameObject* menu = m_pSortTypeList.Get()) menu->SetActive(!menu->ActiveSelf());
}

void LobbyScene_MutationListPanel::AllRemoveBtn() {
    FindLobby();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    UI_FeedbackPanel* feedback = lobby ? lobby->FeedBackPanel() : nullptr;
    if (!feedback) return;
    // Counted at the moment of the press, so the question names the current number. Nothing is
    // removed here; that is left to the dialog's answer.
    const std::int32_t waiting = LobbyCitizenSheet::WaitingCount(CharacterManager::kGradeMutant);
    feedback->OpenBanishOkCancelPanel(Txt("WAIT_MUTATION_ALL_KICK", std::to_string(waiting)), Txt("MUTATION_BANISH_POINT_NOT_GET"),
                                      UI_BanishOkCancel::State::MutationAllRemove, nullptr);
}

void LobbyScene_MutationListPanel::ClosePanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // The reference is empty when the panel is closed without having been opened through
    // OpenPanel, so the lobby is looked up once more.
    if (!lobby) {
        FindLobby();
        lobby = m_pLobbyScene.Get();
    }
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(false);
    // Comes after the dimmer and this panel are hidden, so that hiding them cannot undo what the
    // room panel shows.
    if (lobby && m_ePanelState == PanelState::Cure) lobby->OpenRoomPanel(kRoomCure);
    TutorialManager* tutorial = TutorialManager::Existing();
    // The tutorial moves on only if it waits at exactly this step; closing the panel at another
    // step leaves it alone.
    if (tutorial && tutorial->isEnable() && tutorial->GetNowStep() == kTutorialCloseStep) tutorial->NextStep();
}

// The loop must end right after RemoveData, since the removal changes the list being walked. The
// sorted working list is not touched and catches up at the next UpdateMutationList.
bool LobbyScene_MutationListPanel::RemoveMutationRow(std::int32_t srl) {
    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return false;
    for (const auto& data : grid->Data()) {
        const auto* record = dynamic_cast<const Row::MutationListItemCellData*>(data.get());
        if (record && record->m_pCharacterOwn && record->m_pCharacterOwn->m_iId == srl) {
            grid->RemoveData(record);
            SetMutationWaitCount();
            return true;
        }
    }
    return false;
}
