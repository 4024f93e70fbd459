/*
 * Runs a citizen waiting on a stage to be rescued: the explorer's target collider entering the
 * trigger starts a timer, leaving breaks it off, and staying until it runs out completes the
 * rescue. Starting registers the citizen with the explorer and puts that unit in the Dig state, so
 * one activity at a time is tracked there. Completion hands the citizen over, applies the
 * explorer's rescue buffs to HP, RP and experience, and fades the object out. Two flags steer all
 * this: one for a rescue in progress, one for a finished rescue, which can't start again.
 */
#include "explore/CharacterObj.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/BoxObj.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"

namespace {

using Type = BuffManager::Type;

engine::Skeleton* FigureOf(engine::GameObject* owner, std::string_view child) {
    engine::GameObject* figure = owner->FindChild(child);
    return figure ? figure->GetComponent<engine::Skeleton>() : nullptr;
}

}  // namespace

// The value is a percentage of the maximum, not of the current points: 50 of 200 with a value of
// 10 gives 70, while 190 is capped at 200.
float CharacterObj::RescuePoints(float points, float max, float value) { return std::min(max, points + max * value / 100); }

bool CharacterObj::IsMutant() const {
    return m_pTempCharacterOwn && m_pTempCharacterOwn->m_pData && m_pTempCharacterOwn->m_pData->m_iGrade == kMutantGrade;
}

// Can be called before Start, which applies the stored citizen again. Without citizen data the
// ordinary figure is shown.
void CharacterObj::SetCharacter(std::shared_ptr<CharacterManager::TempCharacterOwn> character) {
    m_pTempCharacterOwn = std::move(character);
    const bool mutant = IsMutant();
    if (engine::GameObject* people = Owner()->FindChild("PeopleSkeleton")) people->SetActive(!mutant);
    if (engine::GameObject* mutation = Owner()->FindChild("MutationSkeleton")) mutation->SetActive(mutant);
}

void CharacterObj::Start() {
    m_isRescue = false;
    m_isRescueStart = false;
    m_fRescueTimer = 0;
    m_pPeopleSkeleton = FigureOf(Owner(), "PeopleSkeleton");
    m_pMutationSkeleton = FigureOf(Owner(), "MutationSkeleton");
    m_pProgress = Owner()->FindChild("Progress");
    m_pEffect = Owner()->FindChild("Effect");
    m_pHelp = Owner()->FindChild("Help");
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
    SetCharacter(m_pTempCharacterOwn);
    // Chosen after the citizen is set, since the grade decides which of the two figures gets the
    // costumes and later the rescue animation.
    m_pSkeletonAnim = IsMutant() ? m_pMutationSkeleton : m_pPeopleSkeleton;
    engine::Skeleton* figure = m_pSkeletonAnim.Get();
    // Without a figure only the looks are skipped; the rescue itself still works, as
    // RescueMutation tests for it again.
    if (!figure) return;
    if (engine::Random::Range(1, 3) == 1) figure->SetFlipX(true);
    if (m_pTempCharacterOwn && m_pTempCharacterOwn->m_pData) {
        const CharacterManager& citizens = CharacterManager::GetInst();
        const CharacterManager::CharacterBaseData& data = *m_pTempCharacterOwn->m_pData;
        citizens.SetBaseCostume(*figure, data);
        citizens.SetFaceCostume(*figure, data, "sad");
        citizens.SetEquipItemCostume(*figure, data, m_pTempCharacterOwn->m_lEquipItem);
    }
}

void CharacterObj::SetCursor() { BoxObj::AddCursor(Owner()); }

void CharacterObj::DeleteCursor() { BoxObj::RemoveCursor(Owner()); }

void CharacterObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isRescue) return;
    Character* explorer = Character::OfTarget(other);
    if (!explorer) return;
    m_pChar = explorer;
    if (!BoxObj::CanDig(*explorer)) return;
    explorer->SetUnitState(UnitBase::UnitState::Dig);
    // Breaks off whatever the explorer was busy with, and must come before the lines below: it
    // clears the rescue reference and, through RescueOut, can stop the digging sound, which would
    // undo this new start.
    explorer->StopDigging();
    m_isRescueStart = true;
    m_fRescueTimer = 0;
    BoxObj::FillProgress(m_pProgress.Get(), 0);
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(true);
    explorer->SetNowRescueChracter(Owner());
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(BoxObj::kDigSound, BoxObj::kDigSource, true);
}

