/*
 * Runs the parts that fighters share: parts lookup at start, clamped HP, buff stepping and
 * removal, facing, and depth. UpdateBuff works in two passes, first stepping the buffs over a copy
 * of the list and then removing the ended ones from the real list with their icons and HUD rows.
 * UpdateDirection turns the move direction into an angle and a facing, and mirrors the figure only
 * when the facing changes. The skeleton helpers go through a weak reference and do nothing when
 * the figure is missing.
 */
#include "explore/UnitBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/UiGrid.h"
#include "data/ResourcesManager.h"
#include "explore/DebuffIcon.h"
#include "explore/PlayScene_Controller.h"

namespace {

// A missing grid is accepted, so callers can pass the result of a lookup straight in.
void Relay(engine::UiGrid* grid) {
    if (grid) grid->Reposition();
}

void Relay(engine::GameObject* grid) { Relay(grid ? grid->GetComponent<engine::UiGrid>() : nullptr); }

}  // namespace

Buff* UnitBase::GetBuff(BuffManager::Type, int, bool) { return nullptr; }

std::vector<Buff*> UnitBase::GetBuffList(BuffManager::Type, int, bool) { return {}; }

void UnitBase::AddBuff(const BuffManager::buffData&, float) {}

void UnitBase::UnitUpdate() {
    if (m_eUnitState != UnitState::Stun) UpdateDirection();
}

void UnitBase::Move(engine::Vector2) {}

// With a maximum of 100, 120 is logged and stored as 100, and -5 becomes 0. Set the maximum first:
// it starts at 0, which would cut a positive value down to 0.
void UnitBase::SetHp(float value) {
    if (value > m_fMaxHp) {
        engine::Log::Error("잡았다 요놈...체력이 max를 초과함");
        value = m_fMaxHp;
    }
    m_fHp = value <= 0 ? 0 : value;
}

void UnitBase::Start() {
    engine::GameObject* owner = Owner();
    m_pDebuffGrid = owner->FindChild("DebuffGird");
    engine::GameObject* figure = owner->FindChild("SkeletonAnim");
    m_pSkeletonAnim = figure ? figure->GetComponent<engine::Skeleton>() : nullptr;
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) {
        skeleton->AddCompleteListener(
            [this](int track, const std::string& animation) { OnSkeletonComplete(track, animation); }, this);
        skeleton->AddEventListener([this](int track, const std::string& animation,
                                          const std::string& event) { OnSkeletonEvent(track, animation, event); },
                                   this);
    }
    m_pUnitRigidbody = owner->GetComponent<engine::Rigidbody2D>();
    m_fPlusZPos = 0;
    m_vUnitPos = {};
    m_eUnitState = UnitState::Normal;
    m_eNowDirection = engine::Random::Range(0, 2) == 0 ? Direction::Left : Direction::Right;
    // Called directly because UpdateDirection mirrors the figure only on a change, and this first
    // facing is not one.
    TurnFigure();
}

void UnitBase::OnDestroy() {
    for (const auto& buff : m_lBuffList) {
        if (engine::GameObject* row = buff->m_pBuffUiObj.Get()) engine::GameObject::Destroy(row);
    }
    m_lBuffList.clear();
}

