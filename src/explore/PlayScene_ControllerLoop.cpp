// PlayScene_Controller: the run's two periodic steps. The frame step: the back key, then while the
// run updates and its clock runs the run time, the RP drain, the low-HP warning, the one-second
// tick, the mission HUD and the buffs; then the radar, the buff-box pointers and the experience
// queue. The physics step: the camera, the explorer from the joystick, the monsters' moves and
// the mission clock while the run updates, the units' steps always.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "explore/Character.h"
#include "explore/JoyStick.h"
#include "explore/PlayScene_Controller.h"
#include "lobby/RewardResultOpener.h"
#include "model/CharacterManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"

namespace {

constexpr std::string_view kFirstExplore = "FirstExplore";
constexpr std::string_view kCursor = "SpriteCursor";
constexpr engine::Vector3 kReturnCursorShift{0, 0, -0.7f};
constexpr float kReturnCursorRise = 0.5f;
constexpr float kReturnCursorBob = 0.5f;
constexpr float kSecond = 1;
constexpr float kMissionStep = 1;
constexpr float kDegreesPerRadian = 57.29578f;
// Value of MapManager::selectPlayType for which buff boxes grow back and have pointers.
constexpr int kTowerPlayType = 3;

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

// A null stage counts as not cleared, so the game timer also runs while no stage is set.
bool Cleared(const PlayScene_Controller::Stage* stage) { return stage && stage->m_isClear; }

bool OnTower() { return MapManager::GetInst().selectPlayType == kTowerPlayType; }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// ---- Rules ----

float PlayScene_Controller::CompassAngle(engine::Vector2 explorer, engine::Vector2 start) {
    // The angle runs counter-clockwise from the +x axis to the direction of the start. Explorer at
    // (0, 0) and start at (0, -5) give w = (0, -1), acos 90, then 360 - 90 = 270. On the start
    // itself w stays zero and the result is 90.
    const engine::Vector2 d = start - explorer;
    const float length = d.Length();
    const engine::Vector2 w = length > 0 ? d / length : engine::Vector2{};
    // Rounding can leave w.x a hair outside -1..1, where acos would give NaN.
    float angle = std::acos(std::clamp(w.x, -1.0f, 1.0f)) * kDegreesPerRadian;
    // The z of (1, 0, 0) x w is w.y.
    if (w.y < 0) angle = 360 - angle;
    return angle;
}

std::string PlayScene_Controller::DistanceText(float distance) {
    if (!std::isfinite(distance)) distance = 0;
    // In fixed notation the largest float takes 39 digits, plus sign, point and one decimal: 42
    // characters, so to_chars has room for any finite value.
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, distance, std::chars_format::fixed, 1).ptr;
    return std::string(text, end) + " M";
}

// ---- Physics step ----

void PlayScene_Controller::FixedUpdate() {
    if (m_isUpdate) {
        // m_isFixedUpdate picks whether FixedUpdate or Update moves the camera; driving it from
        // both would step it twice.
        if (m_isFixedUpdate) {
            if (FollowCam* camera = m_pFollowCamera.Get()) camera->CameraUpdate();
        }
        if (m_pChar) MoveCharacter();
        MoveMonsters();
        MissionManager::GetInst().Update(engine::Time::FixedDeltaTime());
    }
    if (UnitBase* explorer = m_pChar.Get()) explorer->UnitUpdate();
    UpdateMonsters();
}

void PlayScene_Controller::MoveCharacter() {
    Character* explorer = GetExplorer();
    if (!explorer || explorer->GetUnitState() == UnitBase::UnitState::Dead || explorer->IsMoveLock()) return;
    const JoyStick* stick = m_pJoyStick.Get();
    explorer->SetZPos();
    explorer->Steer(stick ? stick->GetJoyStickVector() : engine::Vector2{});
    const engine::Vector2 dir = explorer->GetMoveDir();
    // Without a direction, or while stunned, nothing below is refreshed, so the distances and
    // needles keep their last values.
    if ((dir.x == 0 && dir.y == 0) || explorer->GetUnitState() == UnitBase::UnitState::Stun) return;

    const engine::Vector2 at = Flat(engine::Transform::Of(explorer->Owner())->Position());
    const float d = engine::Vector2::Distance(m_vStartPos, at);
    // Distance is counted from the last counted point, not along the path. From (0, 0) a reading
    // at (1.3, 0) adds 1 and moves the anchor to (1.3, 0); the 0.3 is dropped, and a jump of 5
    // also adds only 1.
    if (engine::Vector2::Distance(m_kLastMovedPos, at) >= 1 && !Cleared(m_pNowStage)) {
        m_kLastMovedPos = at;
        MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::AccDistance, 0, 1,
                                                            PlayerManager::GetInst().m_iLastQuestId);
    }
    // Only a new maximum is kept, so walking back does not lower it; SecondTick sums these values
    // over the stages.
    if (m_pNowStage && !m_pNowStage->m_isCheck && d > m_pNowStage->m_fBestDistance) m_pNowStage->m_fBestDistance = d;
    m_fDistanceFromStart = d;
    if (engine::GameObject* label = m_pNavigatorDistance.Get()) {
        if (auto* text = label->GetComponent<engine::UiLabel>()) text->SetPlainText(DistanceText(d));
    }
    const float angle = CompassAngle(at, m_vStartPos);
    if (engine::GameObject* needle = m_pNavigatorStick.Get()) engine::Transform::Of(needle)->SetLocalRotation(angle);
    engine::GameObject* navigator = m_pFirstNavigator.Get();
    if (navigator && navigator->ActiveSelf() && m_isFirstExplore && engine::Settings::GetInt(kFirstExplore, 0) == 0) {
        if (engine::GameObject* needle = navigator->FindChild("Stick")) engine::Transform::Of(needle)->SetLocalRotation(angle);
    }
}

