#pragma once
// The scripted tutorial's service object (the kept object "TutorialManager"): whether it runs, its
// step counters, and its own copies of table records, which it makes the managers' lists when it
// starts. What each step does is the tutorial script's, registered with SetScript by the module
// that owns it; NextStep runs it.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tasks.h"
#include "engine/Vector3.h"
#include "engine/WeakRef.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/RoomManager.h"

class TutorialManager : public KeptInstance<TutorialManager> {
public:
    static constexpr std::string_view kObjectName = "TutorialManager";
    static constexpr int kFirstStep = 100;

    // Runs one step of the script, given the step now in force.
    using Script = std::function<void(TutorialManager& tutorial, int step)>;
    static void SetScript(Script script);

    // The tutorial runs.
    bool isEnable() const { return m_isEnable; }
    int GetNowStep() const { return m_iNowStep; }
    // Makes the next step the current one and runs it.
    void NextStep();
    void SetNextStep(int step) { m_iNextStep = step; }
    // Counts one condition event when step is the current step.
    void IncreaseNowStep(int step);
    bool CheckCondition() const { return m_iNowConditionValue >= m_iCondisionValue; }
    void NowStepSetCondisionValue(int value);
    // NextStep after delay seconds of game time (StartDelayTutorial), once.
    void DelayTutorial(float delay);
    // The tutorial runs from its first step, or stops (the delayed step with it). Building and
    // undoing the sandbox of state comes with the tutorial's own screens.
    void SetEnable(bool enable);
    // Starts the scripted tutorial: it runs from its first step (the tutorial offer's OK).
    void StartTutorial();

    // Ends the tutorial (the delayed step with it) and reloads the lobby in the player's own view
    // on the managers' floors and citizens. Used for a skip and for the normal end.
    void SkipTutorial();
    // Every button under "UI Root" enabled again (a control without a button: its box collider).
    static void UnlockAllUIBtn();
    static void UnlockChildUIBtn(const engine::GameObject& node);
    // Every control off but those named "MainUIBlackBG" and "TutorialSkipBtn"; still visible.
    static void LockAllUIBtn();
    static void LockChildUIBtn(const engine::GameObject& node);
    static void UnlockBoxCollider(engine::GameObject* target);
    // The target's control on and a pulsing UI cursor hung on it at (xCursorPos, yCursorPos).
    void UnlockUIBtn(engine::GameObject* target, float yCursorPos, float xCursorPos);
    // A pulsing world cursor ("SpriteTutorialCursor") on a world object at pos.
    void SpriteCursor(engine::GameObject* target, engine::Vector3 pos);
    // Destroys every cursor of the list at once and empties it.
    void DeleteCursor();
    const std::vector<engine::WeakRef<engine::GameObject>>& CursorList() const { return m_pCursorObjList; }
    // A copy of "UI/TutorialBack_" + id under the scene's "TutorialPanel", opened on its first
    // page; without one the step ends at once.
    void OpenTutorialPagePanel(std::string_view id);
    int GetNextStep() const { return m_iNextStep; }

    // The component on the root of a page-panel template.
    class PagePanel : public engine::Component {
    public:
        DH_COMPONENT_TYPE(PagePanel, engine::Component)
        virtual void OpenPanel() = 0;
    };

    // When the tutorial runs at that step, advances it (OK of any message at step 2900 does).
    void AdvanceAt(int step);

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

    bool m_isEnable = false;
    int m_iNowStep = 0;
    int m_iNextStep = kFirstStep;
    int m_iCondisionValue = 0;
    int m_iNowConditionValue = 0;
    engine::TaskHandle m_cDelayNextStepCorutine;
    std::vector<engine::WeakRef<engine::GameObject>> m_pCursorObjList;
};
