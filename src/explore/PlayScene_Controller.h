#pragma once
// The driver of the run scene ("PlayScene"), on its "SceneController" beside the run's request
// component, reached by the scene's objects through Instance: the run's stages built from the
// selected map, the explorer, the run's counters, the run clock flag (m_isStart) and the HUD's
// references.
//
// On its first frame GameStart builds one stage per entry of the map's stage list (a copy of the
// theme's map object, generated between an entry edge opposite the previous exit and a random exit
// edge, None in the tutorial) and starts the set-up task (MapInit), which at the end of that frame
// fills every stage, places the explorer, applies the prepare buffs, points the camera and draws
// the HUD. A map whose theme or stage ids are missing from the tables gets the dialog
// "EXPLORE_MAP_DATA_ERROR" and goes home through the run report instead.
//
// The scene (RegisterScene): "UI Root" with the dialog host and the HUD layout "ui/PlayScene"
// (renamed "InGamePanel"), the world "ui/PlayWorld" (the camera with its FollowCam), then the
// parts other modules add (SceneParts).
//
// Seams for what is built elsewhere: the placing of the stage's objects and the explorer is a
// Population on "SceneController" (none: nothing is placed); the map object of a stage comes from
// SetStageMapMaker (by default a copy of "Map/" + the theme's name, the plain FlatStageGenerator
// when the theme has no generating map).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ColorF.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/UiGrid.h"
#include "engine/UiLabel.h"
#include "engine/WeakRef.h"
#include "explore/FollowCam.h"
#include "explore/PlaySceneHost.h"
#include "explore/StageGenerator.h"
#include "explore/StartTileObj.h"
#include "explore/UnitBase.h"
#include "model/MapManager.h"
#include "shell/SceneDialogDriver.h"
#include "shell/UI_FeedbackPanel.h"

class Character;
class JoyStick;

