// Monster: damage, death, the kill rewards with the luck-adjusted drop tables, the boss's clear
// drops, achievements and analytics, the stage clear; the monster-defence walker.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "explore/Character.h"
#include "explore/Monster.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlayScene_Controller.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/SocialManager.h"
#include "model/StageManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr engine::ColorF kReflectedText{0.392f, 0.196f, 0, 1};
constexpr engine::ColorF kReflectedOutline{1, 1, 1, 1};
constexpr engine::ColorF kDamageText{0.973f, 0, 0, 1};
constexpr engine::ColorF kDamageOutline{0.176f, 0, 0, 1};
constexpr std::string_view kDeathSound = "death";
constexpr std::string_view kDead = "dead";
constexpr std::int32_t kBossFactoryMap = 3;

void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

void Report(const std::string& achievement) { SocialManager::GetInst().ReportProgress(achievement, 100); }

// An entry for which MonsterOf finds no monster counts as not alive, so it holds back neither the
// stage clear nor the achievement for an emptied run.
bool Alive(const engine::WeakRef<engine::GameObject>& object) {
    const Monster* monster = PlayScene_Controller::MonsterOf(object);
    return monster && monster->GetUnitState() != UnitBase::UnitState::Dead;
}

}  // namespace

// ---- Damage ----

void Monster::SufferHp(std::int32_t damage, bool isReflection) {
    if (m_pPlayScene) {
        engine::Vector3 bar;
        // The text is placed 0.1 above the HP bar's local position, so it follows wherever the
        // template puts the bar.
        if (engine::GameObject* progress = m_pHpProgress.Get()) bar = engine::Transform::Of(progress)->LocalPosition();
        PlayScene_Controller::ShowUpMessage message;
        message.m_strMessage = "HP -" + std::to_string(damage);
        m_pPlayScene->ShowUpStringEffect(engine::Transform::Of(Owner()), {bar.x, bar.y + 0.1f, 0}, {0.5f, 0.5f, 1}, message,
                                         isReflection ? kReflectedText : kDamageText,
                                         isReflection ? kReflectedOutline : kDamageOutline);
    }
    // This call can run the whole death sequence before it returns. The bar stays hidden
    // afterwards because ShowStartHpBar does nothing on a dead monster.
    SetHp(GetHp() - static_cast<float>(damage));
    SetHpBar();
    ShowStartHpBar();
}

void Monster::SetHp(float value) {
    UnitBase::SetHp(value);
    // Tests the stored HP rather than the argument, so what the base class made of the value
    // decides. Code that must lower HP without the run's death sequence calls UnitBase::SetHp
    // directly, as the defence walker does.
    if (GetHp() <= 0) MonsterDead();
}

IntGrid Monster::CalcLuckStat_DropTable(const IntGrid& table, std::int32_t luck) {
    // Works on a copy because the table belongs to shared row data. With rows [0, 50] and [1, 30]
    // and a reduction of 20, the result is [0, 30] and [1, 30]: the share of the empty result
    // falls from 50/80 to 30/60. A reduction of 60 would leave it at 0, not -10.
    IntGrid copy = table;
    // Without a weight column there is nothing to lower, and At(r, 1) would be out of range.
    if (copy.Columns() < 2) return copy;
    const CharacterManager::AbilityLuckData* row = CharacterManager::GetInst().GetLuckData(luck);
    const std::int32_t minus = row ? row->m_iMinusItemZeroCntRate : 0;
    for (int r = 0; r < copy.Rows(); ++r) {
        if (copy.At(r, 0) != 0) continue;
        const std::int32_t weight = copy.At(r, 1) - minus;
        copy.At(r, 1) = weight < 1 ? 0 : weight;
        break;
    }
    return copy;
}

// ---- Death ----

