/*
 * Steps one defence stage in a fixed order: a spawn or the win check, then the gate's shots, then
 * the walk. All three phases share m_target, an index that counts spawns and so names the same
 * monster in m_lSpawned and in the Field. Spawning or Movement sets it and Firing clears it on a
 * kill. End latches m_isOver, after which Step does nothing.
 */
#include "battle/MonsterDefenceRun.h"

#include <algorithm>
#include <string>

#include "battle/PvPRaid.h"
#include "engine/core/Log.h"

// The spawn timer starts full, so the first monster appears on the first Step. The rows are kept
// as pointers into monsters, so that vector must outlive the run and must not be resized.
MonsterDefenceRun::MonsterDefenceRun(const Stage& stage, const std::vector<Monster>& monsters, std::int32_t spawnDelay,
                                     const Slots& slots, Field& field)
    : m_fSpawnDelay(static_cast<float>(spawnDelay)), m_fSpawnTimer(static_cast<float>(spawnDelay)), m_dSlots(slots), m_field(field) {
    for (const std::int32_t id : stage.monsters) {
        const auto row = std::find_if(monsters.begin(), monsters.end(), [id](const Monster& m) { return m.id == id; });
        if (row == monsters.end())
            engine::Log::Warning("monster defence stage " + std::to_string(stage.id) + " lists monster " + std::to_string(id) +
                                 ", which has no row");
        else
            m_lRows.push_back(&*row);
    }
}

void MonsterDefenceRun::Step(float dt) {
    if (m_isOver) return;
    Spawning(dt);
    if (m_isOver) return;
    Firing(dt);
    Movement();
}

void MonsterDefenceRun::Spawning(float dt) {
    if (m_iSpawnIndex < m_lRows.size()) {
        m_fSpawnTimer += dt;
        if (m_fSpawnTimer < m_fSpawnDelay) return;
        m_fSpawnTimer = 0;
        const Monster* row = m_lRows[m_iSpawnIndex];
        m_field.Spawn(*row);
        m_lSpawned.push_back(row);
        if (!m_target) m_target = m_iSpawnIndex;
        ++m_iSpawnIndex;
        return;
    }
    // Reached only once every row has spawned, in a later step than the last spawn; a stage with
    // no usable rows wins on its first Step.
    for (std::size_t i = 0; i < m_lSpawned.size(); ++i)
        if (!m_field.Dead(i)) return;
    End(true);
}

void MonsterDefenceRun::Firing(float dt) {
    for (const auto& [slot, citizen] : m_dSlots) {
        // Checked again for each slot: after a kill the remaining shooters neither fire nor gain
        // time until Movement picks the next target.
        if (!m_target || m_field.X(*m_target) < kFiringLine) return;
        if (!citizen) continue;
        citizen->m_fBattleTimer += dt;
        const float interval = PvPRaid::Interval(citizen->GetDex());
        if (citizen->m_fBattleTimer < interval) continue;
        citizen->m_fBattleTimer -= interval;
        const std::int32_t damage = PvPRaid::DefenderDamage(citizen->GetAttackDmg());
        m_field.FireFromGate(slot);
        const std::size_t target = *m_target;
        if (m_field.Hp(target) <= 0) continue;
        m_field.ShotLands(target);
        if (Hits(m_lSpawned[target]->avoid, m_field.HitRoll())) {
            m_field.Hurt(target, damage);
            if (m_field.Hp(target) <= 0) m_target.reset();
        } else {
            m_field.Missed(target);
        }
    }
}

void MonsterDefenceRun::Movement() {
    for (std::size_t i = 0; i < m_lSpawned.size(); ++i) {
        if (m_field.Dead(i)) continue;
        if (!m_target) m_target = i;
        m_field.Move(i);
        if (m_field.X(i) > kLossLine) return End(false);
    }
}

void MonsterDefenceRun::End(bool isWin) {
    m_isOver = true;
    m_field.Over(isWin);
}