// ---- Frame step ----

void PlayScene_Controller::OnBackKey() {
    // One press closes one layer: each branch returns, so the game is stopped only when no market,
    // result or reward view is open. The order decides which goes first if several are.
    if (IsMarketOpen()) {
        CloseMarketPanel();
        return;
    }
    if (const engine::GameObject* result = m_pResultPanel.Get(); result && result->ActiveInHierarchy()) {
        ResultCancel();
        return;
    }
    if (IsRewardResultOpen()) {
        if (RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>()) reveal->UpdateRewardResult();
        return;
    }
    StopGame();
}

void PlayScene_Controller::Update() {
    // The base step comes before the m_isUpdate test, so it goes on while the run is halted.
    SceneDialogDriver::Update();
    if (!m_isUpdate) return;
    if (m_isStart) {
        const float dt = engine::Time::DeltaTime();
        m_fShieldTimer += dt;
        if (!Cleared(m_pNowStage)) {
            m_fGameTimer += dt;
            ChallengeTimerUpdate();
        }
        ShieldDrain();
        HpWarningCheck();
        m_fSecondTimer += dt;
        // The timer is set back to 0, not lowered by kSecond, so overshoot is lost: a tick at 1.02
        // s drops the 0.02. A frame of 3 s gives one tick, not three.
        if (m_fSecondTimer >= kSecond) {
            SecondTick();
            m_fSecondTimer = 0;
        }
        // The order of these three calls lets a mission found complete here get its row and start
        // its banner within the same frame.
        CheckMissionProgress();
        UpdateMissionStateView();
        UpdateMissionCompleteLabel();
        if (UnitBase* explorer = m_pChar.Get()) explorer->UpdateBuff();
        UpdateMonsterBuffs();
    }
    RemainMonsterRaderUpdate();
    RemainMonsterArrowUpdate();
    RemainBuffBoxArrowUpdate();
    UpdateExpAddEffect();
    if (!m_isFixedUpdate) {
        if (FollowCam* camera = m_pFollowCamera.Get()) camera->CameraUpdate();
    }
}

void PlayScene_Controller::ShieldDrain() {
    const StageManager::StageData* row = m_pNowStage ? StageManager::GetInst().GetStageById(m_pNowStage->m_iId) : nullptr;
    if (!row || !(m_fShieldTimer > row->m_fSufferDamageTime)) return;
    Character* explorer = GetExplorer();
    if (explorer && explorer->GetTileState() != Character::TileState::Safe) {
        const float drain = Cleared(m_pNowStage) ? 0 : row->m_fSufferDamage;
        const float amount = explorer->ReducedPollutionDrain(drain);
        // A reduction larger than the drain is cut to 0, so SufferRp gets no negative amount.
        explorer->SufferRp(amount > 0 ? amount : 0);
    }
    // The period restarts on a Safe tile too, so leaving one does not bring a drain that was saved
    // up there.
    m_fShieldTimer = 0;
}

