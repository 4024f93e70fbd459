#pragma once
// The pollution puddles of a run, on the run's "SceneController" (Instance while it exists): an
// emission drops the SplatterData's NumberOfSplattersPerEmission puddles from the puddle pool,
// each a step of 0 to RandomPosRange on x and on y past the one before (the trail drifts toward
// +x and +y), under the stage map at depth 9, with a drawn sprite, scale, angle, intensity and
// alpha. A puddle grows in from FadeInStartingScale of its size (FadesIn), and with FadesOut
// waits SecondsUntilFadeOutStarts, fades to alpha 0 over FadeOutDuration and goes back to the
// pool. Its PollutionObj deals the monster's pollution damage while it is opaque enough. The fade
// tasks run here, once a frame in game time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "explore/SplatterData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}

class SplatterSystem : public engine::Cloneable<SplatterSystem> {
public:
    static constexpr float kDepth = 9;

    static SplatterSystem* Instance;

    // Fills the monsters' puddle seam and adds the component to the run scene.
    static void Register();

    void LeaveSplatter(const SplatterData& splatterData, engine::Vector2 position, engine::GameObject* parent,
                       std::int32_t pollutionDamage);
    // One puddle at (x, y, 9); null when the pool gives none.
    engine::GameObject* EmitSingleSplatter(const SplatterData& splatterData, engine::Vector3 position,
                                           engine::GameObject* parent, std::int32_t pollutionDamage);
    engine::Task FadeIn(engine::WeakRef<engine::GameObject> puddle, float fadeDuration, float initialScale, float endScale);
    engine::Task FadeOut(engine::WeakRef<engine::SpriteRenderer> renderer, float fadeOutStartDelay, float fadeOutDuration);

protected:
    void Awake() override;
    void OnDestroy() override;
};
