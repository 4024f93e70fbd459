/*
 * Builds the roster by copying the player's characters, keeping and sorting the citizens among
 * them, and making one card per citizen from a hidden template. Opening resets the sort, and a
 * later change of key or direction writes its label and then rebuilds all cards. The group figures
 * are written on opening only and cover the player's character list, not the cards. The state
 * given to OpenPanel matters again in ClosePanel, which uses it to choose between going back to
 * the selection and just hiding.
 */
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"

#include <algorithm>
#include <string>

#include "citizens/LobbyScene_OccuaptionCitizenContent.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/OccupationActions.h"
#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"

using namespace sheetwidgets;

namespace {

using Roster = LobbyScene_OccuaptionCitizenPanel;
constexpr int kGuideOccupationCitizenList = 2;  // LobbyScene_GuidePanel::PanelState OccupationCitizenList

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

// DP compares the current value, not the maximum. A type outside the three cases gives every
// citizen the key 0, so the order then means nothing.
std::int64_t KeyOf(const CharacterManager::CharacterOwn& c, Roster::SortType type) {
    const CharacterManager& characters = CharacterManager::GetInst();
    switch (type) {
        case Roster::SortType::AP: return characters.GetCharacterAp(c);
        case Roster::SortType::DP: return characters.GetCharacterNowDp(c);
        case Roster::SortType::Level: return characters.GetCitizenLevelByExp(c.GetExp());
    }
    return 0;
}

}  // namespace

void LobbyScene_OccuaptionCitizenPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_OccuaptionCitizenPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_OccuaptionCitizenPanel>();
    });
}

LobbyScene_OccuaptionCitizenPanel* LobbyScene_OccuaptionCitizenPanel::Find() {
    const LobbyScene_Controller* lobby = Lobby();
    const engine::GameObject* holder = lobby ? lobby->m_pOccupationCitizenListPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_OccuaptionCitizenPanel>(true) : nullptr;
}

// Up means highest first: AP values 10, 30, 20 come out as 30, 20, 10 with Up and as 10, 20, 30
// with Down. Citizens with equal keys have no fixed order among themselves, since std::sort is not
// stable. The result is a new list, so the caller may assign it to the very list it passed in.
Roster::Citizens LobbyScene_OccuaptionCitizenPanel::Sorted(const Citizens& list, SortType type, SortRank rank) {
    Citizens out;
    // Empty entries, characters without data and those of another grade, such as mutants, are
    // dropped here, so the result can be shorter than the input.
    for (const auto& c : list)
        if (c && c->m_pData && c->m_pData->m_iGrade == CharacterManager::kGradeCitizen) out.push_back(c);
    // Keys once per citizen, so that the comparison stays a strict order while it sorts.
    std::vector<std::pair<std::int64_t, std::shared_ptr<CharacterManager::CharacterOwn>>> keyed;
    keyed.reserve(out.size());
    for (const auto& c : out) keyed.emplace_back(KeyOf(*c, type), c);
    std::sort(keyed.begin(), keyed.end(), [rank](const auto& a, const auto& b) {
        return rank == SortRank::Up ? a.first > b.first : a.first < b.first;
    });
    // keyed holds exactly one entry per element of out, so each slot is overwritten once.
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

std::string_view LobbyScene_OccuaptionCitizenPanel::SortTypeName(SortType type) {
    switch (type) {
        case SortType::AP: return "AP";
        case SortType::DP: return "DP";
        case SortType::Level: return "Level";
    }
    return "AP";
}

void LobbyScene_OccuaptionCitizenPanel::Awake() {
    m_pCitizenContent = Part(Owner(), "Templates/Card");
    m_pSortTypeList = Part(Owner(), "SortTypeList");
    m_pCitizenGrid = Part(Owner(), "CitizenScroll/Grid");
    // The card template lives under this object, so hiding it keeps the original card off the
    // screen while copies are made from it.
    if (engine::GameObject* templates = Part(Owner(), "Templates")) templates->SetActive(false);
    // The handlers capture a weak reference, so a button that outlives the roster calls nothing.
    // The bind helper takes a member function, which keeps that check in one place.
    engine::WeakRef<Roster> self(this);
    const auto bind = [&](std::string_view path, void (Roster::*fn)()) {
        OnClick(Owner(), path, [self, fn] {
            if (Roster* roster = self.Get()) (roster->*fn)();
        });
    };
    bind("CloseBtn", &Roster::ClosePanel);
    bind("SortRankBtn", &Roster::UpdateSortRankBtn);
    bind("SortTypeBtn", &Roster::SortTypeBtn);
    bind("FuelBtn", &Roster::FuelChargeBtn);
    bind("AllRpCureBtn", &Roster::AllRpCureBtn);
    bind("GuideBtn", &Roster::DirectGuideBtn);
}

bool LobbyScene_OccuaptionCitizenPanel::IsShown() const { return OccupationActions::Holder(Owner())->ActiveInHierarchy(); }

// Unlike the mutant list, the roster starts from AP, Up at each opening, so an earlier choice is
// not kept. The sort fields must be set before the labels and the list are updated from them.
void LobbyScene_OccuaptionCitizenPanel::OpenPanel(PanelState state) {
    m_ePanelState = state;
    OccupationActions::Holder(Owner())->SetActive(true);
    Owner()->SetActive(true);
    if (engine::GameObject* list = m_pSortTypeList.Get()) list->SetActive(false);
    m_eSortType = SortType::AP;
    m_eSortRank = SortRank::Up;
    UpdateMyGroupInfo();
    UpdateSortRank();
    UpdateSortType();
    UpdateCitizenList();
    // Comes last, when the cards are in place, so the view goes back to the start of the new
    // content.
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "CitizenScroll")) view->ResetPosition();
}

