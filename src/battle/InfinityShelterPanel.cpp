/*
 * Shows a short stretch of the tower's floors around the player's current one and starts the
 * exploration of it. WindowOf picks the floors and their states from the map list, and Refersh
 * hands them to the row copies that Awake made. Show refreshes each time it opens, so progress
 * made since is picked up. The current floor found there is kept for the start button, which must
 * therefore follow a refresh.
 */
#include "battle/InfinityShelterPanel.h"

#include "battle/LobbyTowerPanels.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Tasks.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/InfinityShelterManager.h"

using namespace sheetwidgets;
using State = InfinityShelterContent::State;

void InfinityShelterPanel::RegisterLayout() {
    engine::UiTemplates::Register("InfinityShelterPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<InfinityShelterPanel>();
    });
}

// Starts one floor below the current one. With the current floor at id N the rows are N - 1 as
// Clear, N as Current and the following ones as Lock, up to MAX_FLOOR maps in all.
InfinityShelterPanel::Window InfinityShelterPanel::WindowOf(const std::vector<Map>& maps) {
    std::vector<Map> findList;
    // The first and last entries of this list are used as the lowest and highest floor, so the
    // maps must come in ascending order of id.
    for (const Map& map : maps)
        if (map && map->m_iId >= kTowerMaps) findList.push_back(map);
    Window w;
    // The highest unlocked id over all maps, null entries skipped.
    for (const Map& map : maps)
        if (map && !map->m_isLock && map->m_iId > w.currentFloorID) w.currentFloorID = map->m_iId;
    const std::int32_t lastFloor = findList.empty() ? 0 : findList.back()->m_iId;
    std::int32_t first = w.currentFloorID - 1;
    // On the lowest floor there is none below, so the window starts at that floor itself. The same
    // happens when no tower map is unlocked yet, and the rows are then all Lock.
    if (!findList.empty() && first < findList.front()->m_iId) first = findList.front()->m_iId;
    const std::int32_t last = first + static_cast<std::int32_t>(MAX_FLOOR);
    std::vector<Map> shown;
    for (const Map& map : findList)
        if (map->m_iId >= first && map->m_iId < last) shown.push_back(map);
    // Runs once more than MAX_FLOOR, which leaves room for the end row after a full window.
    for (std::size_t i = 0; i <= MAX_FLOOR; ++i) {
        Row row;
        if (i < shown.size()) {
            row.map = shown[i];
            const std::int32_t id = row.map->m_iId;
            row.state = id < w.currentFloorID ? State::Clear : id == w.currentFloorID ? State::Current : State::Lock;
        } else if (i > 0 && w.rows[i - 1].map && w.rows[i - 1].map->m_iId == lastFloor) {
            row.state = State::End;
        }
        w.rows.push_back(std::move(row));
    }
    return w;
}

void InfinityShelterPanel::Awake() {
    engine::GameObject* panel = Owner();
    tb_Content = Part(panel, "Scroll View/Table");
    go_Content = Part(panel, "Obj/InfinityShelter/InfinityShelterContent");
    lb_CurrentFloor = Part(panel, "BackGround/CurrentFloor");
    lb_CurrentRanking = Part(panel, "BackGround/CurrentRanking");
    OnClick(panel, "BackGround/CloseBtn", [this] { OnClick_Close(); });
    OnClick(panel, "BackGround/StartBtn", [this] { OnClick_StartExplore(); });
    OnClick(panel, "BackGround/RankingBtn", [this] { OnClick_Ranking(); });
    // As many copies as WindowOf gives rows. If a copy cannot be made the list stays shorter, and
    // Refersh fills just those that exist.
    for (std::size_t i = 0; i <= MAX_FLOOR; ++i) {
        engine::GameObject* copy = PanelParts::AddCopy(go_Content, tb_Content.Get(), 1);
        if (!copy) break;
        li_Content.emplace_back(copy->AddComponent<InfinityShelterContent>());
    }
}

// The parent is switched when there is one, so that whatever wraps the panel disappears with it.
engine::GameObject* InfinityShelterPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool InfinityShelterPanel::IsShown() const { return Holder()->ActiveSelf() && Owner()->ActiveInHierarchy(); }

void InfinityShelterPanel::Show() {
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) PanelParts::Show(lobby->m_pBlackBG.Get(), true);
    // The ranking is closed on opening, so the panel begins with its floor list in view.
    LobbyTowerPanels::HideRanking();
    Refersh();
}

void InfinityShelterPanel::Hide() {
    Holder()->SetActive(false);
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
}

void InfinityShelterPanel::Refersh() {
    const Window w = WindowOf(MapManager::GetInst().m_lMapDataList);
    currentFloorID = w.currentFloorID;
    // Bounded by both lists, as either may be the shorter one.
    for (std::size_t i = 0; i < li_Content.size() && i < w.rows.size(); ++i)
        if (InfinityShelterContent* row = li_Content[i].Get()) row->Refresh(w.rows[i].state, w.rows[i].map);
    const LanguageManager& texts = LanguageManager::GetInst();
    // The remainder turns the map id into the floor number shown to the player.
    PanelParts::SetText(lb_CurrentFloor.Get(), texts.GetText("INFINITY_CURRENT_FLOOR", std::to_string(currentFloorID % kTowerMaps)));
    PanelParts::SetText(lb_CurrentRanking.Get(),
                        texts.GetText("INFINITY_CURRENT_RANKING", std::to_string(InfinityShelterManager::Instance()->myInfinityRank.rank)));
    Reposition();
    // The delayed task holds a weak reference, because the panel may be destroyed before it runs.
    // The table is arranged at once and again by that task.
    engine::WeakRef<InfinityShelterPanel> self(this);
    engine::Tasks::After(Owner(), 0, [self] {
        if (InfinityShelterPanel* panel = self.Get()) panel->Reposition();
    });
}

void InfinityShelterPanel::Reposition() const {
    if (auto* table = tb_Content.Get() ? tb_Content->GetComponent<engine::UiTable>() : nullptr) table->Reposition();
}

// Hide also switches off the lobby's shared black background, so it runs before the citizen list
// opens. The map is selected before that list too, so the choice of a citizen already applies to
// this floor.
void InfinityShelterPanel::OnClick_StartExplore() {
    Hide();
    MapManager::GetInst().SetNowSelectMap(currentFloorID);
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenCitizenListPanel(true, static_cast<int>(LobbyScene_CitizenListPanel::PanelState::InfinityTower));
}

void InfinityShelterPanel::OnClick_Ranking() { LobbyTowerPanels::ShowRanking(); }