class PlayScene_Controller : public engine::Cloneable<PlayScene_Controller, SceneDialogDriver>,
                             public PlaySceneHost,
                             public StartTileObj::Host {
public:
    using Object = engine::WeakRef<engine::GameObject>;
    using Direction = StageGenerator::Direction;

    static constexpr std::string_view kSceneName = "PlayScene";
    static constexpr std::string_view kUiLayout = "ui/PlayScene";
    static constexpr std::string_view kWorldLayout = "ui/PlayWorld";
    static constexpr std::string_view kInGamePanel = "InGamePanel";
    static constexpr std::string_view kMapDataError = "EXPLORE_MAP_DATA_ERROR";
    static constexpr std::string_view kMusic = "explore";
    static constexpr float kMapDepth = 10;

    enum class ShowUpMessageType : std::int32_t { Normal = 0, ItemMax = 1, LockDoor = 2, Avoid = 3, Buff = 4 };
    // A floating text over a unit.
    struct ShowUpMessage {
        std::string m_strMessage;
        ShowUpMessageType m_eType = ShowUpMessageType::Normal;
    };

    // One stage of the run.
    struct Stage {
        Object m_pMap;
        std::int32_t m_iId = 0;
        bool m_isCheck = false;
        bool m_isClear = false;
        float m_fBestDistance = 0;
        Object m_pAdBoxObj;
        std::vector<Object> m_pMonsters, m_pItemBoxObjs, m_pBuffObjs, m_pCharacterObjs;
        // On m_pMap; null once the map is gone.
        StageGenerator* m_pMapGenerator = nullptr;

        // Half a cell outside the middle of the entry edge, and of the exit edge, in world space.
        void GetStartPos(float& x, float& y) const;
        void GetEndPos(float& x, float& y) const;
        StageGenerator* Generator() const { return m_pMap ? m_pMapGenerator : nullptr; }
    };

    // The placing of a stage's objects and of the explorer, on "SceneController".
    class Population {
    public:
        virtual ~Population() = default;
        virtual void RandomSituateBuff(Stage& stage) = 0;
        virtual void RandomSituateItemBox(Stage& stage) = 0;
        virtual void RandomSituateBuffBox(Stage& stage) = 0;
        virtual void RandomSituateAdBox(Stage& stage) = 0;
        virtual void RandomSituateMonster(Stage& stage) = 0;
        virtual void RandomSituateCharacter(Stage& stage) = 0;
        virtual void RandomSituateBossMonster(Stage& stage, std::int32_t bossId) = 0;
        // Sets m_pChar (and m_pBot) on the current stage.
        virtual void RandomSituateMyCharacter(PlayScene_Controller& run, Stage& stage) = 0;
    };

    // The map object of a stage of the theme, with a StageGenerator on it; null when none can be made.
    using StageMapMaker = std::function<engine::GameObject*(const MapManager::ThemaData& theme)>;
    // Null puts the default back. Cleared by a reset.
    static void SetStageMapMaker(StageMapMaker maker);

    static void RegisterScene();

    static PlayScene_Controller* Instance;

    // After the lobby's; the back key: the message, then the confirmation.
    PlayScene_Controller() : Cloneable(SceneDialogHost::Scene::Play, DialogOrder{2, {Dialog::Ok, Dialog::OkCancel}}) {}

    // ---- Start ----
    void GameStart();
    engine::Task MapInit();
    void PrepareBuffCheck();
    // The HUD drawn once the stages are filled: the master key icon and the mission list.
    void InitUI();

    // ---- Timed tasks ----
    // m_isHpWarning while it runs; "warning" plays, then the warning overlay blinks 0.2 s lit and
    // 0.2 s dark ten times ("warning" again as the seventh lighting begins), is lit once more for
    // 3 s and hides.
    engine::Task HpWarning();
    // Starts DelayNextMap.
    void DelayNextMapStart(float delay, engine::GameObject* exitDoor);
    // After the delay: the explorer at its move speed with its body on, the door's skeleton
    // looping "idel_open"; on the last stage the explorer walks out, else the next stage.
    engine::Task DelayNextMap(float delay, Object exitDoor);
    // The joystick guide shown for 2 s.
    engine::Task FirstJoyStickGuide();
    // The next stage (the stage changes come with the run loop).
    void NextMap();
    // The explorer walks to the current stage's exit (true) or entry (false) by itself.
    void ExplorerMoveEnd(bool toExit);

    // ---- Run clock and pause ----
    void SetStart(bool start) override { m_isStart = start; }
    bool IsStart() const override { return m_isStart; }
    // Only while the clock runs: the time scale 0 with the mission list showing "ResumeBtn", or
    // back to 1 with the list hidden.
    void StopGame();

    // ---- Reports of the units and field objects ----
    void AddMasterKey();
    void MinusMasterKey();
    bool IsMasterKey() const { return m_iMasterKeyCount != 0; }
    void MasterKeyCountUpdate();
    void GetGold(std::int32_t gold);
    void GetRuby(std::int32_t ruby) { m_iGetRuby += ruby; }
    std::map<std::int32_t, std::int32_t>& GetItemList() { return m_dGetItemList; }
    void KillMonster(std::int32_t id);
    bool GetClear() const override { return m_isClear; }
    void SetClear(bool clear) { m_isClear = clear; }
    Stage* GetNowStage() const { return m_pNowStage; }
    int GetNowStageNum() const override { return m_iNowStage; }
    // The stage number that got the ad box (0: none).
    int AdBoxStage() const { return m_iAdBoxStage; }

    // ---- PlaySceneHost ----
    std::int32_t ExplorerSerial() const override;
    std::int32_t NowStageId() const override { return m_pNowStage ? m_pNowStage->m_iId : 0; }
    void ClearRunGains() override;
    // "FirstExplore" 1 after a first run, then the run report.
    void GoToLobbyScene() override;
    // The report was refused: it may be sent again; a run that could not start offers it again
    // once the message is closed.
    void ExitReportFailed();
    void GameOver(float delay) override;
    void RestoreExplorerSpeed() override;

    // ---- StartTileObj::Host ----
    void SetNavigatorShown(bool shown) override;
    void CalmNowStage() override {}
    void PrevMap() override;
    void WalkOutOfMap() override;
    void StartInvincible(float seconds) override;
    void TurnMonsterBack(engine::Collider2D&) override {}

    // ---- The explorer ----
    // m_pChar as the explorer, or null.
    Character* GetExplorer() const;
    // The explorer on the stage's entry (when no Population places it).
    void RandomSituateMyCharacter(Stage& stage);
    // The joystick released, the explorer moving and looping again, 1 s of invincibility, the
    // run clock and the joystick back.
    void RevivalStart();
    // Hidden also releases it.
    void SetJoyStickShown(bool shown);
    // A floating text over a unit: kept in m_lShowUpMessages (newest last) for the HUD to show.
    void ShowUpStringEffect(engine::Transform* parent, engine::Vector3 localPosition, engine::Vector3 localScale,
                            const ShowUpMessage& message, engine::ColorF textColor, engine::ColorF outlineColor);
    std::vector<ShowUpMessage> m_lShowUpMessages;
    engine::WeakRef<JoyStick> m_pJoyStick;
    bool m_isAdRevival = false;

    // ---- State ----
    std::map<int, Stage> m_dStageMap;
    int m_iNowStage = 0;
    Stage* m_pNowStage = nullptr;
    engine::WeakRef<UnitBase> m_pChar;
    Object m_pBot;
    std::int32_t m_iGetGold = 0;
    std::int32_t m_iGetRuby = 0;
    std::int32_t m_iGetExp = 0;
    std::map<std::int32_t, std::int32_t> m_dGetItemList;
    std::vector<Object> m_lGetCharacterList;
    std::vector<std::int32_t> m_lKillMonsterList;
    std::int32_t m_iGetBoxCnt = 0;
    std::int32_t m_iRescueCnt = 0;
    std::int32_t m_iBoxTotalCnt = 0;
    std::int32_t resurrectionCount = 0;
    std::int32_t m_iMasterKeyCount = 0;
    float m_fGameTimer = 0;
    bool m_isStart = false;
    bool m_isUpdate = true;
    bool m_isFixedUpdate = true;
    bool m_isClear = false;
    bool m_isGetAdBox = false;
    bool m_isHpWarningAble = true;
    bool m_isRemainMonsterGuide = false;
    bool m_isFirstExplore = false;
    engine::ColorF result_goldColor = engine::ColorF::White();
    // The buff-box regeneration state.
    int makeBoxCount = 0;
    std::vector<float> list_BoxRegenTime;
    std::vector<Object> list_BoxObj, list_BoxTracer;
    std::vector<Object> m_lGuideCursor;
    bool m_isHpWarning = false;

    // ---- Scene references ----
    engine::WeakRef<FollowCam> m_pFollowCamera;
    Object m_pMainCamera, m_pInGamePanel, m_pMissionList, m_pMasterKey, m_pResultPanel, m_pTutorialPanel;
    Object m_pNavigatorDistance, m_pNavigatorStick, m_pHpWarning, m_pJoyStickGuide;
    engine::WeakRef<engine::UiLabel> m_pChallengeTimer;
    engine::WeakRef<engine::UiGrid> m_pBuffGrid;

protected:
    void Awake() override;
    void Start() override;
    // While the run updates: the explorer steered by the joystick, then its UnitUpdate.
    void FixedUpdate() override;
    // While the run updates and its clock runs: the explorer's buffs step.
    void Update() override;
    void OnDestroy() override;
    void OnBackKey() override { StopGame(); }

private:
    void BindScene();
    // The map's theme and every stage row exist; else the dialog, then home.
    bool CheckMapData(const MapManager::MapData& map);
    engine::Task GoHomeAfterDialog();
    // Entry and exit edges of stage n, given the exit of stage n - 1.
    static Direction EntryEdge(int n, Direction prevExit);
    static Direction ExitEdge(Direction entry, bool tutorial);
    // A roll in [1, 100] at most the rate.
    static bool RollPercent(std::int32_t rate);
    void ShowMaps(bool shown);

    int m_iAdBoxStage = 0;
    bool m_isLeaving = false;
};
