/*
 * Takes puddles from the pool, dresses each with random draws from the SplatterData and gives them
 * back once they have faded out. Monsters reach it through the callback set in Register, which
 * drops the emission while there is no Instance. The fades run as tasks on this component and hold
 * weak references, so a puddle destroyed midway just ends its task.
 */
#include "explore/SplatterSystem.h"

#include <algorithm>

#include "data/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Monster.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PollutionObj.h"

SplatterSystem* SplatterSystem::Instance = nullptr;

void SplatterSystem::Register() {
    // The lambda captures nothing and reads Instance at each call, so Register may run before the
    // scene exists.
    Monster::SetSplatterMaker([](const SplatterData& splatter, engine::Vector2 at, engine::GameObject* map, std::int32_t damage) {
        if (Instance) Instance->LeaveSplatter(splatter, at, map, damage);
    });
    SceneParts::RegisterComponent<SplatterSystem>(PlayScene_Controller::kSceneName, "the pollution puddles");
}

void SplatterSystem::Awake() { Instance = this; }

void SplatterSystem::OnDestroy() {
    // Only the current instance clears the pointer, so one that woke later stays reachable when an
    // older one is destroyed.
    if (Instance == this) Instance = nullptr;
}

void SplatterSystem::LeaveSplatter(const SplatterData& splatterData, engine::Vector2 position, engine::GameObject* parent,
                                   std::int32_t pollutionDamage) {
    float x = position.x, y = position.y;
    for (int i = 0; i < splatterData.NumberOfSplattersPerEmission; ++i) {
        // The first puddle is shifted too: with RandomPosRange 0.2 the third lies at most 0.6 from
        // position on each axis.
        x += engine::Random::Range(0.0f, splatterData.RandomPosRange);
        y += engine::Random::Range(0.0f, splatterData.RandomPosRange);
        EmitSingleSplatter(splatterData, {x, y, kDepth}, parent, pollutionDamage);
    }
}

engine::GameObject* SplatterSystem::EmitSingleSplatter(const SplatterData& splatterData, engine::Vector3 position,
                                                       engine::GameObject* parent, std::int32_t pollutionDamage) {
    engine::GameObject* puddle = ObjPoolManager::GetInst().PopPollutionLiquid();
    if (!puddle) return nullptr;
    // A pooled puddle may still carry values from its last use, so damage, transform and colour
    // are written anew.
    if (auto* pollution = puddle->GetComponent<PollutionObj>()) pollution->m_iAttackPower = pollutionDamage;
    puddle->SetActive(true);
    puddle->SetParent(parent);
    auto* renderer = puddle->GetComponent<engine::SpriteRenderer>();
    const auto& sprites = splatterData.SplatterSprites;
    // The index relies on the int Range leaving out its upper bound: three sprites give 0, 1 or 2.
    // With no sprites the puddle keeps the one it has.
    if (renderer && !sprites.empty())
        renderer->SetSprite(sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))]);
    engine::Transform* t = engine::Transform::Of(puddle);
    t->SetPosition({position.x, position.y, kDepth});
    const float scale = engine::Random::Range(splatterData.MinScale, splatterData.MaxScale);
    t->SetLocalScale(scale);
    const float intensity = engine::Random::Range(splatterData.MinIntensity, splatterData.MaxIntensity);
    const engine::ColorF base = splatterData.SplatterColor;
    const float alpha = engine::Random::Range(splatterData.MinAlpha, splatterData.MaxAlpha);
    // Intensity scales only red, green and blue: 0.5 at intensity 0.9 becomes 0.45. The alpha is
    // the drawn one, and SplatterColor's own is not used.
    if (renderer) renderer->SetColor({base.r * intensity, base.g * intensity, base.b * intensity, alpha});
    t->SetLocalRotation(engine::Random::Range(splatterData.MinAngle, splatterData.MaxAngle));
    // The starting scale is relative to the drawn one: scale 1.2 with FadeInStartingScale 0.5
    // grows from 0.6 to 1.2.
    if (splatterData.FadesIn)
        StartTask(FadeIn(puddle, splatterData.FadeInDuration, scale * splatterData.FadeInStartingScale, scale));
    // FadeOut is also what returns the puddle to the pool.
    if (splatterData.FadesOut && renderer)
        StartTask(FadeOut(renderer, splatterData.SecondsUntilFadeOutStarts, splatterData.FadeOutDuration));
    return puddle;
}

engine::Task SplatterSystem::FadeIn(engine::WeakRef<engine::GameObject> puddle, float fadeDuration, float initialScale,
                                    float endScale) {
    float t = 0;
    while (t < 1) {
        // A duration of 0 steps straight to 1 instead of dividing by zero. The last step may pass
        // 1, hence the clamp below.
        t += fadeDuration > 0 ? engine::Time::DeltaTime() / fadeDuration : 1;
        engine::GameObject* object = puddle.Get();
        if (!object) co_return;
        engine::Transform::Of(object)->SetLocalScale(initialScale + (endScale - initialScale) * std::min(t, 1.0f));
        co_await engine::Wait::NextFrame();
    }
    if (engine::GameObject* object = puddle.Get()) engine::Transform::Of(object)->SetLocalScale(endScale);
}

engine::Task SplatterSystem::FadeOut(engine::WeakRef<engine::SpriteRenderer> renderer, float fadeOutStartDelay,
                                     float fadeOutDuration) {
    co_await engine::Wait::Seconds(fadeOutStartDelay);
    engine::SpriteRenderer* sprite = renderer.Get();
    if (!sprite) co_return;
    // Read after the delay, so the fade starts from the colour shown at that moment.
    const engine::ColorF start = sprite->GetColor();
    const engine::ColorF end = start.WithAlpha(0);
    float t = 0;
    do {
        t += fadeOutDuration > 0 ? engine::Time::DeltaTime() / fadeOutDuration : 1;
        // Fetched again after each wait, since the sprite may be destroyed between frames and a
        // kept pointer would dangle.
        sprite = renderer.Get();
        if (!sprite) co_return;
        // From a start alpha of 0.8 the value drops below PollutionObj's 0.5 once t passes 0.375,
        // and later touches do no damage.
        sprite->SetAlpha(start.a + (end.a - start.a) * std::min(t, 1.0f));
        co_await engine::Wait::NextFrame();
    } while (t < 1);
    sprite = renderer.Get();
    if (!sprite) co_return;
    sprite->SetColor(end);
    ObjPoolManager::GetInst().PushPollutionLiquid(sprite->Owner());
}
