/*
 * Drives the scripted tutorial from a table of numbered steps. Register hands RunStep to the
 * TutorialManager; for a given number it finds the table entry, sets the successor, runs the
 * step's own action if it has one, and lets Perform do what the step's kind asks for. An entry
 * that chains goes straight on, while the others leave the successor waiting for a later NextStep.
 * Controls, rows, alarms and rooms are looked up in the live scene when their step runs, so the
 * paths in the constants must follow the names of the UI objects.
 */
#include "services/TutorialScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiCell.h"
#include "engine/ui/UiRecycledList.h"
#include "lobby/LobbyScene_AlarmContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/MapManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "services/LobbyMissionSteps.h"

namespace {

using Kind = TutorialScript::Kind;
using Step = TutorialScript::Step;
using S = TutorialScript;

// A map id, handed to MapManager at step 550; it has nothing to do with the step that is also
// numbered 100.
constexpr int kTutorialMap = 100;
constexpr int kTutorialMission = 10000;
constexpr std::string_view kClone = "(Clone)";

// The cursor's place on a freed control, in the control's local units.
constexpr float kTargetY = 60;
// For a cursor on a whole row (RowTarget); kRowButtonY is for a button inside the row (RowButton).
constexpr float kRowX = 300, kRowY = -85;
constexpr float kRowButtonY = 40;

// Lobby controls.
constexpr std::string_view kMenuPopup = "BasicPanel/BelowMenus/MenuPopupBtn";
constexpr std::string_view kMapSelect = "BasicPanel/BelowMenus/MenuGrid/MapSelectBtn";
constexpr std::string_view kMapStart = "BasicPanel/MapSelectPanel/MapSelectBack/Start/StartBtn";
// Freed at step 575, the table's one FreeOnly step, which does not lock the other controls first.
constexpr std::string_view kExploreReady = "BasicPanel/MapSelectPanel/MapSelectBack/ExploreTypeSelect/ExploreReadyBtn";
constexpr std::string_view kSheetStart = "BasicPanel/CitizenInfoPanel/CitizenInfo/ExploreBack/StartBtn";
// The spelling "ExploreRetrunBack" is part of the lookup. UiPart compares names exactly, so
// changing it here without the layout would leave step 2100 without its target.
constexpr std::string_view kReturn = "BasicPanel/ExploreReturnPanel/ExploreRetrunBack/ReturnBtn";
constexpr std::string_view kDialogOk = "FeedbackPanel/OkBack/OkBtn";
constexpr std::string_view kMutationClose = "BasicPanel/MutationListPanel/MutationList/CloseBtn";
constexpr std::string_view kUnlockOpen = "BasicPanel/UnLockRoomPanel/UnLockRoomBack/RoomInfo/OpenBtn";
// The cured citizen's move to the waiting list.
constexpr std::string_view kMoveInList = "BasicPanel/CitizenInfoPanel/CitizenInfo/CureCompleteBack/CompleteBtn";
// Run controls.
constexpr std::string_view kResultOk = "InGamePanel/ResultPanel/OkBtn";

// clang-format off
constexpr std::array kSteps = {
    // The lobby, to the run.
    Step{.step = 100, .next = 150, .kind = Kind::Delay, .locks = true},
    Step{.step = 150, .next = 200, .kind = Kind::Page, .where = "1"},
    Step{.step = 200, .next = 300, .kind = Kind::Target, .where = kMenuPopup},
    Step{.step = 300, .next = 400, .kind = Kind::Target, .clearsCursors = true, .where = kMapSelect},
    Step{.step = 400, .next = 500, .kind = Kind::Page, .clearsCursors = true, .where = "2"},
    Step{.step = 500, .next = 550, .kind = Kind::Target, .where = kMapStart},
    Step{.step = 550, .next = 575, .chains = true},
    Step{.step = 575, .next = 600, .kind = Kind::FreeOnly, .clearsCursors = true, .where = kExploreReady},
    Step{.step = 600, .next = 700, .kind = Kind::Page, .clearsCursors = true, .where = "3"},
    Step{.step = 700, .next = 800, .kind = Kind::RowTarget, .where = S::kCitizenGrid},
    Step{.step = 800, .next = 900, .kind = Kind::Page, .clearsCursors = true, .where = "4"},
    Step{.step = 900, .next = 950, .kind = Kind::Target, .where = kSheetStart},
    Step{.step = 950, .next = 1000},
    // The run.
    Step{.step = 1000, .next = 1050, .kind = Kind::Delay, .locks = true},
    Step{.step = 1050, .next = 1200, .kind = Kind::Page, .clearsCursors = true, .where = "5"},
    Step{.step = 1200, .next = 1225, .clearsCursors = true, .chains = true},
    Step{.step = 1225, .next = 1600},
    Step{.step = 1250, .next = 1275, .kind = Kind::Page, .where = "dead"},
    Step{.step = 1275, .next = 1225, .kind = Kind::Target, .chains = true, .where = kResultOk},
    Step{.step = 1600, .next = 1700, .kind = Kind::Page, .clearsCursors = true, .where = "6"},
    Step{.step = 1700, .next = 1750, .kind = Kind::Target, .where = kResultOk},
    Step{.step = 1750, .next = 1800},
    // Back in the lobby: the explorer handed in, a mission, the cure room.
    Step{.step = 1800, .next = 1850, .kind = Kind::Delay, .locks = true},
    Step{.step = 1850, .next = 1900, .kind = Kind::Page, .clearsCursors = true, .where = "7"},
    Step{.step = 1900, .next = 1950, .kind = Kind::AlarmTarget, .alarm = 4},
    Step{.step = 1950, .next = 2000, .kind = Kind::Page, .clearsCursors = true, .where = "8"},
    Step{.step = 2000, .next = 2100, .kind = Kind::RowTarget, .where = S::kCitizenGrid},
    Step{.step = 2100, .next = 2150, .kind = Kind::Target, .clearsCursors = true, .where = kReturn},
    Step{.step = 2150, .next = 2200, .chains = true},
    Step{.step = 2200, .next = 2300, .kind = Kind::Page, .clearsCursors = true, .where = "9"},
    Step{.step = 2300, .next = 2400, .kind = Kind::AlarmTarget, .alarm = 3},
    Step{.step = 2400, .next = 2500, .clearsCursors = true, .locks = true},
    Step{.step = 2500, .next = 2600, .kind = Kind::Page, .clearsCursors = true, .where = "10"},
    Step{.step = 2600, .next = 2650, .kind = Kind::AlarmTarget, .alarm = 5},
    Step{.step = 2650, .next = 2700, .kind = Kind::Page, .clearsCursors = true, .where = "11"},
    Step{.step = 2700, .next = 2800, .kind = Kind::RowButton, .where = S::kMutationGrid, .child = "WaitState/InRoomBtn"},
    Step{.step = 2800, .next = 2900, .kind = Kind::Page, .clearsCursors = true, .where = "12"},
    Step{.step = 2900, .next = 3000, .kind = Kind::Target, .where = kDialogOk},
    Step{.step = 3000, .next = 3100, .kind = Kind::Target, .clearsCursors = true, .where = kMutationClose},
    Step{.step = 3100, .next = 3200, .kind = Kind::RoomCursor, .clearsCursors = true},
    Step{.step = 3200, .next = 3300, .kind = Kind::Target, .clearsCursors = true, .where = kUnlockOpen},
    Step{.step = 3300, .next = 3400, .kind = Kind::Page, .clearsCursors = true, .where = "13"},
    Step{.step = 3400, .next = 3500, .kind = Kind::RoomCursor},
    Step{.step = 3500, .next = 3600, .kind = Kind::RowTarget, .clearsCursors = true, .where = S::kRoomMutationGrid},
    Step{.step = 3600, .next = 3700, .kind = Kind::Page, .clearsCursors = true, .where = "14"},
    Step{.step = 3700, .next = 3725, .kind = Kind::RowTarget, .where = S::kMutationGrid},
    Step{.step = 3725, .next = 3750, .chains = true},
    Step{.step = 3750, .next = 3800, .kind = Kind::Page, .clearsCursors = true, .where = "15"},
    Step{.step = 3800, .next = 3850, .kind = Kind::RowButton, .clearsCursors = true, .where = S::kRoomMutationGrid,
         .child = "SlotState/RubyCureBtn"},
    Step{.step = 3850, .next = 3900, .chains = true},
    Step{.step = 3900, .next = 4000, .kind = Kind::Page, .clearsCursors = true, .where = "16"},
    Step{.step = 4000, .next = 4050, .kind = Kind::RowButton, .where = S::kRoomMutationGrid, .child = "SlotState/CitizenChangeBtn"},
    Step{.step = 4050, .next = 4100, .chains = true},
    Step{.step = 4100, .next = 4200, .kind = Kind::Page, .clearsCursors = true, .where = "17"},
    Step{.step = 4200, .next = 4300, .kind = Kind::Target, .where = kMoveInList},
    Step{.step = 4300, .next = 4400, .kind = Kind::Page, .clearsCursors = true, .where = "18"},
    Step{.step = 4400, .next = 4450, .kind = Kind::RowButton, .where = S::kCitizenGrid, .child = "WaitState/InRoomBtn"},
    Step{.step = 4450, .next = 4500},
    Step{.step = 4500, .next = 4550},
    Step{.step = 4550, .next = 4600, .kind = Kind::Page, .clearsCursors = true, .where = "19"},
    Step{.step = 4600, .next = 4600},
};
// clang-format on

// The steps' own work, by step.
struct StepAction {
    // Has to equal the number of an entry in kSteps: RunStep looks the step up there first and
    // stops when it is missing, before any action is run.
    int step;
    S::Action action;
};

// A child named name, or name + "(Clone)" (a layout copied into its holder).
engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
    for (engine::GameObject* child : parent.Children()) {
        const std::string_view own = child->Name();
        // An object waiting to be destroyed can still be among the children, and taking it would
        // hide a live one of the same name further on.
        if (child->IsDestroyPending()) continue;
        // The length test makes the match exact. For the name "Row" it accepts "Row(Clone)", 3 + 7
        // = 10 characters, but not "RowBig(Clone)", which also starts and ends the right way.
        if (own == name || (own.size() == name.size() + kClone.size() && own.starts_with(name) && own.ends_with(kClone))) return child;
    }
    return nullptr;
}

