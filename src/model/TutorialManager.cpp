/*
 * Runs the tutorial on a sandbox. StartTutorial makes the citizen first, so that a failure leaves
 * everything as it was, then trades the managers' lists for the kept ones, fills the managers with
 * tutorial records and reloads the lobby; SkipTutorial trades them back. m_isSandbox says whether
 * the kept lists hold the real state, so it is saved once and restored once. Steps go through
 * NextStep, which hands the step number to the registered script, at once or from the single
 * delayed task.
 */
#include "model/TutorialManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameState.h"
#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "platform/Invariant.h"

namespace {

// Built on the first call, so a script can be registered whatever the order in which static
// objects are initialised.
TutorialManager::Script& StepScript() {
    static TutorialManager::Script script;
    return script;
}

void ClearScript() { StepScript() = nullptr; }

// Reads the managers' lists at the moment of the call, so the swap must be done by then:
// StartTutorial gets the sandbox's lobby this way and SkipTutorial the real one.
void ReloadOwnLobby() {
    PlayerManager& player = PlayerManager::GetInst();
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView,
                                                RoomManager::GetInst().m_lRoomFloorData, player.m_lCharacterList,
                                                nullptr, player.m_iGateHP);
}

}  // namespace

void TutorialManager::SetScript(Script script) {
    GameState::TrackRegistry(&ClearScript);
    StepScript() = std::move(script);
}

// ---- Lifecycle ----

std::shared_ptr<CharacterManager::CharacterOwn> TutorialManager::CreateTutorialCitizen() {
    const CharacterManager& characters = CharacterManager::GetInst();
    // The id is stored as text. Text that is no number and a number without a row both leave gacha
    // null and end in the one error below.
    const std::string text = GlobalManager::GetInst().GetConstValue("REGIST_CITIZEN_GEN_ID");
    const auto gachaId = platform::Invariant::ParseInt32(text);
    const CharacterManager::CitizenGachaData* gacha = gachaId ? characters.GetCitizenGachaData(*gachaId) : nullptr;
    if (!gacha) {
        engine::Log::Error("tutorial: no citizen-gacha row for REGIST_CITIZEN_GEN_ID \"" + text + "\"");
        return nullptr;
    }
    auto citizen = std::make_shared<CharacterManager::CharacterOwn>();
    auto base = characters.CreateCharacterBase(SubUtill::GetTwoArrayRandomValue(gacha->m_aDefaultGenIds));
    if (!base) return nullptr;  // logged by CreateCharacterBase
    citizen->m_pData = std::move(base);
    if (!characters.CreateCitizenGen(*citizen, SubUtill::GetTwoArrayRandomValue(gacha->m_aCitizenGenIds))) return nullptr;
    citizen->m_iId = kCitizenSerial;
    // Asked of the citizen itself, hence after its base data and its gen are in place.
    citizen->m_iHp = characters.GetMaxHp(*citizen);
    citizen->m_iRp = characters.GetMaxRp(*citizen);
    citizen->m_iProductItemRecipeId = 0;
    citizen->m_isSlotStart = false;
    citizen->m_iSlotStartTime = 0;
    citizen->m_iExploreWaitType = 0;
    citizen->m_iDesireId = 0;
    citizen->m_iDesireCnt = 0;
    citizen->m_iLastQuestId = 0;
    citizen->m_iNamedId = 0;
    citizen->m_lHaveItem.clear();
    citizen->m_lRescueCharacter.clear();
    return citizen;
}

