/*
 * Runs a small prompt whose behaviour comes from one table, RulesOf, keyed by the panel state.
 * OpenPanel stores the state and draws from its rules; OkBtn, BackKey and ClosePanel look the same
 * rules up again, so a new state is mostly a new row there. Closing has two forms: one that only
 * hides, used when a reveal follows directly, and one that also lets the lobby continue with its
 * next step.
 */
#include "items/LobbyScene_BoxRewardInfoPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyRewardSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "shell/AdManager.h"

using namespace sheetwidgets;

namespace {

using Place = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;

}  // namespace

void LobbyScene_BoxRewardInfoPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_BoxRewardInfoPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_BoxRewardInfoPanel>();
    });
}

LobbyScene_BoxRewardInfoPanel::Rules LobbyScene_BoxRewardInfoPanel::RulesOf(int state) {
    switch (static_cast<PanelState>(state)) {
        case PanelState::BossClear: return {"lobby_basicbox", "BOSS_CLEAR_REWARD", false, OkStep::BossReveal, BackStep::Ok};
        case PanelState::OccupationClear:
            return {"lobby_basicbox", "INVASION_REWARD", false, OkStep::InvasionReveal, BackStep::None};
        case PanelState::LobbyRandomBox: return {"lobby_adbox", "LOBBY_RANDOM_REWARD_BOX", true, OkStep::Video, BackStep::Close};
    }
    // An unknown state gets default rules: no text, no close button, and nothing on OK or back.
    // OpenPanel recognises it by the empty text key, ClosePanel by comparing with Rules{}.
    return {};
}

void LobbyScene_BoxRewardInfoPanel::Awake() {
    OnClick(Owner(), "OkBtn", [this] { OkBtn(); });
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
}

engine::GameObject* LobbyScene_BoxRewardInfoPanel::Shown() const {
    engine::GameObject* owner = Owner();
    // The parent is the object to show and hide when there is one; a prompt without a parent
    // stands for itself.
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_BoxRewardInfoPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_BoxRewardInfoPanel::OpenPanel(PanelState state) {
    Shown()->SetActive(true);
    // Both are switched on because IsShown needs the whole chain of parents active, and the
    // prompt's own flag may be off in the layout.
    Owner()->SetActive(true);
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    m_ePanelState = state;
    const Rules rules = RulesOf(static_cast<int>(state));
    Show(Owner(), "CloseBtn", rules.closeButton);
    // For an unknown state the label and the box picture keep what they had.
    if (rules.textKey.empty()) return;
    Text(Owner(), "Label", LanguageManager::GetInst().GetText(rules.textKey));
    Sprite(Owner(), "Box", rules.box);
}

void LobbyScene_BoxRewardInfoPanel::OkBtn() {
    switch (RulesOf(static_cast<int>(m_ePanelState)).ok) {
        case OkStep::BossReveal:
            // The prompt is closed with CloseOnlyPanel and not ClosePanel, since ClosePanel would
            // run LobbySceneStepCheck and move the lobby on before the reveal has opened.
            CloseOnlyPanel();
            return LobbyRewardSteps::OpenReveal(Place::BossReward, Box::Default);
        case OkStep::InvasionReveal:
            CloseOnlyPanel();
            return LobbyRewardSteps::OpenReveal(Place::InvasionReward, Box::Default);
        case OkStep::Video:
            // The prompt stays; the watched video's "lobby/rewardAd" answer hides it.
            if (AdManager* ads = AdManager::Instance()) ads->PlayAd(AdManager::State::VideoRandom);
            return;
        case OkStep::None: return;
    }
}

void LobbyScene_BoxRewardInfoPanel::HideWithBlack() {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    Shown()->SetActive(false);
}

void LobbyScene_BoxRewardInfoPanel::CloseOnlyPanel() { HideWithBlack(); }

void LobbyScene_BoxRewardInfoPanel::ClosePanel() {
    HideWithBlack();
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    // The box object goes before the step check below, so that check already meets a lobby without
    // it.
    if (m_ePanelState == PanelState::LobbyRandomBox)
        if (engine::GameObject* box = lobby->m_pLobbyRandomAdBoxObj.Get()) engine::GameObject::DestroyImmediate(box);
    if (RulesOf(static_cast<int>(m_ePanelState)) != Rules{}) lobby->LobbySceneStepCheck();  // one of the three states
}

void LobbyScene_BoxRewardInfoPanel::BackKey() {
    switch (RulesOf(static_cast<int>(m_ePanelState)).back) {
        case BackStep::Ok: return OkBtn();
        case BackStep::Close: return ClosePanel();
        // The invasion prompt ignores the back key and has no close button either, so OK is its
        // one way out.
        case BackStep::None: return;
    }
}