// Frees one control and gives the cursor's place on it. A target that was not found is logged
// under the text in what and still passed on as null.
void Free(TutorialManager& tutorial, engine::GameObject* target, float x, float y, std::string_view what) {
    if (!target) engine::Log::Warning("tutorial step " + std::to_string(tutorial.GetNowStep()) + ": no " + std::string(what));
    // UnlockUIBtn takes y before x, the reverse of this function's own order: a row's 300, -85
    // arrives as -85, 300.
    tutorial.UnlockUIBtn(target, y, x);
}

engine::GameObject* AlarmOf(int id) {
    engine::GameObject* grid = TutorialScript::UiPart(TutorialScript::kAlarmGrid);
    if (!grid) return nullptr;
    for (engine::GameObject* child : grid->Children()) {
        const auto* alarm = child->GetComponent<LobbyScene_AlarmContent>();
        // An alarm already being deleted is passed over even if its id fits, so the step does not
        // point at one that is about to go.
        if (alarm && alarm->m_iId == id && !alarm->m_isDeleting) return child;
    }
    return nullptr;
}

// The first room of the cure type in child order, or null outside the lobby. It does not ask
// whether the room is unlocked, so step 3100, before the unlock button is freed, and step 3400,
// after it, search in the same way.
LobbyScene_Room* FirstCureRoom() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    engine::GameObject* rooms = lobby ? lobby->m_pRooms.Get() : nullptr;
    if (!rooms) return nullptr;
    for (engine::GameObject* child : rooms->Children()) {
        auto* room = child->GetComponent<LobbyScene_Room>();
        // A room without floor data is skipped before its type is asked for.
        if (room && room->m_pFloorData && room->RoomType() == RoomManager::kTypeCure) return room;
    }
    return nullptr;
}

