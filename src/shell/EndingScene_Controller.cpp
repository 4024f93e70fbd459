/*
 * Builds the ending scene and plays its credits as one tween sequence. Build creates the panel and
 * hands it to the driver; Start finds the parts, hides what must not show yet and queues the
 * fades, and the close button appears only when the sequence completes. Parts are held by weak
 * references and fetched again at each step, and the helpers skip a null one, so a missing part
 * does not stop the rest.
 */
#include "shell/EndingScene_Controller.h"

#include <functional>

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "model/PlayerManager.h"
#include "shell/AutoFade.h"
#include "shell/DialogParts.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

void SetAlpha(const engine::GameObject* object, float alpha) {
    // An object without a widget is skipped as well as a null one.
    if (engine::UiWidget* widget = object ? object->GetComponent<engine::UiWidget>() : nullptr) widget->SetAlpha(alpha);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    UI_FeedbackPanel::Create(root);  // also lets the panel's layout name the localising labels
    engine::GameObject* panel = engine::UiTemplates::Instantiate(EndingScene_Controller::kPanelTemplate, root);
    auto* driver = engine::GameObject::Create(SceneController::kObjectName)->AddComponent<EndingScene_Controller>();
    // Must be set before Start runs, which gives up when it finds no panel.
    driver->m_pEndingPanel = panel;
    SceneParts::Build(EndingScene_Controller::kSceneName);
}

}  // namespace

void EndingScene_Controller::RegisterScene() { engine::SceneManager::Register(kSceneName, &Build); }

engine::GameObject* EndingScene_Controller::Part(std::string_view path) const {
    // Relies on the panel being there: Start calls this only after its own null test.
    engine::GameObject* part = m_pEndingPanel->FindChild(path);
    if (!part) engine::Log::Warning("the ending panel has no \"" + std::string(path) + "\"");
    return part;
}

void EndingScene_Controller::Start() {
    SoundManager::Instance()->Stop("explore");
    engine::GameObject* panel = m_pEndingPanel.Get();
    if (!panel) {
        engine::Log::Warning("the ending scene has no ending panel");
        return;
    }
    panel->SetActive(true);
    m_pCloseBtn = Part("CloseBtn");
    m_pComment = Part("Comment");
    m_pLabel = Part("Label");
    m_pGrid = Part("Grid");
    // Bound only when found; otherwise Bind would warn a second time about the same part.
    if (m_pCloseBtn) DialogParts::Bind(panel, "CloseBtn", [this] { OkBtn(); });
    SetShown(m_pCloseBtn.Get(), false);
    ShowCredits(false);
    SetShown(m_pComment.Get(), true);
    SetAlpha(m_pComment.Get(), 0);
    m_fAlpha = 0;

    // Makes one fade of m_fAlpha to 1 and passes each new value to apply, which decides what
    // becomes visible. Both fades share the field, so they must run one after the other.
    const auto fadeIn = [this](std::function<void(float)> apply) {
        return engine::Tweens::To<float>([this] { return m_fAlpha; },
                                         [this, apply = std::move(apply)](float alpha) {
                                             m_fAlpha = alpha;
                                             apply(alpha);
                                         },
                                         1.0f, kFadeTime)
            .SetEase(engine::Ease::Linear);
    };
    engine::Sequence credits = engine::Tweens::Sequence();
    credits.Append(fadeIn([this](float alpha) { SetAlpha(m_pComment.Get(), alpha); }))
        .AppendCallback([this] {
            ShowCredits(true);
            // The credits are switched on fully transparent, so they stay unseen through the pause
            // that follows.
            SetCreditsAlpha(0);
            // The first fade left this at 1; from 0 the second has the whole way to go.
            m_fAlpha = 0;
        })
        .AppendInterval(kPauseTime)
        .Append(fadeIn([this](float alpha) { SetCreditsAlpha(alpha); }))
        .AppendInterval(kPauseTime);
    // With the times of 1 s each, the button shows after 1 + 1 + 1 + 1 = 4 s. The steps capture
    // this, so the sequence is linked to the owner object.
    credits.OnComplete([this] { SetShown(m_pCloseBtn.Get(), true); }).SetLink(Owner());
}

void EndingScene_Controller::ShowCredits(bool shown) {
    SetShown(m_pLabel.Get(), shown);
    if (const engine::GameObject* grid = m_pGrid.Get()) {
        // The lines are switched one by one; the grid itself keeps its state.
        for (engine::GameObject* line : grid->Children()) line->SetActive(shown);
    }
}

void EndingScene_Controller::SetCreditsAlpha(float alpha) {
    SetAlpha(m_pLabel.Get(), alpha);
    if (const engine::GameObject* grid = m_pGrid.Get()) {
        for (const engine::GameObject* line : grid->Children()) SetAlpha(line, alpha);
    }
}

void EndingScene_Controller::OkBtn() {
    // Cleared even if LoadLevel then ignores the request because another change is running.
    PlayerManager::GetInst().m_isAllClear = false;
    AutoFade::LoadLevel("LobbyScene");
}
