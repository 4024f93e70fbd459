#pragma once
// The rules of a raid on a shelter's gate, run frame by frame without figures: the raiders' attack
// clocks (by DEX) and their hits on the gate, the gate's defenders' shots (aim, dodge roll by the
// target's LUCK, damage to RP first), the air's damage each second and the end checks. Its inputs
// are the frame time and the raiders' arrivals at the gate; what it decides goes to its Field (the
// scene's figures, the report). Its only random draws are the defenders' dodge rolls, from the
// raid's seeded generator (PvPManager::RandomRange), in the order of the defenders; the raiders'
// figures make the other two draws of a raid (their place at the gate, their weapon).
//
// The gate's HP is the one carried into the scene (SceneTransManager); the outcome is written to
// PvPManager::m_isWin (the attacker's: the gate fell).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/CharacterManager.h"

class PvPRaid {
public:
    // A raider's steps.
    static constexpr std::int32_t kRunning = 1, kAttacking = 2, kRetreating = 3;
    // The floor record of the gate among the attacked shelter's floors.
    static constexpr std::int32_t kGateFloorId = 1;

    struct Raider {
        std::shared_ptr<CharacterManager::CharacterOwn> own;
        float m_fBattleTimer = 0;  // its attack clock
        std::int32_t m_iBattleStep = kRunning;
    };
    // A defender at the gate: its slot (from 1) and its record, whose m_fBattleTimer is its
    // shooting clock.
    struct Defender {
        std::int32_t slot = 0;
        std::shared_ptr<CharacterManager::CharacterOwn> own;
    };

    // What the scene does with what the raid decides.
    class Field {
    public:
        virtual ~Field() = default;
        // The gate lost HP (its bar).
        virtual void GateHit() {}
        // The gate fell: every raider now retreats (its step already 3).
        virtual void GateFell() {}
        // A defender of that slot fires at a raider (before its dodge roll).
        virtual void FireFromGate(std::int32_t /*slot*/) {}
        // A raider took damage (its bars); it died when dead (HP left at 1, out of the raid).
        virtual void RaiderHurt(const CharacterManager::CharacterOwn& /*raider*/, bool /*dead*/) {}
        // The result banner is showing: the end check does nothing more.
        virtual bool BannerShowing() const { return false; }
        // The raid is decided, at a one-second tick: the gate fell (the attacker won) or every
        // raider is dead. Called at each tick that passes the end check until the banner shows.
        virtual void RaidDecided(bool /*gateFell*/) {}
    };

    // ---- The rules ----
    // The attack and shooting interval: max(0.5, 1 - 0.05 x DEX) seconds, in single precision.
    static float Interval(std::int32_t dex);
    // A defender's shot: max(1, battle damage / 4).
    static std::int32_t DefenderDamage(std::int32_t attackDmg);
    // A shot hits when the roll (1 to 100) is greater than min(50, 2 x the target's LUCK).
    static bool ShotHits(std::int32_t roll, std::int32_t luck);
    // The raider a gate slot (from 1) aims at among that many raiders: the only one; of two, the
    // one at slot / 3; of three or more, the one at slot - 1; none when there is no such raider.
    static std::optional<std::size_t> AimIndex(std::int32_t slot, std::size_t raiders);
    // Damage to RP while any is left (what exceeds it is lost), else to HP, both kept from below 0;
    // true when HP reached 0, which then stays at 1.
    static bool TakeDamage(CharacterManager::CharacterOwn& target, std::int32_t dmg);
    // The gate floor's defenders of the attacked shelter (PvPManager's floors and citizens), in the
    // order their slots were filled: the order of its citizens' list.
    static std::vector<Defender> GateDefenders();

    // A raid of these raiders (in line-up order) on this gate; airDmg each second.
    PvPRaid(std::vector<Raider> raiders, std::vector<Defender> defenders, std::int32_t airDmg);
    void SetField(Field* field) { m_pField = field ? field : &m_defaultField; }

    // The raider came to the gate and took up its weapon.
    void Arrive(const CharacterManager::CharacterOwn& raider);
    // One frame of dt seconds: raiders, then defenders, then the one-second tick.
    void Frame(float dt);
    // Damages a raider of the raid; true when it died (and left the raid).
    bool ApplyDmg(const CharacterManager::CharacterOwn& target, std::int32_t dmg);

    // The raiders still fighting, in line-up order.
    const std::vector<Raider>& Raiders() const { return m_lBattleUnitList; }
    const Raider* RaiderOf(const CharacterManager::CharacterOwn& own) const;
    const std::vector<Defender>& Defenders() const { return m_lDefenders; }
    bool IsOver() const { return m_bGameOver; }

private:
    void GateFalls();
    void Tick();

    std::vector<Raider> m_lBattleUnitList;
    std::vector<Defender> m_lDefenders;
    std::int32_t m_iAirDmg = 0;
    Field m_defaultField;
    Field* m_pField = &m_defaultField;
    float m_fBattleTimer = 0;
    bool m_bGameOver = false;
    std::optional<bool> m_decided;  // the outcome (gate fell) once a tick has decided it
};