// Its own inverse: the first call parks the real lists here, the second brings them back and
// leaves the sandbox's contents in the kept lists. A list added here also needs its reset in
// BuildSandbox and its clear in DropSandbox.
void TutorialManager::SwapOrigins() {
    PlayerManager& player = PlayerManager::GetInst();
    MissionManager& missions = MissionManager::GetInst();
    MapManager& maps = MapManager::GetInst();
    // The managers keep their list objects (the lobby's carried state points at them); only the
    // contents trade places, the real records untouched.
    std::swap(RoomManager::GetInst().m_lRoomFloorData, m_lOriginRoomFloorData);
    std::swap(player.m_lCharacterList, m_lOriginCharacterData);
    std::swap(player.m_lWaitCharacterList, m_lOriginWaitCharacterData);
    std::swap(player.m_lExploreWaitList, m_lOriginExploreWaitData);
    std::swap(player.m_pMissionList, m_lOriginMissionData);
    std::swap(missions.m_pMissionProgressList, m_lOriginMissionProgressData);
    std::swap(missions.m_pMissionCompleteList, m_lOriginMissionCompleteData);
    std::swap(maps.m_lMapDataList, m_lOriginMapData);
    std::swap(maps.m_lThemaDataList, m_lOriginThemaData);
    std::swap(InventoryManager::GetInst().m_lItemInventory, m_lOriginInventoryData);
}

// Call it only while m_isSandbox is false: a second swap would put the real lists back into the
// managers, where BuildSandbox overwrites them. The kept lists are empty at this point, so the
// managers' lists are empty until BuildSandbox fills them.
void TutorialManager::SaveOrigins() {
    SwapOrigins();
    m_iOriginGold = PlayerManager::GetInst().GetGold();
    m_iOriginRuby = PlayerManager::GetInst().GetRuby();
    m_isSandbox = true;
}

void TutorialManager::BuildSandbox(std::shared_ptr<CharacterManager::CharacterOwn> citizen) {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_lCharacterList = {std::move(citizen)};
    player.m_lWaitCharacterList.clear();
    player.m_lExploreWaitList.clear();

    player.m_pMissionList.clear();
    for (const auto& mission : m_lTutoMissionData) {
        // The loop walks the rows and uses kMissionIds only as a filter, so the live list follows
        // the row order. Id 721 is taken; an id of 725 would be passed over.
        if (std::find(std::begin(kMissionIds), std::end(kMissionIds), mission->m_iId) == std::end(kMissionIds)) continue;
        mission->m_iProgress = 0;
        player.m_pMissionList.push_back(mission);
    }
    MissionManager& missions = MissionManager::GetInst();
    missions.m_pMissionProgressList.clear();
    missions.m_pMissionCompleteList.clear();

    // The same floor records serve every start, so whatever an earlier run did to them is reset
    // here.
    for (const auto& floor : m_lTutoRoomFloorData) {
        floor->m_dWorkSlotList.clear();
        floor->m_iLevel = 1;
        // Floors 1 and 2 give false and are open; floor 3 differs from both, gives true and is
        // locked.
        floor->m_isLock = floor->m_iNowFloor != 1 && floor->m_iNowFloor != 2;
    }
    // Copies the pointers, not the records: the manager and the tutorial list share each floor
    // from here on.
    RoomManager::GetInst().m_lRoomFloorData = m_lTutoRoomFloorData;

    for (const auto& map : m_lTutoMapData) {
        map->m_isClear = false;
        map->m_isLock = !map->m_isDefault;
    }
    for (const auto& thema : m_lTutoThemaData) {
        thema->m_iAECharacterSrl = 0;
        thema->m_iAECharacterState = 0;
        thema->m_iAERefreshTs = 0;
        thema->m_iAERetrunCompleteTs = 0;
        thema->m_iAEStartTs = 0;
        thema->m_iAETotalExploreTs = 0;
    }
    MapManager& maps = MapManager::GetInst();
    maps.m_lMapDataList = m_lTutoMapData;
    maps.m_lThemaDataList = m_lTutoThemaData;

    player.SetGold(0);
    player.SetRuby(0);
    InventoryManager::GetInst().m_lItemInventory.clear();
}

// The order matters: the swap and the two amounts must come before DropSandbox, which empties the
// kept lists and zeroes the kept gold and rubies.
void TutorialManager::RestoreOrigins() {
    SwapOrigins();
    PlayerManager::GetInst().SetGold(m_iOriginGold);
    PlayerManager::GetInst().SetRuby(m_iOriginRuby);
    DropSandbox();  // the sandbox lists, now here, go
}