void LobbyScene_OccuaptionCitizenPanel::OnlyClosePanel() {
    OccupationActions::Hide(Owner());
}

// Only a roster opened as OccuaptionSelect returns to the selection panel; from another state it
// is just hidden. Callers that go on to a different screen use OnlyClosePanel instead.
void LobbyScene_OccuaptionCitizenPanel::ClosePanel() {
    OnlyClosePanel();
    if (m_ePanelState != PanelState::OccuaptionSelect) return;
    if (LobbyScene_Controller* lobby = Lobby()) lobby->OpenHubPanel(LobbyHubPanel::Id::OccupationSelect);
}

void LobbyScene_OccuaptionCitizenPanel::UpdateMyGroupInfo() {
    const PlayerManager& player = PlayerManager::GetInst();
    const OccupationRules::Group group = OccupationRules::GroupOf(player.m_lCharacterList);
    Text(Owner(), "Title", LobbyScene_OccupationPanel::GroupName());
    Text(Owner(), "MyGroupAp", Txt("INVASION_AP", std::to_string(group.ap)));
    // Current and maximum DP go in as one argument: 40 of 60 is passed as "40 / 60".
    Text(Owner(), "MyGroupDp", Txt("INVASION_DP", std::to_string(group.dpNow) + " / " + std::to_string(group.dpMax)));
    Text(Owner(), "Fuel", ": " + std::to_string(player.GetFuel()));
}

void LobbyScene_OccuaptionCitizenPanel::UpdateSortRank() {
    const bool up = m_eSortRank == SortRank::Up;
    ButtonSprite(Owner(), "SortRankBtn", up ? "invasion_button_up" : "invasion_button_down");
    Sprite(Owner(), "SortRankBtn", up ? "invasion_button_up" : "invasion_button_down");
    Text(Owner(), "SortRankBtn/Label", Txt(up ? "INVASION_CITIZEN_SORT_RANK_UP" : "INVASION_CITIZEN_SORT_RANK_DOWN"));
}

void LobbyScene_OccuaptionCitizenPanel::UpdateSortType() { Text(Owner(), "NowSortType", std::string(SortTypeName(m_eSortType))); }

void LobbyScene_OccuaptionCitizenPanel::CitizenListSort() { m_lTempCitizenList = Sorted(m_lTempCitizenList, m_eSortType, m_eSortRank); }

void LobbyScene_OccuaptionCitizenPanel::UpdateCitizenList() {
    // Works on a copy of the list, so filtering and sorting leave the player's own list in its
    // order. The characters themselves are shared, not copied.
    m_lTempCitizenList = PlayerManager::GetInst().m_lCharacterList;
    CitizenListSort();
    engine::GameObject* grid = m_pCitizenGrid.Get();
    // The old cards are removed first; otherwise each change of sorting would add a second set
    // below them.
    PanelParts::Clear(grid);
    for (const auto& citizen : m_lTempCitizenList) {
        engine::GameObject* card = PanelParts::AddCopy(m_pCitizenContent, grid, 1);
        // Without a copy the loop ends, as the template and grid are the same for the remaining
        // citizens.
        if (!card) break;
        auto* content = card->GetComponent<LobbyScene_OccuaptionCitizenContent>();
        // The component is added only if the template did not bring one, so a card never gets two.
        if (!content) content = card->AddComponent<LobbyScene_OccuaptionCitizenContent>();
        content->Init(citizen);
    }
    // Once after the loop, so the layout is worked out for the full set of cards.
    PanelParts::Reposition(grid);
}

void LobbyScene_OccuaptionCitizenPanel::UpdateSortRankBtn() {
    // The whole list is rebuilt after the flip, because the order of the cards is the order in
    // which they are made.
    m_eSortRank = m_eSortRank == SortRank::Up ? SortRank::Down : SortRank::Up;
    UpdateSortRank();
    UpdateCitizenList();
}

void LobbyScene_OccuaptionCitizenPanel::SetSortType(SortType type) {
    m_eSortType = type;
    UpdateSortType();
    UpdateCitizenList();
}

void LobbyScene_OccuaptionCitizenPanel::SortTypeBtn() {
    if (engine::GameObject* list = m_pSortTypeList.Get()) list->SetActive(!list->ActiveSelf());
}

// The roster is hidden before the charge starts, and the state passed on names the roster as the
// place it was called from.
void LobbyScene_OccuaptionCitizenPanel::FuelChargeBtn() {
    OnlyClosePanel();
    OccupationActions::FuelCharge(LobbyScene_Controller::InventoryState::OccupationCitizenList);
}

// Leaves the roster open, unlike the fuel button; the dialog state tells which panel asked.
void LobbyScene_OccuaptionCitizenPanel::AllRpCureBtn() {
    OccupationActions::AllRpCure(UI_OkCancel::State::AllRpCureOccupationCitizenListPanel);
}

// ClosePanel would not do here: in the OccuaptionSelect state it would open the selection panel
// along with the guide.
void LobbyScene_OccuaptionCitizenPanel::DirectGuideBtn() {
    OccupationActions::Holder(Owner())->SetActive(false);
    OccupationActions::Guide(kGuideOccupationCitizenList);
}
