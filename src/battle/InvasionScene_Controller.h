#pragma once
// The driver of the invasion scene ("InvasionScene", on its "SceneController" beside
// InvasionScene_WebRequest): the battle of the player's citizens (grade 2) against the team of the
// occupation area chosen on the lobby's stage map (InvasionManager::m_pNowSelectOccupation).
//
// Each team fights with one shared DP pool: the player's starts at its citizens' current DP out of
// their full DP, the enemy's at the area's total. A hit lowers the other side's pool, and units
// fall as it shrinks (trunc(ratio x count) + 1 stand while it is not empty), those fighting first,
// then the weakest of the list sorted by AP + DP; a fallen unit goes on hitting. The battle proper
// begins when every unit has engaged (AllAttackCheck) and ends when a pool is empty (Gameover);
// three seconds of game time later the result screen shows (InvasionScene_ControllerResult.cpp).
// While it runs, the timing bar of buff icons strengthens the player's side
// (InvasionScene_ControllerBuffs.cpp). All clocks run on game time.
//
// A team without units cannot fight: the scene then ends the battle at once, the side without
// units losing (the player's, when both have none).
//
// The scene: the world layout kWorldLayout ("Main Camera", "BackGround", and the inactive
// templates "UnitRes", "AttackEffect" and "UnitEffect") and the interface layout kUiLayout under
// "UI Root" (the team headers, the in-game panel with its timing bar and touch button, the buff
// banner, the grade text and icon templates and the result screen with its grids and row
// templates); the back key does nothing here beyond the dialogs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"
#include "model/InvasionManager.h"
#include "shell/SceneDialogDriver.h"
#include "shell/UI_FeedbackPanel.h"

class InvasionScene_Unit;
class InvasionScene_WebRequest;

class InvasionScene_Controller : public engine::Cloneable<InvasionScene_Controller, SceneDialogDriver> {
public:
    static constexpr std::string_view kSceneName = "InvasionScene";
    static constexpr std::string_view kWorldLayout = "ui/InvasionWorld";
    static constexpr std::string_view kUiLayout = "ui/InvasionScene";
    static constexpr std::string_view kInGamePanel = "InvasionScene";
    static constexpr float kResultDelay = 3;
    // The in-game panel's units to one world unit, for the icons' speed.
    static constexpr float kPanelUnitsPerWorldUnit = 400;
    static constexpr float kBuffIconStartX = 420;
    static constexpr float kStunTime = 2;
    static constexpr float kGradeTextY = -280;  // where a grade text rises to
    static constexpr float kGradeTextTime = 1;
    static constexpr float kPointsToFire = 100;

    struct Group {
        std::int32_t m_iMaxDp = 0;
        std::int32_t m_iNowDp = 0;
        std::vector<engine::WeakRef<InvasionScene_Unit>> m_lUnitList;
    };
    using Object = engine::WeakRef<engine::GameObject>;
    using BuffList = std::vector<Object>;

    InvasionScene_Controller()
        : Cloneable(SceneDialogHost::Scene::Invasion, DialogOrder{3, {Dialog::Ok, Dialog::OkCancel}}) {}

    // Registers the scene's builder and its layout component types.
    static void RegisterScene();

    engine::WeakRef<InvasionScene_WebRequest> m_pInvasionWebRequest;
    Object m_pInvasionUnitRes;
    Object m_pBuffRes;
    Object m_pMyTeamObj, m_pEnemyTeamObj;
    Object m_pMyTeamDpLabel, m_pEnemyTeamDpLabel;
    Object m_pInGamePanel;
    Object m_pBuffDestination;
    Object m_pActiveBuffEffect;
    Group m_pMyTeams, m_pEnemyTeams;
    float m_fBuffMakeTime = 0, m_fBuffMakeTimer = 0;
    std::shared_ptr<BuffList> m_lBuffIconList = std::make_shared<BuffList>();
    float m_fBuffGetMaxDistance = 125;
    std::int32_t m_iBuffPoint = 0, m_iNowBuffId = 0;
    Object m_pBuffEffect;
    Object m_pGameResultImg;
    float m_fBuffIconMoveSpeed = 0.8f, m_fBuffIocnMakeMinTime = 0.3f, m_fBuffIocnMakeMaxTime = 0.8f;
    float m_fUnitMoveSpeed = 1;
    std::int32_t m_iBuffTouchDuskhollowPoint = 40, m_iBuffTouchGreatPoint = 20, m_iBuffTouchNicePoint = 10,
                 m_iBuffTouchGoodPoint = 5, m_iBuffTouchBadPoint = 0;
    engine::Sequence m_pActiveBuffSeq;
    Object m_pAttackEffect;
    Object m_pUnitEffect;
    Object m_pRewardGrid, m_pPaneltyCitizenGrid, m_pRewardContent, m_pPaneltyCitizenContent;
    std::vector<std::int32_t> m_lPaneltySrl;
    bool m_isAttacking = false;
    std::vector<engine::AudioSource*> m_aInvasionAudio;
    Object m_pBackGround;
    std::string m_pBackGround1 = "invasion_background_1", m_pBackGround2 = "invasion_background_2",
                m_pBackGround3 = "invasion_background_3", m_pBackGround4 = "invasion_background_4",
                m_pBackGround5 = "invasion_background_5", m_pBackGround6 = "invasion_background_6";
    // The burst at the marker after a best-grade touch: a particle system of the world layout,
    // put under the marker's place on the screen when it plays.
    Object m_pBoxTouchEffect;

    Group& GetMyTeam() { return m_pMyTeams; }
    Group& GetEnemyTeam() { return m_pEnemyTeams; }
    // The team numbered team (1 the player's), and the other one.
    Group& TeamOf(std::int32_t team) { return team == 1 ? m_pMyTeams : m_pEnemyTeams; }
    Group& OpponentsOf(std::int32_t team) { return team == 1 ? m_pEnemyTeams : m_pMyTeams; }

    void MyTeamSetting();
    void EnemyTeamSetting();
    void UpdateDpBar();
    // By AP + DP, the smaller first; equal sums keep their order.
    static void SortGroupByApDp(Group& group);
    // The up vector turned by a float angle drawn from [minAngle, maxAngle] degrees.
    static engine::Vector2 GetRandomDir(float minAngle, float maxAngle);
    // The side numbered team deals damage to the other side's pool.
    void SufferAp(std::int32_t team, std::int32_t damage);
    void AllAttackCheck();
    void Gameover();
    bool IsGameOver() const { return m_isGameOver; }

    // ---- The timing bar (InvasionScene_ControllerBuffs.cpp) ----
    void MakeBuff();
    void NextBuffTimeSet();
    void TouchBuff();
    void BuffActive();
    void NowBuffUpdate();
    // The points of a grade (the five points fields).
    std::int32_t PointsOf(int grade) const;

    // ---- The result (InvasionScene_ControllerResult.cpp) ----
    engine::Task ShowGameResult(float delay);
    void InvasionEndBtn();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The scene's objects by their place in its layouts.
    void BindScene();
    void BuffFrame(float dt);
    // Ends a battle that cannot be fought (a team without units).
    void EndWithoutBattle();
    // The area chosen on the stage map, or null.
    static const InvasionManager::OccupationData* ChosenArea();
    engine::GameObject* NewUnit(const CharacterManager::CharacterOwn& character);
    std::shared_ptr<CharacterManager::CharacterOwn> MakeEnemy() const;

    bool m_isGameOver = false;
};
