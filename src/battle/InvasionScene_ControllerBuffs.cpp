// The invasion's timing bar: icons of four kinds come at the right of the in-game panel and slide
// left past the marker; a touch takes the icon nearest to the marker and grades it by distance;
// touches of one kind add up their points, another kind starts a new chain, and at 100 points the
// chain's buff fires. Icon places are in the in-game panel's units (kPanelUnitsPerWorldUnit to a
// world unit of m_fBuffIconMoveSpeed).
#include <cmath>
#include <string>

#include "battle/InvasionDraws.h"
#include "battle/InvasionRules.h"
#include "battle/InvasionScene_Buff.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/InvasionScene_Unit.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/core/Ease.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "model/PlayerManager.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

using Grade = InvasionRules::Grade;
using State = InvasionScene_Unit::UnitState;

// Transform::Of needs a mutable object, so the const is cast away here; the helpers and the marker
// lookup only read positions through the result.
engine::Transform* TransformOf(const engine::GameObject* object) {
    return engine::Transform::Of(const_cast<engine::GameObject*>(object));
}

float LocalX(const engine::GameObject* object) { return TransformOf(object)->LocalPosition().x; }

// Without a sound manager the bar goes on silently.
void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The touch's sound by its grade: the best, a success, or a miss.
std::string_view GradeSound(Grade grade) {
    if (grade == Grade::Duskhollow) return "invasion_buff_duskhollow";
    return grade == Grade::Bad ? "invasion_buff_fail" : "invasion_buff_success";
}

}  // namespace

// Bad leaves the switch for the last return, so a number outside the enum also gives the bad
// points instead of running off the end.
std::int32_t InvasionScene_Controller::PointsOf(int grade) const {
    switch (static_cast<Grade>(grade)) {
        case Grade::Duskhollow: return m_iBuffTouchDuskhollowPoint;
        case Grade::Great: return m_iBuffTouchGreatPoint;
        case Grade::Nice: return m_iBuffTouchNicePoint;
        case Grade::Good: return m_iBuffTouchGoodPoint;
        case Grade::Bad: break;
    }
    return m_iBuffTouchBadPoint;
}

// Makes a new icon when the timer is up, then slides every icon left. At the default speed an icon
// covers 0.8 x 400 = 320 panel units a second, so from x = 420 it reaches a marker at x = 0 after
// about 1.3 seconds. Icons are only flagged here, which leaves the list unchanged while the loop
// walks it.
void InvasionScene_Controller::BuffFrame(float dt) {
    m_fBuffMakeTimer += dt;
    if (m_fBuffMakeTimer >= m_fBuffMakeTime) MakeBuff();
    const engine::GameObject* marker = m_pBuffDestination.Get();
    const float markerX = marker ? LocalX(marker) : 0;
    for (const Object& icon : *m_lBuffIconList) {
        engine::GameObject* object = icon.Get();
        if (!object) continue;
        engine::Transform* t = engine::Transform::Of(object);
        engine::Vector3 at = t->LocalPosition();
        at.x -= m_fBuffIconMoveSpeed * dt * kPanelUnitsPerWorldUnit;
        t->SetLocalPosition(at);
        // The difference turns positive only left of the marker, so an icon still on its way in is
        // not flagged. With the marker at 0 and the default 125, x = -125 stays and x = -126 is
        // flagged.
        if (markerX - at.x > m_fBuffGetMaxDistance)
            if (auto* buff = object->GetComponent<InvasionScene_Buff>()) buff->m_isDestory = true;
    }
}

void InvasionScene_Controller::MakeBuff() {
    engine::GameObject* res = m_pBuffRes.Get();
    engine::GameObject* panel = m_pInGamePanel.Get();
    if (res && panel) {
        engine::GameObject* icon = engine::GameObject::Instantiate(res, panel);
        icon->SetActive(true);
        const float y = m_pBuffDestination ? engine::Transform::Of(m_pBuffDestination.Get())->LocalPosition().y : 0;
        engine::Transform::Of(icon)->SetLocalPosition({kBuffIconStartX, y, 0});
        if (auto* buff = icon->GetComponent<InvasionScene_Buff>()) {
            // The upper bound is not drawn (SetUnitState in InvasionScene_Unit.cpp draws an array
            // index the same way), so the kinds are 1 to 4. The icon also gets the shared list it
            // is about to be put in.
            buff->Init(InvasionDraws::Int(1, 5), m_lBuffIconList);
            m_lBuffIconList->emplace_back(icon);
        } else {
            // A copy without the buff component could be neither graded nor flagged, so it is
            // removed instead of listed.
            engine::GameObject::Destroy(icon);
        }
    }
    // Runs even when no icon could be made; otherwise the timer would stay past its limit and
    // BuffFrame would try again on every frame.
    NextBuffTimeSet();
}

