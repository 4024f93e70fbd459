/*
 * Runs a citizen picker whose candidates, job icons and row kind come from the derived class. A
 * change of sort key or direction ends in UpdateCitizenList, which collects the citizens again,
 * sorts them, and then either refills the recycled grid or only redraws it. Widgets are looked up
 * once by Bind and held as weak references, so each use goes through a null test or a helper.
 * Showing and hiding act on the parent panel object, and ShowSorted also switches on the
 * component's own object.
 */
#include "citizens/CitizenPickerPanel.h"

#include <string>

#include "citizens/CitizenPickerRows.h"
#include "citizens/CitizenSort.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiScrollView.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

using namespace sheetwidgets;

namespace {

std::string TextOf(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

engine::GameObject* CitizenPickerPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// ActiveInHierarchy covers the panel object and its ancestors, ActiveSelf this layout's own
// switch: a visible panel whose picker layout is switched off counts as not shown.
bool CitizenPickerPanel::IsShown() const { return Shown()->ActiveInHierarchy() && Owner()->ActiveSelf(); }

LobbyScene_Controller* CitizenPickerPanel::Lobby() {
    if (!m_pLobbyScene) m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    return m_pLobbyScene.Get();
}

void CitizenPickerPanel::Bind() {
    // A second pass would register the click handlers again, so the flag ends it early.
    if (m_isBound) return;
    m_isBound = true;
    engine::GameObject* root = Owner();
    m_pSortTypeList = Part(root, "SortTypeListPanel");
    m_pJobGrid = Part(root, "JobGrid");
    m_pJobContent = Part(root, "Templates/Job");
    m_pReuseGrid = PartOf<engine::UiRecycledList>(root, "List/Grid");
    if (engine::GameObject* templates = Part(root, "Templates")) templates->SetActive(false);
    OnClick(root, "SortRankBtn", [this] { UpdateSortRankBtn(); });
    OnClick(root, "SortListBtn", [this] { SortTypeBtn(); });
    OnClick(root, "CloseBtn", [this] { ClosePanel(); });
    for (int key = kLevel; key <= kLastKey; ++key) {
        // key is captured by value because the loop variable is gone when a button is tapped. The
        // tap comes from inside the open menu, so the toggle in SortTypeBtn closes it.
        OnClick(m_pSortTypeList.Get(), "Items/Sort" + std::to_string(key), [this, key] {
            SetSortType(key);
            SortTypeBtn();
        });
    }
}

void CitizenPickerPanel::ShowSorted(bool isInit) {
    Bind();
    // Searched afresh on each showing, whereas Lobby() searches only while the reference is empty.
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    PanelParts::Show(m_pSortTypeList.Get(), false);
    if (isInit) {
        m_eSortType = kLevel;
        m_eSortRank = kUp;
    }
    UpdateSortType();
    UpdateSortRank();
    UpdateCitizenList(isInit);
}

void CitizenPickerPanel::UpdateSortType() {
    Text(Owner(), "SortListBtn/Label", TextOf(CitizenSort::LabelKey(m_eSortType, kLastKey)));
}

void CitizenPickerPanel::UpdateSortRank() {
    ButtonSprite(Owner(), "SortRankBtn", std::string(CitizenSort::RankSprite(m_eSortRank)));
    Sprite(Owner(), "SortRankBtn", std::string(CitizenSort::RankSprite(m_eSortRank)));
    Text(Owner(), "SortRankBtn/Label", TextOf(CitizenSort::RankLabelKey(m_eSortRank)));
}

void CitizenPickerPanel::UpdateCitizenList(bool isReposition) {
    Bind();
    m_lTempCitizenList.clear();
    PanelParts::Clear(m_pJobGrid.Get());
    Show(Owner(), "Empty", false);
    if (const std::vector<std::int32_t>* jobs = JobIds()) {
        for (const std::int32_t job : *jobs) {
            engine::GameObject* icon = PanelParts::AddCopy(m_pJobContent, m_pJobGrid.Get(), 0.8f);
            // Template and grid are the same for each job, so one failed copy ends the loop.
            if (!icon) break;
            if (auto* sprite = icon->GetComponent<engine::UiSprite>())
                sprite->SetSpriteName("lobby_icon_facilities_" + std::to_string(job));
            Text(icon, "Label", TextOf("JOB_" + std::to_string(job)));
        }
    }
    PanelParts::Reposition(m_pJobGrid.Get());
    m_lTempCitizenList = Collect();
    if (m_lTempCitizenList.empty()) {
        Show(Owner(), "Empty", true);
        Text(Owner(), "Empty", TextOf("CITIZEN_ENTRY_EMPTY_EXPLORE"));
    }
    m_eCitizenListContentType = ContentType();
    // With a key in range, sorting also drops entries without a citizen or data, so the row
    // indexes below must be taken after it.
    CitizenListSort();
    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return;
    if (!isReposition) {
        grid->RefreshAll();
        return;
    }
    grid->ClearData(true);
    if (auto* scroll = Owner()->GetComponentInChildren<engine::UiScrollView>()) scroll->ResetPosition();
    CitizenPickerRows* rows = SceneController::Find<CitizenPickerRows>();
    if (!rows) return;
    // The template is set on the first refill that finds the row provider, and later refills of
    // this panel reuse it.
    if (!m_isRowTemplateSet) {
        rows->SetRowTemplate(*grid);
        m_isRowTemplateSet = true;
    }
    for (std::size_t i = 0; i < m_lTempCitizenList.size(); ++i)
        grid->AddData(rows->MakeRow(static_cast<int>(i), m_lTempCitizenList[i], m_eCitizenListContentType));
    grid->RefreshAll();
}

void CitizenPickerPanel::CitizenListSort() { CitizenSort::Sort(m_lTempCitizenList, m_eSortType, m_eSortRank, kLastKey); }

void CitizenPickerPanel::UpdateSortRankBtn() {
    // A value other than kUp turns into kUp, so the direction always ends as one of the two.
    m_eSortRank = m_eSortRank == kUp ? kDown : kUp;
    UpdateSortRank();
    UpdateCitizenList(true);
}

void CitizenPickerPanel::SortTypeBtn() {
    if (engine::GameObject* menu = m_pSortTypeList.Get()) menu->SetActive(!menu->ActiveSelf());
}

void CitizenPickerPanel::SetSortType(int type) {
    m_eSortType = type;
    UpdateSortType();
    UpdateCitizenList(true);
}

void CitizenPickerPanel::CloseOnlyPanel() {
    // Without a lobby driver the picker still hides; only the dark background is left as it was.
    if (LobbyScene_Controller* lobby = Lobby()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    Shown()->SetActive(false);
}
