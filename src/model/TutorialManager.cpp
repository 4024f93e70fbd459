#include "model/TutorialManager.h"

#include "data/GameState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/BoxCollider2D.h"
#include "engine/UiButton.h"
#include "engine/Wait.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"

namespace {

TutorialManager::Script& StepScript() {
    static TutorialManager::Script script;
    return script;
}

void ClearScript() { StepScript() = nullptr; }

}  // namespace

void TutorialManager::SetScript(Script script) {
    GameState::TrackRegistry(&ClearScript);
    StepScript() = std::move(script);
}

void TutorialManager::NextStep() {
    m_iNowStep = m_iNextStep;
    if (StepScript()) {
        const Script script = StepScript();
        script(*this, m_iNowStep);
    } else {
        engine::Log::Warning("tutorial step " + std::to_string(m_iNowStep) + " has no script");
    }
}

void TutorialManager::IncreaseNowStep(int step) {
    if (step == m_iNowStep) ++m_iNowConditionValue;
}

void TutorialManager::NowStepSetCondisionValue(int value) {
    m_iCondisionValue = value;
    m_iNowConditionValue = 0;
}

void TutorialManager::DelayTutorial(float delay) { m_cDelayNextStepCorutine = Owner()->StartTask(StartDelayTutorial(delay)); }

engine::Task TutorialManager::StartDelayTutorial(float delay) {
    co_await engine::Wait::Seconds(delay);
    m_cDelayNextStepCorutine = {};
    NextStep();
}

void TutorialManager::SetEnable(bool enable) {
    m_isEnable = enable;
    if (enable) {
        m_iNowStep = 0;
        m_iNextStep = kFirstStep;
        return;
    }
    engine::Tasks::Stop(m_cDelayNextStepCorutine);
    m_cDelayNextStepCorutine = {};
}

void TutorialManager::StartTutorial() { SetEnable(true); }

void TutorialManager::SkipTutorial() {
    SetEnable(false);
    PlayerManager& player = PlayerManager::GetInst();
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView,
                                                RoomManager::GetInst().m_lRoomFloorData, player.m_lCharacterList,
                                                nullptr, player.m_iGateHP);
}

void TutorialManager::UnlockAllUIBtn() {
    if (const engine::GameObject* root = engine::GameObject::Find("/UI Root")) UnlockChildUIBtn(*root);
}

void TutorialManager::AdvanceAt(int step) {
    if (m_isEnable && m_iNowStep == step) NextStep();
}
