// PlayScene_Controller: the way from stage to stage. The stage clear (the camera's trip to the
// exit door, the clear label and effect), the field of sight (3 on a stage with living monsters, 6
// on a cleared one), the delayed passage through a door opened with a master key, and the stage
// changes forward (NextMap) and back (PrevMap).
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/Character.h"
#include "explore/EndTileObj.h"
#include "explore/PassTileObj.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr std::string_view kClearAnimation = "animation";
constexpr float kCameraTravel = 1;
constexpr float kAfterUnlock = 0.5f;
// Keeps the camera 150 units before the door on z, so that the trip does not end at the door's own
// depth.
constexpr engine::Vector3 kDoorView{0, 0, -150};
constexpr float kLabelPop = 0.5f;
constexpr float kLabelHold = 1.5f;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Asks the weak reference anew at each call and gives null both for a sight object that is gone
// and for one without a light, so callers have to test the result.
engine::Light2D* SightLight(const engine::WeakRef<engine::GameObject>& sight) {
    engine::GameObject* object = sight.Get();
    return object ? object->GetComponent<engine::Light2D>() : nullptr;
}

}  // namespace

// ---- Stage clear ----

void PlayScene_Controller::MoveCameraEndTile() {
    // The trip runs as one sequence: camera to the door, door opens, a pause, camera back, then
    // resume. Without a stage, a door or a camera the trip is skipped, but resume still runs.
    const MapCreator* generator = m_pNowStage ? m_pNowStage->Generator() : nullptr;
    engine::GameObject* door = generator ? generator->m_pEndTile.Get() : nullptr;
    engine::GameObject* cameraObject = m_pMainCamera.Get();
    // Shared by the early return and the end of the sequence, so the joystick and the updates are
    // switched on whichever way the method goes.
    const auto resume = [this] {
        StageClearEffect();
        SetJoyStickShown(true);
        SetUpdate(true);
    };
    if (!door || !cameraObject) {
        engine::Log::Warning("the stage clear has no camera or exit door to show");
        resume();
        return;
    }
    engine::Transform* camera = engine::Transform::Of(cameraObject);
    const std::vector<engine::GameObject*>& children = door->Children();
    // The first child's local position is added to the door's so that the camera aims at that
    // child; a door without children is aimed at directly.
    const engine::Vector3 figure = children.empty() ? engine::Vector3{} : engine::Transform::Of(children.front())->LocalPosition();
    EndTileObj* exit = door->GetComponent<EndTileObj>();
    const float unlock = exit ? exit->UnlockDuration() : 0;
    const FollowCam* follow = m_pFollowCamera.Get();
    const engine::Vector3 offset = follow ? follow->m_vOffset : engine::Vector3{};
    // The way back is fixed before the trip starts, so the camera returns to where the explorer
    // stands now. Without an explorer it returns to its own present place.
    const engine::Vector3 back = m_pChar ? engine::Transform::Of(m_pChar->Owner())->Position() + offset : camera->Position();
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::Tweens::Move(camera, engine::Transform::Of(door)->Position() + figure + kDoorView, kCameraTravel));
    // Held weakly because the door can be gone by the time the camera arrives, one second later.
    s.AppendCallback([opened = engine::WeakRef<EndTileObj>(exit)] {
        if (EndTileObj* opening = opened.Get()) opening->OpenDoor();
    });
    // An unlock of 1 second makes this pause 1.5, and the whole trip 1 + 1.5 + 1 = 3.5 seconds
    // before resume.
    s.AppendInterval(unlock + kAfterUnlock);
    s.Append(engine::Tweens::Move(camera, back, kCameraTravel));
    s.AppendCallback(resume);
    // The callbacks hold a bare this, so the sequence is tied to the controller's object and must
    // not outlive it.
    s.SetLink(Owner());
}

