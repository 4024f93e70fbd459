/*
 * Builds the run's scene and drives the run from its start to the way out. Build creates the HUD,
 * the world and the driver; Awake binds their parts, and Start calls GameStart, which checks the
 * selected map and makes one map object per stage. The MapInit task then fills the stages one by
 * one, places the explorer on the first and readies buffs, camera, HUD and guides. During play
 * other objects report gold, items, kills and keys here, and the totals are kept in the driver's
 * fields. Scene parts are held weakly and checked at use.
 */
#include "explore/PlayScene_Controller.h"

#include <algorithm>
#include <iterator>

#include "data/GameState.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/io/Settings.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTemplates.h"
#include "explore/Character.h"
#include "explore/JoyStick.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlayScene_CharacterContent.h"
#include "explore/PlayScene_ExploreInfoContent.h"
#include "explore/PlayScene_ItemContent.h"
#include "explore/PlayScene_WebRequest.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"

PlayScene_Controller* PlayScene_Controller::Instance = nullptr;

namespace {

constexpr std::string_view kFirstExplore = "FirstExplore";
constexpr std::string_view kOkBack = "OkBack";
constexpr std::string_view kCursor = "SpriteCursor";
constexpr engine::Vector3 kCursorPos{0, 0.8f, -0.7f};
constexpr float kCursorRise = 0.2f;
constexpr float kCursorBob = 0.5f;
constexpr std::string_view kWarning = "warning";
constexpr float kBlink = 0.2f;
constexpr int kBlinks = 10;
constexpr int kWarningAgainAt = 7;
constexpr float kLastLit = 3;
constexpr float kJoyStickGuideTime = 2;

void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The one slot for the function that makes a stage's map; it is created on first use and stays
// empty until SetStageMapMaker fills it.
PlayScene_Controller::StageMapMaker& Maker() {
    static PlayScene_Controller::StageMapMaker maker;
    return maker;
}

void ClearMaker() { Maker() = nullptr; }

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

PlayScene_Controller::Direction RandomEdge() {
    return static_cast<PlayScene_Controller::Direction>(engine::Random::Range(0, 4));
}

// The HUD and the world are made before the driver because BindScene looks both up by path.
void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    UI_FeedbackPanel* feedback = UI_FeedbackPanel::Create(root);
    if (engine::GameObject* hud = engine::UiTemplates::Instantiate(PlayScene_Controller::kUiLayout, root)) {
        // BindScene searches for "UI Root/" plus this name, so the layout's copy must be renamed
        // to it.
        hud->SetName(PlayScene_Controller::kInGamePanel);
    }
    if (engine::GameObject* world = engine::UiTemplates::Instantiate(PlayScene_Controller::kWorldLayout)) {
        world->SetName("PlayWorld");
    }
    engine::GameObject* controller = engine::GameObject::Create(SceneController::kObjectName);
    controller->AddComponent<PlayScene_WebRequest>();
    auto* driver = controller->AddComponent<PlayScene_Controller>();
    // GameStart may have to open an error dialog, and the feedback panel is its host.
    driver->SetFeedBackPanel(feedback);
    SceneParts::Build(PlayScene_Controller::kSceneName);
}

}  // namespace

// ---- Stage ----

void PlayScene_Controller::Stage::GetStartPos(float& x, float& y) const {
    // The edge point is local to the map and is turned into world coordinates. Without a generator
    // the map's own origin is used.
    const MapCreator* generator = Generator();
    const engine::Vector2 at = generator ? generator->EdgePoint(generator->m_ePrevEdgePos) : engine::Vector2{};
    const engine::Vector3 world = engine::Transform::ToWorld(m_pMap.Get(), {at.x, at.y, 0});
    x = world.x;
    y = world.y;
}

void PlayScene_Controller::Stage::GetEndPos(float& x, float& y) const {
    // The same as GetStartPos, but for the edge through which the stage is left.
    const MapCreator* generator = Generator();
    const engine::Vector2 at = generator ? generator->EdgePoint(generator->m_eNextEdgePos) : engine::Vector2{};
    const engine::Vector3 world = engine::Transform::ToWorld(m_pMap.Get(), {at.x, at.y, 0});
    x = world.x;
    y = world.y;
}

