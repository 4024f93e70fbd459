/*
 * Draws one stage row and opens its reward list. Init finds the row's parts and hooks the button,
 * then Refresh can be called any number of times to give the same row another state and stage. The
 * stage it stores is what a tap on the reward button shows.
 */
#include "battle/MonsterDefenceContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyRewardPanels.h"
#include "items/RewardCheckPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

using namespace sheetwidgets;

void MonsterDefenceContent::RegisterLayout() {
    engine::UiTemplates::Register("MonsterDefenceContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<MonsterDefenceContent>();
    });
}

void MonsterDefenceContent::Init() {
    engine::GameObject* row = Owner();
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    lb_currentPos = Part(row, "CurrentPosition");
    rewardButton = Part(row, "RewardButton");
    go_Lock = Part(row, "Lock");
    OnClick(row, "RewardButton", [this] { OnClick_Reward(); });
}

void MonsterDefenceContent::Refresh(State newState, const MonsterDefenceManager::MonsterDefenceStageData* stage) {
    state = newState;
    if (stage) {
        data = *stage;
        level = stage->id;
    } else {
        data.reset();
    }
    // An earlier None may have hidden the row, so it is switched on before being redrawn and
    // hidden again at the end if the new state is None.
    Owner()->SetActive(true);
    const LanguageManager& texts = LanguageManager::GetInst();
    // The end of the table has no stage to number.
    PanelParts::SetText(lb_currentPos.Get(), state == State::End ? texts.GetText("MONSTER_DEFENCE_END")
                                                                 : texts.GetText("MONSTER_DEFENCE") + " LV." + std::to_string(level));
    // A cleared stage offers no reward button; a locked one shows both the button and the lock, so
    // its rewards can be looked at beforehand.
    PanelParts::Show(rewardButton.Get(), state == State::Current || state == State::Lock);
    PanelParts::Show(go_Lock.Get(), state == State::Lock);
    if (state == State::None) Owner()->SetActive(false);
}

void MonsterDefenceContent::OnClick_Reward() {
    // Rows refreshed without a stage, such as End, have no rewards to show.
    if (!data) return;
    if (RewardCheckPanel* rewards = LobbyRewardPanels::RewardCheck()) rewards->ShowMonsterDefenceReward(*data);
}
