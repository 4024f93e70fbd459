// The lobby driver's touch: camera scrolling with a fling, taps on floors, figures, the ad box
// and the workshop; the guide cursors, pulses, the bottom menu and the idle citizens' switch.
#include <algorithm>
#include <cmath>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "engine/core/Ease.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_ImgOkCanel.h"

namespace {

constexpr float kCameraMoveTime = 0.25f;
constexpr float kMenuTravel = 237;  // from its place in the layout (in) up to out
constexpr float kMenuTime = 0.2f;
constexpr float kPulseTime = 0.5f;
constexpr float kCursorGrowth = 1.5f;
constexpr int kBoxRewardLobbyRandomBox = 2;
constexpr int kExploreFindNormal = 2;
constexpr int kExploreFindDirectSelect = 1;
constexpr int kCitizenInfoDirectSelect = 1;
constexpr int kTutorialUnlockStep = 3100;
constexpr int kTutorialCureStep = 3400;
constexpr std::string_view kTouchAbleKey = "TopMenu/CitizenTouchAble";

// A true result also proves that Existing() is not null; SelectRoom and MenuShowToggle rely on
// that when they call NextStep without a check of their own.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

bool InOwnView() {
    return SceneTransManager::GetInst().GetLobbyViewPoint() == SceneTransManager::ViewPoint::ePlayerView;
}

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// Null when there is no main camera, so callers test the result before they move anything.
engine::Transform* CameraTransform() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? engine::Transform::Of(camera->Owner()) : nullptr;
}

// Matches by id rather than by pointer, so two record objects of the same citizen count as one;
// null entries are skipped.
bool Holds(const CharacterManager::CharacterList& list, const CharacterManager::CharacterOwn& citizen) {
    return std::any_of(list.begin(), list.end(), [&](const auto& own) { return own && own->m_iId == citizen.m_iId; });
}

// The room type of the floor that holds the citizen in a work slot, 0 when none does.
std::int32_t WorkRoomType(const CharacterManager::CharacterOwn& citizen) {
    const RoomManager& rooms = RoomManager::GetInst();
    const auto floor = rooms.GetIsCharacterFloorData(citizen.m_iId);
    // The room's data is found through m_iShelterRoomId; the floor entry's own m_iId is a
    // different key, the one SelectCharacter hands to GetRoomById.
    const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
    return room ? room->m_iType : 0;
}

}  // namespace

// Press, move and release positions all pass through here, so their differences share one unit;
// kDragUnits and kFlingScale turn those differences into camera travel.
engine::Vector3 LobbyScene_Controller::ToViewport(engine::Vector2 screen) {
    const engine::Vector2 viewport = engine::UiRoot::ScreenToViewport(screen);
    return {viewport.x, viewport.y, 0};
}

// ---- Dispatch ----

void LobbyScene_Controller::InputUpdateAndoird() {
    if (engine::Input::TouchCount() > 0 && !m_isControllLock) {
        const auto touch = engine::Input::GetTouch();
        switch (touch->phase) {
            case engine::Input::TouchPhase::Began: TouchScrollBegan(touch->position); break;
            case engine::Input::TouchPhase::Moved: TouchScrollMoved(touch->position); break;
            case engine::Input::TouchPhase::Ended: TouchScrollEnded(touch->position); break;
            default: break;
        }
    }
    // Stands outside the lock test: a fling already under way runs on while m_isControllLock is
    // set. m_isRoomScrollLock is the flag that holds it.
    if (m_isScrollTranslating) TouchScrollTranslating();
}

void LobbyScene_Controller::InputUpdateTemp() {
    if (!m_isControllLock) {
        const engine::Vector2 at = engine::Input::PointerPosition();
        // Press and release are tested before hold, so a frame that reports a press together with
        // a hold begins a drag instead of moving one from stale start values.
        if (engine::Input::PointerDown())
            TouchScrollBegan(at);
        else if (engine::Input::PointerUp())
            TouchScrollEnded(at);
        else if (engine::Input::PointerHeld())
            TouchScrollMoved(at);
    }
    if (m_isScrollTranslating) TouchScrollTranslating();
}

