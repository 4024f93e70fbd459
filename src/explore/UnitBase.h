#pragma once
// The base of every fighter of a run (the explorer and the monsters): HP, speed, the move
// direction and the facing it implies, the unit's state, the buff list with the debuff icons, the
// depth by height, and the skeleton of its figure (child "SkeletonAnim"), whose art faces left:
// it is mirrored exactly when the unit faces right.
//
// The figure's two notices (animation ends and events) reach OnSkeletonComplete and
// OnSkeletonEvent through listeners the unit adds at start (dropped with the unit), beside any
// others of the skeleton; the base reacts to neither.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/Buff.h"
#include "model/BuffManager.h"

class PlayScene_Controller;

class UnitBase : public engine::Component {
public:
    DH_COMPONENT_TYPE(UnitBase, engine::Component)

    enum class UnitState : std::int32_t { Normal = 0, Stun = 1, Dig = 2, Dead = 3, Etc = 4 };
    enum class Direction : std::int32_t { Left = 0, Right = 1 };

    static constexpr float kDepthPerHeight = 0.1f;
    static constexpr float kRadToDeg = 57.29578f;

    // ---- Virtual operations ----
    virtual Buff* GetBuff(BuffManager::Type buffType, int conditionValue, bool isLock);
    virtual std::vector<Buff*> GetBuffList(BuffManager::Type buffType, int conditionValue, bool isLock);
    virtual void AddBuff(const BuffManager::buffData& buffData, float changeValue);
    // When not stunned, UpdateDirection.
    virtual void UnitUpdate();
    virtual void Move(engine::Vector2 dir);
    virtual void SetNowSpeed(float speed) { m_fNowSpeed = speed; }
    virtual float GetNowSpeed() const { return m_fNowSpeed; }
    virtual void SetUnitState(UnitState state) { m_eUnitState = state; }
    // Clamped to the maximum (with an error line) and to 0 from below.
    virtual void SetHp(float value);

    // ---- Buff list ----
    // Steps every buff with the frame's time, in list order, each at most once a frame, and then
    // drops those that ended: a debuff's first icon of the same row id leaves the debuff grid, a
    // HUD row is destroyed at the end of the frame. The walk goes over a copy of the list: buffs
    // added meanwhile (a tick that hurts, and the hurt that fires a trigger) wait for the next
    // update, and a call made from inside the walk (SetHp) steps nothing again.
    void UpdateBuff();
    // True while UpdateBuff walks the list.
    bool IsUpdatingBuff() const { return m_isBuffWalk; }
    // A poison tick's damage (a whole number); the base takes nothing. Monsters take it as a hit
    // without reflection.
    virtual void SufferBuffHp(float damage) { (void)damage; }
    // The debuff icon of a row over the unit: a copy of "Obj/Etc/DebuffIcon" in the debuff grid,
    // on the unit's layer at scale 0.6, and the grid laid out again.
    void AddDebuffIcon(const BuffManager::buffData& row);
    static constexpr std::string_view kDebuffIcon = "DebuffIcon";

    // ---- Plain operations ----
    // Destroys go at the end of the frame and lays out the run HUD's buff grid again.
    engine::Task DestroyObj(engine::WeakRef<engine::GameObject> go);
    void SetPlayScene(PlayScene_Controller* scene) { m_pPlayScene = scene; }
    // Angle (degrees, 0..360 counter-clockwise from +x) and facing from the move direction; a
    // zero direction changes nothing. Left for 90 <= angle < 270.
    void UpdateDirection();
    float GetNowAngle() const { return m_fUnitAngle; }
    Direction GetNowDirection() const { return m_eNowDirection; }
    engine::Skeleton* GetNowSkeleton() const { return m_pSkeletonAnim.Get(); }
    void SetSkeletonAnimation(const std::string& name);
    void SetSkeletonAnimationLoop(bool loop);
    // The tint keeps the figure's alpha.
    void SetSkeletonColor(float r, float g, float b);
    void SetSkeletonAlpha(float value);
    // Depth from height: (x, y, m_fPlusZPos + 0.1 * y).
    void SetZPos();
    engine::Vector2 GetMoveDir() const { return m_vMoveDir; }
    void SetMoveDir(engine::Vector2 vec) { m_vMoveDir = vec; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMoveSpeed(int speed) { m_fMoveSpeed = static_cast<float>(speed); }
    engine::Rigidbody2D* GetRigidbody() const { return m_pUnitRigidbody.Get(); }
    UnitState GetUnitState() const { return m_eUnitState; }
    void SetMaxHp(float hp) { m_fMaxHp = hp; }
    float GetMaxHp() const { return m_fMaxHp; }
    float GetHp() const { return m_fHp; }

    PlayScene_Controller* m_pPlayScene = nullptr;
    float m_fMoveSpeed = 0;
    float m_fNowSpeed = 0;
    float m_fPlusZPos = 0;
    float m_fUnitAngle = 0;
    engine::Vector2 m_vMoveDir;
    engine::Vector3 m_vUnitPos;
    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    Direction m_eNowDirection = Direction::Left;
    engine::WeakRef<engine::Rigidbody2D> m_pUnitRigidbody;
    UnitState m_eUnitState = UnitState::Normal;
    float m_fMaxHp = 0;
    float m_fHp = 0;
    engine::WeakRef<engine::GameObject> m_pDebuffGrid;
    engine::WeakRef<engine::GameObject> m_pShieldObj;
    std::vector<std::shared_ptr<Buff>> m_lBuffList;
    int m_iNowShowUpMessageIndex = 0;

protected:
    UnitBase() = default;
    UnitBase(const UnitBase&) = default;

    // The base start set-up: parts, body, state Normal, a random facing.
    void Start() override;
    // The buffs die with the unit, and their HUD rows with them.
    void OnDestroy() override;
    virtual void OnSkeletonComplete(int track, const std::string& animation) {
        (void)track;
        (void)animation;
    }
    virtual void OnSkeletonEvent(int track, const std::string& animation, const std::string& event) {
        (void)track;
        (void)animation;
        (void)event;
    }

private:
    // The figure mirrored for Right.
    void TurnFigure();

    bool m_isBuffWalk = false;
};