void PlayScene_Controller::HpWarningCheck() {
    const UnitBase* explorer = m_pChar.Get();
    if (!explorer) return;
    const bool firstRun = m_isFirstExplore && engine::Settings::GetInt(kFirstExplore, 0) == 0;
    // Half of the maximum or more arms the warning again: with a maximum of 100, 49 warns and 50
    // rearms.
    if (!(explorer->GetHp() < 0.5f * explorer->GetMaxHp())) {
        m_isHpWarningAble = true;
        if (firstRun) SetShown(m_pFirstNavigator.Get(), false);
        return;
    }
    // One warning per dip: the arming is cleared below on the first low frame and returns only
    // when HP is back at half. A dip that starts while m_isHpWarning is set uses up the arming
    // without a second task.
    if (m_isHpWarningAble && !m_isHpWarning) StartTask(HpWarning());
    if (!TutorialRuns() && firstRun) {
        // This branch is reached on each low frame, so the flag keeps the cursors from being
        // instantiated again and again. It is set before the template is looked up, so a missing
        // template is not tried again.
        if (!m_isGuideCursor) {
            m_isGuideCursor = true;
            for (const Object& cursor : m_lGuideCursor) SetShown(cursor.Get(), false);
            const auto resource = ResourcesManager::GetInst().GetUIResources(kCursor);
            for (auto& [n, stage] : m_dStageMap) {
                const MapCreator* generator = stage.Generator();
                engine::GameObject* entry = generator ? generator->m_pStartTile.Get() : nullptr;
                if (!resource || !entry) continue;
                const std::vector<engine::GameObject*>& children = entry->Children();
                // The copy becomes a child of the entry tile, so its place is taken from the
                // tile's first child in the same local space. A child at (0, 1, 0) gives (0, 1,
                // -0.7), and the cursor bobs between y 1 and 1.5.
                const engine::Vector3 base =
                    (children.empty() ? engine::Vector3{} : engine::Transform::Of(children.front())->LocalPosition()) +
                    kReturnCursorShift;
                engine::GameObject* copy = engine::GameObject::Instantiate(resource->Root(), entry);
                copy->SetLayer(entry->Layer(), true);
                engine::Transform* at = engine::Transform::Of(copy);
                at->SetLocalPosition(base);
                engine::Tweens::MoveLocalY(at, base.y + kReturnCursorRise, kReturnCursorBob).SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
        SetShown(m_pFirstNavigator.Get(), true);
    }
    m_isHpWarningAble = false;
}

void PlayScene_Controller::SecondTick() {
    const std::int32_t quest = PlayerManager::GetInst().m_iLastQuestId;
    MissionManager& missions = MissionManager::GetInst();
    float sum = 0;
    for (const auto& [n, stage] : m_dStageMap) sum += stage.m_fBestDistance;
    if (!Cleared(m_pNowStage)) {
        // Best values are set as totals while accumulated ones grow by one a tick; these stop once
        // the stage is cleared. The cast cuts fractions off, so 59.9 s counts as 59.
        missions.SetActiveMissionData(MissionManager::MissionType::BestTime, static_cast<std::int32_t>(m_fGameTimer), 0, quest,
                                      false);
        missions.IncreaseActiveMissionData(MissionManager::MissionType::AccExploreTime, 0, static_cast<std::int32_t>(kMissionStep),
                                           quest);
        if (const Character* explorer = GetExplorer(); explorer && explorer->m_pCharacterOwn)
            explorer->m_pCharacterOwn->IncreaseDesireCondition(CharacterManager::DesireType::eExploreTime, 0);
    }
    // The sum is cut to whole units after adding: 10.6 and 5.7 give 16, not 15. It is reported on
    // a cleared stage too.
    missions.SetActiveMissionData(MissionManager::MissionType::BestDistance, static_cast<std::int32_t>(sum), 0, quest, false);
    const Character* explorer = GetExplorer();
    UpdateHpEffect(explorer && explorer->GetRp() == 0);
    CheckRegenBoxUpdate();
}

// ---- Buff boxes of the tower ----

void PlayScene_Controller::CheckRegenBoxUpdate() {
    if (!OnTower() || !m_pNowStage) return;
    const StageManager::StageData* row = StageManager::GetInst().GetStageById(m_pNowStage->m_iId);
    if (!row) return;
    for (std::size_t i = 0; i < list_BoxRegenTime.size();) {
        // The entries are moments on the m_fGameTimer clock. That clock stands still on a cleared
        // stage, so later entries do not come due there.
        if (list_BoxRegenTime[i] > m_fGameTimer) {
            ++i;
            continue;
        }
        // Erasing moves the next entry into slot i, so i is not advanced. The entry goes even if
        // MakeOneBuffBox finds no spot, so that box is not tried again.
        list_BoxRegenTime.erase(list_BoxRegenTime.begin() + static_cast<std::ptrdiff_t>(i));
        MakeOneBuffBox(*m_pNowStage, *row);
    }
}

void PlayScene_Controller::RemainBuffBoxArrowUpdate() {
    if (!OnTower()) return;
    const bool living = m_pNowStage && !LivingMonsters(*m_pNowStage).empty();
    engine::GameObject* cameraObject = m_pMainCamera.Get();
    const engine::Vector2 eye = cameraObject ? Flat(engine::Transform::Of(cameraObject)->Position()) : engine::Vector2{};
    // Pointer i belongs to box i. A pointer is hidden when its index has no box, when the box
    // object is gone, or when no monster of the stage lives.
    for (std::size_t i = 0; i < list_BoxTracer.size(); ++i) {
        engine::GameObject* pointer = list_BoxTracer[i].Get();
        if (!pointer) continue;
        engine::GameObject* box = living && cameraObject && i < list_BoxObj.size() ? list_BoxObj[i].Get() : nullptr;
        const engine::Vector2 to = box ? Flat(engine::Transform::Of(box)->Position()) - eye : engine::Vector2{};
        const float distance = to.Length();
        if (!box || !(distance >= kBoxTracerReach)) {
            pointer->SetActive(false);
            continue;
        }
        // The pointer sits on a circle of radius kBoxTracerReach around the camera, in the
        // direction of the box.
        const engine::Vector2 p = eye + to / distance * kBoxTracerReach;
        engine::Transform::Of(pointer)->SetLocalPosition(WorldToHud({p.x, p.y, 0}));
        pointer->SetActive(true);
    }
}
