#pragma once
// The rules of one monster-defence stage, step by step without figures: the spawns every
// "MONSTER_DEFENCE_SPAWN_DELAY" seconds, the gate's shooters (the gate floor's work slots in slot
// order) firing at the oldest living monster once it crosses the firing line, the hit roll against
// the monster's avoid, the walk to the gate and the loss line, and the win once every monster of the
// stage has spawned and fallen. What it decides goes to its Field (the scene's monsters, the gate's
// door, the banner); the Field also gives the monsters' positions and HP and the hit rolls.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/CharacterManager.h"
#include "model/MonsterDefenceManager.h"

class MonsterDefenceRun {
public:
    // In the gate room's local coordinates.
    static constexpr float kSpawnX = -4.5f, kSpawnY = -2.3f, kSpawnZ = -2.3f + -3.0f;
    static constexpr float kFiringLine = -3.5f;  // the gate shoots a target at this x or more
    static constexpr float kLossLine = 4.0f;     // a living monster past it takes the gate

    using Monster = MonsterDefenceManager::MonsterDefenceMonsterData;
    using Stage = MonsterDefenceManager::MonsterDefenceStageData;
    using Slots = std::map<std::int32_t, std::shared_ptr<CharacterManager::CharacterOwn>>;

    class Field {
    public:
        virtual ~Field() = default;
        // A new monster of that row at the spawn point; its index is the count spawned before it.
        virtual void Spawn(const Monster& row) = 0;
        virtual float X(std::size_t monster) const = 0;
        virtual float Hp(std::size_t monster) const = 0;
        virtual bool Dead(std::size_t monster) const = 0;
        // Walks on towards the gate (x growing).
        virtual void Move(std::size_t monster) = 0;
        virtual void Hurt(std::size_t monster, std::int32_t damage) = 0;
        // The slot's shot: its door animation and sound.
        virtual void FireFromGate(std::int32_t /*slot*/) {}
        // A shot reaches the monster (its sound and burst), before the hit roll.
        virtual void ShotLands(std::size_t /*monster*/) {}
        virtual void Missed(std::size_t /*monster*/) {}
        // The hit roll: an integer from 0 to 99.
        virtual std::int32_t HitRoll() = 0;
        // The stage is decided; the run does nothing more.
        virtual void Over(bool isWin) = 0;
    };

    // A shooter's interval and damage are the raid defenders' (PvPRaid::Interval, DefenderDamage).
    // A shot hits when the monster's avoid is less than the roll.
    static bool Hits(std::int32_t avoid, std::int32_t roll) { return avoid < roll; }

    // The stage's monsters are found in monsters by id (an id without a row is skipped, logged).
    MonsterDefenceRun(const Stage& stage, const std::vector<Monster>& monsters, std::int32_t spawnDelay, const Slots& slots,
                      Field& field);

    // One physics step of dt seconds: spawning (and the win check), firing, movement.
    void Step(float dt);
    bool IsOver() const { return m_isOver; }
    std::size_t Spawned() const { return m_iSpawnIndex; }
    std::optional<std::size_t> Target() const { return m_target; }

private:
    void Spawning(float dt);
    void Firing(float dt);
    void Movement();
    void End(bool isWin);

    std::vector<const Monster*> m_lRows;  // the stage's monsters in spawn order
    std::vector<const Monster*> m_lSpawned;
    float m_fSpawnDelay = 0;
    float m_fSpawnTimer = 0;
    std::size_t m_iSpawnIndex = 0;
    Slots m_dSlots;
    Field& m_field;
    std::optional<std::size_t> m_target;
    bool m_isOver = false;
};
