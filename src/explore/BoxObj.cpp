/*
 * Runs a box from the first touch to the fade-out, with static helpers for the steps that other
 * objects can share. The trigger callbacks start and cancel an opening, Update carries the timer
 * to its end, and OpenBox pays out. Two flags hold the state: m_isOpenStart while an opening runs,
 * and m_isOpen once it is done, which shuts out further touches. Start looks up the children, and
 * a box missing its bar, effect or figure still opens. The explorer's current box is cleared only
 * if it is still this one, since another may have taken its place.
 */
#include "explore/BoxObj.h"

#include <algorithm>
#include <string>

#include "data/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/Character.h"
#include "explore/Monster.h"
#include "explore/PlayScene_Controller.h"
#include "model/SocialManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"

namespace {

using Type = BuffManager::Type;

constexpr engine::Vector3 kCursorPos{0, 0.6f, -1};

}  // namespace

// ---- Rules ----

bool BoxObj::InTutorial() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

float BoxObj::RefreshOpenTime(float openTime, float focus) {
    // An open time of 4 with focus 25 gives 3; a focus of 100 or more gives 0, and a negative one
    // leaves the time unchanged.
    return openTime - openTime * std::clamp(focus / 100, 0.0f, 1.0f);
}

std::int32_t BoxObj::PlusRateExp(std::int32_t exp, float value) {
    // The cast drops the fraction: 15 exp at 10 percent adds 1.5, cut to 1, giving 16.
    return exp + static_cast<std::int32_t>(value / 100 * static_cast<float>(exp));
}

bool BoxObj::CanDig(const Character& explorer) {
    // InTutorial is asked first because Existing can be null.
    if (InTutorial() && TutorialManager::Existing()->GetNowStep() != kTutorialStep) return false;
    const UnitBase::UnitState state = explorer.GetUnitState();
    return state != UnitBase::UnitState::Stun && state != UnitBase::UnitState::Dead;
}

void BoxObj::AddCursor(engine::GameObject* owner) {
    const auto resource = ResourcesManager::GetInst().GetUIResources(kCursor);
    if (!resource || !owner) return;
    engine::GameObject* cursor = engine::GameObject::Instantiate(resource->Root(), owner);
    // The resource's own scale tween pulses it to 1.5 times its size.
    engine::Transform::Of(cursor)->SetLocalPosition(kCursorPos);
}

void BoxObj::RemoveCursor(engine::GameObject* owner) {
    if (!owner) return;
    // The copy is found by the cursor's name plus "(Clone)", so a renamed copy would stay on show.
    // It is hidden, not destroyed.
    if (engine::GameObject* cursor = owner->FindChild(std::string(kCursor) + "(Clone)")) cursor->SetActive(false);
}

void BoxObj::DisableSolidChild(engine::GameObject* owner) {
    engine::GameObject* child = owner ? owner->FindChild("Collider") : nullptr;
    if (auto* circle = child ? child->GetComponent<engine::CircleCollider2D>() : nullptr) circle->SetEnabled(false);
}

void BoxObj::FadeOutAfter(engine::GameObject* owner, engine::Skeleton* figure, float delay) {
    if (!owner) return;
    // The callbacks run later, when the owner or the figure may be gone, so they hold weak
    // references. Without a figure the sequence still waits out the delay and the fade time, then
    // deactivates the owner.
    const engine::WeakRef<engine::GameObject> self(owner);
    const engine::WeakRef<engine::Skeleton> look(figure);
    engine::Sequence fade = engine::Tweens::Sequence();
    fade.AppendInterval(delay);
    fade.Append(engine::Tweens::FromTo<float>(1, 0, kFadeTime, [look](float a) {
                    if (engine::Skeleton* s = look.Get()) s->SetAlpha(a);
                }).SetEase(engine::Ease::Linear));
    fade.AppendCallback([self] {
        if (engine::GameObject* object = self.Get()) object->SetActive(false);
    });
    fade.SetLink(owner);
}

// ---- Life ----

void BoxObj::Start() {
    m_isOpen = false;
    m_isOpenStart = false;
    m_fOpenTimer = 0;
    m_pProgress = Owner()->FindChild("Progress");
    m_pEffect = Owner()->FindChild("Effect");
    m_pSkeletonAnim = Owner()->GetComponentInChildren<engine::Skeleton>(true);
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
}

void BoxObj::SetCursor() { AddCursor(Owner()); }

void BoxObj::DeleteCursor() { RemoveCursor(Owner()); }

void BoxObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isOpen) return;
    Character* explorer = Character::OfTarget(other);
    if (!explorer) return;
    m_pChar = explorer;
    if (!CanDig(*explorer)) return;
    explorer->SetUnitState(UnitBase::UnitState::Dig);
    // StopDigging comes before this box sets its own flags and registers itself, so ending an
    // earlier dig does not undo the new one.
    explorer->StopDigging();
    const Buff* focus = explorer->GetBuff(Type::FocusStimulant, 0, false);
    // The time is fixed at the touch; a buff gained or lost during the opening does not change it.
    m_fRefreshOpenTime = focus ? RefreshOpenTime(m_fOpenTime, focus->m_fValue) : m_fOpenTime;
    m_isOpenStart = true;
    m_fOpenTimer = 0;
    FillProgress(m_pProgress.Get(), 0);
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(true);
    explorer->SetNowBox(Owner());
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(kDigSound, kDigSource, true);
}