// Starts two independent sequences, one for the label and effect and one for the sight. Each has
// its own handle, and a repeated call kills the earlier sequence before it starts a new one.
void PlayScene_Controller::StageClearEffect() {
    engine::GameObject* label = m_pStageClearLabel.Get();
    engine::GameObject* effect = m_pStageClearEffect.Get();
    if (m_pClearLabelSeq) m_pClearLabelSeq.Kill();
    engine::Sequence s = engine::Tweens::Sequence();
    if (label) {
        label->SetActive(true);
        engine::Transform* at = engine::Transform::Of(label);
        at->SetLocalScale(0);
        s.Append(engine::Tweens::ScaleTo(at, 1, kLabelPop)).AppendInterval(kLabelHold).Append(engine::Tweens::ScaleTo(at, 0, kLabelPop));
    } else {
        // The same 0.5 + 1.5 + 0.5 = 2.5 seconds the label would take, so the effect is hidden at
        // the same moment with or without a label.
        s.AppendInterval(kLabelPop + kLabelHold + kLabelPop);
    }
    if (effect) {
        effect->SetActive(true);
        if (auto* skeleton = effect->GetComponent<engine::Skeleton>()) skeleton->SetAnimation(0, kClearAnimation, false);
    }
    // Emptying the handle tells EnterStage that no label is left to cut short.
    s.AppendCallback([this] {
        SetShown(m_pStageClearEffect.Get(), false);
        SetShown(m_pStageClearLabel.Get(), false);
        m_pClearLabelSeq = engine::Tween();
    });
    s.SetLink(Owner());
    m_pClearLabelSeq = s;

    if (m_pClearBlackBackOutSeq) m_pClearBlackBackOutSeq.Kill();
    engine::Light2D* light = SightLight(m_pSight);
    if (!light) return;
    engine::Sequence sight = engine::Tweens::Sequence();
    // The handle is emptied before UpdateBlackBack, which kills whatever the handle holds;
    // otherwise it would kill the very sequence whose callback is running.
    sight.Append(engine::Tweens::RadiusTo(light, kSightCleared, kSightTween)).AppendCallback([this] {
        m_pClearBlackBackOutSeq = engine::Tween();
        UpdateBlackBack();
    });
    sight.SetLink(Owner());
    m_pClearBlackBackOutSeq = sight;
}

// Eases the sight to the radius the current stage calls for; no stage counts as uncleared. It
// shares its handle with the clear sequence, so starting one stops the other and they don't pull
// the radius in two directions.
void PlayScene_Controller::UpdateBlackBack() {
    engine::Light2D* light = SightLight(m_pSight);
    if (!light) return;
    if (m_pClearBlackBackOutSeq) m_pClearBlackBackOutSeq.Kill();
    const float radius = m_pNowStage && m_pNowStage->m_isClear ? kSightCleared : kSightUncleared;
    m_pClearBlackBackOutSeq = engine::Tweens::RadiusTo(light, radius, kSightTween).OnComplete([this, light, radius] {
        light->SetRadius(radius);
        m_pClearBlackBackOutSeq = engine::Tween();
    });
}

// ---- Through a door opened with a master key ----

void PlayScene_Controller::DelayNextMapStart(float delay, engine::GameObject* exitDoor) {
    StartTask(DelayNextMap(delay, exitDoor));
}

// The door is asked for again after the wait, so one that has gone in the meantime is passed over
// and the explorer still moves on.
engine::Task PlayScene_Controller::DelayNextMap(float delay, Object exitDoor) {
    co_await engine::Wait::Seconds(delay);
    if (UnitBase* explorer = m_pChar.Get()) {
        // Speed and collider are set before the stage changes, so the explorer arrives able to
        // move and collide.
        explorer->SetNowSpeed(explorer->GetMoveSpeed());
        if (auto* body = explorer->GetComponent<engine::CapsuleCollider2D>()) body->SetEnabled(true);
    }
    if (engine::GameObject* door = exitDoor.Get()) {
        if (auto* skeleton = door->GetComponentInChildren<engine::Skeleton>(true))
            skeleton->SetAnimation(0, EndTileObj::kOpenAnimation, true);
    }
    // Compares a stage number with a count, which relies on stages being numbered from 1 without
    // gaps: of 5 stages, number 5 ends the run and 1 to 4 lead on.
    if (m_iNowStage == static_cast<int>(m_dStageMap.size())) {
        ExplorerMoveEnd(true);
    } else {
        if (Character* explorer = GetExplorer()) explorer->SetMoveLock(false);
        NextMap();
    }
}

// ---- Stage changes ----

void PlayScene_Controller::SetDirectionCompass() {
    // Takes the start position on the way back too, although the explorer then stands at the exit;
    // NextMap measures its distance from this point.
    if (!m_pNowStage) return;
    float x = 0, y = 0;
    m_pNowStage->GetStartPos(x, y);
    m_vStartPos = {x, y};
}