void UnitBase::UpdateBuff() {
    if (m_isBuffWalk) return;
    const float delta = engine::Time::FrameDeltaTime();
    const std::uint64_t frame = engine::Time::FrameCount();
    // A step may destroy this unit, so the weak reference is tested before a member is touched
    // again. The copied list shares ownership and keeps the buffs alive until the walk ends.
    const engine::WeakRef<UnitBase> self(this);
    const std::vector<std::shared_ptr<Buff>> walk = m_lBuffList;
    m_isBuffWalk = true;
    for (const std::shared_ptr<Buff>& buff : walk) {
        // Frame 0 is exempt, so a buff whose stamp is 0 is not mistaken for one already stepped.
        if (buff->m_iSteppedFrame == frame && frame != 0) continue;
        // Taken out meanwhile (a new list): not stepped.
        if (std::find(m_lBuffList.begin(), m_lBuffList.end(), buff) == m_lBuffList.end()) continue;
        buff->m_iSteppedFrame = frame;
        buff->UpdateBuff(delta);
        if (!self) return;  // the step ended the unit
    }
    m_isBuffWalk = false;
    // The index moves on only past a buff that stays; after an erase the next buff has slid into
    // the same place.
    for (std::size_t i = 0; i < m_lBuffList.size();) {
        const std::shared_ptr<Buff> buff = m_lBuffList[i];
        if (!buff->m_isEnd) {
            ++i;
            continue;
        }
        const BuffManager::buffData* row = buff->m_pBuffData;
        if (row && row->m_isDebuff) {
            if (engine::GameObject* grid = m_pDebuffGrid.Get()) {
                for (engine::GameObject* icon : grid->Children()) {
                    const auto* shown = icon->GetComponent<DebuffIcon>();
                    if (shown && shown->m_pBuffData && shown->m_pBuffData->m_iId == row->m_iId) {
                        // Removed at once, so that the layout below no longer counts the icon. The
                        // break must follow, since the child list being walked has just changed.
                        engine::GameObject::DestroyImmediate(icon);
                        break;
                    }
                }
                Relay(grid);
            }
        }
        if (buff->m_pBuffUiObj) {
            // The task gets its own weak reference, so clearing the buff's one on the next line
            // does not cancel the destruction.
            StartTask(DestroyObj(buff->m_pBuffUiObj));
            buff->m_pBuffUiObj = nullptr;
        }
        m_lBuffList.erase(m_lBuffList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UnitBase::AddDebuffIcon(const BuffManager::buffData& row) {
    engine::GameObject* grid = m_pDebuffGrid.Get();
    const auto icon = ResourcesManager::GetInst().GetEtcResources(kDebuffIcon);
    // Without a debuff grid or the icon resource the debuff simply gets no icon.
    if (!grid || !icon) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(icon->Root(), grid);
    DebuffIcon* shown = copy->GetComponent<DebuffIcon>();
    if (!shown) shown = copy->AddComponent<DebuffIcon>();
    shown->Init(row);
    copy->SetLayer(Owner()->Layer(), true);
    engine::Transform::Of(copy)->SetLocalScale(engine::Vector3{0.6f, 0.6f, 1});
    Relay(grid);
}

engine::Task UnitBase::DestroyObj(engine::WeakRef<engine::GameObject> go) {
    co_await engine::Wait::EndOfFrame();
    engine::GameObject::DestroyImmediate(go.Get());
    // The layout comes after the destruction, so the HUD grid closes the gap left by the row.
    if (m_pPlayScene) Relay(m_pPlayScene->m_pBuffGrid.Get());
}

void UnitBase::UpdateDirection() {
    const float length = std::sqrt(m_vMoveDir.x * m_vMoveDir.x + m_vMoveDir.y * m_vMoveDir.y);
    // Stops a division by zero and keeps the last angle and facing while the unit stands still.
    if (length == 0 || !std::isfinite(length)) return;
    // The x component of the unit direction: a longer vector would give no angle.
    float a = std::acos(std::clamp(m_vMoveDir.x / length, -1.0f, 1.0f)) * kRadToDeg;
    // The arc cosine gives 0 to 180 and cannot tell up from down. Direction (3, 4) gives about 53;
    // (3, -4) gives 53 as well and becomes 307, which faces right.
    if (m_vMoveDir.y < 0) a = 360 - a;
    m_fUnitAngle = a;
    const Direction facing = a >= 90 && a < 270 ? Direction::Left : Direction::Right;
    if (facing != m_eNowDirection) {
        m_eNowDirection = facing;
        TurnFigure();
    }
}

void UnitBase::TurnFigure() {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetFlipX(m_eNowDirection == Direction::Right);
}

void UnitBase::SetSkeletonAnimation(const std::string& name) {
    // The track's present loop flag is passed on, so a new animation keeps the looping chosen
    // before.
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, name, skeleton->Loop(0));
}

void UnitBase::SetSkeletonAnimationLoop(bool loop) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetLoop(0, loop);
}

void UnitBase::SetSkeletonColor(float r, float g, float b) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetTint({r, g, b, 1});
}

void UnitBase::SetSkeletonAlpha(float value) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAlpha(value);
}

void UnitBase::SetZPos() {
    engine::Transform* transform = engine::Transform::Of(Owner());
    const engine::Vector3 at = transform->Position();
    // At height 20 with m_fPlusZPos 0.5 the depth is 0.5 + 2 = 2.5.
    m_vUnitPos = {at.x, at.y, m_fPlusZPos + at.y * kDepthPerHeight};
    transform->SetPosition(m_vUnitPos);
}
