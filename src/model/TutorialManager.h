#pragma once
// The scripted tutorial's service object (the kept object "TutorialManager"): whether it runs, its
// step counters, and its own copies of table records, which it makes the managers' lists when it
// starts (the sandbox). What each step does is the tutorial script's, registered with SetScript by
// the module that owns it; NextStep runs it. The steps steer the player with the tools here: the
// lock of the controls under "UI Root", pointing cursors and page panels ("UI/TutorialBack_" + id,
// whose component implements PagePanel).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "engine/core/Tasks.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/RoomManager.h"

class TutorialManager : public KeptInstance<TutorialManager> {
public:
    static constexpr std::string_view kObjectName = "TutorialManager";
    static constexpr int kFirstStep = 100;
    // The citizen the tutorial plays with has this serial; the server never knows it.
    static constexpr std::int32_t kCitizenSerial = -1;
    // The live missions of the sandbox, in the order of the tutorial's mission rows.
    static constexpr std::int32_t kMissionIds[] = {10000, 721, 722, 723, 724};
    // The scene object of each tutorial scene that holds the skip button and the page panels.
    static constexpr std::string_view kPanelName = "TutorialPanel";
    static constexpr std::string_view kSkipButton = "TutorialSkipBtn";
    // Never locked (their children are).
    static constexpr std::string_view kBlackBack = "MainUIBlackBG";
    // The cursor templates ("UI/" + name): over a control, and over a world object (a room).
    static constexpr std::string_view kUiCursor = "UiTutorialCursor";
    static constexpr std::string_view kSpriteCursor = "SpriteTutorialCursor";
    static constexpr std::string_view kPagePrefix = "TutorialBack_";
    static constexpr int kCursorDepth = 100;

    // The component on the root of a page-panel template (the services' Tutorial_PagePanel).
    class PagePanel : public engine::Component {
    public:
        DH_COMPONENT_TYPE(PagePanel, engine::Component)
        // Shows the first page; passing the last one calls NextStep and removes the panel.
        virtual void OpenPanel() = 0;
    };

    // Runs one step of the script, given the step now in force.
    using Script = std::function<void(TutorialManager& tutorial, int step)>;
    static void SetScript(Script script);

    // ---- Lifecycle ----
    // The tutorial runs (from StartTutorial until SkipTutorial).
    bool isEnable() const { return m_isEnable; }
    // Builds the sandbox and reloads the lobby in the own view: the managers' floors, inside,
    // waiting and explore-wait citizens, live, progressed and completed missions, maps, themes and
    // inventory are swapped for tutorial lists (one new citizen of serial -1, the tutorial missions
    // at progress 0, floors 1 and 2 open at level 1, maps locked but the default ones, no
    // expeditions, no items), gold and rubies 0; the real lists are kept aside as they are. Step
    // 100 is next. Refused, with an error line and nothing changed, when the tables cannot make the
    // citizen. Started again while it runs, it rebuilds the sandbox and keeps the real lists.
    void StartTutorial();
    // Ends the tutorial: stops the delayed step, puts every kept list back into its manager and
    // gold and rubies to their kept values, then reloads the lobby on the real state. Used for a
    // skip and for the normal end. The step counters and the cursors stay (the reload drops the
    // cursors). Without a sandbox (a second call) it only reloads the lobby.
    void SkipTutorial();
    // The sandbox is gone without being put back: the login dropped the managers it swapped.
    // The tutorial stops; nothing is restored.
    void DropSandbox();
    // The flag alone, without a sandbox (tests of the tutorial's branches): on, the counters go
    // back to the first step; off, the delayed step stops.
    void SetEnable(bool enable);
    // Clears the instance and destroys the object at once.
    void Destory();

    // ---- Steps ----
    int GetNowStep() const { return m_iNowStep; }
    // Makes the next step the current one, shows the scene's "TutorialPanel" and runs the step.
    void NextStep();
    // The step the next NextStep runs (the run diverts to 1250 with it; a chain sets it, then
    // calls NextStep).
    void SetNextStep(int step) { m_iNextStep = step; }
    int GetNextStep() const { return m_iNextStep; }
    // Counts one condition event when step is the current step; otherwise nothing.
    void IncreaseNowStep(int step);
    bool CheckCondition() const { return m_iNowConditionValue >= m_iCondisionValue; }
    // The current step needs value events; none counted yet.
    void NowStepSetCondisionValue(int value);
    // NextStep once after delay seconds of game time (the task StartDelayTutorial); SkipTutorial
    // stops it.
    void DelayTutorial(float delay);
    bool HasDelayedStep() const;
    // When the tutorial runs at that step, advances it (OK of any message at step 2900 does).
    void AdvanceAt(int step);

