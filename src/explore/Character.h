#pragma once
// The explorer of a run: the chosen citizen walking the stages. HP (kept in the citizen record as
// a whole number, 1 for any HP between 0 and 1) and RP; hits resolved in order DamageShield,
// AttackShield, miss, damage; stun then invincibility after a hit; death with the ad-revival
// offer and the revival by buffs; the speed with its buffs, the tiles' push, the head's tilt,
// dust and footsteps; pickups reported to the run's driver.
//
// Placed by Situate on the current stage's entry. The driver steers it at each physics step
// (Steer, then UnitUpdate).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Tasks.h"
#include "engine/core/Tween.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "explore/PlayScene_Controller.h"
#include "explore/UnitBase.h"
#include "model/CharacterManager.h"

class Character : public engine::Cloneable<Character, UnitBase> {
public:
    enum class TileState : std::int32_t {
        Normal = 0,
        Slide = 1,
        Safe = 2,
        AddForceDown = 3,
        AddForceUp = 4,
        AddForceRight = 5,
        AddForceLeft = 6
    };

    static constexpr std::string_view kBodyTag = "Character";
    static constexpr std::string_view kTargetTag = "Character_Target";
    static constexpr std::string_view kItemTag = "Item";
    static constexpr std::string_view kSkeleton = "skeletons/explorer";
    static constexpr float kHitStun = 0.3f;
    static constexpr float kAfterStun = 1;
    static constexpr float kShieldInvincible = 2;
    static constexpr float kTilePush = 100;
    static constexpr float kAdRevivalTime = 30;
    static constexpr int kAdRevivalMap = 4;
    static constexpr float kMagnetPull = 0.6f;

    // A new explorer on the stage's entry, with the selected citizen, a fresh buff list and the
    // named citizen's buffs; set as the driver's m_pChar.
    static Character* Situate(PlayScene_Controller& run, float x, float y);

    // ---- HP and RP ----
    void SetHp(float value) override;
    void SetRp(float value);
    float GetRp() const { return m_fRp; }
    float GetMaxRp() const { return m_fMaxRp; }
    void SetMaxRp(float value) { m_fMaxRp = value; }
    // One hit; true only when HP was taken by a hit with isAction.
    bool SufferHp(float damage, bool isAction, bool isAvoid);
    // The pollution drain: RP first, the rest on HP.
    void SufferRp(float damage);
    // m_iAvoid >= a roll over 1..99.
    bool isAvoidCheck() const;
    void StartStun(float time);
    void StartInvincible(float time);
    void SetUnitState(UnitState state) override;
    void StartRevival(float hp, float rp);
    // The ad revival is offered: (map 4 still locked or 30 s of run time) and the roll (1..99)
    // at most the rate and an ad ready.
    static bool AdRevivalOffered(bool map4Locked, float gameTimer, int roll, int rate, bool adReady);
    // After death: revives with the HpRevival and RpRevival buffs; false (nothing done) when the
    // unit is alive again or holds neither.
    bool RevivalByBuffs();

    // ---- Buffs held (CharacterBuffs.cpp) ----
    // The first, or every, buff of a type whose condition admits the value and whose lock flag is
    // isLock, in list order; an unlocked match whose row has isActiveEffectShow pops up its name.
    Buff* GetBuff(BuffManager::Type type, int conditionValue, bool isLock) override;
    std::vector<Buff*> GetBuffList(BuffManager::Type type, int conditionValue, bool isLock) override;
    // A row that does not accrue values merges into the first held buff of its type whose row is
    // not instant: refused when that buff's row has accrue type 3; else that buff takes the row,
    // its value and a total of 0 (new row unlimited), old + new (accrue type 2) or the new one,
    // and activates again. Otherwise a new buff (value changeValue, or the row's when 0) is
    // appended, with a HUD row unless instant and a debuff icon for a debuff that is not instant.
    void AddBuff(const BuffManager::buffData& row, float changeValue) override;
    // A buff of the type has been activated and has not ended.
    bool IsExistBuff(BuffManager::Type type) const;
    // The pop-up over the head naming the row ("BUFF_NAME_" + id, its icon): scale 0 to 0.6 in
    // 0.2 s, 1.5 s held, back to 0 in 0.2 s, then hidden; a new one restarts it.
    void ActiveBuffEffect(const BuffManager::buffData& row);
    // The float text "BUFF_PACK_" + id, then each buff of the pack in order (ids without a buffs
    // row are skipped with a data warning); a pack id without a row does nothing.
    void GetBuffPack(std::int32_t packId);
    // The PollutionStimulant buffs' values summed (for the drain label, which clamps it to 100),
    // and a drain per tick reduced by drain x value / 100 for each of them, floored at 0.
    float PollutionStimulantSum();
    float ReducedPollutionDrain(float drain);
    // A floating text over the explorer.
    void ShowUpText(const std::string& text, PlayScene_Controller::ShowUpMessageType type, engine::ColorF color,
                    engine::ColorF outline);
    static constexpr engine::ColorF kPopUpText{1, 0.6f, 0, 1};
    static constexpr engine::ColorF kPopUpOutline{0.33f, 0.18f, 0, 1};
    static constexpr engine::ColorF kPackText{0.075f, 0.957f, 0, 1};
    static constexpr engine::ColorF kPackOutline{0.137f, 0.251f, 0.059f, 1};
    // The pop-up object (children "TextMesh" and "Img") and its animation.
    engine::WeakRef<engine::GameObject> m_pActiveBuff;
    engine::Tween m_pActiveBuffSeq;