// ---- Scene ----

engine::GameObject* PlayScene_Controller::DefaultStageMap(const MapManager::ThemaData& theme) {
    const auto resource = ResourcesManager::GetInst().GetMapResources(theme.m_strName);
    return resource ? engine::GameObject::Instantiate(resource->Root()) : nullptr;
}

void PlayScene_Controller::SetStageMapMaker(StageMapMaker maker) {
    // ClearMaker is handed over as the function that empties the slot again.
    GameState::TrackRegistry(&ClearMaker);
    Maker() = std::move(maker);
}

void PlayScene_Controller::RegisterScene() {
    // The component types the layouts name are registered along with the scene, so they are known
    // by the time Build instantiates those layouts.
    engine::UiTemplates::Register("JoyStick", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<JoyStick>();
    });
    engine::UiTemplates::Register("FollowCam", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* cam = object.AddComponent<FollowCam>();
        // A layout that gives no values gets a camera 10 units in front of its target on z and a
        // smoothing of 5.
        cam->m_vOffset = f.Xyz("offset", {0, 0, -10});
        cam->m_pfSmoothing = f.Float("smoothing", 5);
    });
    engine::UiTemplates::Register("StartTileObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<StartTileObj>();
    });
    PlayScene_ExploreInfoContent::RegisterTemplateType();
    PlayScene_ItemContent::RegisterTemplateType();
    PlayScene_CharacterContent::RegisterTemplateType();
    RegisterBuffParts();
    RegisterDoorParts();
    engine::SceneManager::Register(kSceneName, &Build);
}

void PlayScene_Controller::BindScene() {
    engine::GameObject* hud = engine::GameObject::Find("UI Root/" + std::string(kInGamePanel));
    // Logs a part the layout lacks and returns null; the run goes on without it, which is why
    // later uses check their reference.
    const auto part = [hud](std::string_view path) -> engine::GameObject* {
        engine::GameObject* found = hud ? hud->FindChild(path) : nullptr;
        if (!found) engine::Log::Warning("the run has no \"" + std::string(path) + "\"");
        return found;
    };
    m_pInGamePanel = hud;
    m_pMissionList = part("MissionList");
    m_pMasterKey = part("MasterKey");
    m_pResultPanel = part("ResultPanel");
    m_pTutorialPanel = part("TutorialPanel");
    m_pNavigatorDistance = part("NavigatorDistance");
    m_pNavigatorStick = part("NavigatorStick");
    m_pHpWarning = part("HpWarning");
    if (engine::GameObject* stick = part("JoyStickArea/JoyStick")) m_pJoyStick = stick->GetComponent<JoyStick>();
    if (engine::GameObject* timer = part("ChallengeTimer")) m_pChallengeTimer = timer->GetComponent<engine::UiLabel>();
    if (engine::GameObject* grid = part("BuffGrid")) m_pBuffGrid = grid->GetComponent<engine::UiGrid>();
    if (engine::GameObject* resume = m_pMissionList ? m_pMissionList->FindChild("ResumeBtn") : nullptr) {
        // The click goes through Instance instead of a captured this, so a button that outlives
        // the driver does nothing.
        if (auto* button = resume->GetComponent<engine::UiButton>()) button->SetOnClick([] {
                if (Instance) Instance->StopGame();
            });
    }
    if (engine::GameObject* camera = engine::GameObject::Find("PlayWorld/Main Camera")) {
        m_pMainCamera = camera;
        m_pFollowCamera = camera->GetComponent<FollowCam>();
    }
    BindHud(hud);
    BindEndParts(hud);
    engine::GameObject* gold = m_pResultPanel ? m_pResultPanel->FindChild("GetGold") : nullptr;
    if (auto* label = gold ? gold->GetComponent<engine::UiLabel>() : nullptr) result_goldColor = label->GetColor();
}