void LobbyScene_Controller::TouchScrollBegan(engine::Vector2 screen) {
    if (m_isRoomScrollLock) return;
    // A press on the UI leaves m_isScroll false, and the move and release that follow are then
    // ignored; this keeps a button press from also scrolling or tapping the floor behind it.
    m_isScroll = !engine::UiRoot::IsOverUi(screen);
    // Any accepted press stops a running fling, even one that lands on the UI.
    m_isScrollTranslating = false;
    // The camera's place at the press is the base for the whole drag; TouchScrollMoved offsets
    // from it, so rounding doesn't add up from move to move.
    if (const engine::Transform* camera = CameraTransform()) m_vOldPos = camera->Position();
    m_fInputDownTime = static_cast<float>(engine::Time::Elapsed());
    m_vInputDownPos = ToViewport(screen);
}

void LobbyScene_Controller::TouchScrollMoved(engine::Vector2 screen) {
    if (m_isRoomScrollLock || !m_isScroll) return;
    m_fInputMoveTime = static_cast<float>(engine::Time::Elapsed());
    m_vInputMovePos = ToViewport(screen);
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    engine::Vector3 at = camera->Position();
    // The offset is the total travel since the press, not since the last move: from 0.6 to 0.4
    // gives -0.2 * kDragUnits on top of m_vOldPos.y. std::clamp needs m_fScrollBottomY to be no
    // greater than m_fScrollTopY.
    at.y = std::clamp(m_vOldPos.y + (m_vInputMovePos.y - m_vInputDownPos.y) * kDragUnits, m_fScrollBottomY, m_fScrollTopY);
    camera->SetPosition(at);
}

void LobbyScene_Controller::TouchScrollEnded(engine::Vector2 screen) {
    if (m_isRoomScrollLock || !m_isScroll) return;
    m_fInputUpTime = static_cast<float>(engine::Time::Elapsed());
    m_vInputUpPos = ToViewport(screen);
    const float dx = m_vInputUpPos.x - m_vInputDownPos.x;
    const float dy = m_vInputUpPos.y - m_vInputDownPos.y;
    // Cleared before the tap and fling branches, so each of their early returns leaves the drag
    // finished.
    m_isScroll = false;
    // Both axes count here though only the vertical one scrolls, so a sideways swipe isn't taken
    // for a tap. A release 0.03 across and 0.04 up from the press lies 0.05 away, and that is what
    // is held against kTapDistance.
    if (std::sqrt(dx * dx + dy * dy) < kTapDistance) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        const engine::Vector3 world = camera->ScreenToWorld(screen);
        // What stands in front takes the tap: a figure, the ad box or the workshop before its floor.
        static constexpr std::string_view kTags[] = {"Character", "AdBox", "Workshop", "Room"};
        engine::GameObject* hit = nullptr;
        // rank starts one past the last tag and only falls, so a later find replaces the hit only
        // if its tag stands earlier in kTags. A "Room" found first sets 3, a "Character" after it
        // sets 0, and from then on nothing can replace it; among equal tags the first found stays.
        std::size_t rank = std::size(kTags);
        for (const auto& found : engine::Physics2D::Raycast(world.XY(), world.XY())) {
            engine::GameObject* object = found.collider ? found.collider->Owner() : nullptr;
            for (std::size_t i = 0; object && i < rank; ++i) {
                if (object->Tag() != kTags[i]) continue;
                hit = object;
                rank = i;
            }
        }
        if (!hit) return;
        switch (rank) {
            case 0:
                // A figure's collider may sit on a child object, so the component is sought up
                // through the parents; a room has to carry its component on the very object that
                // was hit.
                if (auto* figure = hit->GetComponentInParent<LobbyScene_CharacterUnit>()) SelectCharacter(*figure);
                break;
            case 1: SelectAdBox(); break;
            case 2: OpenWorkshopPanel(); break;
            default:
                if (auto* room = hit->GetComponent<LobbyScene_Room>()) SelectRoom(*room);
                break;
        }
        return;
    }
    // A drag released in the frame it began has no speed to carry on with.
    const float duration = m_fInputUpTime - m_fInputDownTime;
    if (!(duration > 0)) return;
    m_isScrollTranslating = true;
    // The speed is the average over the whole drag, not that of its last moment: 0.2 up in 0.5 s
    // gives 0.4 * kFlingScale per step. The step is subtracted from the camera's height while a
    // drag's offset is added, so the signs of kFlingScale and kDragUnits have to be chosen
    // together.
    m_vScrollDelta = {0, dy / duration * kFlingScale, 0};
}

