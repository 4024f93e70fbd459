/*
 * Shows the lobby's citizen list in one of several states, each choosing which citizens appear,
 * how the rows behave and where closing leads. Opening the panel stores the state, and with the
 * init flag loads the saved sort; it then collects citizens from the player's lists, sorts them
 * and hands them to a recycled grid as row records. The sort buttons change the shared sort
 * fields, save them and run the same refresh again. The closing, banishing and refreshing steps
 * all read the state or lobby link that opening sets, so opening has to come first.
 */
#include "citizens/LobbyScene_CitizenListPanel.h"

#include <algorithm>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

using State = LobbyScene_CitizenListPanel::PanelState;
using SortType = LobbyScene_CitizenListPanel::SortType;
using Kind = LobbyScene_CitizenListContent::State;
using Citizen = CharacterManager::CharacterOwn;

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// The null checks run before the grade is read, so code that filters through this may use m_pData
// freely.
bool IsCitizen(const std::shared_ptr<Citizen>& c) {
    return c && c->m_pData && c->m_pData->m_iGrade == CharacterManager::kGradeCitizen;
}

// The type of the room whose slots hold the citizen, 0 outside every room.
std::int32_t RoomTypeOf(const Citizen& c) {
    const RoomManager& rooms = RoomManager::GetInst();
    const auto floor = rooms.GetIsCharacterFloorData(c.m_iId);
    if (!floor) return 0;
    // A slot can name a room that has no data; that gives -1, which is neither the 0 of a citizen
    // outside the rooms nor the factory type, so CanRun does not refuse on it.
    const auto* room = rooms.GetRoomData(floor->m_iShelterRoomId);
    return room ? room->m_iType : -1;
}

// Unlike RoomTypeOf, this asks only whether some slot holds the citizen, whatever the room's type.
bool InRoom(const Citizen& c) { return RoomManager::GetInst().GetIsCharacterFloorData(c.m_iId) != nullptr; }
bool Away(const Citizen& c) { return MapManager::GetInst().IsAutoExploreCharacter(c.m_iId); }
bool WaitsAfterRun(const Citizen& c) { return c.m_iExploreWaitType != 0; }

// Fit for a run: not back from one, not in the workshop, not on an expedition.
bool CanRun(const Citizen& c) { return !WaitsAfterRun(c) && RoomTypeOf(c) != RoomManager::kTypeFactory && !Away(c); }

// Without a selected map the level is 0, so the level filter in Collect asks for no more than
// level 0.
std::int32_t MapLevel() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    return map ? map->m_iLevel : 0;
}

}  // namespace

// The component is added to the layout's object without reading the template fields; the parts are
// looked up later by path in Bind.
void LobbyScene_CitizenListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CitizenListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CitizenListPanel>();
    });
}

// ---- Rules ----

LobbyScene_CitizenListPanel::StateLook LobbyScene_CitizenListPanel::LookOf(PanelState state) {
    // Each entry gives the background type, the title key, the row kind and the key of the
    // empty-list text. The four room states share one title and row kind and differ only in the
    // empty text and, through Collect, in who is listed.
    switch (state) {
        case State::ExploreStart: return {1, "CITIZEN_LIST_EXPLORE_START", Kind::Explore, "CITIZEN_ENTRY_EMPTY_EXPLORE"};
        case State::ExploreWait: return {1, "CITIZEN_LIST_EXPLORE_RETURN", Kind::ExploreWait, ""};
        case State::AllShow: return {1, "CITIZEN_LIST_ALL", Kind::Normal, ""};
        case State::InComeWait: return {2, "CITIZEN_LIST_MOVE_IN", Kind::InComeWait, ""};
        case State::Create: return {1, "CITIZEN_LIST_SLOT", Kind::SlotPlace, "CITIZEN_ENTRY_EMPTY_CREATE"};
        case State::Live: return {1, "CITIZEN_LIST_SLOT", Kind::SlotPlace, "CITIZEN_ENTRY_EMPTY_LIVE"};
        case State::Product: return {1, "CITIZEN_LIST_SLOT", Kind::SlotPlace, "CITIZEN_ENTRY_EMPTY_PRODUCT"};
        case State::Gate: return {1, "CITIZEN_LIST_SLOT", Kind::SlotPlace, "CITIZEN_ENTRY_EMPTY_GATE"};
        case State::PvP: return {1, "CITIZEN_LIST_PVP", Kind::PvP, "CITIZEN_ENTRY_EMPTY_PVP"};
        case State::InfinityTower: return {1, "CITIZEN_LIST_EXPLORE_START", Kind::InfinityTower, "CITIZEN_ENTRY_EMPTY_EXPLORE"};
        case State::Workshop: return {1, "CITIZEN_LIST_ALL", Kind::Normal, ""};
    }
    return {};
}