void PlayScene_Controller::Awake() {
    Instance = this;
    m_iGetGold = 0;
    m_iGetExp = 0;
    m_isGetAdBox = false;
    m_isClear = false;
    m_isUpdate = true;
    m_isHpWarningAble = true;
    BindScene();
}

void PlayScene_Controller::Start() { GameStart(); }

void PlayScene_Controller::OnDestroy() {
    // Cleared only by the driver it points to, so destroying an older driver leaves a newer one
    // registered.
    if (Instance == this) Instance = nullptr;
}

// ---- Start ----

PlayScene_Controller::Direction PlayScene_Controller::EntryEdge(int n, Direction prevExit) {
    // The first stage is entered on a random side. Each later one is entered on the side opposite
    // the previous exit: leaving on the right means entering on the left.
    return n == 1 ? RandomEdge() : MapCreator::Opposite(prevExit);
}

PlayScene_Controller::Direction PlayScene_Controller::ExitEdge(Direction entry, bool tutorial) {
    // The tutorial's stage has no exit.
    if (tutorial) return Direction::None;
    // Drawn again until it differs from the entry, so a stage is never left through the side it
    // was entered by.
    Direction exit = RandomEdge();
    while (exit == entry) exit = RandomEdge();
    return exit;
}

// The draw runs from 1 to 100, so a rate of 0 never passes and 100 always does; a rate of 30
// passes for draws up to 30.
bool PlayScene_Controller::RollPercent(std::int32_t rate) { return engine::Random::Range(1.0f, 100.0f) <= static_cast<float>(rate); }

// GameStart dereferences the theme and every stage row without further checks, and this test is
// what allows it. Only the first fault found is reported, the theme before the stages. On false
// the dialog is already open and the way home started, so the caller just returns.
bool PlayScene_Controller::CheckMapData(const MapManager::MapData& map) {
    std::string fault;
    if (!MapManager::GetInst().GetMapThemaData(map.m_iThemaId)) fault = "no theme " + std::to_string(map.m_iThemaId);
    for (const std::int32_t id : map.m_aStageData) {
        if (fault.empty() && !StageManager::GetInst().GetStageById(id)) fault = "no stage " + std::to_string(id);
    }
    if (map.m_aStageData.empty() && fault.empty()) fault = "no stages";
    if (fault.empty()) return true;
    engine::Log::Error("map " + std::to_string(map.m_iId) + ": " + fault + "; the run goes home");
    OpenOkPanel(LanguageManager::GetInst().GetText(kMapDataError, std::to_string(map.m_iId)), UI_Ok::State::Normal);
    StartTask(GoHomeAfterDialog());
    return false;
}

// Waits until the player has closed the error dialog. With no feedback panel there is nothing to
// wait for, and the run goes home directly.
engine::Task PlayScene_Controller::GoHomeAfterDialog() {
    const auto closed = [this] {
        const UI_FeedbackPanel* host = FeedBackPanel();
        return !host || !host->IsOpen(kOkBack);
    };
    co_await engine::Wait::Until(closed);
    GoToLobbyScene();
}