void LobbyScene_Controller::TouchScrollTranslating() {
    // The room lock pauses the fling rather than ending it: m_isScrollTranslating stays set, and
    // the motion goes on once the lock is lifted, unless a new press stops it.
    if (m_isRoomScrollLock) return;
    engine::Transform* camera = CameraTransform();
    if (!camera) {
        m_isScrollTranslating = false;
        return;
    }
    engine::Vector3 at = camera->Position();
    // Moves first and shrinks the step afterwards, so the travel per call runs d, d * kFlingDecay,
    // d * kFlingDecay squared and so on. Step and decay count calls, not seconds, which ties the
    // feel of the constants to the frame rate.
    at.y -= m_vScrollDelta.y;
    m_vScrollDelta.y *= kFlingDecay;
    if (std::fabs(m_vScrollDelta.y) < kFlingStop) m_isScrollTranslating = false;
    // Reaching either limit ends the fling and pins the camera there; without the stop it would
    // keep pushing against the limit until the step had decayed.
    if (at.y <= m_fScrollBottomY) {
        m_isScrollTranslating = false;
        at.y = m_fScrollBottomY;
    }
    if (at.y >= m_fScrollTopY) {
        m_isScrollTranslating = false;
        at.y = m_fScrollTopY;
    }
    camera->SetPosition(at);
}

// ---- Taps ----

void LobbyScene_Controller::SelectRoom(Room& room) {
    if (!InOwnView() || !room.m_pFloorData) return;
    PlaySound("dh_button");
    // Set before the checks below so that a panel opened from here finds its room. A tap that is
    // refused further down has still changed the selection.
    m_pSelectRoom = &room;
    const RoomManager& rooms = RoomManager::GetInst();
    const RoomManager::RoomFloorData& floor = *room.m_pFloorData;
    TutorialManager* tutorial = TutorialManager::Existing();
    const bool tutorialRuns = TutorialRuns();
    if (floor.m_isLock) {
        // Only the floor directly above the last open one can be unlocked: with floor 4 as the
        // last open, a tap on 5 goes on and a tap on 6 ends here.
        if (floor.m_iNowFloor != rooms.GetLastOpenFloor() + 1) return;
        // While the tutorial runs, the unlock panel opens at this one step, so the NextStep below
        // can't be reached from another step.
        if (tutorialRuns && tutorial->GetNowStep() != kTutorialUnlockStep) return;
        OpenHubPanel(HubPanel::UnLockRoom);
        if (tutorialRuns) tutorial->NextStep();
        return;
    }
    const std::int32_t type = room.RoomType();
    const int state = LobbyScene_RoomPanel::StateOfRoomType(type);
    // A negative state marks a room type that has no panel; the tap then ends with the sound and
    // the selection.
    if (state < 0) return;
    if (type == RoomManager::kTypeCure) {
        if (tutorialRuns && tutorial->GetNowStep() != kTutorialCureStep) return;
        OpenRoomPanel(state);
        if (tutorialRuns) tutorial->NextStep();
        return;
    }
    // During the tutorial the cure room above is the only open room that answers a tap.
    if (!tutorialRuns) OpenRoomPanel(state);
}