void Monster::MonsterDead() {
    // A monster dies once: a second fall to 0 HP (a suicide's or a kill while the explorer was
    // dead gives no rewards, so isAddExp alone would let it die again) changes nothing.
    if (isAddExp || GetUnitState() == UnitState::Dead) return;
    PlayShot(kDeathSound);
    // Must come before the fade task is started below, which runs on the same owner and would be
    // stopped with the rest, leaving the dead figure on screen.
    engine::Tasks::StopAll(Owner());
    m_hAppear = m_hStandby = m_hDisappear = {};
    SetSkeletonAnimationLoop(false);
    // Set before the rewards and the stage check: both look for living monsters through Alive, and
    // this one would otherwise count as a survivor and block its own stage clear.
    SetUnitState(UnitState::Dead);
    SetBodyEnabled(false);
    if (engine::CapsuleCollider2D* target = m_pTargetCollider.Get()) target->SetEnabled(false);
    SetNowSpeed(0);
    Move(GetMoveDir());
    if (engine::GameObject* bar = m_pHpProgress.Get()) bar->SetActive(false);
    if (engine::GameObject* grid = m_pDebuffGrid.Get()) grid->SetActive(false);
    // The buffs are only flagged. The list stays intact, so pointers handed out by GetBuff are not
    // invalidated here.
    for (const auto& buff : m_lBuffList) buff->m_isEnd = true;
    if (engine::GameObject* icon = m_pTargetDetect.Get()) icon->SetActive(false);

    const Character* explorer = m_pPlayScene ? m_pPlayScene->GetExplorer() : nullptr;
    const bool explorerAlive = explorer && explorer->GetUnitState() != UnitState::Dead;
    // Only the rewards depend on how the monster died. The stage check below runs in every case,
    // so a suicide can still clear the stage.
    if (!m_isSuicide && explorerAlive) GiveKillRewards();
    StageClearCheck();

    // The figure stays active for the length of its "dead" animation and is then hidden, not
    // destroyed. Without a skeleton the delay is 0.
    const float fade = GetNowSkeleton() ? GetNowSkeleton()->AnimationDuration(kDead) : 0;
    engine::WeakRef<engine::GameObject> self = Owner();
    engine::Tasks::After(Owner(), fade, [self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
    if (m_pPlayScene) {
        m_pPlayScene->RemainMonsterCheck();
        m_pPlayScene->SetMonsterLabel();
    }
}

void Monster::GiveKillRewards() {
    // Needs a run scene. MonsterDead calls this only after finding a living explorer through
    // m_pPlayScene, so the pointer is not null here.
    PlayScene_Controller& run = *m_pPlayScene;
    const Character* explorer = run.GetExplorer();
    if (m_pMonsterData) run.AddExpBar(m_pMonsterData->m_iExp);
    isAddExp = true;
    run.KillMonster(m_iId);
    const std::int32_t quest = PlayerManager::GetInst().m_iLastQuestId;
    MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::SpecificMonster, m_iId, 1, quest);
    MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::TotalMonster, 0, 1, quest);
    const auto& citizen = explorer ? explorer->m_pCharacterOwn : nullptr;
    if (citizen) citizen->IncreaseDesireCondition(CharacterManager::DesireType::eSpecificEnemyKill, m_iId);

    engine::GameObject* self = Owner();
    run.DropGold(self);
    run.DropRuby(self);
    // Luck counts as 0 when the explorer has no citizen or the citizen has no data row. The tables
    // still pass through CalcLuckStat_DropTable then, with the row for luck 0.
    const std::int32_t luck = citizen && citizen->m_pData ? citizen->m_pData->m_iLuck : 0;
    if (m_pMonsterData) {
        for (const auto& drop : m_pMonsterData->li_MonsterDrop) {
            // Each drop entry is handed over separately, so one kill can yield several item sets.
            // Luck changes only the count table; the set table goes in as it is.
            if (drop) run.DropItemSet(self, CalcLuckStat_DropTable(drop->m_aMonsterItemCntRate, luck), drop->m_aMonsterItemSetRate);
        }
    }
    // A boss takes its extra drops from the map's clear tables, any other monster from the row of
    // the current stage. Both come on top of the monster's own drops above.
    if (m_isBoss) {
        BossRewards();
    } else if (const PlayScene_Controller::Stage* stage = run.GetNowStage()) {
        if (const StageManager::StageData* row = StageManager::GetInst().GetStageById(stage->m_iId))
            run.DropItemSet(self, CalcLuckStat_DropTable(row->m_aMonsterItemCntRate, luck), row->m_aMonsterItemSetRate);
    }
    // Looks through every stage of the run, where StageClearCheck looks only at the current one.
    // The first living monster ends the search, so the report below is reached only when the whole
    // run is empty.
    for (const auto& [n, stage] : run.m_dStageMap) {
        for (const auto& monster : stage.m_pMonsters) {
            if (Alive(monster)) return;
        }
    }
    Report("Achievement_9");
}

