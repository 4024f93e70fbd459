#pragma once
// The tutorial's step script, registered with TutorialManager::SetScript: what each step of the
// tutorial does when TutorialManager::NextStep makes it the step in force. A step steers the
// player (the controls locked but one, which gets a cursor; a page panel; a 2 s pause), or plays
// the server's part: it builds the answer the request would have got and hands it, with the body
// the request would have carried, to that path's parser and success handlers (AnswerRoutes), so
// that the managers and the scene change as after a real answer. No "global" block is built.
//
// The steps form one line from 100 to 4600 (Steps(), in order), with one loop in the run:
// 1225 -> 1250 -> 1275 -> 1225 for each death of the explorer. Each step names its successor,
// which becomes the next step before the step's own work (so that a page panel that ends at once,
// or any call of NextStep from inside the step, goes on to the successor); a step that chains runs
// its successor at once.
//
// Steps 100 to 1750 run in the lobby and the run (TutorialScript.cpp, TutorialScript_Run.cpp), 1800
// to 4600 back in the lobby; the sandbox answers are in TutorialScript_Answers.cpp, the whole
// shelter's opening (4500) and the closing request in TutorialScript_Shelter.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/CharacterManager.h"
#include "platform/JsonMap.h"

namespace engine {
class GameObject;
}
class LobbyScene_Controller;
class PlayScene_Controller;
class TutorialManager;

class TutorialScript {
public:
    // What a step does beside clearing the cursors, locking and its own work.
    enum class Kind {
        None,
        // LockAllUIBtn, then the control at `where` freed with a cursor at (0, 60).
        Target,
        // The same with no new lock.
        FreeOnly,
        // LockAllUIBtn, then the first row of the list `where` freed, cursor at (300, -85).
        RowTarget,
        // LockAllUIBtn, then the child `child` of the first row of `where` freed, cursor at (0, 40).
        RowButton,
        // LockAllUIBtn, then the first alarm of the lobby's alarm bar whose id is `alarm`.
        AlarmTarget,
        // LockAllUIBtn, and a world cursor on the first cure room (rooms are tapped, not freed).
        RoomCursor,
        // The page panel "TutorialBack_" + `where`; the step ends on its last page.
        Page,
        // NextStep once, 2 s later.
        Delay,
    };
    // A step's own work (RunStep knows which steps have one), run after the cursors are cleared
    // and the lock is set, before the kind's work.
    using Action = void (*)(TutorialManager& tutorial);

    struct Step {
        int step = 0;
        int next = 0;
        Kind kind = Kind::None;
        bool clearsCursors = false;
        bool locks = false;  // LockAllUIBtn first (the kinds that lock do it themselves)
        bool chains = false; // the successor runs at once
        std::string_view where = {};
        std::string_view child = {};
        int alarm = 0;
    };

    // Where the script's lists are, under "UI Root" (a name also matches its "(Clone)").
    static constexpr std::string_view kCitizenGrid = "BasicPanel/CitizenListPanel/LobbyScene_CitizenListPanel/Scroll/List";
    static constexpr std::string_view kMutationGrid = "BasicPanel/MutationListPanel/MutationList/ListScroll/List";
    static constexpr std::string_view kRoomMutationGrid = "BasicPanel/RoomPanel/MutationList/List";
    static constexpr std::string_view kAlarmGrid = "BasicPanel/AlarmGrid";
    static constexpr std::string_view kSkipButton = "TutorialSkipBtn";
    static constexpr float kDelay = 2;
    static constexpr int kLastStep = 4600;
    // The world cursor on the cure room, in the room's local units: the floor view's middle (a view
    // hangs from its top edge, a floor 2.28 high); the cursor's arrow stands 0.6 above its origin.
    static constexpr float kRoomCursorY = -2.28f / 2;
    static constexpr float kRoomCursorZ = -7;
    // The camera pan over the whole shelter (step 4500): up, down, then a pause, in seconds.
    static constexpr float kPanUp = 1;
    static constexpr float kPanDown = 3;
    static constexpr float kPanRest = 1;

    // Registers the script with TutorialManager (ServicesModule).
    static void Register();
    // The step's work (the script TutorialManager runs); a step not in the script does nothing.
    static void RunStep(TutorialManager& tutorial, int step);
    // Every step, in order.
    static std::span<const Step> Steps();
    // The step of that number, or null.
    static const Step* Find(int step);
    // The object at the path under "UI Root", each name matching also its "(Clone)"; null when
    // there is none.
    static engine::GameObject* UiPart(std::string_view path);
    // The first row shown in the list at the path (a recycled list keeps its inactive template).
    static engine::GameObject* FirstRow(std::string_view list);