// Exits are ignored when no rescue is running, which includes a finished one, and when the
// explorer is dead, so the Dead state is not overwritten.
void CharacterObj::OnTriggerExit2D(engine::Collider2D& other) {
    Character* explorer = Character::OfTarget(other);
    if (!explorer || !m_isRescueStart || explorer->GetUnitState() == UnitBase::UnitState::Dead) return;
    if (explorer->m_pPlayScene && explorer->m_pPlayScene->IsStart()) explorer->SetUnitState(UnitBase::UnitState::Normal);
    RescueOut();
    // Cleared only if it still names this citizen, so another rescue's registration survives.
    if (explorer->GetNowRescueCharacter() == Owner()) explorer->SetNowRescueChracter(nullptr);
}

void CharacterObj::Update() {
    if (!m_isRescueStart || m_isRescue) return;
    m_fRescueTimer += engine::Time::DeltaTime();
    // The bar shows the elapsed share, so 0.5 of 2 seconds is 0.25. A rescue time of zero or less
    // shows a full bar and completes on this same update.
    BoxObj::FillProgress(m_pProgress.Get(), m_fRescueTime > 0 ? m_fRescueTimer / m_fRescueTime : 1);
    if (m_fRescueTime <= m_fRescueTimer) RescueMutation();
}

// Leaves the timer as it is, because the next entry sets it to 0; progress is therefore not kept
// between attempts. The explorer's state and reference are left to the callers.
void CharacterObj::RescueOut() {
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
    m_isRescueStart = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop(BoxObj::kDigSound);
}

void CharacterObj::RescueMutation() {
    engine::Skeleton* figure = m_pSkeletonAnim.Get();
    if (figure) {
        if (m_pTempCharacterOwn && m_pTempCharacterOwn->m_pData)
            CharacterManager::GetInst().SetFaceCostume(*figure, *m_pTempCharacterOwn->m_pData, "happy");
        figure->SetAttachment(kSmileSlot, std::string(kSmileSlot) + "_" + std::to_string(engine::Random::Range(1, 5)));
        figure->SetAnimation(0, "rescue", false);
    }
    if (engine::GameObject* bar = m_pProgress.Get()) bar->SetActive(false);
    // Set before the rewards are given, so that neither a new trigger entry nor a further Update
    // can complete the same rescue twice.
    m_isRescue = true;
    m_isRescueStart = false;
    Character* explorer = m_pChar.Get();
    // Falls back on the current run when the explorer is gone, so the rescue count and experience
    // are still credited.
    PlayScene_Controller* run = explorer && explorer->m_pPlayScene ? explorer->m_pPlayScene : PlayScene_Controller::Instance;
    if (run) ++run->m_iRescueCnt;
    for (const auto& part : {m_pEffect, m_pHelp}) {
        if (engine::GameObject* shown = part.Get()) shown->SetActive(false);
    }
    if (explorer) {
        explorer->GetCitizen(Owner());
        explorer->SetUnitState(UnitBase::UnitState::Normal);
        if (explorer->GetNowRescueCharacter() == Owner()) explorer->SetNowRescueChracter(nullptr);
        // The HP and RP bonuses are independent; each uses just the first unlocked buff of its
        // type.
        if (const Buff* hp = explorer->GetBuff(Type::RescueHpPlusRate, 0, false))
            explorer->SetHp(RescuePoints(explorer->GetHp(), explorer->GetMaxHp(), hp->m_fValue));
        if (const Buff* rp = explorer->GetBuff(Type::RescueRpPlusRate, 0, false))
            explorer->SetRp(RescuePoints(explorer->GetRp(), explorer->GetMaxRp(), rp->m_fValue));
    }
    // Experience needs both a current stage and its data row; without either, none is added. The
    // buff raises the row's amount only if an explorer is present to hold it.
    const PlayScene_Controller::Stage* stage = run ? run->GetNowStage() : nullptr;
    if (const StageManager::StageData* row = stage ? StageManager::GetInst().GetStageById(stage->m_iId) : nullptr) {
        const Buff* plus = explorer ? explorer->GetBuff(Type::RescueExpPlusRate, 0, false) : nullptr;
        run->AddExpBar(plus ? BoxObj::PlusRateExp(row->m_iRescueExp, plus->m_fValue) : row->m_iRescueExp);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop(BoxObj::kDigSound);
    if (BoxObj::InTutorial()) {
        TutorialManager::Existing()->IncreaseNowStep(BoxObj::kTutorialStep);
        DeleteCursor();
    }
    BoxObj::DisableSolidChild(Owner());
    // The length of the rescue animation is passed as the delay, or 0 when there is no figure to
    // play it.
    BoxObj::FadeOutAfter(Owner(), figure, figure ? figure->AnimationDuration("rescue") : 0);
}