void LobbyScene_Controller::SelectCharacter(LobbyScene_CharacterUnit& tapped) {
    if (TutorialRuns() || !InOwnView() || !tapped.m_pCharacterOwn) return;
    PlayerManager& player = PlayerManager::GetInst();
    // The figure's record must still be in the player's list; a figure that outlived its citizen's
    // entry doesn't react.
    if (!Holds(player.m_lCharacterList, *tapped.m_pCharacterOwn)) return;
    // The figure is looked up again from its record, and everything below works on the one found,
    // not on the tapped one.
    LobbyScene_CharacterUnit* figure = GetCharacterUnitByCharOwn(*tapped.m_pCharacterOwn);
    if (!figure) return;
    // On the gate floor, a figure that is entering a slot or waiting there for the elevator
    // ignores taps; in other states it can be selected there as anywhere else.
    if (const Room* standsOn = GetRoomByNowFloor(figure->m_iNowFloor); standsOn && standsOn->RoomType() == RoomManager::kTypeGate) {
        const auto state = figure->GetUnitState();
        if (state == LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry ||
            state == LobbyScene_CharacterUnit::CharacterMoveState::ElevatorGateWait)
            return;
    }
    PlaySound("dh_snd_char");
    const auto citizen = figure->m_pCharacterOwn;
    // Stored before any panel opens or request goes out, since most of the calls below are not
    // told which citizen was tapped.
    m_pSelectCharacter = citizen;
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int32_t roomType = WorkRoomType(*citizen);
    // Citizens go through a chain in which the first match wins: waiting for an expedition, an
    // event or a level-up in the gold room, full health in the living room, and last the info
    // panel. Other grades skip it and react only in the cure room.
    if (citizen->m_pData && citizen->m_pData->m_iGrade == CharacterManager::kGradeCitizen) {
        if (Holds(player.m_lExploreWaitList, *citizen)) {
            OpenExploreFindListPanel(true, kExploreFindNormal, kExploreFindDirectSelect);
            return;
        }
        if (roomType == RoomManager::kTypeGold) {
            // A pending event comes before a level-up, and the tap is used up even if no handler
            // is found.
            if (figure->m_isRandomEvent) {
                if (LobbyHubRequests* requests = Seam::Find<LobbyHubRequests>("RandomEvent")) requests->RandomEvent(citizen->m_iId);
                return;
            }
            const std::int32_t exp = citizen->GetExp();
            const auto* level = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(exp));
            // GetExp picks the level, while GetNowExp is what is measured against that level's
            // m_iNextExp. Equality is enough: with m_iNextExp at 100, a value of 100 sends the
            // request and 99 falls through to the info panel.
            if (level && !characters.IsMaxLevel(exp) && characters.GetNowExp(*citizen) >= level->m_iNextExp) {
                LobbyScene_WebRequest::UpdateExp(citizen->m_iId);
                return;
            }
        }
        // At full health a tap takes the citizen out of the slot; below it, the tap falls through
        // to the info panel.
        if (roomType == RoomManager::kTypeLiving && characters.GetNowHp(*citizen) >= characters.GetMaxHp(*citizen)) {
            // The room is selected before the exit request is sent, because this tap came through
            // the figure and SelectRoom hasn't run for it.
            if (const auto floor = RoomManager::GetInst().GetIsCharacterFloorData(citizen->m_iId))
                m_pSelectRoom = GetRoomById(floor->m_iId);
            LobbyScene_WebRequest::RoomSlotExit(citizen->m_iId, true, false);
            return;
        }
        OpenCitizenInfoPanel(kCitizenInfoDirectSelect);
        return;
    }
    if (roomType != RoomManager::kTypeCure) return;
    // Completion is tested before GetIsCure, and this branch returns on every path, so a finished
    // cure never reaches CureMutation, not even when the list is full.
    if (characters.GetIsCureComplete(*citizen)) {
        const auto& waiting = player.m_lWaitCharacterList;
        // Only citizens by grade take up room in the limit. If it were 10, a list of 12 with 3 of
        // other grades counts as 9 and passes; at 10 citizens the dialog appears instead.
        const auto citizens = std::count_if(waiting.begin(), waiting.end(), [](const auto& own) {
            return own && own->m_pData && own->m_pData->m_iGrade == CharacterManager::kGradeCitizen;
        });
        if (citizens < GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT")) {
            if (LobbyScene_WebRequest* request = m_pLobbyWebRequest.Get()) request->ChangeMutation(true);
        } else if (UI_FeedbackPanel* dialogs = FeedBackPanel()) {
            const LanguageManager& texts = LanguageManager::GetInst();
            dialogs->OpenImgOkCancelPanel(texts.GetText("WAIT_CITIZEN_LIST_FULL"), texts.GetText("WAIT_CITIZEN_LIST_FULL_WARNING"),
                                          "caution_5", UI_ImgOkCanel::State::LackCitizenList);
        }
        return;
    }
    if (characters.GetIsCure(*citizen)) LobbyScene_WebRequest::CureMutation(citizen->m_iId, false, true);
}

void LobbyScene_Controller::SelectAdBox() { OpenBoxRewardInfoPanel(kBoxRewardLobbyRandomBox); }

// ---- Camera, cursors and pulses ----

engine::Tween LobbyScene_Controller::SetCameraPosY(float y) {
    engine::Transform* camera = CameraTransform();
    if (!camera) return {};
    return engine::Tweens::MoveLocalY(camera, y, kCameraMoveTime).SetLink(camera->Owner());
}

