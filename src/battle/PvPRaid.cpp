/*
 * Advances a raid frame by frame: raiders hit the gate, defenders shoot back, and once a second
 * Tick applies the air's damage and checks for the end. Raiders start out running and can hit the
 * gate only after Arrive. Defenders aim by index into m_lBattleUnitList, which ApplyDmg shrinks as
 * raiders die. The gate's HP lives in SceneTransManager, where Frame lowers it and Tick reads it
 * to settle the outcome.
 */
#include "battle/PvPRaid.h"

#include <algorithm>

#include "model/PvPManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"

// DEX 4 gives 0.8 seconds; from DEX 10 on, the lower bound of 0.5 holds.
float PvPRaid::Interval(std::int32_t dex) { return std::max(0.5f, 1.0f - 0.05f * static_cast<float>(dex)); }

std::int32_t PvPRaid::DefenderDamage(std::int32_t attackDmg) { return std::max(1, attackDmg / 4); }

bool PvPRaid::ShotHits(std::int32_t roll, std::int32_t luck) {
    // Doubled in 64 bits so that a huge LUCK cannot overflow. LUCK 10 gives 20: a roll of 20
    // misses, 21 hits.
    const std::int64_t dodge = std::min<std::int64_t>(50, 2 * std::int64_t{luck});
    return roll > dodge;
}

std::optional<std::size_t> PvPRaid::AimIndex(std::int32_t slot, std::size_t raiders) {
    if (raiders == 0) return std::nullopt;
    if (raiders == 1) return 0;
    // With two raiders, slots 1 and 2 aim at the first, 3 to 5 at the second, and slot 6 finds
    // none. With three, slot 3 aims at the last and slot 4 at none.
    const std::int64_t index = raiders == 2 ? slot / 3 : std::int64_t{slot} - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= raiders) return std::nullopt;
    return static_cast<std::size_t>(index);
}

bool PvPRaid::TakeDamage(CharacterManager::CharacterOwn& target, std::int32_t dmg) {
    // RP 5 hit for 8 ends at RP 0 with HP untouched.
    if (target.m_iRp > 0)
        target.m_iRp = std::max(0, target.m_iRp - dmg);
    else
        target.m_iHp = std::max(0, target.m_iHp - dmg);
    if (target.m_iHp > 0) return false;
    target.m_iHp = 1;
    return true;
}

std::vector<PvPRaid::Defender> PvPRaid::GateDefenders() {
    const PvPManager& pvp = PvPManager::GetInst();
    const auto gate = RoomManager::GetRoomFloorData(pvp.m_lRoomFloorData, kGateFloorId);
    std::vector<Defender> defenders;
    if (!gate) return defenders;
    for (const auto& citizen : pvp.m_lCharacterList) {
        for (const auto& [slot, holder] : gate->m_dWorkSlotList) {
            if (holder != citizen) continue;
            const bool placed =
                std::any_of(defenders.begin(), defenders.end(), [s = slot](const Defender& d) { return d.slot == s; });
            if (!placed) defenders.push_back({slot, citizen});
        }
    }
    return defenders;
}

PvPRaid::PvPRaid(std::vector<Raider> raiders, std::vector<Defender> defenders, std::int32_t airDmg)
    : m_lBattleUnitList(std::move(raiders)), m_lDefenders(std::move(defenders)), m_iAirDmg(airDmg) {
    std::erase_if(m_lBattleUnitList, [](const Raider& r) { return !r.own; });
    std::erase_if(m_lDefenders, [](const Defender& d) { return !d.own; });
}

const PvPRaid::Raider* PvPRaid::RaiderOf(const CharacterManager::CharacterOwn& own) const {
    for (const Raider& raider : m_lBattleUnitList)
        if (raider.own.get() == &own) return &raider;
    return nullptr;
}

void PvPRaid::Arrive(const CharacterManager::CharacterOwn& raider) {
    // Only a running raider may start attacking; one that arrives after the gate fell stays
    // retreating.
    for (Raider& r : m_lBattleUnitList)
        if (r.own.get() == &raider && r.m_iBattleStep == kRunning) r.m_iBattleStep = kAttacking;
}

void PvPRaid::GateFalls() {
    m_bGameOver = true;
    for (Raider& raider : m_lBattleUnitList) raider.m_iBattleStep = kRetreating;
    m_pField->GateFell();
}

