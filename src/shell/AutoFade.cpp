/*
 * Carries out a scene change as one task that steps a value t each frame: up to 1, the load at
 * full black, then back to 0. LoadLevel sets m_Fading before it starts the task and the task
 * clears it as its last act, so two changes cannot overlap.
 */
#include "shell/AutoFade.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "shell/AutoFadeOverlay.h"

void AutoFade::Awake() {
    engine::GameObject* layer = engine::GameObject::Create("FadeOverlay", Owner());
    layer->AddComponent<engine::UiRoot>();
    layer->AddComponent<engine::UiPanel>()->SetDepth(std::numeric_limits<int>::max());
    m_pOverlay = layer->AddComponent<AutoFadeOverlay>();
    Show(0);
}

void AutoFade::LoadLevel(std::string_view scene) {
    AutoFade* fader = Instance();
    // Tested before the name is stored: the running task reads m_LevelName only at full black, so
    // an overwrite here would change its target.
    if (fader->m_Fading) return;
    if (!engine::SceneManager::IsRegistered(scene)) {
        engine::Log::Warning("no scene \"" + std::string(scene) + "\" to load");
        return;
    }
    fader->m_LevelName = scene;
    fader->m_Fading = true;
    fader->Owner()->StartTask(fader->Fade());
}

bool AutoFade::Fading() {
    const AutoFade* fader = Existing();
    return fader && fader->m_Fading;
}

float AutoFade::Alpha() const { return m_pOverlay->Alpha(); }

void AutoFade::Show(float alpha) { m_pOverlay->SetAlpha(alpha); }

engine::Task AutoFade::Fade() {
    float t = 0;
    while (t < 1) {
        co_await engine::Wait::EndOfFrame();
        // The clamp lands t on 1 exactly: from 0.9, a frame of 0.1 s adds 0.2 and still gives 1.
        t = std::clamp(t + engine::Time::DeltaTime() / kFadeOutTime, 0.0f, 1.0f);
        Show(t);
    }
    engine::SceneManager::LoadScene(m_LevelName);
    while (t > 0) {
        co_await engine::Wait::EndOfFrame();
        t = std::clamp(t - engine::Time::DeltaTime() / kFadeInTime, 0.0f, 1.0f);
        Show(t);
    }
    m_Fading = false;
}
