// LobbyScene_CitizenInfoPanel: the explore box of the run states and the run's start. The box's
// cells are rebuilt from the prepare-buff table at every opening in a run state; the start button
// copies the chosen ones to BuffManager and sends "explore/start" by play type; the answer's
// handler calls MinusPrepareBuff, which shows the used ones going and loads the run.
#include "citizens/LobbyScene_CitizenInfoPanel.h"

#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiGrid.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/BuffManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "shell/AdManager.h"
#include "shell/AutoFade.h"

using namespace sheetwidgets;

namespace {

using State = LobbyScene_CitizenInfoPanel::PanelState;

constexpr float kCellScale = 0.9f;
constexpr float kPointY = 93;
// A target height in the parent's space, not a distance to travel.
constexpr float kMinusRiseTo = 40;
constexpr float kMinusTime = 1;
// As long as kMinusTime, so the run loads about when the rising marks arrive. Change the two
// together.
constexpr float kRunWait = 1;
constexpr int kTutorialStartStep = 900;

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// A true result also means that Existing() is not null, which GameStartBtn relies on when it uses
// the pointer unchecked.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

std::int32_t MaxTowerTries() { return GlobalManager::GetInst().GetConstValue_Int("MAX_INFINITY_SEARCH"); }

}  // namespace

// ---- Rules ----

int LobbyScene_CitizenInfoPanel::ChallengeMatches(const Citizen& citizen, const MapManager::MapData& map) {
    // The result runs from 0 to 3, one for each slot wearing the required item; GameStartBtn
    // demands 3. With the right suit and mask but no bot it is 2.
    int matches = 0;
    // Each pair joins an equipment slot type with the item the map asks for in it: 2 suit, 3 mask,
    // 4 bot.
    for (const auto& [type, required] : {std::pair{2, map.m_iChallengeSuit}, std::pair{3, map.m_iChallengeMask},
                                         std::pair{4, map.m_iChallengeBot}}) {
        const std::shared_ptr<ItemManager::Item> item = citizen.GetEquipItem(type);
        // An empty slot never counts, whatever the map asks for.
        if (item && item->m_iSrl == static_cast<std::int64_t>(required)) ++matches;
    }
    return matches;
}

LobbyScene_CitizenInfoPanel::TowerStart LobbyScene_CitizenInfoPanel::TowerStartOf(std::int32_t tries, std::int32_t max) {
    // With a maximum of 5, 2 tries give "2 / 5" and no ad, while 5 tries give the ad look and an
    // empty count. GameStartBtn makes the same comparison, so the look and the action have to
    // change together.
    if (tries >= max) return {true, ""};
    return {false, std::to_string(tries) + " / " + std::to_string(max)};
}

// ---- The explore box ----

void LobbyScene_CitizenInfoPanel::BindRunStart() {
    engine::GameObject* box = m_pExploreBack.Get();
    m_pPrepareBuffGrid = Part(box, "Grid");
    m_pPrepareBuffContent = Part(box, "PrepareBuffContent");
    // This cell is only the pattern for the copies and must not show itself; CharacterExploreSet
    // switches each copy on.
    if (engine::GameObject* cell = m_pPrepareBuffContent.Get()) cell->SetActive(false);
    // Both buttons share one handler, which tells them apart by the panel state and not by the
    // button.
    OnClick(box, "StartBtn", [this] { GameStartBtn(); });
    OnClick(box, "InfinityStartBtn", [this] { GameStartBtn(); });
}

// Collects the cells from the grid's present children, passing over those without the component.
// The pointers hold only until CharacterExploreSet runs again, since it destroys the cells.
std::vector<LobbyScene_PrepareBuffContent*> LobbyScene_CitizenInfoPanel::PrepareBuffCells() const {
    std::vector<LobbyScene_PrepareBuffContent*> cells;
    if (const engine::GameObject* grid = m_pPrepareBuffGrid.Get()) {
        for (engine::GameObject* child : grid->Children())
            if (auto* cell = child->GetComponent<LobbyScene_PrepareBuffContent>()) cells.push_back(cell);
    }
    return cells;
}