// Without a lobby, a tutorial panel or the button itself this does nothing and logs nothing.
void SetSkipButtonShown(bool shown) {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    engine::GameObject* panel = lobby ? lobby->m_pTutorialPanel.Get() : nullptr;
    if (engine::GameObject* skip = panel ? panel->FindChild(TutorialScript::kSkipButton) : nullptr) skip->SetActive(shown);
}

}  // namespace

// Walks down from the UI root one path segment at a time. Because every segment goes through
// ChildNamed, a "(Clone)" copy is accepted at any level. An empty path gives the root itself, and
// a segment that is not found ends the walk with null.
engine::GameObject* TutorialScript::UiPart(std::string_view path) {
    engine::GameObject* node = engine::GameObject::Find("/UI Root");
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = ChildNamed(*node, path.substr(0, slash));
        // For "BasicPanel/BelowMenus/MenuPopupBtn" the first round looks for "BasicPanel" and
        // leaves "BelowMenus/MenuPopupBtn". In the last round there is no slash, so the whole rest
        // was the name and the path becomes empty, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

engine::GameObject* TutorialScript::FirstRow(std::string_view grid) {
    engine::GameObject* list = UiPart(grid);
    if (!list) return nullptr;
    // A recycled list reuses its cells in any child order: the row is the cell of its first
    // record, laid out now when the list has not shown it yet.
    if (auto* recycled = list->GetComponent<engine::UiRecycledList>()) {
        if (recycled->Data().empty()) return nullptr;
        const engine::UiCellData* first = recycled->Data().front().get();
        if (!recycled->CellOf(first)) recycled->RefreshAll();
        // Asked again because the refresh may have made the cell; if the record still has none,
        // the result is null.
        const engine::UiCell* cell = recycled->CellOf(first);
        return cell ? cell->Owner() : nullptr;
    }
    // In a plain list the first child that is active and not about to be destroyed counts as the
    // first row.
    for (engine::GameObject* child : list->Children())
        if (child->ActiveSelf() && !child->IsDestroyPending()) return child;
    return nullptr;
}

void TutorialScript::Register() { TutorialManager::SetScript(&RunStep); }

std::span<const TutorialScript::Step> TutorialScript::Steps() { return kSteps; }

// An exact match on the number, null for one the table lacks. The pointer leads into the constant
// table, so it stays valid for the whole run.
const TutorialScript::Step* TutorialScript::Find(int step) {
    const auto it = std::find_if(kSteps.begin(), kSteps.end(), [step](const Step& s) { return s.step == step; });
    return it == kSteps.end() ? nullptr : &*it;
}

// Step 550 shows the full course: 575 becomes the successor, SelectTutorialMap runs, Perform has
// no target to free, and the chain moves on to 575 at once. Step 1250 is no entry's successor, so
// it has to be entered from outside the table; it leads to 1275, which frees the result's OK
// button and chains into 1225, where the main line continues with 1600.
void TutorialScript::RunStep(TutorialManager& tutorial, int number) {
    static constexpr StepAction kActions[] = {
        {100, &HideSkipButton},
        {200, &ShowSkipButton},
        {550, &SelectTutorialMap},
        {950, &ExploreStartAnswer},
        {1000, &HideRunMissionList},
        {1200, &PointAtFinds},
        {1750, &LeaveRun},
        {2150, &ReturnAnswer},
        {2400, &FreeMissionComplete},
        {3725, &SlotAnswer},
        {3850, &CureAnswer},
        {4050, &ChangeAnswer},
        {4450, &MoveInAnswer},
        {4500, &OpenWholeShelter},
        {4600, &CloseTutorial},
    };
    const Step* found = Find(number);
    if (!found) {
        engine::Log::Warning("tutorial step " + std::to_string(number) + " is not in the script");
        return;
    }
    const Step& step = *found;
    // Stays null for a step without work of its own, which then consists only of its flags and its
    // kind.
    Action action = nullptr;
    for (const StepAction& a : kActions)
        if (a.step == number) action = a.action;
    // The successor first: whatever the step's work calls NextStep (a page panel that cannot open,
    // a handler) goes on to it, not to this step again.
    tutorial.SetNextStep(step.next);
    // Old cursors go before the action and Perform, since either of them may place the new one.
    if (step.clearsCursors) tutorial.DeleteCursor();
    // The lock has to come before the action. Step 2400 frees the mission's complete button inside
    // its action, and a lock after that would take the button away again.
    if (step.locks) TutorialManager::LockAllUIBtn();
    if (action) action(tutorial);
    Perform(tutorial, step);
    // Last, because NextStep leads on to the successor: this step's control must be freed or its
    // page opened before the next step begins.
    if (step.chains) tutorial.NextStep();
}

// Does the part of a step that its kind describes. The kinds that point at something lock all
// controls before freeing their own, so that the player can only go on as the script expects;
// FreeOnly leaves out the lock.
void TutorialScript::Perform(TutorialManager& tutorial, const Step& step) {
    switch (step.kind) {
        case Kind::None:
            return;
        case Kind::Target:
            // Target is FreeOnly with a lock in front, hence the fall through.
            TutorialManager::LockAllUIBtn();
            [[fallthrough]];
        case Kind::FreeOnly:
            return Free(tutorial, UiPart(step.where), 0, kTargetY, step.where);
        case Kind::RowTarget: {
            TutorialManager::LockAllUIBtn();
            engine::GameObject* row = FirstRow(step.where);
            // RunStep has already made 800 the successor of step 700. Setting 700 again in this
            // branch makes the next NextStep repeat the search for a row instead of moving on.
            if (!row) {
                engine::Log::Warning("tutorial step " + std::to_string(step.step) + ": the list " + std::string(step.where) +
                                     " has no row");
                // The step stays until a row is there (only for the first one: later lists
                // are filled by the steps before them).
                if (step.step == 700) tutorial.SetNextStep(step.step);
                return;
            }
            return Free(tutorial, row, kRowX, kRowY, step.where);
        }
        case Kind::RowButton: {
            TutorialManager::LockAllUIBtn();
            engine::GameObject* row = FirstRow(step.where);
            // A missing row and a row without the child both reach Free as null, so the warning
            // names the child in either case.
            return Free(tutorial, row ? row->FindChild(step.child) : nullptr, 0, kRowButtonY, step.child);
        }
        case Kind::AlarmTarget:
            TutorialManager::LockAllUIBtn();
            // Frees the alarm directly rather than through Free, so that the warning can give the
            // alarm's id.
            if (engine::GameObject* alarm = AlarmOf(step.alarm)) {
                tutorial.UnlockUIBtn(alarm, kTargetY, 0);
            } else {
                engine::Log::Warning("tutorial step " + std::to_string(step.step) + ": no alarm " + std::to_string(step.alarm));
            }
            return;
        case Kind::RoomCursor:
            TutorialManager::LockAllUIBtn();
            // The room is no UI control, so nothing is freed: a sprite cursor is set on the room's
            // object while the controls stay locked.
            if (LobbyScene_Room* room = FirstCureRoom()) {
                tutorial.SpriteCursor(room->Owner(), {0, kRoomCursorY, kRoomCursorZ});
            } else {
                engine::Log::Warning("tutorial step " + std::to_string(step.step) + ": the shelter has no cure room");
            }
            return;
        case Kind::Page:
            // For this kind, where holds the name of a page, such as "1" or "dead", and not a path
            // in the UI.
            return tutorial.OpenTutorialPagePanel(step.where);
        case Kind::Delay:
            // The three delay steps, 100, 1000 and 1800, also set locks, so RunStep has locked the
            // controls before the wait begins.
            return tutorial.DelayTutorial(kDelay);
    }
}

// Runs at step 100 and is undone by ShowSkipButton at step 200, so the button is hidden during the
// first delay and page "1".
void TutorialScript::HideSkipButton(TutorialManager&) { SetSkipButtonShown(false); }

void TutorialScript::ShowSkipButton(TutorialManager&) { SetSkipButtonShown(true); }

// Chosen at step 550, before the chained step 575 frees the button that gets the exploration
// ready.
void TutorialScript::SelectTutorialMap(TutorialManager&) { MapManager::GetInst().SetNowSelectMap(kTutorialMap); }

// The work of step 2400, which needs code of its own because its button sits in the row of one
// particular mission, not in the first row. RunStep has locked the controls by now, and the step
// has no kind that would free anything further.
void TutorialScript::FreeMissionComplete(TutorialManager& tutorial) {
    const LobbyMissionSteps* missions = SceneController::Find<LobbyMissionSteps>();
    const auto row = missions ? missions->MissionRow(kTutorialMission) : std::nullopt;
    // A missing panel, a missing row, a row without an object and a row without the button all end
    // as null here, so one check and one warning cover them.
    engine::GameObject* button = row && row->object ? row->object->FindChild("CompleteBtn") : nullptr;
    if (!button) {
        engine::Log::Warning("tutorial step 2400: the mission panel shows no row of mission " + std::to_string(kTutorialMission));
        return;
    }
    tutorial.UnlockUIBtn(button, kTargetY, 0);
}