LobbyScene_CitizenListPanel::CitizenList LobbyScene_CitizenListPanel::Collect(PanelState state) {
    const PlayerManager& player = PlayerManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    CitizenList list;
    // Filters the player's residents; IsCitizen is tested first, so the keep rule never sees a
    // null citizen or one without data.
    const auto inside = [&](auto keep) {
        for (const auto& c : player.m_lCharacterList)
            if (IsCitizen(c) && keep(*c)) list.push_back(c);
    };
    // Stricter than CanRun: a citizen in a room other than the workshop may still go on a run or
    // raid, but is not offered for another work slot.
    const auto free = [](const Citizen& c) { return !InRoom(c) && !Away(c) && !WaitsAfterRun(c); };
    switch (state) {
        case State::ExploreStart:
        case State::InfinityTower: {
            const std::int32_t level = MapLevel();
            // The selected map's level is the minimum. With a map of level 12, a citizen whose
            // experience gives level 12 is listed and one at level 11 is not.
            inside([&](const Citizen& c) { return CanRun(c) && characters.GetCitizenLevelByExp(c.GetExp()) >= level; });
            break;
        }
        case State::PvP: inside(CanRun); break;
        case State::ExploreWait:
            // These come from a separate list and are checked only for null, not for grade or
            // data, so an entry without data can get as far as CitizenListSort.
            for (const auto& c : player.m_lExploreWaitList)
                if (c) list.push_back(c);
            break;
        case State::AllShow:
        case State::Workshop: inside([](const Citizen&) { return true; }); break;
        case State::InComeWait:
            for (const auto& c : player.m_lWaitCharacterList)
                if (IsCitizen(c)) list.push_back(c);
            break;
        case State::Create:
        case State::Product:
        case State::Gate: inside(free); break;
        case State::Live:
            // Live slots list only free citizens whose HP differs from the maximum; one at full HP
            // is left out.
            inside([&](const Citizen& c) { return free(c) && characters.GetNowHp(c) != characters.GetMaxHp(c); });
            break;
    }
    return list;
}

std::string_view LobbyScene_CitizenListPanel::SortTypeKey(SortType type) {
    switch (type) {
        case SortType::Level: return "LEVEL";
        case SortType::Name: return "NAME";
        case SortType::Job: return "JOB";
        case SortType::State: return "STATE";
        case SortType::Happiness: return "HAPPINESS";
        case SortType::Ability: return "ABILITY";
        case SortType::Grade: return "CITIZEN_RARENESS";
    }
    return {};
}