void Monster::BossRewards() {
    PlayScene_Controller& run = *m_pPlayScene;
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    if (!map) return;
    int bossMaps = 0, cleared = 0;
    std::vector<std::int32_t> uncleared;
    for (const auto& each : MapManager::GetInst().m_lMapDataList) {
        // Maps that are inactive or have a boss rate of 0 take no part in either achievement.
        if (!each || each->m_iBossRate == 0 || !each->m_isActive) continue;
        ++bossMaps;
        if (each->m_isClear) {
            ++cleared;
        } else {
            uncleared.push_back(each->m_iId);
        }
    }
    // The counts were taken before SetClear is called below, so a first clear of this map is not
    // yet among them.
    if (cleared == 0) Report("Achievement_3");
    // Holds when this map is the last one open. With 5 boss maps and 4 cleared, 5 == 4 + 1 and the
    // single uncleared id must be this map's. Killing the boss of a map cleared earlier fails the
    // id comparison.
    if (bossMaps == cleared + 1 && !uncleared.empty() && uncleared.front() == map->m_iId) Report("Achievement_4");
    const Character* explorer = run.GetExplorer();
    const auto& citizen = explorer ? explorer->m_pCharacterOwn : nullptr;
    const std::int32_t luck = citizen && citizen->m_pData ? citizen->m_pData->m_iLuck : 0;
    // The first clear marks the run as cleared and uses the first-clear tables; later kills on the
    // same map use the second-clear tables and leave the mark alone.
    if (!map->m_isClear) {
        run.SetClear(true);
        run.DropItemSet(Owner(), CalcLuckStat_DropTable(map->m_aFirstClearItemCntRate, luck), map->m_aFirstClearItemSetRate);
    } else {
        run.DropItemSet(Owner(), CalcLuckStat_DropTable(map->m_aSecondClearItemCntRate, luck), map->m_aSecondClearItemSetRate);
    }
    if (map->m_iId == kBossFactoryMap) AnalyticsManager::GetInst().FirstTimeExperience("BossKill_Factory_3");
    AnalyticsManager::GetInst().RetentionBossKill(m_iId);
}

void Monster::StageClearCheck() {
    if (!m_pPlayScene) return;
    PlayScene_Controller& run = *m_pPlayScene;
    PlayScene_Controller::Stage* stage = run.GetNowStage();
    // The flag is set once below, so later deaths in a cleared stage do not start the clear again.
    if (!stage || stage->m_isClear) return;
    for (const auto& monster : stage->m_pMonsters) {
        if (Alive(monster)) return;
    }
    stage->m_isClear = true;
    run.SetPollutionLabel();
    // Destroys the pooled missiles and explosions, including those still on screen. The puddle
    // pool is kept.
    ObjPoolManager::GetInst().UnLoadObj_WithOutPollution();
    const MapCreator* generator = stage->Generator();
    // With an end tile, the explorer is halted and the run's updates are switched off before the
    // camera moves there. Without one, the clear effect starts directly.
    if (generator && generator->m_pEndTile) {
        run.SetJoyStickShown(false);
        if (Character* explorer = run.GetExplorer()) {
            explorer->SetNowSpeed(0);
            explorer->Move(explorer->GetMoveDir());
        }
        run.SetUpdate(false);
        run.MoveCameraEndTile();
    } else {
        run.StageClearEffect();
    }
}

// ---- Monster-defence walker ----

void Monster::SetMonsterDefenceSetting(const MonsterDefenceManager::MonsterDefenceMonsterData& data) {
    // Keeps the address of the row, so the caller's data must outlive this monster.
    MD_Data = &data;
    isDefenceMonster = true;
    // Calls the base start explicitly, bypassing Monster's own Start and its run set-up. What the
    // walker needs from there, such as the HP bar, is fetched here.
    UnitBase::Start();
    m_pHpProgress = Owner()->FindChild("ProgressBar");
    m_lBuffList.clear();
    SetMaxHp(static_cast<float>(data.hp));
    UnitBase::SetHp(static_cast<float>(data.hp));
    SetNowSpeed(static_cast<float>(data.speed));
    SetMoveDir({1, 0});
    avoid = static_cast<float>(data.avoid);
    SetUnitState(UnitState::Normal);
    m_eMonsterState = MonsterState::StandBy;
    SetBodyEnabled(false);
}

void Monster::SufferHp(std::int32_t damage) {
    // The base setter is used on purpose: Monster::SetHp would call MonsterDead, with its rewards
    // and stage check.
    UnitBase::SetHp(GetHp() - static_cast<float>(damage));
    SetHpBar();
    ShowStartHpBar();
    // A hit on a walker that is already dead stops here, so the sound and the "dead" animation are
    // not started twice.
    if (GetHp() > 0 || GetUnitState() == UnitState::Dead) return;
    SetUnitState(UnitState::Dead);
    PlayShot(kDeathSound);
    SetNowSpeed(0);
    Move(GetMoveDir());
    if (engine::GameObject* bar = m_pHpProgress.Get()) bar->SetActive(false);
    SetSkeletonAnimationLoop(false);
    SetSkeletonAnimation(std::string(kDead));
}
