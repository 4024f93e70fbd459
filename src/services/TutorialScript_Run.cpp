// The tutorial's steps in the run: the lock at its start, the finds to count, and the way home.
#include <cmath>
#include <memory>

#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "explore/BoxObj.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"
#include "explore/PlaySceneAnswers.h"
#include "explore/PlayScene_Controller.h"
#include "model/MissionManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "services/TutorialScript.h"

namespace {

// Boxes opened and citizens rescued that the run's finds step asks for.
constexpr int kFindsToCount = 3;
// Every rescued character's serial until the server gives it one.
constexpr std::int32_t kRescuedSerial = 1;

PlayScene_Controller* Run() { return SceneController::Find<PlayScene_Controller>(); }

}  // namespace

void TutorialScript::HideRunMissionList(TutorialManager&) {
    PlayScene_Controller* run = Run();
    // Does nothing when there is no run or the list object is gone.
    if (engine::GameObject* list = run ? run->m_pMissionList.Get() : nullptr) list->SetActive(false);
}

void TutorialScript::PointAtFinds(TutorialManager& tutorial) {
    TutorialManager::UnlockAllUIBtn();
    tutorial.NowStepSetCondisionValue(kFindsToCount);
    PlayScene_Controller* run = Run();
    // The unlock and the count come before this test, so they hold even without a run; only the
    // cursors need one.
    if (!run) return;
    // An entry whose object is gone, or whose object lacks the component, is passed over. The same
    // holds for the rescuable citizens below.
    for (auto& [n, stage] : run->m_dStageMap)
        for (const auto& box : stage.m_pItemBoxObjs)
            if (auto* obj = box.Get() ? box.Get()->GetComponent<BoxObj>() : nullptr) obj->SetCursor();
    for (auto& [n, stage] : run->m_dStageMap)
        for (const auto& rescuable : stage.m_pCharacterObjs)
            if (auto* obj = rescuable.Get() ? rescuable.Get()->GetComponent<CharacterObj>() : nullptr) obj->SetCursor();
}

void TutorialScript::LeaveRun(TutorialManager&) {
    PlayScene_Controller* run = Run();
    // The explorer comes from PlayerManager, as there is no lobby selection to read during the
    // run.
    const auto citizen = PlayerManager::GetInst().m_pSelectCharacter;
    if (!run || !citizen) {
        engine::Log::Error("tutorial step 1750: no run or no explorer to bring home");
        return;
    }
    // The accounting has to come first: the exit handler called next then works on a state that
    // already holds the loot, the HP and the rescued characters.
    RunAccounting(GainsOf(*run), *citizen);
    if (PlaySceneAnswers* answers = SceneController::Find<PlaySceneAnswers>()) answers->ExploreExitComplete(false);
}

// Copies the run's totals out of the scene, so that RunAccounting works on plain values and needs
// no scene objects.
TutorialScript::RunGains TutorialScript::GainsOf(const PlayScene_Controller& run) {
    RunGains gains;
    gains.gold = run.m_iGetGold;
    gains.ruby = run.m_iGetRuby;
    // hasExplorer and HP come from this reference, RP from GetExplorer below. If only the second
    // is null, RP stays 0 and is still written to the citizen.
    if (const UnitBase* explorer = run.m_pChar.Get()) {
        gains.hasExplorer = true;
        gains.hp = explorer->GetHp();
    }
    if (const Character* explorer = run.GetExplorer()) gains.rp = explorer->GetRp();
    gains.items = run.m_dGetItemList;
    gains.kills = run.m_lKillMonsterList;
    for (const auto& figure : run.m_lGetCharacterList) {
        const engine::GameObject* object = figure.Get();
        const auto* rescued = object ? object->GetComponent<CharacterObj>() : nullptr;
        // The shared pointer keeps the character's data alive after its figure in the scene is
        // gone. Figures without such data are left out.
        if (rescued && rescued->m_pTempCharacterOwn) gains.rescued.push_back(rescued->m_pTempCharacterOwn);
    }
    return gains;
}

void TutorialScript::RunAccounting(const RunGains& gains, CharacterManager::CharacterOwn& citizen) {
    PlayerManager& player = PlayerManager::GetInst();
    player.SetGold(player.GetGold() + gains.gold);
    player.SetRuby(player.GetRuby() + gains.ruby);

    if (gains.hasExplorer) {
        // An explorer comes home with at least 1 HP: 57.9 becomes 57, while 0.4, 0 and negative
        // values become 1. RP has no such floor, so 0.7 becomes 0.
        citizen.m_iHp = gains.hp < 1 ? 1 : static_cast<std::int32_t>(std::trunc(gains.hp));
        citizen.m_iRp = static_cast<std::int32_t>(std::trunc(gains.rp));
    }

    // The carried items are replaced, not added to: afterwards the citizen holds just what the run
    // gathered, one entry per serial with its count.
    citizen.m_lHaveItem.clear();
    for (const auto& [serial, count] : gains.items) citizen.m_lHaveItem.push_back(std::make_shared<ItemManager::Item>(serial, count));

    MonsterManager& monsters = MonsterManager::GetInst();
    for (const std::int32_t id : gains.kills) {
        for (MonsterManager::MonsterData& row : monsters.m_lMonsterDataList) {
            // The first row with the id is marked and the search stops. A monster killed twice
            // sets the same flag again, and an id without a row marks nothing.
            if (row.m_iId != id) continue;
            row.m_isKill = true;
            break;
        }
    }

    for (const auto& rescued : gains.rescued) {
        auto own = std::make_shared<CharacterManager::CharacterOwn>();
        // Characters rescued in one run all share this serial, so m_iId cannot tell them apart.
        own->m_iId = kRescuedSerial;
        own->m_pData = rescued->m_pData;
        own->m_lEquipItem = rescued->m_lEquipItem;
        // Appended without a clear, so entries already in the list stay, unlike the items above.
        citizen.m_lRescueCharacter.push_back(std::move(own));
    }

    // Called last, when gold, HP, items, kill marks and rescued characters are all in the state.
    MissionManager::GetInst().SaveMissionProgressAfterExplore();
}