void PlayScene_Controller::GameStart() {
    m_fGameTimer = 0;
    m_iGetBoxCnt = 0;
    m_iRescueCnt = 0;
    resurrectionCount = 0;
    SetStart(false);
    if (engine::UiLabel* timer = m_pChallengeTimer.Get()) {
        // The clock is shown only in a challenge run.
        timer->Owner()->SetActive(PlayerManager::GetInst().m_isChallengeExplore);
        timer->SetText("00:00");
    }
    MasterKeyCountUpdate();

    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    if (!map) {
        engine::Log::Error("the run has no selected map; it goes home");
        OpenOkPanel(LanguageManager::GetInst().GetText(kMapDataError, "0"), UI_Ok::State::Normal);
        StartTask(GoHomeAfterDialog());
        return;
    }
    if (!CheckMapData(*map)) return;
    const std::shared_ptr<MapManager::ThemaData> theme = MapManager::GetInst().GetMapThemaData(map->m_iThemaId);
    const bool tutorial = TutorialRuns();
    // With no maker bound this is reported, the loop below makes nothing, and MapInit ends early
    // for want of a first stage.
    const StageMapMaker make = Maker();
    if (!make) Seam::Unbound("StageMapMaker", "GameStart");
    Direction prevExit = Direction::None;
    for (std::size_t i = 0; make && i < map->m_aStageData.size(); ++i) {
        // Stage numbers start at 1: index 0 of the map's list becomes stage 1.
        const int n = static_cast<int>(i) + 1;
        engine::GameObject* object = make(*theme);
        MapCreator* generator = object ? object->GetComponent<MapCreator>() : nullptr;
        if (!generator) {
            engine::Log::Error("theme " + theme->m_strName + ": no stage map for stage " + std::to_string(n));
            if (object) engine::GameObject::Destroy(object);
            // The number of a stage that could not be made stays unused, and prevExit is
            // unchanged, so the next stage connects to the last one that was made.
            continue;
        }
        engine::Transform* at = engine::Transform::Of(object);
        at->SetLocalPosition({0, 0, kMapDepth});
        at->SetLocalRotation(0);
        Stage stage;
        stage.m_pMap = object;
        stage.m_pMapGenerator = generator;
        stage.m_iId = map->m_aStageData[i];
        generator->m_ePrevEdgePos = EntryEdge(n, prevExit);
        // The exit depends on the entry and the next stage's entry on this exit, so the edges are
        // chosen in stage order, and both are set before Init is called.
        generator->m_eNextEdgePos = ExitEdge(generator->m_ePrevEdgePos, tutorial);
        prevExit = generator->m_eNextEdgePos;
        generator->Init(*StageManager::GetInst().GetStageById(stage.m_iId), n, true);
        m_dStageMap[n] = std::move(stage);
    }
    ResourcesManager::GetInst().GetMapMap().clear();
    ResourcesManager::GetInst().GetMapPieceMap().clear();
    m_iNowStage = 1;
    const auto first = m_dStageMap.find(1);
    // This points into m_dStageMap, so the entry must not be removed while it is the current
    // stage.
    m_pNowStage = first == m_dStageMap.end() ? nullptr : &first->second;
    StartTask(MapInit());
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(kMusic, SoundManager::kMusicSource, true);
}