    // ---- Lock: the controls under "UI Root" (a button, or lacking one its box collider) ----
    // Every control off but those named "MainUIBlackBG" and "TutorialSkipBtn"; still visible.
    static void LockAllUIBtn();
    // The same walk under node (its children, depth first; node itself is left alone).
    static void LockChildUIBtn(const engine::GameObject& node);
    // Every control under "UI Root" on again, none spared.
    static void UnlockAllUIBtn();
    static void UnlockChildUIBtn(const engine::GameObject& node);
    // The target's box collider on.
    static void UnlockBoxCollider(engine::GameObject* target);
    // While the tutorial runs: every control of the dialog host (the scene's object of that name)
    // on, so that a dialog the script did not plan for (a server error, the retry of a request
    // that timed out) can still be answered.
    static void UnlockDialogBtn(std::string_view hostName);

    // ---- Cursors (kept in the cursor list until DeleteCursor) ----
    // The target's control on (nothing else changes: lock first) and a pulsing UI cursor hung on
    // it at (xCursorPos, yCursorPos) in its local units, drawn at depth 100. A target without a
    // control still gets its cursor; a null target gets nothing (logged).
    void UnlockUIBtn(engine::GameObject* target, float yCursorPos, float xCursorPos);
    // The offset of a UI pointer over target moved, where the two would meet, just clear of it
    // (above for an offset up, below for one down) at the pointer's largest pulse, so that what it
    // points at stays readable and can be pressed; a pointer beside it keeps its offset.
    static engine::Vector3 ClearOffset(const engine::GameObject& cursor, const engine::GameObject& target, engine::Vector3 pos);
    // A pulsing world cursor ("SpriteTutorialCursor") on a world object (a room) at pos.
    void SpriteCursor(engine::GameObject* target, engine::Vector3 pos);
    // Destroys every cursor of the list at once and empties it.
    void DeleteCursor();
    // The cursors shown, in creation order (a destroyed one reads null).
    const std::vector<engine::WeakRef<engine::GameObject>>& CursorList() const { return m_pCursorObjList; }

    // ---- Pages ----
    // A copy of "UI/TutorialBack_" + id under the scene's "TutorialPanel" at (0, 0, 0), opened
    // on its first page. A missing template, panel or page component is logged and the step ends
    // at once (NextStep), so that the script goes on.
    void OpenTutorialPagePanel(std::string_view id);

    // ---- Missions of the sandbox ----
    // The first tutorial copy of that mission id, or null.
    std::shared_ptr<MissionManager::MissionData> GetMissionData(int id) const;
    // MissionManager's pick over the tutorial copies: a copy offered by a holding open condition and
    // not live, uniformly from the offers; null when none can be picked.
    std::shared_ptr<MissionManager::MissionData> PickRandomMission() const;
    // PickRandomMission; the closed id is not used (the closed mission is still live).
    std::shared_ptr<MissionManager::MissionData> PickNextMission(int iCloseId) const;

    // From the "shelter_floors" rows, never sharing a record with RoomManager's lists.
    std::vector<std::shared_ptr<RoomManager::RoomFloorData>> m_lTutoRoomFloorData;
    // From the "maps" rows, never sharing a record with MapManager's list.
    std::vector<std::shared_ptr<MapManager::MapData>> m_lTutoMapData;
    // From the "map_themas" rows, likewise.
    std::vector<std::shared_ptr<MapManager::ThemaData>> m_lTutoThemaData;
    // From the "missions" rows, likewise.
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_lTutoMissionData;

private:
    engine::Task StartDelayTutorial(float delay);
    // The tutorial's citizen from the citizen-gacha row of "REGIST_CITIZEN_GEN_ID"; null, logged,
    // when the tables lack what it needs.
    static std::shared_ptr<CharacterManager::CharacterOwn> CreateTutorialCitizen();
    // Trades the contents of each swapped list of the managers with its kept list here.
    void SwapOrigins();
    void SaveOrigins();
    void BuildSandbox(std::shared_ptr<CharacterManager::CharacterOwn> citizen);
    void RestoreOrigins();
    void StopDelayedStep();
    void AddCursor(engine::GameObject* cursor, engine::GameObject* target, engine::Vector3 pos);

    bool m_isEnable = false;
    int m_iNowStep = 0;
    int m_iNextStep = kFirstStep;
    int m_iCondisionValue = 0;
    int m_iNowConditionValue = 0;
    std::vector<engine::WeakRef<engine::GameObject>> m_pCursorObjList;

    // The real state while the sandbox is up; m_isSandbox says the lists below hold it.
    bool m_isSandbox = false;
    RoomManager::FloorList m_lOriginRoomFloorData;
    CharacterManager::CharacterList m_lOriginCharacterData;
    CharacterManager::CharacterList m_lOriginWaitCharacterData;
    CharacterManager::CharacterList m_lOriginExploreWaitData;
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_lOriginMissionData;
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_lOriginMissionProgressData;
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_lOriginMissionCompleteData;
    std::vector<std::shared_ptr<MapManager::MapData>> m_lOriginMapData;
    std::vector<std::shared_ptr<MapManager::ThemaData>> m_lOriginThemaData;
    ItemManager::ItemList m_lOriginInventoryData;
    int m_iOriginGold = 0;
    int m_iOriginRuby = 0;
    engine::TaskHandle m_cDelayNextStepCorutine;
};