    // ---- Sandbox answers (TutorialScript_Answers.cpp) ----
    // Hands the answer, written as compact JSON and read back as from the server, and the request
    // body to the path's parser and, unless the parser refused it, its success handlers. False
    // when the answer does not read or was refused (logged).
    static bool Feed(std::string_view path, const platform::JsonMap& request, const platform::JsonMap& answer);
    // 950: the run's start for the lobby's selected citizen on the selected map.
    static void ExploreStartAnswer(TutorialManager& tutorial);
    // 2150: the selected explorer handed in with its loot and rescued characters.
    static void ReturnAnswer(TutorialManager& tutorial);
    // 3725: the selected mutant into the selected cure slot.
    static void SlotAnswer(TutorialManager& tutorial);
    // 3850: one more cure step for the selected mutant.
    static void CureAnswer(TutorialManager& tutorial);
    // 4050: the selected cured mutant becomes a citizen waiting outside.
    static void ChangeAnswer(TutorialManager& tutorial);
    // 4450: the selected waiting citizen moves in; then the 2 s pause.
    static void MoveInAnswer(TutorialManager& tutorial);
    // The "character" of the change answer for that mutant: a citizen drawn from the citizen-gen
    // rows of its start pollution level ("grade", "rareType", "con", "dex", "str", "luck",
    // "itemMaskId", "itemSuitId", "itemBotId", "hp", "rp"). Empty, logged, when the tables have no
    // pollution-level or citizen-gen row for it.
    static platform::JsonMap ChangedCitizen(const CharacterManager::CharacterOwn& mutant);
    // An index drawn uniformly from 0 to count - 2 (the last entry is never drawn); 0 for a list
    // of one entry or none.
    static int DrawIndex(std::size_t count);
    // From the range's first value up to but excluding its last (the first when they are equal);
    // 0 for an empty range.
    static std::int32_t DrawPotential(const std::vector<std::int32_t>& range);

    // ---- The run (TutorialScript_Run.cpp) ----
    // 1000: the run's mission list hidden (the lock and the pause are the step's).
    static void HideRunMissionList(TutorialManager& tutorial);
    // 1200: every control on, three boxes opened or citizens rescued to count, and a cursor on
    // every item box and rescuable citizen of every stage.
    static void PointAtFinds(TutorialManager& tutorial);
    // 1750: the run's gains written into the state (RunAccounting), then the run's exit handler.
    static void LeaveRun(TutorialManager& tutorial);
    // What the run's driver gathered (PlayScene_Controller's totals).
    struct RunGains {
        std::int32_t gold = 0;
        std::int32_t ruby = 0;
        float hp = 0;  // the explorer's, when there was one
        float rp = 0;
        bool hasExplorer = false;
        std::map<std::int32_t, std::int32_t> items;  // item serial to count, in map order
        std::vector<std::int32_t> kills;              // monster ids
        std::vector<std::shared_ptr<CharacterManager::TempCharacterOwn>> rescued;
    };
    static RunGains GainsOf(const PlayScene_Controller& run);
    // Gold and rubies gained, the explorer's HP (truncated, at least 1) and RP, its carried items,
    // the kill marks, the rescued characters (each with serial 1) and the missions after a run.
    static void RunAccounting(const RunGains& gains, CharacterManager::CharacterOwn& citizen);

    // ---- The lobby's end (TutorialScript_Shelter.cpp) ----
    // 4500: every locked floor opened from the lowest number up, the rooms redrawn, the controls
    // locked and the camera panned over the shelter; the pan's end runs the next step.
    static void OpenWholeShelter(TutorialManager& tutorial);
    // The floors part of it, on that lobby.
    static void UnlockAllFloors(LobbyScene_Controller& lobby);
    // 4600: the tutorial panel hidden and "user/updateTutorialProcType" sent as completed; its
    // answer ends the tutorial.
    static void CloseTutorial(TutorialManager& tutorial);

private:
    static void HideSkipButton(TutorialManager& tutorial);
    static void ShowSkipButton(TutorialManager& tutorial);
    static void SelectTutorialMap(TutorialManager& tutorial);
    static void FreeMissionComplete(TutorialManager& tutorial);
    // The kind's work of a step.
    static void Perform(TutorialManager& tutorial, const Step& step);
};