engine::Task PlayScene_Controller::MapInit() {
    co_await engine::Wait::EndOfFrame();
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    // Each stage is filled while it alone is shown (they all stand in one place). The first to be
    // filled stays shown until then, and the last stays shown after when the run starts on it:
    // hiding a stage and showing it again at once would only make its colliders and drawables anew.
    for (auto& [n, stage] : m_dStageMap) {
        if (n != m_dStageMap.begin()->first) SetShown(stage.m_pMap, false);
    }
    // Must come before the puddle pool is loaded further down, because that load replaces the pool
    // without disposing the old one.
    ObjPoolManager::GetInst().UnLoadObj();
    const int count = static_cast<int>(m_dStageMap.size());
    // The draw starts at 2, so the first stage never holds the ad box, and a run of one stage has
    // none. 0 matches no stage number.
    m_iAdBoxStage = RollPercent(map->m_iAdBoxRate) && count > 1 ? engine::Random::Range(2, count + 1) : 0;
    makeBoxCount = 0;
    list_BoxRegenTime.clear();
    list_BoxObj.clear();
    list_BoxTracer.clear();

    m_iRescueTotalCnt = 0;

    // May be null; the stages then stay empty, but the rest of the setup still runs.
    Population* population = Seam::Find<Population>("MapInit");
    for (auto it = m_dStageMap.begin(); it != m_dStageMap.end(); ++it) {
        const int n = it->first;
        Stage& stage = it->second;
        SetShown(stage.m_pMap, true);
        const StageManager::StageData* row = StageManager::GetInst().GetStageById(stage.m_iId);
        if (population) {
            population->RandomSituateBuff(stage);
            population->RandomSituateItemBox(stage);
            population->RandomSituateBuffBox(stage);
            if (n == m_iAdBoxStage) population->RandomSituateAdBox(stage);
            population->RandomSituateMonster(stage);
            population->RandomSituateCharacter(stage);
        }
        // Only the stage whose number equals the stage count rolls for the boss: with three
        // stages, stage 3.
        if (n == count && RollPercent(map->m_iBossRate) && population)
            population->RandomSituateBossMonster(stage, map->m_iBossId);
        if (row) m_iBoxTotalCnt += row->m_iItemBoxCnt;
        // With a single stage the condition is false and the map stays shown. With three stages
        // all are hidden by the end, and the first is shown again below.
        if (std::next(it) != m_dStageMap.end() || &stage != m_pNowStage) SetShown(stage.m_pMap, false);
    }

    ResourcesManager& resources = ResourcesManager::GetInst();
    // The stages are filled by now, so the resource tables used for filling can be emptied.
    resources.m_dBoxsMap.clear();
    resources.m_dMonstersMap.clear();
    resources.m_dCharactersMap.clear();
    resources.GetEtcResources("LevelUpEft");
    ObjPoolManager::GetInst().LoadPollutionLiquidPool(1);
    // Reached when stage 1 has no map: no explorer is placed and the HUD is not initialised.
    if (!m_pNowStage) co_return;
    SetShown(m_pNowStage->m_pMap, true);
    // The explorer has to exist before the next steps: PrepareBuffCheck gives it the chosen buffs,
    // and the camera takes it as its target.
    if (population) population->RandomSituateMyCharacter(*this, *m_pNowStage);
    PrepareBuffCheck();
    if (FollowCam* camera = m_pFollowCamera.Get()) {
        if (UnitBase* explorer = m_pChar.Get()) {
            camera->SetTarget(engine::Transform::Of(explorer->Owner()));
        } else {
            // Without an explorer the camera looks at the entry.
            float x = 0, y = 0;
            m_pNowStage->GetStartPos(x, y);
            engine::Transform* self = engine::Transform::Of(camera->Owner());
            self->SetPosition(engine::Vector3{x, y, 0} + camera->m_vOffset);
        }
    }
    if (const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter) {
        // No experience and full HP together count as a citizen's first run.
        m_isFirstExplore = citizen->m_iExp == 0 && citizen->m_iHp == CharacterManager::GetInst().GetMaxHp(*citizen);
    }
    InitUI();
    if (TutorialRuns()) {
        SetShown(m_pTutorialPanel, true);
        // TutorialRuns has just found the instance, so it is not null here.
        TutorialManager::Instance()->NextStep();
    } else if (engine::Settings::GetInt(kFirstExplore, 0) == 0 && m_isFirstExplore) {
        // Guide cursors go on the item boxes and citizens of all stages, including those still
        // hidden, so they are ready when a later stage is shown.
        const auto cursor = ResourcesManager::GetInst().GetUIResources(kCursor);
        for (auto& [n, stage] : m_dStageMap) {
            for (const auto* list : {&stage.m_pItemBoxObjs, &stage.m_pCharacterObjs}) {
                for (const Object& target : *list) {
                    if (!cursor || !target) continue;
                    engine::GameObject* copy = engine::GameObject::Instantiate(cursor->Root(), target.Get());
                    // The copy and its children take the target's layer, so they are on the same
                    // one as the object they mark.
                    copy->SetLayer(target->Layer(), true);
                    engine::Transform* at = engine::Transform::Of(copy);
                    at->SetLocalPosition(kCursorPos);
                    // The cursor moves between 0.8 and 1.0 above its target, half a second each
                    // way, without end.
                    engine::Tweens::MoveLocalY(at, kCursorPos.y + kCursorRise, kCursorBob)
                        .SetLoops(-1, engine::LoopType::Yoyo);
                    m_lGuideCursor.emplace_back(copy);
                }
            }
        }
    }
}