void LobbyScene_Controller::GuideFocusOn(engine::Transform* target, bool isNgui) {
    if (!target) return;
    // One cursor per target: a second call for the same transform does nothing, so a single
    // GuideFocusOff is enough to undo repeated calls.
    if (std::any_of(m_lGuideTransList.begin(), m_lGuideTransList.end(),
                    [target](const GuideFocus& focus) { return focus.m_pTrans.Get() == target; }))
        return;
    const auto resource = ResourcesManager::GetInst().GetUIResources(isNgui ? "UiGuideCursor" : "SpriteTutorialCursor");
    if (!resource) {
        engine::Log::Warning("the guide cursor's resource is missing");
        return;
    }
    // The cursor becomes a child of the target, so it follows the target's moves and its offsets
    // below are local.
    engine::GameObject* cursor = engine::GameObject::Instantiate(resource->Root(), target->Owner());
    engine::Transform* placed = engine::Transform::Of(cursor);
    if (isNgui) {
        const auto* widget = target->Owner()->GetComponent<engine::UiWidget>();
        // A UI cursor is ordered by widget depth, one above its target, and only when both have a
        // widget; the scene cursor in the other branch relies on its local z instead.
        if (auto* sprite = cursor->GetComponent<engine::UiWidget>(); sprite && widget) sprite->SetDepth(widget->Depth() + 1);
        placed->SetLocalPosition({0, 60, 0});
    } else {
        placed->SetLocalPosition({0, 0, -7});
    }
    GuideFocus focus;
    focus.m_pTrans = target;
    focus.m_pCursorObj = cursor;
    m_lGuideTransList.push_back(std::move(focus));
}

void LobbyScene_Controller::GuideFocusOff(engine::Transform* target) {
    const auto it = std::find_if(m_lGuideTransList.begin(), m_lGuideTransList.end(),
                                 [target](const GuideFocus& focus) { return focus.m_pTrans.Get() == target; });
    if (it == m_lGuideTransList.end()) return;
    // The cursor is destroyed before the entry goes, because the entry is where its reference is
    // kept.
    if (engine::GameObject* cursor = it->m_pCursorObj.Get()) engine::GameObject::DestroyImmediate(cursor);
    m_lGuideTransList.erase(it);
}

// A room can carry a cursor on itself or on its workshop's guide position. Both are cleared
// without asking which is set, as GuideFocusOff ignores a target that isn't listed.
void LobbyScene_Controller::GuideFocusOffRoom(Room& room) {
    GuideFocusOff(engine::Transform::Of(room.Owner()));
    if (engine::GameObject* pos = room.Owner()->FindChild("workshop/guidePos")) GuideFocusOff(engine::Transform::Of(pos));
}

void LobbyScene_Controller::TransFormFocusOn(engine::Transform* target, float endScale) {
    if (!target || std::any_of(m_lFocusTransList.begin(), m_lFocusTransList.end(),
                               [target](const FocusObj& focus) { return focus.m_pTrans.Get() == target; }))
        return;
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::ScaleTo(target, endScale, kPulseTime));
    // Endless back and forth: with endScale 0.9 the target shrinks from its present scale in 0.5 s
    // and grows back in the next 0.5 s. The link ties the loop to the target's object, since it
    // would never end by itself.
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
    sequence.SetLink(target->Owner());
    FocusObj focus;
    focus.m_pTrans = target;
    focus.m_pSeq = sequence;
    m_lFocusTransList.push_back(std::move(focus));
}

void LobbyScene_Controller::TransFormFocusOff(engine::Transform* target, float scale) {
    const auto it = std::find_if(m_lFocusTransList.begin(), m_lFocusTransList.end(),
                                 [target](const FocusObj& focus) { return focus.m_pTrans.Get() == target; });
    if (it == m_lFocusTransList.end()) return;
    // Killing the loop leaves the target at whatever scale it had reached, so the resting scale is
    // set afterwards; in the other order a running loop could overwrite it.
    it->m_pSeq.Kill();
    if (target) target->SetLocalScale(scale);
    m_lFocusTransList.erase(it);
}

// Can be called repeatedly with the same value: a pulse already running isn't doubled, and
// switching off one that isn't running changes nothing.
void LobbyScene_Controller::StorageNewUpdate(bool on) {
    engine::GameObject* button = m_pStorageBtn.Get();
    if (!button) return;
    if (on)
        TransFormFocusOn(engine::Transform::Of(button), 0.9f);
    else
        TransFormFocusOff(engine::Transform::Of(button), 1);
}