void PlayScene_Controller::LeaveStage(Stage& stage) {
    engine::GameObject* map = stage.m_pMap.Get();
    if (!map) return;
    // The map is hidden, not destroyed, so that it can be shown again when the run returns to it;
    // the tiles' counts go back to zero for that visit.
    map->SetActive(false);
    // Passage tiles stand under the layers whose tiles carry them as well as under "Object".
    for (PassTileObj* tile : map->GetComponentsInChildren<PassTileObj>(true)) tile->SetIncomeCount(0);
}

// Callers check that stage n exists, since at() throws for an unknown number. The current stage is
// set first because the steps below read it.
void PlayScene_Controller::EnterStage(int n, bool forward) {
    m_iNowStage = n;
    m_pNowStage = &m_dStageMap.at(n);
    float x = 0, y = 0;
    if (forward) {
        // Going forward the explorer appears at the stage's start, going back at its end, beside
        // the door it once left by.
        m_pNowStage->GetStartPos(x, y);
    } else {
        m_pNowStage->GetEndPos(x, y);
    }
    SetDirectionCompass();
    // Depth follows height through kDepthPerHeight, so z has to be worked out again whenever y is
    // set. Explorer and bot share the point; the camera adds its follow offset.
    const engine::Vector3 at{x, y, y * UnitBase::kDepthPerHeight};
    if (UnitBase* explorer = m_pChar.Get()) engine::Transform::Of(explorer->Owner())->SetPosition(at);
    if (engine::GameObject* bot = m_pBot.Get()) engine::Transform::Of(bot)->SetPosition(at);
    if (engine::GameObject* camera = m_pMainCamera.Get()) {
        const FollowCam* follow = m_pFollowCamera.Get();
        engine::Transform::Of(camera)->SetPosition(at + (follow ? follow->m_vOffset : engine::Vector3{}));
    }
    SetStart(false);
    SetShown(m_pNowStage->m_pMap.Get(), true);
    if (m_pClearBlackBackOutSeq) m_pClearBlackBackOutSeq.Kill();
    // Killing the sequence also drops the callback that would have hidden the label and effect, so
    // both are hidden by hand. On the way back the sequence is left to run out.
    if (forward && m_pClearLabelSeq) {
        m_pClearLabelSeq.Kill();
        // The effect goes with its label: it would stay on the next stage otherwise.
        SetShown(m_pStageClearLabel.Get(), false);
        SetShown(m_pStageClearEffect.Get(), false);
    }
    UpdateBlackBack();
    RemainMonsterCheck();
    SetPollutionLabel();
    SetMonsterLabel();
    StageNumUpdate();
}

void PlayScene_Controller::NextMap() {
    // The check stands before LeaveStage, so a missing stage leaves the present one shown and
    // running.
    if (!m_pNowStage || !m_dStageMap.count(m_iNowStage + 1)) {
        engine::Log::Warning("the run has no stage " + std::to_string(m_iNowStage + 1) + " to go on to");
        return;
    }
    Stage& leaving = *m_pNowStage;
    // Only the first departure is recorded; later ones keep the old distance. It is the straight
    // line from the start to the explorer: start (0, 0) and explorer (3, 4) give 5. This must come
    // before EnterStage, which moves the explorer and replaces m_vStartPos.
    if (!leaving.m_isCheck) {
        leaving.m_isCheck = true;
        if (const UnitBase* explorer = m_pChar.Get()) {
            const engine::Vector3 at = engine::Transform::Of(explorer->Owner())->Position();
            leaving.m_fBestDistance = engine::Vector2::Distance(m_vStartPos, {at.x, at.y});
        }
    }
    LeaveStage(leaving);
    EnterStage(m_iNowStage + 1, true);
}

// On stage 1 there is no stage 0, so the call only logs. Unlike NextMap, it neither marks the
// stage as checked nor records a distance.
void PlayScene_Controller::PrevMap() {
    if (!m_pNowStage || !m_dStageMap.count(m_iNowStage - 1)) {
        engine::Log::Warning("the run has no stage " + std::to_string(m_iNowStage - 1) + " to go back to");
        return;
    }
    LeaveStage(*m_pNowStage);
    EnterStage(m_iNowStage - 1, false);
}