// Applies what was chosen before the run. Ids 1 to 3 are also buff row ids and go to the explorer
// as buffs, 4 adds a master key, 5 turns on the guide to remaining monsters, and other ids do
// nothing. Calling it twice would add the key twice.
void PlayScene_Controller::PrepareBuffCheck() {
    m_isRemainMonsterGuide = false;
    for (const std::int32_t id : BuffManager::GetInst().m_lSelectPrepareBuffIds) {
        switch (id) {
            case 1:
            case 2:
            case 3: {
                const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(id);
                if (!row) {
                    engine::Log::Warning("prepare buff " + std::to_string(id) + " has no buff row: skipped");
                    break;
                }
                if (UnitBase* explorer = m_pChar.Get()) explorer->AddBuff(*row, 0);
                break;
            }
            case 4: ++m_iMasterKeyCount; break;
            case 5: m_isRemainMonsterGuide = true; break;
            default: break;
        }
    }
}

// ---- Timed tasks ----

engine::Task PlayScene_Controller::HpWarning() {
    // Stays true for the whole warning: ten blinks of 0.4 seconds make 4 seconds, and the last lit
    // phase adds 3, so 7 in all.
    m_isHpWarning = true;
    PlayShot(kWarning);
    for (int i = 1; i <= kBlinks; ++i) {
        // The second sound comes with the seventh blink, after six blinks or 2.4 seconds.
        if (i == kWarningAgainAt) PlayShot(kWarning);
        SetShown(m_pHpWarning, true);
        co_await engine::Wait::Seconds(kBlink);
        SetShown(m_pHpWarning, false);
        co_await engine::Wait::Seconds(kBlink);
    }
    SetShown(m_pHpWarning, true);
    co_await engine::Wait::Seconds(kLastLit);
    SetShown(m_pHpWarning, false);
    m_isHpWarning = false;
}

engine::Task PlayScene_Controller::FirstJoyStickGuide() {
    SetShown(m_pJoyStickGuide, true);
    co_await engine::Wait::Seconds(kJoyStickGuideTime);
    SetShown(m_pJoyStickGuide, false);
}

void PlayScene_Controller::ExplorerMoveEnd(bool toExit) {
    // The run stops counting as started before the walk begins, so StopGame can no longer pause
    // it.
    SetStart(false);
    if (Character* explorer = GetExplorer()) {
        explorer->MoveEnd(toExit);
        return;
    }
    // With no Character to walk there is no walk to wait for, so the run goes to GameOver itself.
    GameOver(0.5f);
}

// ---- Clock and pause ----

void PlayScene_Controller::StopGame() {
    // The time scale itself is the pause state: at 0 the call resumes the game, at any other value
    // it pauses. Before the start and after the end the call is ignored.
    if (!m_isStart) return;
    engine::GameObject* list = m_pMissionList.Get();
    if (engine::Time::TimeScale() == 0) {
        SetShown(list, false);
        engine::Time::SetTimeScale(1);
        return;
    }
    if (list) {
        list->SetActive(true);
        // The mission list also has a start button; in a pause only the resume button may show,
        // and its click calls this method again.
        SetShown(list->FindChild("StartBtn"), false);
        SetShown(list->FindChild("ResumeBtn"), true);
    }
    engine::Time::SetTimeScale(0);
}

// ---- Reports ----

void PlayScene_Controller::AddMasterKey() {
    ++m_iMasterKeyCount;
    MasterKeyCountUpdate();
}

void PlayScene_Controller::MinusMasterKey() {
    --m_iMasterKeyCount;
    MasterKeyCountUpdate();
}

void PlayScene_Controller::MasterKeyCountUpdate() { SetShown(m_pMasterKey, m_iMasterKeyCount > 0); }

void PlayScene_Controller::GetGold(std::int32_t gold) {
    m_iGetGold += gold;
    SetGoldLabel();
    // The mission gets only the gold just gained, not the run's total, as it adds up its own
    // progress.
    MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::ExploreGetGold, 0, gold,
                                                        PlayerManager::GetInst().m_iLastQuestId);
}