void BoxObj::OnTriggerExit2D(engine::Collider2D& other) {
    Character* explorer = Character::OfTarget(other);
    // Once the box is open m_isOpenStart is false, so stepping off it changes nothing; the same
    // holds after a touch that CanDig refused.
    if (!explorer || !m_isOpenStart || explorer->GetUnitState() == UnitBase::UnitState::Dead) return;
    if (explorer->m_pPlayScene && explorer->m_pPlayScene->IsStart()) explorer->SetUnitState(UnitBase::UnitState::Normal);
    CloseBox();
    if (explorer->GetNowBox() == Owner()) explorer->SetNowBox(nullptr);
}

void BoxObj::Update() {
    if (!m_isOpenStart || m_isOpen) return;
    m_fOpenTimer += engine::Time::DeltaTime();
    // An open time of 0 shows a full bar instead of dividing by zero, and the box opens in this
    // same update. Otherwise 0.5 s out of 2 s fills a quarter.
    FillProgress(m_pProgress.Get(), m_fRefreshOpenTime > 0 ? m_fOpenTimer / m_fRefreshOpenTime : 1);
    if (m_fOpenTimer >= m_fRefreshOpenTime) OpenBox();
}

void BoxObj::CloseBox() {
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
    m_isOpenStart = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop(kDigSound);
}

void BoxObj::FillProgress(engine::GameObject* bar, float fill) {
    engine::GameObject* part = bar ? bar->FindChild("Fill") : nullptr;
    if (auto* sprite = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetFillAmount(fill);
}

bool BoxObj::AllItemBoxesOpen() const {
    const PlayScene_Controller* run = PlayScene_Controller::Instance;
    if (!run) return false;
    for (const auto& [n, stage] : run->m_dStageMap) {
        for (const auto& object : stage.m_pItemBoxObjs) {
            // Empty entries and buff boxes are passed over; a run with no item boxes at all counts
            // as all open.
            const BoxObj* box = object ? object->GetComponent<BoxObj>() : nullptr;
            if (box && box->m_eKind == Kind::ItemBox && !box->m_isOpen) return false;
        }
    }
    return true;
}

void BoxObj::OpenBox() {
    engine::Skeleton* figure = m_pSkeletonAnim.Get();
    if (figure) figure->SetAnimation(0, "open", false);
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
    // Set before AllItemBoxesOpen is asked, or this box would count as closed and opening the last
    // one would not be reported.
    m_isOpen = true;
    m_isOpenStart = false;
    const bool tutorial = InTutorial();
    if (!tutorial && m_eKind == Kind::ItemBox && AllItemBoxesOpen())
        SocialManager::GetInst().ReportProgress(std::string(kAllItemBoxes), 100);

    Character* explorer = m_pChar.Get();
    PlayScene_Controller* run = explorer && explorer->m_pPlayScene ? explorer->m_pPlayScene : PlayScene_Controller::Instance;
    const PlayScene_Controller::Stage* stage = run ? run->GetNowStage() : nullptr;
    const StageManager::StageData* row = stage ? StageManager::GetInst().GetStageById(stage->m_iId) : nullptr;
    // Without a run or a stage row nothing is dropped, but the box still opens and fades.
    if (run && row) {
        if (m_eKind == Kind::BuffBox) {
            run->DropBuffSet(Owner(), row->m_aBoxBuffCntRate, row->m_aBoxBuffSetRate);
            run->AddBuffBoxRegenTimer(Owner());
        } else {
            ++run->m_iGetBoxCnt;
            run->DropGold(Owner());
            run->DropRuby(Owner());
            const auto& citizen = explorer ? explorer->m_pCharacterOwn : nullptr;
            // A missing explorer or missing citizen data counts as luck 0.
            const std::int32_t luck = citizen && citizen->m_pData ? citizen->m_pData->m_iLuck : 0;
            run->DropItemSet(Owner(), Monster::CalcLuckStat_DropTable(row->m_aBoxItemCntRate, luck), row->m_aBoxItemSetRate);
            const Buff* plus = explorer ? explorer->GetBuff(Type::OpenBoxExpPlusRate, 0, false) : nullptr;
            run->AddExpBar(plus ? PlusRateExp(row->m_iBoxExp, plus->m_fValue) : row->m_iBoxExp);
        }
    }
    if (tutorial) {
        TutorialManager::Existing()->IncreaseNowStep(kTutorialStep);
        DeleteCursor();
    }
    if (explorer) {
        explorer->SetUnitState(UnitBase::UnitState::Normal);
        if (explorer->GetNowBox() == Owner()) explorer->SetNowBox(nullptr);
    }
    if (engine::GameObject* effect = m_pEffect.Get()) effect->SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Stop(kDigSound);
        sound->PlayShot(kOpenSound);
    }
    DisableSolidChild(Owner());
    // The fade waits for the open animation to end, or starts at once when there is no figure.
    FadeOutAfter(Owner(), figure, figure ? figure->AnimationDuration("open") : 0);
}