void InvasionScene_Controller::NextBuffTimeSet() {
    m_fBuffMakeTimer = 0;
    m_fBuffMakeTime = InvasionDraws::Float(m_fBuffIocnMakeMinTime, m_fBuffIocnMakeMaxTime);
}

// Takes the icon nearest to the marker on either side, with no limit on how far away it may be. If
// that icon is already flagged, the touch does nothing, so one icon cannot score twice.
void InvasionScene_Controller::TouchBuff() {
    if (!m_isAttacking || m_lBuffIconList->empty()) return;
    const engine::GameObject* marker = m_pBuffDestination.Get();
    const float markerX = marker ? LocalX(marker) : 0;
    InvasionScene_Buff* touched = nullptr;
    float best = 0;
    for (const Object& icon : *m_lBuffIconList) {
        engine::GameObject* object = icon.Get();
        auto* buff = object ? object->GetComponent<InvasionScene_Buff>() : nullptr;
        if (!buff) continue;
        const float distance = std::abs(LocalX(object) - markerX);
        if (!touched || distance < best) {
            touched = buff;
            best = distance;
        }
    }
    if (!touched || touched->m_isDestory) return;
    // The distance as a share of the reach: 25 units off with a reach of 125 gives 0.2, and 300
    // units off gives 2.4, so the ratio may pass 1. A reach of zero or less gives 0 instead of a
    // division by zero.
    const float d = m_fBuffGetMaxDistance > 0 ? best / m_fBuffGetMaxDistance : 0;
    const Grade grade = InvasionRules::GradeOf(d);
    const std::int32_t points = PointsOf(static_cast<int>(grade));

    if (engine::GameObject* res = m_pBuffEffect.Get(); res && m_pInGamePanel) {
        engine::GameObject* text = engine::GameObject::Instantiate(res, m_pInGamePanel.Get());
        text->SetActive(true);
        engine::Transform* t = engine::Transform::Of(text);
        // The text and the icons are children of the same panel, so the icon's local position can
        // be used unchanged.
        t->SetLocalPosition(engine::Transform::Of(touched->Owner())->LocalPosition());
        if (auto* sprite = text->GetComponent<engine::UiSprite>()) sprite->SetSpriteName(std::string(InvasionRules::GradeSprite(grade)));
        engine::Tweens::MoveLocalY(t, kGradeTextY, kGradeTextTime).SetEase(engine::Ease::Linear);
        if (auto* widget = text->GetComponent<engine::UiWidget>()) {
            widget->SetAlpha(1);
            engine::Tweens::Fade(widget, 0, kGradeTextTime).SetEase(engine::Ease::Linear);
        }
        engine::Tasks::After(text, kGradeTextTime, [text] { engine::GameObject::Destroy(text); });
    }
    if (grade == Grade::Duskhollow) {
        if (engine::GameObject* burst = m_pBoxTouchEffect.Get(); burst && marker) {
            const engine::Camera* camera = engine::Camera::Main();
            if (camera) {
                // The marker belongs to the interface and the burst to the world, so the place
                // goes through screen coordinates. Without a main camera the burst plays wherever
                // it was last put.
                engine::Vector3 at = camera->ScreenToWorld(engine::UiRoot::WorldToScreen(TransformOf(marker)->Position()));
                at.z = -1;
                engine::Transform::Of(burst)->SetPosition(at);
            }
            burst->SetActive(true);
            if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    }

    // A touch of another kind throws the old chain away, whatever its grade: with 80 points of
    // kind 2, a Nice touch of kind 3 leaves 10 points of kind 3. Breaking a chain sounds as a
    // failure even for a good grade; with no chain running (id 0) the grade's own sound plays.
    if (touched->m_iId == m_iNowBuffId) {
        PlayShot(GradeSound(grade));
        m_iBuffPoint += points;
    } else {
        PlayShot(m_iNowBuffId != 0 ? "invasion_buff_fail" : GradeSound(grade));
        m_iBuffPoint = points;
        m_iNowBuffId = touched->m_iId;
    }
    // For example 40 + 40 + 20 fires the buff; points above 100 are lost. BuffActive reads
    // m_iNowBuffId, so the id may be cleared only after it, and the panel is redrawn after that to
    // show the empty bar.
    if (m_iBuffPoint >= kPointsToFire) {
        BuffActive();
        m_iBuffPoint = 0;
        m_iNowBuffId = 0;
    }
    NowBuffUpdate();
    touched->m_isDestory = true;
}

// Applies the effect of the kind in m_iNowBuffId first and then animates the banner, so a missing
// banner does not cost the player the effect.
void InvasionScene_Controller::BuffActive() {
    if (engine::GameObject* banner = m_pActiveBuffEffect.Get()) banner->SetActive(true);
    PlayShot("invasion_buff_active");
    switch (m_iNowBuffId) {
        case InvasionRules::kBuffAttack: {
            const CharacterManager& characters = CharacterManager::GetInst();
            std::int64_t ap = 0;
            // Sums the AP of all the player's citizens, not just of units still standing. The sum
            // is 64 bits wide and capped, because SufferAp takes 32 bits and a wrapped sum would
            // turn negative.
            for (const auto& own : PlayerManager::GetInst().m_lCharacterList)
                if (own && own->m_pData && own->m_pData->m_iGrade == CharacterManager::kGradeCitizen) ap += characters.GetCharacterAp(*own);
            SufferAp(InvasionScene_Unit::kTeamPlayer, static_cast<std::int32_t>(std::min<std::int64_t>(ap, INT32_MAX)));
            break;
        }
        case InvasionRules::kBuffEvasion:
            // One sure evasion each, adding to those not yet used. Fallen units get it too, since
            // AttackUnit may still ask a fallen first target to evade.
            for (const auto& ref : m_pMyTeams.m_lUnitList)
                if (InvasionScene_Unit* unit = ref.Get()) ++unit->m_iUnconditionalAvoidCnt;
            break;
        case InvasionRules::kBuffAwaken:
            // Fallen units are included because they go on hitting.
            for (const auto& ref : m_pMyTeams.m_lUnitList)
                if (InvasionScene_Unit* unit = ref.Get()) ++unit->m_iUnconditionalCriticalCnt;
            break;
        case InvasionRules::kBuffStun:
            // A stunned unit deals no hits. Fallen enemies are stunned as well, which silences
            // them too; EndStun lays them down again.
            for (const auto& ref : m_pEnemyTeams.m_lUnitList)
                if (InvasionScene_Unit* unit = ref.Get()) unit->StunStart(kStunTime);
            break;
        default: break;
    }
    engine::GameObject* banner = m_pActiveBuffEffect.Get();
    if (!banner) return;
    const std::string_view icon = InvasionRules::BuffSprite(m_iNowBuffId);
    if (!icon.empty()) Sprite(banner, "Icon", std::string(icon));
    Text(banner, "ActiveBuffLabel", LanguageManager::GetInst().GetText("INVASION_BUFF_ACTIVE_" + std::to_string(m_iNowBuffId)));
    // A buff may fire while the last banner is still up; the old sequence would then scale against
    // the new one and hide the banner early. One showing lasts 0.5 + 2 + 0.5 = 3 seconds.
    if (m_pActiveBuffSeq) m_pActiveBuffSeq.Kill();
    engine::Transform* t = engine::Transform::Of(banner);
    t->SetLocalScale(engine::Vector3{0, 0, 1});
    engine::WeakRef<engine::GameObject> shown(banner);
    m_pActiveBuffSeq = engine::Tweens::Sequence();
    m_pActiveBuffSeq.Append(engine::Tweens::ScaleTo(t, 1.5f, 0.5f))
        .AppendInterval(2)
        .Append(engine::Tweens::ScaleTo(t, 0.0f, 0.5f))
        .AppendCallback([shown] {
            if (engine::GameObject* b = shown.Get()) b->SetActive(false);
        });
    m_pActiveBuffSeq.SetLink(banner);
}

// Draws the running chain: the icon is hidden when the kind has no sprite, and the slider shows
// the share of the points needed, so 45 points fill 0.45 of it.
void InvasionScene_Controller::NowBuffUpdate() {
    engine::GameObject* panel = m_pInGamePanel.Get();
    const std::string_view icon = InvasionRules::BuffSprite(m_iNowBuffId);
    Show(panel, "NowBuff/Img", !icon.empty());
    if (!icon.empty()) Sprite(panel, "NowBuff/Img", std::string(icon));
    Slider(panel, "NowBuff/Slider", static_cast<float>(m_iBuffPoint) / kPointsToFire);
}