bool PvPRaid::ApplyDmg(const CharacterManager::CharacterOwn& target, std::int32_t dmg) {
    const auto it = std::find_if(m_lBattleUnitList.begin(), m_lBattleUnitList.end(),
                                 [&](const Raider& r) { return r.own.get() == &target; });
    if (it == m_lBattleUnitList.end()) return false;
    // Holds the record past the erase, which destroys the list's own pointer and could otherwise
    // leave RaiderHurt with a record that is gone.
    const std::shared_ptr<CharacterManager::CharacterOwn> own = it->own;
    const bool dead = TakeDamage(*own, dmg);
    if (dead) m_lBattleUnitList.erase(it);
    m_pField->RaiderHurt(*own, dead);
    return dead;
}

void PvPRaid::Frame(float dt) {
    SceneTransManager& scene = SceneTransManager::GetInst();
    // Raiders: each clock cycles; an attacking raider hits the gate while it stands.
    for (std::size_t i = 0; i < m_lBattleUnitList.size(); ++i) {
        Raider& raider = m_lBattleUnitList[i];
        raider.m_fBattleTimer += dt;
        const float interval = Interval(raider.own->GetDex());
        if (raider.m_fBattleTimer < interval) continue;
        raider.m_fBattleTimer -= interval;
        // The interval is already spent here, so a raider still running loses its hit instead of
        // saving it up.
        if (raider.m_iBattleStep != kAttacking || scene.GetGateHp() < 1) continue;
        const bool fell = scene.OffsetGateHp(-raider.own->GetAttackDmg());
        m_pField->GateHit();
        // Turns every raider to retreating at once, so those later in this loop no longer hit.
        if (fell) GateFalls();
    }
    // Defenders: a shot once the clock has come round (clocks stop once the raid is over).
    PvPManager& pvp = PvPManager::GetInst();
    for (Defender& defender : m_lDefenders) {
        CharacterManager::CharacterOwn& own = *defender.own;
        if (!m_bGameOver) own.m_fBattleTimer += dt;
        const float interval = Interval(own.GetDex());
        if (own.m_fBattleTimer < interval) continue;
        own.m_fBattleTimer -= interval;
        const std::int32_t dmg = DefenderDamage(own.GetAttackDmg());
        // Aimed anew for each defender, as an earlier shot may have removed a raider and shifted
        // the indexes. Without an aim the loop moves on before the roll, so no random number is
        // drawn.
        const std::optional<std::size_t> aim = AimIndex(defender.slot, m_lBattleUnitList.size());
        if (!aim) continue;
        const std::shared_ptr<CharacterManager::CharacterOwn> target = m_lBattleUnitList[*aim].own;
        m_pField->FireFromGate(defender.slot);
        const std::int32_t roll = pvp.RandomRange(1, 100);
        if (ShotHits(roll, target->GetLuck())) ApplyDmg(*target, dmg);
    }
    m_fBattleTimer += dt;
    if (m_fBattleTimer < 1.0f) return;
    m_fBattleTimer = 0;
    Tick();
}

void PvPRaid::Tick() {
    SceneTransManager& scene = SceneTransManager::GetInst();
    if (!m_bGameOver) {
        // A copy, because ApplyDmg erases from the list that would otherwise be walked.
        std::vector<std::shared_ptr<CharacterManager::CharacterOwn>> raiders;
        for (const Raider& raider : m_lBattleUnitList) raiders.push_back(raider.own);
        for (const auto& raider : raiders) ApplyDmg(*raider, m_iAirDmg);
    }
    if (!m_lBattleUnitList.empty() && scene.GetGateHp() != 0) return;
    m_bGameOver = true;
    if (m_pField->BannerShowing()) return;
    // The first tick that decides keeps its outcome: a raider who falls after a won raid's report
    // does not turn it into a loss.
    if (!m_decided) m_decided = scene.GetGateHp() == 0;
    // Later ticks then read 1, so they pass the end check above only when no raider is left;
    // m_decided keeps the win for them.
    if (scene.GetGateHp() == 0) scene.SetGateHp(1);
    PvPManager::GetInst().m_isWin = *m_decided;
    m_pField->RaidDecided(*m_decided);
}