void PlayScene_Controller::KillMonster(std::int32_t id) {
    // Each monster id is kept once, in the order of first kills; this is a list of kinds, not a
    // count.
    if (std::find(m_lKillMonsterList.begin(), m_lKillMonsterList.end(), id) == m_lKillMonsterList.end())
        m_lKillMonsterList.push_back(id);
}

// ---- Home ----

std::int32_t PlayScene_Controller::ExplorerSerial() const {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    // 0 stands for no selected citizen.
    return citizen ? citizen->m_iId : 0;
}

void PlayScene_Controller::AddGetItem(std::int32_t itemId, std::int32_t count) {
    // The order list is extended only when the item has no entry yet, so this test must come
    // before the count is added, which creates the entry. Gains of 7, 3 and 7 give the order 7, 3.
    if (m_dGetItemList.find(itemId) == m_dGetItemList.end()) m_lGetItemOrder.push_back(itemId);
    m_dGetItemList[itemId] += count;
}

std::vector<std::int32_t> PlayScene_Controller::GetItemOrder() const {
    std::vector<std::int32_t> order;
    for (const std::int32_t id : m_lGetItemOrder) {
        // An item whose entry was removed and gained again stands in the list twice, so repeats
        // are skipped, as are ids that no longer have an entry.
        if (m_dGetItemList.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    // Items that reached the map without AddGetItem follow at the end, so none is left out.
    for (const auto& [id, count] : m_dGetItemList) {
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    return order;
}

void PlayScene_Controller::ClearRunGains() {
    m_dGetItemList.clear();
    // The order list is emptied together with the counts, so that items gained later are ordered
    // afresh.
    m_lGetItemOrder.clear();
    m_lGetCharacterList.clear();
}

void PlayScene_Controller::RestoreExplorerSpeed() {
    if (UnitBase* explorer = m_pChar.Get()) explorer->SetNowSpeed(explorer->GetMoveSpeed());
}

void PlayScene_Controller::SetNavigatorShown(bool shown) {
    SetShown(m_pNavigatorDistance, shown);
    SetShown(m_pNavigatorStick, shown);
}

void PlayScene_Controller::WalkOutOfMap() {
    SetStart(false);
    if (Character* explorer = GetExplorer()) {
        // The stick no longer steers: stopped where it stands (a tile may still push), the
        // speed kept for the walk.
        explorer->SetMoveLock(true);
        explorer->SetNowSpeed(0);
        // Move is called while the speed is 0, in the direction it already faces; restoring the
        // speed before this call would keep it moving.
        explorer->Move(explorer->GetMoveDir());
        explorer->SetNowSpeed(explorer->GetMoveSpeed());
    } else if (UnitBase* unit = m_pChar.Get()) {
        // A unit that is no Character cannot make the walk: it is halted here, and ExplorerMoveEnd
        // then calls GameOver.
        unit->SetNowSpeed(0);
    }
    ExplorerMoveEnd(false);
}

void PlayScene_Controller::StartInvincible(float seconds) {
    if (Character* explorer = GetExplorer()) explorer->StartInvincible(seconds);
}

// ---- The explorer ----

Character* PlayScene_Controller::GetExplorer() const { return dynamic_cast<Character*>(m_pChar.Get()); }

void PlayScene_Controller::RandomSituateMyCharacter(Stage& stage) {
    float x = 0, y = 0;
    stage.GetStartPos(x, y);
    // The last moved position starts at the entry too, so it does not hold a place from before.
    m_vStartPos = m_kLastMovedPos = {x, y};
    Character::Situate(*this, x, y);
    SituateBot(x, y);
}

void PlayScene_Controller::SetJoyStickShown(bool shown) {
    JoyStick* stick = m_pJoyStick.Get();
    if (!stick) return;
    // Released while still active, before it is hidden, so a held stick does not stay held out of
    // sight.
    if (!shown) stick->Release();
    stick->Owner()->SetActive(shown);
}
