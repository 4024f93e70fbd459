/*
 * Presents one floor of the tower as a row whose look depends on its state. LookOf turns state and
 * theme into plain values, and Refresh stores the map and applies those values to the row's
 * children. The two buttons work on the map stored by the last Refresh, so they do nothing on a
 * row without one.
 */
#include "battle/InfinityShelterContent.h"

#include "battle/LobbyBattleRequests.h"
#include "battle/LobbyTowerPanels.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "items/HubPanelUnder.h"
#include "items/RewardCheckPanel.h"
#include "model/InfinityShelterManager.h"

using namespace sheetwidgets;

namespace {

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

}  // namespace

// The theme matters for Current and Lock alone: theme 2 gives "dungeon_now_2". The bracketed codes
// around the text are the label's colour markup.
InfinityShelterContent::Look InfinityShelterContent::LookOf(State state, std::int32_t themaId) {
    const std::string now = "dungeon_now_" + std::to_string(themaId);
    switch (state) {
        case State::Clear: return {true, false, false, false, "[2DCD2D]" + Text("POLLUTION_CLEAR") + "[-]", "dungeon_clear"};
        case State::Current: return {true, true, true, false, "[FFC300]" + Text("CURRENT_POSITION") + "[-]", now};
        case State::Lock: return {true, true, false, true, "", now};
        case State::End: return {true, false, false, false, "", "dungeon_continew"};
        case State::None: break;
    }
    // Reached for None: the row is hidden and its background left as it was.
    return {false, false, false, false, "", ""};
}

void InfinityShelterContent::Awake() {
    engine::GameObject* row = Owner();
    rewardButton = Part(row, "RewardButton");
    clearRecordButton = Part(row, "ClearRecord");
    go_Lock = Part(row, "Lock");
    OnClick(row, "RewardButton", [this] { OnClick_Reward(); });
    OnClick(row, "ClearRecord", [this] { OnClick_ClearRecord(); });
}

void InfinityShelterContent::Refresh(State rowState, std::shared_ptr<MapManager::MapData> map) {
    state = rowState;
    data = std::move(map);
    engine::GameObject* row = Owner();
    // A row without a map, such as the end row, uses theme 0, which its look does not read.
    const Look look = LookOf(state, data ? data->m_iThemaId : 0);
    row->SetActive(look.shown);
    if (engine::GameObject* b = rewardButton.Get()) b->SetActive(look.reward);
    if (engine::GameObject* b = clearRecordButton.Get()) b->SetActive(look.clearRecord);
    if (engine::GameObject* lock = go_Lock.Get()) lock->SetActive(look.lock);
    // The last three digits of the id: one ending in 007 is floor 7.
    currentFloor = data ? data->m_iId % 1000 : 0;
    sheetwidgets::Text(row, "FloorName", data ? Text("INFINITY_CURRENT_FLOOR", std::to_string(currentFloor)) : std::string());
    sheetwidgets::Text(row, "CurrentPosition", look.position);
    if (!look.background.empty())
        if (auto* sprite = row->GetComponent<engine::UiSprite>()) sprite->SetSpriteName(look.background);
}

void InfinityShelterContent::OnClick_Reward() {
    if (!data) return;
    if (RewardCheckPanel* rewards = HubPanelUnder<RewardCheckPanel>(&LobbyScene_Controller::rewardCheckPanel))
        rewards->ShowInfinityReward(data->m_iId);
}

void InfinityShelterContent::OnClick_ClearRecord() {
    if (!data) return;
    // A held record is opened at once, which saves a request. It is asked for by this row's map id
    // when there is none.
    if (InfinityShelterManager::Instance()->clearCharacterData) {
        LobbyTowerPanels::OpenCard();
        return;
    }
    LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(data->m_iId);
}