void LobbyScene_CitizenInfoPanel::CharacterExploreSet() {
    engine::GameObject* box = m_pExploreBack.Get();
    if (!box) return;
    box->SetActive(true);
    engine::GameObject* grid = m_pPrepareBuffGrid.Get();
    const engine::GameObject* original = m_pPrepareBuffContent.Get();
    if (grid) {
        // A copy of the list, so the loop does not depend on the grid's own children while they
        // are being destroyed.
        const std::vector<engine::GameObject*> old = grid->Children();
        // Destroyed at once, because PrepareBuffCells reads the children further down and must
        // find only the new cells.
        for (engine::GameObject* child : old) engine::GameObject::DestroyImmediate(child);
    }
    if (grid && original) {
        for (const BuffManager::PrepareBuff& row : BuffManager::GetInst().m_lPrepareBuffDataList) {
            engine::GameObject* copy = engine::GameObject::Instantiate(original, grid);
            copy->SetActive(true);
            if (auto* cell = copy->GetComponent<LobbyScene_PrepareBuffContent>()) cell->Init(row, this);
            engine::Transform::Of(copy)->SetLocalScale({kCellScale, kCellScale, 1});
        }
        // Once, after all copies are in, so the layout covers the full set.
        if (auto* layout = grid->GetComponent<engine::UiGrid>()) layout->Reposition();
    } else {
        engine::Log::Warning("the citizen sheet's explore box has no prepare-buff grid or cell");
    }
    const std::vector<LobbyScene_PrepareBuffContent*> cells = PrepareBuffCells();
    // Only these two states honour the map's locks; a normal exploration leaves every buff as Init
    // set it.
    if (m_ePanelState == State::ChallengeExplore || m_ePanelState == State::InfinityTower) {
        if (const auto map = MapManager::GetInst().GetNowSelectMap()) {
            for (const std::int32_t id : map->m_aChallengeLockPrepareBuff) {
                for (LobbyScene_PrepareBuffContent* cell : cells) {
                    if (cell->Id() != id) continue;
                    // Only the first cell with the id is locked, then the search goes on with the
                    // next locked id.
                    cell->SetLock(true);
                    break;
                }
            }
        }
    }
    // The explanation opens on the buff with id 1. If there is no such cell, it keeps what it
    // showed before.
    for (LobbyScene_PrepareBuffContent* cell : cells) {
        if (cell->Id() != 1) continue;
        PrepareBuffExplain(*cell);
        break;
    }
    StartButtonsSet();
    // The hint waits for the tutorial to be over. The defaults, 0 and 1, satisfy both settings
    // checks, so a player with nothing stored gets it too.
    if (!TutorialRuns() && engine::Settings::GetInt("ExploreStart", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 1) {
        LobbyScene_Controller* lobby = m_pLobbyScene.Get();
        if (engine::GameObject* start = Part(box, "StartBtn"); lobby && start) lobby->GuideFocusOn(engine::Transform::Of(start), true);
    }
}

void LobbyScene_CitizenInfoPanel::StartButtonsSet() {
    engine::GameObject* box = m_pExploreBack.Get();
    const bool tower = m_ePanelState == State::InfinityTower;
    // Exactly one of the two buttons is visible, and only the tower's needs the further drawing
    // below.
    Show(box, "StartBtn", !tower);
    Show(box, "InfinityStartBtn", tower);
    if (!tower) return;
    engine::GameObject* button = Part(box, "InfinityStartBtn");
    const TowerStart look = TowerStartOf(PlayerManager::GetInst().m_InfinityTryCnt, MaxTowerTries());
    // The ad icon and the count exclude each other. Both are set each time, so a look from an
    // earlier opening cannot remain.
    Show(button, "Img_Ad", look.ad);
    Show(button, "ExploreCount", !look.ad);
    if (!look.ad) Text(button, "ExploreCount", look.count);
    Text(button, "Desc", look.ad ? Text("INFINITY_PLAY_AD")
                                 : Text("INFINITY_PLAY_COUNT", GlobalManager::GetInst().GetConstValue("MAX_INFINITY_SEARCH")));
}

void LobbyScene_CitizenInfoPanel::PrepareBuffExplain(const LobbyScene_PrepareBuffContent& cell) {
    engine::GameObject* explain = Part(m_pExploreBack.Get(), "PrepareBuffExplain");
    if (!explain) return;
    // Only the pointer's x follows the cell. The grid must have been laid out by now, or the
    // cell's position would still be that of a fresh copy.
    Place(explain, "Point", engine::Transform::Of(cell.Owner())->LocalPosition().x, kPointY);
    const std::string id = std::to_string(cell.Id());
    Text(explain, "Name", Text("PREPARE_BUFF_NAME_" + id));
    Text(explain, "Explain", Text("PREPARE_BUFF_EXPLAIN_" + id));
}

// ---- Start ----

void LobbyScene_CitizenInfoPanel::GameStartBtn() {
    // During the tutorial this button never starts a run: at step 900 it moves the tutorial on,
    // and at any other step the press is swallowed.
    if (TutorialRuns()) {
        TutorialManager* tutorial = TutorialManager::Existing();
        if (tutorial->GetNowStep() == kTutorialStartStep) tutorial->NextStep();
        return;
    }
    // A reference to BuffManager's own list, emptied and refilled on every press. It has to be
    // complete before the request goes out, and MinusPrepareBuff reads it again later.
    std::vector<std::int32_t>& chosen = BuffManager::GetInst().m_lSelectPrepareBuffIds;
    chosen.clear();
    for (const LobbyScene_PrepareBuffContent* cell : PrepareBuffCells())
        if (cell->IsSelected()) chosen.push_back(cell->Id());

    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    LobbyScene_WebRequest* request = lobby ? lobby->m_pLobbyWebRequest.Get() : nullptr;
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    if (!request || !map) {
        engine::Log::Warning("the run start has no lobby request part or no selected map");
        return;
    }
    switch (m_ePanelState) {
        case State::ExploreSelect:
            // The event is reported only for maps 1 to 3, each under its own name, for example
            // "ExploreStart_Factory_2".
            if (map->m_iId >= 1 && map->m_iId <= 3)
                AnalyticsManager::GetInst().FirstTimeExperience("ExploreStart_Factory_" + std::to_string(map->m_iId));
            request->ExploreStart(MapManager::kPlayNormal, false);
            return;
        case State::InfinityTower:
            // With the tries used up, an ad is played and no start is sent from here.
            if (PlayerManager::GetInst().m_InfinityTryCnt >= MaxTowerTries()) {
                AdManager::Instance()->PlayAd(AdManager::State::InfinityShelter);
            } else {
                request->ExploreStart(MapManager::kPlayTower, false);
            }
            return;
        case State::ChallengeExplore: {
            const std::shared_ptr<Citizen> citizen = Current();
            // All three items must match. Otherwise the panel with the conditions opens and
            // nothing is sent.
            if (citizen && ChallengeMatches(*citizen, *map) == 3) {
                request->ExploreStart(MapManager::kPlayChallenge, false);
            } else {
                lobby->OpenHubPanel(LobbyHubPanel::Id::ChallengeItemCondition);
            }
            return;
        }
        // In the remaining panel states the button has no run to start.
        default: return;
    }
}

// Marks the used buffs and then loads the run. It subtracts nothing: the counts are shown as
// BuffManager holds them now, so they must be updated before the call.
void LobbyScene_CitizenInfoPanel::MinusPrepareBuff() {
    const BuffManager& buffs = BuffManager::GetInst();
    const std::vector<LobbyScene_PrepareBuffContent*> cells = PrepareBuffCells();
    for (const std::int32_t id : buffs.m_lSelectPrepareBuffIds) {
        const BuffManager::PrepareBuff* row = buffs.GetPrepareBuffData(id);
        for (LobbyScene_PrepareBuffContent* cell : cells) {
            if (cell->Id() != id) continue;
            // A buff without a row is shown as "X 0".
            Text(cell->Owner(), "Count", "X " + std::to_string(row ? row->m_iCount : 0));
            if (engine::GameObject* minus = Part(cell->Owner(), "Minus")) {
                minus->SetActive(true);
                // Linked to the mark, so the movement ends with it if the cell is destroyed.
                engine::Tweens::MoveLocalY(engine::Transform::Of(minus), kMinusRiseTo, kMinusTime).SetLink(minus);
            }
        }
    }
    // With no buff used there is no animation to wait for.
    if (buffs.m_lSelectPrepareBuffIds.empty()) {
        AutoFade::LoadLevel(kPlayScene);
        return;
    }
    // On the lobby's driver object, which stays active while the sheet may be hidden.
    engine::GameObject* owner = engine::GameObject::Find(SceneController::kObjectName);
    // If the driver object is missing or the task does not start, the scene loads without the
    // wait, so a failed animation never blocks the run.
    if (!owner || !engine::Tasks::Start(owner, StartPlayScene())) AutoFade::LoadLevel(kPlayScene);
}

// Leaves the rising marks kRunWait seconds on screen before the scene changes.
engine::Task LobbyScene_CitizenInfoPanel::StartPlayScene() {
    co_await engine::Wait::Seconds(kRunWait);
    AutoFade::LoadLevel(kPlayScene);
}