void LobbyScene_CitizenListPanel::CitizenListSort(CitizenList& list, SortType type, SortRank rank) {
    // The type may come from a saved number cast to the enum. A value without a key has no
    // ordering, so the list stays as it was collected.
    if (SortTypeKey(type).empty()) return;
    // Up puts the greatest key first and Down the smallest. With experience 500 and 200, Up makes
    // compare(500, 200) give -1, which is below 0, so 500 goes first.
    const int factor = rank == SortRank::Up ? -1 : 1;
    const CharacterManager& characters = CharacterManager::GetInst();
    // The key of a citizen for the ordered keys; names compare as text.
    const auto key = [&](const Citizen& c) -> std::int64_t {
        switch (type) {
            case SortType::Level: return c.GetExp();
            case SortType::Job: return c.m_pData->m_iJobId;
            case SortType::State: return -std::int64_t{characters.GetNowCharacterStateRank(c)};  // smaller rank counts as greater
            case SortType::Happiness: return characters.GetNowHappinessRate(c);
            // The first term is widened, so the whole sum is computed in 64 bits and cannot
            // overflow the way a 32-bit sum could.
            case SortType::Ability: return std::int64_t{c.GetCon()} + c.GetDex() + c.GetStr() + c.GetLuck();
            case SortType::Grade: return c.m_pData->m_iRareType;
            case SortType::Name: break;
        }
        return 0;
    };
    // The comparison of A with B: factor when A's key is greater, -factor when smaller, else 0.
    const auto compare = [&](const std::shared_ptr<Citizen>& a, const std::shared_ptr<Citizen>& b) {
        if (type == SortType::Name) {
            const int text = a->m_pData->m_strName.compare(b->m_pData->m_strName);
            // Down runs from the smallest name to the greatest, and Up reverses it by negating the
            // result.
            return factor > 0 ? text : -text;
        }
        const std::int64_t ka = key(*a), kb = key(*b);
        return ka > kb ? factor : ka < kb ? -factor : 0;
    };
    // Must run before the sort, because the job, grade and name comparisons read m_pData without a
    // check. It shortens the caller's list.
    std::erase_if(list, [](const auto& c) { return !c || !c->m_pData; });
    // Testing for below 0 makes equal citizens compare false both ways, which std::sort requires.
    // The sort is not stable, so citizens with equal keys may come out in either order.
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

// ---- Panel ----

void LobbyScene_CitizenListPanel::Awake() { Bind(); }

void LobbyScene_CitizenListPanel::Bind() {
    // Awake and OpenPanel both call this; whichever runs first does the wiring, and the flag keeps
    // the button handlers from being registered a second time.
    if (m_isBound) return;
    m_isBound = true;
    const engine::GameObject* root = Owner();
    m_pReuseGrid = PartOf<engine::UiRecycledList>(root, "Scroll/List");
    m_pSortTypeList = Part(root, "SortTypeListPanel");
    OnClick(root, "SortRankBtn", [this] { UpdateSortRankBtn(); });
    OnClick(root, "SortListBtn", [this] { SortTypeBtn(); });
    OnClick(root, "AllRemoveBtn", [this] { AllRemoveBtn(); });
    OnClick(root, "CloseBtn", [this] { ClosePanel(); });
}

// The panel is shown and hidden through its parent when it has one, so whatever else sits under
// that parent appears and disappears with it.
engine::GameObject* LobbyScene_CitizenListPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_CitizenListPanel::IsShown() const { return Shown()->ActiveInHierarchy(); }

void LobbyScene_CitizenListPanel::OpenPanel(PanelState state, bool isInit) {
    Bind();
    // Looked up anew on each opening. HidePanel, ClosePanel and AllRemoveBtn go through this link
    // and skip their lobby steps when it is empty.
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    m_ePanelState = state;
    Shown()->SetActive(true);
    // Shown() may be the parent, and activating that does not switch on a panel object that is
    // itself inactive, so both are set.
    Owner()->SetActive(true);
    if (engine::GameObject* menu = m_pSortTypeList.Get()) menu->SetActive(false);
    // Only an initial opening reads the saved sort; otherwise the sort in memory stays. The flag
    // is also passed to UpdateCitizenList, where false keeps the grid's present records.
    if (isInit) {
        m_eSortRank = static_cast<SortRank>(engine::Settings::GetInt(kSortUpKey, 0));
        m_eSortType = static_cast<SortType>(engine::Settings::GetInt(kSortTypeKey, kDefaultSortType));
    }
    UpdateSortType();
    UpdateSortRank();
    UpdateCitizenList(isInit);
}

void LobbyScene_CitizenListPanel::UpdateCitizenList(bool isReposition) {
    engine::GameObject* root = Owner();
    m_lTempCitizenList.clear();
    // Both labels belong to certain states only, so they are hidden first and the branches below
    // show them again where needed.
    Show(root, "Count", false);
    Show(root, "SelectMap", false);
    const StateLook look = LookOf(m_ePanelState);
    SetBackGround(look.background);
    Text(root, "Title", Text(look.title));
    m_eCitizenListContentType = look.kind;
    m_lTempCitizenList = Collect(m_ePanelState);
    const auto map = MapManager::GetInst().GetNowSelectMap();
    if (m_ePanelState == State::ExploreStart && map) {
        Show(root, "SelectMap", true);
        Text(root, "SelectMap", Text("MAP_" + std::to_string(map->m_iId)) + " (Lv." + std::to_string(map->m_iLevel) + ")");
    } else if (m_ePanelState == State::InfinityTower && map) {
        Show(root, "SelectMap", true);
        // The last three digits of the map id are shown as the floor, without leading zeros: an id
        // ending in 012 gives 12.
        Text(root, "SelectMap", Text("INFINITY_SHELTER") + " " + Text("INFINITY_CURRENT_FLOOR", std::to_string(map->m_iId % 1000)));
    } else if (m_ePanelState == State::InComeWait) {
        SetWaitCount();
    }

    // Sorting comes before the size checks below because it can drop entries, and the empty text
    // and the rows must agree with what remains.
    CitizenListSort(m_lTempCitizenList, m_eSortType, m_eSortRank);
    Show(root, "Empty", false);
    const bool runList = m_ePanelState == State::ExploreStart || m_ePanelState == State::InfinityTower;
    if (m_lTempCitizenList.empty()) {
        Show(root, "Empty", true);
        if (!look.empty.empty()) Text(root, "Empty", Text(look.empty));
    } else if (m_lTempCitizenList.size() == 1 && (runList || m_ePanelState == State::ExploreWait)) {
        // The same label doubles as a hint: with a single citizen in a run or return list it asks
        // the player to select that citizen.
        Show(root, "Empty", true);
        Text(root, "Empty", Text(runList ? "EXPLORE_START_SELECT_CITIZEN" : "EXPLORE_RETURN_SELECT_CITIZEN"));
    }
    Show(root, "SendPvP", m_ePanelState == State::PvP);

    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return;
    if (isReposition) {
        grid->ClearData();
        std::vector<std::shared_ptr<engine::UiCellData>> rows;
        // A row's index is its place in the sorted list, and all rows get the same kind, so a new
        // order or state needs new records.
        for (std::size_t i = 0; i < m_lTempCitizenList.size(); ++i)
            rows.push_back(LobbyScene_CitizenListContent::MakeCellData(static_cast<int>(i), m_lTempCitizenList[i], m_eCitizenListContentType));
        grid->SetData(std::move(rows));
        if (auto* scroll = Owner()->GetComponentInChildren<engine::UiScrollView>()) scroll->ResetPosition();
        grid->RefreshAll();
    } else {
        // Redraws the existing cells from the records they already hold. Changed citizen values
        // show up, but rows are not added, removed or reordered, even though m_lTempCitizenList
        // was collected again.
        for (engine::UiCell* cell : grid->Cells()) cell->UpdateData(cell->Data());
    }
}

void LobbyScene_CitizenListPanel::SetWaitCount() {
    const std::int32_t waiting = LobbyCitizenSheet::WaitingCount(CharacterManager::kGradeCitizen);
    const std::int32_t max = GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT");
    // UpdateCitizenList has just hidden this label, so it has to be shown again here; its text and
    // color come from the same two numbers.
    Show(Owner(), "Count", true);
    Text(Owner(), "Count", LobbyCitizenSheet::WaitCountText(waiting, max));
    Color(Owner(), "Count", LobbyCitizenSheet::WaitCountColor(waiting, max));
}

void LobbyScene_CitizenListPanel::SetBackGround(int type) {
    engine::GameObject* root = Owner();
    Show(root, "BackGround1", false);
    Show(root, "BackGround2", false);
    // The sort button and its menu move together: from type 1 to type 2 the button goes from 280
    // to 110 and the menu from 0 to -170, both 170 to the left. Another type leaves both
    // backgrounds hidden and the buttons where they were.
    if (type == 1) {
        Show(root, "BackGround1", true);
        Place(root, "SortListBtn", 280, 448);
        Place(root, "SortTypeListPanel", 0, 0);
        Show(root, "AllRemoveBtn", false);
    } else if (type == 2) {
        Show(root, "BackGround2", true);
        Place(root, "SortListBtn", 110, 448);
        Place(root, "SortTypeListPanel", -170, 0);
        // LookOf gives type 2 only to InComeWait, so the button that banishes everyone waiting
        // appears in that state alone.
        Show(root, "AllRemoveBtn", true);
    }
}

void LobbyScene_CitizenListPanel::UpdateSortType() { Text(Owner(), "SortListBtn/Label", Text(SortTypeKey(m_eSortType))); }

void LobbyScene_CitizenListPanel::UpdateSortRank() {
    const bool down = m_eSortRank == SortRank::Down;
    ButtonSprite(Owner(), "SortRankBtn", down ? "invasion_button_down" : "invasion_button_up");
    Sprite(Owner(), "SortRankBtn", down ? "invasion_button_down" : "invasion_button_up");
    Text(Owner(), "SortRankBtn/Label", Text(down ? "INVASION_CITIZEN_SORT_RANK_DOWN" : "INVASION_CITIZEN_SORT_RANK_UP"));
}

void LobbyScene_CitizenListPanel::UpdateSortRankBtn() {
    m_eSortRank = m_eSortRank == SortRank::Up ? SortRank::Down : SortRank::Up;
    // Saved at once, so the next initial opening starts with this order.
    engine::Settings::SetInt(kSortUpKey, static_cast<int>(m_eSortRank));
    UpdateSortRank();
    // Passing true is needed here: a plain redraw would keep the rows in their old order under the
    // new label.
    UpdateCitizenList(true);
}

void LobbyScene_CitizenListPanel::SortTypeBtn() {
    // Only toggles the menu. OpenPanel closes it, while SetSortType leaves it as it is.
    if (engine::GameObject* menu = m_pSortTypeList.Get()) menu->SetActive(!menu->ActiveSelf());
}

void LobbyScene_CitizenListPanel::SetSortType(SortType type) {
    m_eSortType = type;
    engine::Settings::SetInt(kSortTypeKey, static_cast<int>(type));
    UpdateSortType();
    UpdateCitizenList(true);
}

void LobbyScene_CitizenListPanel::AllRemoveBtn() {
    std::int32_t count = 0, points = 0;
    for (const auto& waiting : PlayerManager::GetInst().m_lWaitCharacterList) {
        // The same test Collect uses for the waiting list, so the count in the dialog matches the
        // citizens listed.
        if (!IsCitizen(waiting)) continue;
        ++count;
        points += CharacterManager::GetInst().GetCharacterBanishPoint(*waiting);
    }
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // Nothing is banished here; the dialog gets the totals and the state CitizenAllRemove. Three
    // citizens worth 10, 10 and 25 points are announced as 3 and 45. Without a lobby or its
    // dialogs the tap has no effect.
    if (UI_FeedbackPanel* dialogs = lobby ? lobby->FeedBackPanel() : nullptr)
        dialogs->OpenBanishOkCancelPanel(Text("WAIT_CITIZEN_ALL_KICK", std::to_string(count)),
                                         Text("GET_BANISH_POINT", std::to_string(points)), UI_BanishOkCancel::State::CitizenAllRemove,
                                         nullptr);
}

// Also switches off the lobby's black backdrop, which lies outside this panel and would otherwise
// stay on. With no lobby link the panel is still hidden.
void LobbyScene_CitizenListPanel::HidePanel() {
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    Shown()->SetActive(false);
}

// For callers that go on to a screen of their own: it hides the list without the return step that
// ClosePanel takes.
void LobbyScene_CitizenListPanel::CloseOnlyPanel() { HidePanel(); }

void LobbyScene_CitizenListPanel::ClosePanel() {
    HidePanel();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    using Type = UI_ImgOkCanel::LobbyHost::InventoryType;
    using InvState = UI_ImgOkCanel::LobbyHost::InventoryState;
    // m_ePanelState survives the hiding, so it still tells which screen to go back to: the map
    // choice, the matching room panel, the tower's hub or the workshop's item list.
    switch (m_ePanelState) {
        case State::ExploreStart: lobby->OpenMapSelectPanel(); return;
        case State::Create: lobby->OpenRoomPanel(kRoomCreate); return;
        case State::Live: lobby->OpenRoomPanel(kRoomLive); return;
        case State::Product: lobby->OpenRoomPanel(kRoomProduct); return;
        case State::Gate: lobby->OpenRoomPanel(kRoomGate); return;
        case State::InfinityTower: lobby->OpenHubPanel(LobbyHubPanel::Id::InfinityShelter); return;
        case State::Workshop: lobby->OpenItemListPanel(false, Type::Workshop, InvState::Workshop); return;
        // These states have no screen to return to, so hiding the list is enough.
        case State::ExploreWait:
        case State::AllShow:
        case State::InComeWait:
        case State::PvP: return;
    }
}

bool LobbyScene_CitizenListPanel::RemoveCitizenRow(std::int32_t srl) {
    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return false;
    // Searches the grid's records rather than its cells, so a citizen scrolled out of view is
    // found too. m_lTempCitizenList is left unchanged.
    for (const auto& data : grid->Data()) {
        const auto* row = dynamic_cast<const LobbyScene_CitizenListContent::CitizenListItemCellData*>(data.get());
        // Returns right after the removal, so the loop never continues over a collection that has
        // just lost an entry. The result is the grid's own answer.
        if (row && row->m_pCharacterOwn && row->m_pCharacterOwn->m_iId == srl) return grid->RemoveData(data.get());
    }
    return false;
}

void LobbyScene_CitizenListPanel::UpdateCitizenCell(std::int32_t srl) {
    engine::UiRecycledList* grid = m_pReuseGrid.Get();
    if (!grid) return;
    // Only the grid's cells are searched, not its records. A citizen without a cell at the moment
    // is skipped without notice.
    for (engine::UiCell* cell : grid->Cells()) {
        // The cast gives null for a cell without a record as well as for a record of another type,
        // so one check covers both.
        const auto* row = dynamic_cast<const LobbyScene_CitizenListContent::CitizenListItemCellData*>(cell->Data().get());
        if (row && row->m_pCharacterOwn && row->m_pCharacterOwn->m_iId == srl) {
            cell->UpdateData(cell->Data());
            return;
        }
    }
}

bool LobbyScene_CitizenListPanel::HasRows() const {
    const engine::UiRecycledList* grid = m_pReuseGrid.Get();
    // Asks the grid, not m_lTempCitizenList, so rows taken out by RemoveCitizenRow no longer
    // count. Without a grid the answer is false.
    return grid && grid->Count() > 0;
}