    // ---- Movement ----
    // The physics step of the driver: unless Dead or move-locked, the base speed while the
    // joystick gives a direction and the unit is not stunned (else 0), the direction reversed
    // under ControllReverse, and Move.
    void Steer(engine::Vector2 joystick);
    // Velocity = (dir x GetNowSpeed() + tile push x 100) x the physics step.
    void Move(engine::Vector2 dir) override;
    // The current speed with SpeedUp and SpeedDown (not floored).
    float GetNowSpeed() const override;
    void SetNowSpeed(float speed) override;
    // Facing, animation by state, the tile under the unit, the magnet.
    void UnitUpdate() override;
    void HeadRotateUpdate();
    // The head bone's tilt (degrees) for a facing and angle.
    static float HeadAngle(Direction facing, float angle);
    // Walks out to the stage's exit (true) or entry (false); the run ends on arrival.
    void MoveEnd(bool isEnd);
    void UpdateMagnetItem();
    // The tile kind of a tile "Type" parameter (none: an empty cell).
    static TileState TileOf(std::optional<int> type);

    // ---- Pickups ----
    void GetItem(std::int32_t itemId, std::int32_t count);
    void GetGold(std::int32_t gold);
    void GetRuby(std::int32_t ruby);
    void GetCitizen(engine::GameObject* citizen);
    int GetItemMaxCount() const { return m_iItemMaxCnt; }

    void SetNowBox(engine::GameObject* box) { m_pNowGetBox = box; }
    engine::GameObject* GetNowBox() const { return m_pNowGetBox.Get(); }
    void SetNowAdBox(engine::GameObject* box) { m_pNowGetAdBox = box; }
    engine::GameObject* GetNowAdBox() const { return m_pNowGetAdBox.Get(); }
    void SetNowRescueChracter(engine::GameObject* citizen) { m_pNowRescueCharacter = citizen; }
    engine::GameObject* GetNowRescueCharacter() const { return m_pNowRescueCharacter.Get(); }
    // The box being opened closed and the rescue in progress broken off, both forgotten
    // (CharacterDigging.cpp).
    void StopDigging();
    // The explorer of a collider tagged "Character_Target" (its target collider), else null.
    static Character* OfTarget(engine::Collider2D& other);
    void SetMoveLock(bool lock) { m_isMoveLock = lock; }
    bool IsMoveLock() const { return m_isMoveLock; }
    void SetTileState(TileState state) { m_eTileState = state; }
    TileState GetTileState() const { return m_eTileState; }

    float m_fMaxRp = 0;
    float m_fRp = 0;
    engine::WeakRef<engine::GameObject> m_pNowGetAdBox;
    engine::WeakRef<engine::GameObject> m_pNowGetBox;
    engine::WeakRef<engine::GameObject> m_pNowRescueCharacter;
    engine::WeakRef<engine::ParticleSystem> m_pRunDust;
    engine::WeakRef<engine::ParticleSystem> m_pRivival;
    TileState m_eTileState = TileState::Normal;
    int m_iItemMaxCnt = 0;
    int m_iAvoid = 0;
    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
    bool m_isInvincible = false;
    bool m_isDamageShield = false;
    bool m_isMoveLock = false;
    engine::Tween m_pAlphaDGTween;
    engine::WeakRef<engine::CapsuleCollider2D> coll_Target;

protected:
    void Start() override;

private:
    engine::Task Stun(float time);
    engine::Task Invincible(float time);
    engine::Task CharacterRevival(float hp, float rp);
    void Die();
    // Trigger buffs of a type for a percent; the unlock test against the current points.
    void LessAddBuffs(BuffManager::Type type, int percent, float points);
    void SetFace(std::string_view face);
    void ShowUp(const std::string& text, int type, engine::ColorF color, engine::ColorF outline);
    void SetColliders(bool enabled);
    void PlayAnimation(std::string_view name);
    void StopTasks();

    engine::TaskHandle m_hStun;
    engine::TaskHandle m_hInvincible;
    engine::TaskHandle m_hRevival;
};
