#pragma once
// The monster defence on the lobby's gate floor (a component of the lobby's "SceneController",
// added by BattleModule): the stage's run (MonsterDefenceRun) stepped on every physics step while
// it runs, the monsters it spawned (copies of "Monster/Monster_" + resName under the gate room),
// the gate's shots, the pooled "Damage" bursts and the floating "BATTLE_MISS" texts. The hit rolls
// and the bursts' offsets are the engine's draws unless a test sets its own (SetDraws).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/MonsterDefenceRun.h"
#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Room;
class Monster;
namespace engine {
class Transform;
}

class MonsterDefenceGate : public engine::Cloneable<MonsterDefenceGate>, public MonsterDefenceRun::Field {
public:
    static constexpr std::int32_t kGateFloorId = 1;
    static constexpr const char* kExplosion = "Damage";

    using IntDraw = std::function<int(int min, int max)>;
    using FloatDraw = std::function<float(float min, float max)>;

    static MonsterDefenceGate* Find();

    // The run of the player's stage starts (the first step at the next physics step); a stage
    // without a row is lost at once.
    void StartRun();
    // The run stops where it is; the monsters stay.
    void StopRun();
    // Every spawned monster destroyed.
    void RemoveMonsters();
    bool IsRunning() const { return m_run.has_value() && !m_run->IsOver(); }
    const std::vector<engine::WeakRef<Monster>>& Monsters() const { return li_CreateMonster; }
    const MonsterDefenceRun* Run() const { return m_run ? &*m_run : nullptr; }
    void SetDraws(IntDraw intDraw, FloatDraw floatDraw);

    // A floating text over trans, in one of four fanned directions, never twice in a row the same
    // way over one monster.
    static void ShowUpStringEffect(engine::Transform* trans, engine::Vector2 localPos, engine::Vector3 localScale,
                                   const std::string& message, engine::ColorF textColor, engine::ColorF outlineColor);

    // ---- MonsterDefenceRun::Field ----
    void Spawn(const MonsterDefenceRun::Monster& row) override;
    float X(std::size_t monster) const override;
    float Hp(std::size_t monster) const override;
    bool Dead(std::size_t monster) const override;
    void Move(std::size_t monster) override;
    void Hurt(std::size_t monster, std::int32_t damage) override;
    void FireFromGate(std::int32_t slot) override;
    void ShotLands(std::size_t monster) override;
    void Missed(std::size_t monster) override;
    std::int32_t HitRoll() override;
    void Over(bool isWin) override;

protected:
    void FixedUpdate() override;

private:
    LobbyScene_Room* GateRoom() const;
    Monster* MonsterAt(std::size_t i) const;

    std::optional<MonsterDefenceRun> m_run;
    MonsterDefenceRun::Stage m_stage;
    std::vector<engine::WeakRef<Monster>> li_CreateMonster;
    IntDraw m_intDraw;
    FloatDraw m_floatDraw;
};