void LobbyScene_Controller::MenuShowToggle() {
    engine::GameObject* menu = m_pBelowMenus.Get();
    if (!menu) return;
    engine::Transform* transform = engine::Transform::Of(menu);
    // Throughout this method m_bBelowMenusOpen still holds the state before the toggle, so true
    // means the menu is closing. Both ends are computed from the stored m_fBelowMenusInY, not from
    // the present position, so a toggle in mid-travel doesn't shift the menu for good.
    engine::Tweens::MoveLocalY(transform, m_bBelowMenusOpen ? m_fBelowMenusInY : m_fBelowMenusInY + kMenuTravel, kMenuTime)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(menu);
    const std::vector<engine::GameObject*> children = menu->Children();
    // The piece that turns is found by position, the second child of the menu's second child, so
    // reordering the layout changes what rotates.
    if (children.size() > 1) {
        const std::vector<engine::GameObject*> inner = children[1]->Children();
        if (inner.size() > 1)
            engine::Tweens::RotateTo(engine::Transform::Of(inner[1]), m_bBelowMenusOpen ? 180.0f : 0.0f, kMenuTime)
                .SetEase(engine::Ease::OutQuad)
                .SetLink(inner[1]);
    }
    if (!TutorialRuns() && engine::Settings::GetInt("ExploreStart", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 1) {
        engine::GameObject* mapButton = menu->FindChild("MenuGrid/MapSelectBtn");
        engine::GameObject* popupButton = menu->FindChild("MenuPopupBtn");
        // The guide cursor changes sides with the menu: on the map button while it is out, on the
        // popup button once it is in. Off comes before on, so the two don't show together.
        engine::GameObject* from = m_bBelowMenusOpen ? mapButton : popupButton;
        engine::GameObject* to = m_bBelowMenusOpen ? popupButton : mapButton;
        if (from) GuideFocusOff(engine::Transform::Of(from));
        if (to) GuideFocusOn(engine::Transform::Of(to), true);
    }
    // Flipped before NextStep, so a tutorial step that reads the flag sees the menu's new state.
    m_bBelowMenusOpen = !m_bBelowMenusOpen;
    if (TutorialRuns()) TutorialManager::Existing()->NextStep();
}

void LobbyScene_Controller::CitizenTouchAbleBtn() {
    // A stored 1 means that idle citizens are dimmed and can't be tapped, the reverse of what the
    // key's name suggests. A missing key counts as 0, so the first press stores 1.
    engine::Settings::SetInt(kTouchAbleKey, engine::Settings::GetInt(kTouchAbleKey, 0) == 1 ? 0 : 1);
    CitizenTouchAbleUpdate();
}

// Rebuilds the button and the figures from the stored setting alone, so it can be called whenever
// either may be out of step.
void LobbyScene_Controller::CitizenTouchAbleUpdate() {
    const bool dimmed = engine::Settings::GetInt(kTouchAbleKey, 0) == 1;
    const float alpha = dimmed ? 0.5f : 1.0f;
    engine::Transform* basic = m_pBasicPanel.Get();
    if (engine::GameObject* eye = basic ? basic->Owner()->FindChild("TopMenu/CitizenTouchAbleBtn") : nullptr) {
        if (auto* button = eye->GetComponent<engine::UiButton>()) button->SetNormalSprite(dimmed ? "lobby_btn_eye_off" : "lobby_btn_eye_on");
    }
    const RoomManager& rooms = RoomManager::GetInst();
    const MapManager& maps = MapManager::GetInst();
    for (const auto& ref : m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        // Citizens on an automatic expedition are passed over; their alpha and collider stay as
        // they are.
        if (!figure || !figure->m_pCharacterOwn || maps.IsAutoExploreCharacter(figure->m_pCharacterOwn->m_iId)) continue;
        const bool working = rooms.GetIsCharacterFloorData(figure->m_pCharacterOwn->m_iId) != nullptr;
        const float shown = working ? 1.0f : alpha;
        if (engine::Skeleton* skeleton = figure->m_pSkeletonAnim.Get()) skeleton->SetAlpha(shown);
        // The exact comparison holds because shown is assigned either 1.0f or 0.5f, never
        // computed. A disabled collider drops out of the raycast in TouchScrollEnded, so the tap
        // reaches the floor behind the figure.
        if (auto* collider = figure->Owner()->GetComponent<engine::Collider2D>()) collider->SetEnabled(shown == 1.0f);
    }
}