void TutorialManager::StartTutorial() {
    auto citizen = CreateTutorialCitizen();
    if (!citizen) {
        engine::Log::Error("tutorial: not started, the tables cannot make its citizen");
        return;
    }
    m_isEnable = true;
    m_iNowStep = 0;
    m_iNextStep = kFirstStep;
    StopDelayedStep();
    // On a restart the managers already hold sandbox lists, so the real ones stay parked and only
    // the sandbox is built anew.
    if (!m_isSandbox) SaveOrigins();
    BuildSandbox(std::move(citizen));
    ReloadOwnLobby();
}

void TutorialManager::SkipTutorial() {
    m_isEnable = false;
    StopDelayedStep();
    if (m_isSandbox) RestoreOrigins();
    ReloadOwnLobby();
}

// Clears whatever the kept lists hold: the used sandbox when RestoreOrigins calls it after its
// swap, the parked real lists when it is called alone. The managers' own lists are not touched.
void TutorialManager::DropSandbox() {
    m_isEnable = false;
    StopDelayedStep();
    m_isSandbox = false;
    m_lOriginRoomFloorData.clear();
    m_lOriginCharacterData.clear();
    m_lOriginWaitCharacterData.clear();
    m_lOriginExploreWaitData.clear();
    m_lOriginMissionData.clear();
    m_lOriginMissionProgressData.clear();
    m_lOriginMissionCompleteData.clear();
    m_lOriginMapData.clear();
    m_lOriginThemaData.clear();
    m_lOriginInventoryData.clear();
    m_iOriginGold = 0;
    m_iOriginRuby = 0;
}

void TutorialManager::SetEnable(bool enable) {
    m_isEnable = enable;
    if (enable) {
        m_iNowStep = 0;
        m_iNextStep = kFirstStep;
        return;
    }
    StopDelayedStep();
}

void TutorialManager::Destory() {
    // Fetched before Forget; after the last line no member may be used, as this component goes
    // with its object.
    engine::GameObject* owner = Owner();
    Forget();
    engine::GameObject::DestroyImmediate(owner);
}

// ---- Steps ----

void TutorialManager::NextStep() {
    // Set before the script runs, so that GetNowStep is right inside it. m_iNextStep is not moved
    // on: unless SetNextStep is called, step 100 is followed by step 100 again.
    m_iNowStep = m_iNextStep;
    if (engine::GameObject* panel = engine::GameObject::Find(kPanelName)) panel->SetActive(true);
    if (StepScript()) {
        // A copy, so that a SetScript or a registry reset during the step does not destroy the
        // function that is running.
        const Script script = StepScript();
        script(*this, m_iNowStep);
    } else {
        engine::Log::Warning("tutorial step " + std::to_string(m_iNowStep) + " has no script");
    }
}

void TutorialManager::IncreaseNowStep(int step) {
    if (step == m_iNowStep) ++m_iNowConditionValue;
}

// With value 3, CheckCondition turns true at the third IncreaseNowStep for the current step; with
// 0 it is true at once.
void TutorialManager::NowStepSetCondisionValue(int value) {
    m_iCondisionValue = value;
    m_iNowConditionValue = 0;
}

void TutorialManager::DelayTutorial(float delay) {
    // There is one handle, so one pending step: without this the earlier task would still wake up
    // and call NextStep as well.
    StopDelayedStep();
    m_cDelayNextStepCorutine = Owner()->StartTask(StartDelayTutorial(delay));
}

bool TutorialManager::HasDelayedStep() const { return engine::Tasks::IsRunning(m_cDelayNextStepCorutine); }

engine::Task TutorialManager::StartDelayTutorial(float delay) {
    co_await engine::Wait::Seconds(delay);
    // Cleared before NextStep, because the step may call DelayTutorial: with the old handle still
    // set, that would stop the very task running the step, and clearing it afterwards would lose
    // the handle of the new delay.
    m_cDelayNextStepCorutine = {};
    NextStep();
}

void TutorialManager::StopDelayedStep() {
    engine::Tasks::Stop(m_cDelayNextStepCorutine);
    m_cDelayNextStepCorutine = {};
}

void TutorialManager::AdvanceAt(int step) {
    if (m_isEnable && m_iNowStep == step) NextStep();
}
