// The lobby's touch through the input layer: a tap under the tap distance hits what lies under
// the finger, a longer move drags the camera within its limits and flings on, a touch that begins
// over the interface does neither; taps on floors and figures open panels or send their requests;
// the guide cursors, the pulse and the idle citizens' switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/io/Settings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "shell/UI_FeedbackPanel.h"
#include "stubserver/LocalPlay.h"

namespace {

using Event = engine::InputEvent;
using Own = CharacterManager::CharacterOwn;

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

class LobbyTouchTest : public LobbySceneFixture {
public:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        SetFloors(5, true);
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }

    static void Frame(std::vector<Event> events) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(1.0f / 60);
    }
    static Event At(Event::Type type, engine::Vector2 p) { return {type, p.x, p.y}; }
    // A press at from, a move to to and a release there, a frame each.
    static void Swipe(engine::Vector2 from, engine::Vector2 to) {
        Frame({At(Event::Type::PointerDown, from)});
        Frame({At(Event::Type::PointerMove, to)});
        Frame({At(Event::Type::PointerUp, to)});
        engine::Input::Feed({});
    }
    static void Tap(engine::Vector2 p) { Swipe(p, p); }
    // The screen point of the middle of a floor view.
    engine::Vector2 FloorPoint(std::int32_t nowFloor) const {
        const LobbyScene_Room* room = lobby->GetRoomByNowFloor(nowFloor);
        const engine::Vector3 at = engine::Transform::Of(room->Owner())->Position();
        return camera->WorldToScreen({at.x + 1.5f, at.y - 1.14f, 0});
    }
    float CameraY() const { return engine::Transform::Of(camera->Owner())->Position().y; }
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.size() > m_seen ? requests.back().path + " " + requests.back().body : "";
    }
    void Seen() { m_seen = m_server.Requests().size(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

    LobbyScene_Controller* lobby = nullptr;
    engine::Camera* camera = nullptr;
    std::size_t m_seen = 0;
};

}  // namespace

TEST_F(LobbyTouchTest, ATapIsAMoveUnderTheTapDistanceAndALongerOneFlingsTheCamera) {
    const float screenH = engine::UiRoot::CanvasSize().y;
    struct Case {
        float moved;  // viewport units, upwards
        bool tap;
    };
    // The floors' taps alone: no wandering figure under the finger.
    for (const auto& ref : lobby->m_lCharacterUnitList)
        if (LobbyScene_CharacterUnit* figure = ref.Get()) figure->Owner()->SetActive(false);
    for (const Case& c : std::vector<Case>{{0.0f, true}, {0.04f, true}, {0.06f, false}}) {
        SCOPED_TRACE(c.moved);
        lobby->CloseRoomPanel();
        engine::Transform::Of(camera->Owner())->SetPosition({0, 0, -10});
        const engine::Vector2 from = FloorPoint(2);
        Swipe(from, {from.x, from.y - c.moved * screenH});
        EXPECT_EQ(Shown(lobby->m_pRoomPanel.Get()), c.tap);
        EXPECT_EQ(lobby->m_isScrollTranslating, !c.tap);
        if (c.tap) {
            EXPECT_EQ(lobby->m_pSelectRoom.Get(), lobby->GetRoomByNowFloor(2));
            EXPECT_EQ(lobby->RoomPanel()->GetPanelState(), LobbyScene_RoomPanel::PanelState::Create);
        } else {
            EXPECT_LT(CameraY(), 0);  // dragged up: the camera goes down
        }
    }
}

TEST_F(LobbyTouchTest, ADragFollowsTheFingerWithinTheLimitsAndAFlingSlowsAndStopsAtThem) {
    const float screenH = engine::UiRoot::CanvasSize().y;
    const float bottom = lobby->GetCameraBottomY();
    ASSERT_LT(bottom, -2.0f);
    engine::Transform::Of(camera->Owner())->SetPosition({0, 0, -10});
    // A tenth of the screen up moves the camera one unit down while held.
    const engine::Vector2 from{540, 1200};
    Frame({At(Event::Type::PointerDown, from)});
    Frame({At(Event::Type::PointerMove, {540, from.y - 0.1f * screenH})});
    EXPECT_NEAR(CameraY(), -1.0f, 1e-3);
    // Past the top it stays at the top.
    Frame({At(Event::Type::PointerMove, {540, from.y + 0.3f * screenH})});
    EXPECT_NEAR(CameraY(), 0, 1e-4);
    Frame({At(Event::Type::PointerMove, {540, from.y - 0.1f * screenH})});
    Frame({At(Event::Type::PointerUp, {540, from.y - 0.1f * screenH})});
    engine::Input::Feed({});
    ASSERT_TRUE(lobby->m_isScrollTranslating);
    // The fling carries on down, each step 0.95 of the last, and ends exactly at the bottom.
    float last = CameraY();
    for (int i = 0; i < 600 && lobby->m_isScrollTranslating; ++i) {
        engine::FrameLoop::Tick(1.0f / 60);
        EXPECT_LE(CameraY(), last + 1e-5);
        last = CameraY();
    }
    EXPECT_FALSE(lobby->m_isScrollTranslating);
    EXPECT_GE(CameraY(), bottom - 1e-5);

    // A hard fling stops exactly at the bottom limit.
    lobby->m_isScrollTranslating = true;
    lobby->m_vScrollDelta = {0, 5, 0};
    engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FALSE(lobby->m_isScrollTranslating);
    EXPECT_FLOAT_EQ(CameraY(), bottom);

    // With fewer than three floor views both limits are 0: a drag does not move the camera.
    SetFloors(1, false);
    lobby = Enter();
    engine::Transform::Of(engine::Camera::Main()->Owner())->SetPosition({0, 0, -10});
    Frame({At(Event::Type::PointerDown, from)});
    Frame({At(Event::Type::PointerMove, {540, from.y - 0.2f * screenH})});
    EXPECT_EQ(engine::Transform::Of(engine::Camera::Main()->Owner())->Position().y, 0);
}

TEST_F(LobbyTouchTest, AFlingReleasedAtTheTimeItBeganDoesNotDivideByZero) {
    engine::Transform::Of(camera->Owner())->SetPosition({0, -1, -10});
    lobby->TouchScrollBegan({540, 1200});
    lobby->TouchScrollEnded({540, 600});  // same engine time, far away: no tap
    EXPECT_FALSE(lobby->m_isScrollTranslating);
    EXPECT_TRUE(std::isfinite(lobby->m_vScrollDelta.y));
    engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_TRUE(std::isfinite(CameraY()));
    EXPECT_FLOAT_EQ(CameraY(), -1);
}

TEST_F(LobbyTouchTest, ATouchBeginningOverTheInterfaceNeitherScrollsNorTaps) {
    engine::Transform::Of(camera->Owner())->SetPosition({0, 0, -10});
    // The production button sits over the shelter; press there, drag and let go over a floor.
    engine::GameObject* button = lobby->m_pCreateBtn.Get();
    const engine::Vector2 over = engine::UiRoot::WorldToScreen(engine::Transform::Of(button)->Position());
    ASSERT_TRUE(engine::UiRoot::IsOverUi(over));
    Swipe(over, FloorPoint(2));
    EXPECT_EQ(CameraY(), 0);
    EXPECT_FALSE(lobby->m_isScrollTranslating);
    EXPECT_FALSE(Shown(lobby->m_pRoomPanel.Get()));
    // Under the room scroll lock a tap on a floor does nothing either.
    lobby->SetRoomScrollLock(true);
    Tap(FloorPoint(2));
    EXPECT_FALSE(Shown(lobby->m_pRoomPanel.Get()));
}

TEST_F(LobbyTouchTest, TapsOnFloorsOpenTheirPanelsAndOnlyTheNextLockedFloorItsUnlockPanel) {
    struct Case {
        std::int32_t floor;
        const char* opens;  // "Room" with the state, "Unlock" or nothing
        int state;
    };
    // Floors 1 to 5 open (1 the gate), 6 the next to unlock.
    const std::vector<Case> cases = {
        {1, "Room", 4}, {2, "Room", 1}, {3, "Room", 2}, {4, "Room", 0}, {5, "Room", 3}, {6, "Unlock", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        LobbyScene_Room* room = lobby->GetRoomByNowFloor(c.floor);
        ASSERT_NE(room, nullptr);
        lobby->CloseRoomPanel();
        lobby->m_pUnLockRoomPanel->SetActive(false);
        lobby->SelectRoom(*room);
        EXPECT_EQ(Shown(lobby->m_pRoomPanel.Get()), std::string(c.opens) == "Room");
        EXPECT_EQ(Shown(lobby->m_pUnLockRoomPanel.Get()), std::string(c.opens) == "Unlock");
        if (std::string(c.opens) == "Room") {
            EXPECT_EQ(static_cast<int>(lobby->RoomPanel()->GetPanelState()), c.state);
        }
    }
    // With floors 1 to 3 open, floor 5 (two below the last open) does nothing.
    SetFloors(3, true);
    RoomManager::GetInst().GetRoomFloorDataByFloor(2)->m_isLock = true;  // a locked floor above: not the next
    lobby = Enter();
    lobby->SelectRoom(*lobby->GetRoomByNowFloor(2));
    EXPECT_FALSE(Shown(lobby->m_pUnLockRoomPanel.Get()));
    // Outside the own view floors are not tapped.
    lobby = Enter(SceneTransManager::ViewPoint::eDefenderView);
    lobby->SelectRoom(*lobby->GetRoomByNowFloor(1));
    EXPECT_FALSE(Shown(lobby->m_pRoomPanel.Get()));
}

TEST_F(LobbyTouchTest, TapsOnFiguresSendWhatTheirCitizensAreReadyFor) {
    const PlayerManager& player = PlayerManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    const auto figure = [&](std::int32_t srl) {
        const auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl);
        return own ? lobby->GetCharacterUnitByCharOwn(*own) : nullptr;
    };
    // A resting citizen with full HP leaves its slot at once ("isDirect" true).
    const auto rest = CharacterManager::FindCharacter(player.m_lCharacterList, 108);
    rooms.GetRoomFloorData(4)->m_dWorkSlotList[2] = rest;
    rest->m_iHp = characters.GetMaxHp(*rest);
    ASSERT_NE(figure(108), nullptr);
    Seen();
    lobby->SelectCharacter(*figure(108));
    EXPECT_EQ(Sent(), R"(shelterFloor/exit {"isDirect":true,"characterSrl":108})");
    EXPECT_EQ(lobby->m_pSelectRoom.Get(), lobby->GetRoomById(4));

    // A gold-room worker whose experience reached the next level asks for it.
    const auto worker = rooms.GetRoomFloorData(2)->m_dWorkSlotList.at(1);
    const auto* level = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(worker->GetExp()));
    ASSERT_NE(level, nullptr);
    worker->m_iPlusExp = level->m_iNextExp;
    figure(worker->m_iId)->m_isRandomEvent = false;  // a random event the tick may have rolled goes first
    Seen();
    lobby->SelectCharacter(*figure(worker->m_iId));
    EXPECT_EQ(Sent(), "shelterFloor/procExpUp {\"characterSrl\":" + std::to_string(worker->m_iId) + "}");

    // A citizen doing nothing in particular opens its sheet; a tap on its figure over its floor
    // is the figure's, not the floor's.
    Seen();
    rest->m_iHp = 1;
    rest->m_iPlusHp = 0;
    for (int i = 0; i < 3; ++i) engine::FrameLoop::Tick(1.0f / 60);
    const engine::Vector3 stands = engine::Transform::Of(figure(108)->Owner())->Position();
    // Figures wander: none other may stand under the tap.
    for (const auto& ref : lobby->m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* other = ref.Get();
        if (!other || other == figure(108)) continue;
        const engine::Vector3 at = engine::Transform::Of(other->Owner())->Position();
        if (std::abs(at.x - stands.x) < 1.5f && std::abs(at.y - stands.y) < 1.5f) other->Owner()->SetActive(false);
    }
    // Scrolled to it, as a player would be, so that no menu covers it.
    engine::Transform::Of(camera->Owner())->SetPosition({0, std::clamp(stands.y, lobby->GetCameraBottomY(), 0.0f), -10});
    Tap(camera->WorldToScreen({stands.x, stands.y + 0.45f, 0}));
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(Shown(lobby->m_pCitizenInfoPanel.Get()));
    EXPECT_FALSE(Shown(lobby->m_pRoomPanel.Get()));
    EXPECT_EQ(lobby->m_pSelectCharacter, rest);

    // During the tutorial figures are not tapped.
    lobby->m_pCitizenInfoPanel->SetActive(false);
    TutorialManager::Instance()->SetEnable(true);
    lobby->SelectCharacter(*figure(108));
    EXPECT_FALSE(Shown(lobby->m_pCitizenInfoPanel.Get()));
}

TEST_F(LobbyTouchTest, ACuredMutantWithTheWaitingListFullAsksFirst) {
    PlayerManager& player = PlayerManager::GetInst();
    const auto mutant = CharacterManager::FindCharacter(player.m_lCharacterList, 104);
    ASSERT_NE(mutant, nullptr);
    mutant->m_iCureCount = mutant->m_pData->m_iStartPollutionLevel;
    ASSERT_TRUE(CharacterManager::GetInst().GetIsCureComplete(*mutant));
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*mutant);
    ASSERT_NE(figure, nullptr);
    const auto citizen = player.m_lCharacterList.front();
    auto& waiting = player.m_lWaitCharacterList;
    while (std::count_if(waiting.begin(), waiting.end(), [](const auto& o) { return o->m_pData->m_iGrade == 2; }) < 10) {
        auto copy = std::make_shared<Own>(*citizen);
        copy->m_pData = std::make_shared<CharacterManager::CharacterBaseData>(*citizen->m_pData);
        copy->m_pData->m_iGrade = CharacterManager::kGradeCitizen;
        waiting.push_back(copy);
    }
    Seen();
    lobby->SelectCharacter(*figure);
    EXPECT_EQ(Sent(), "");
    const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
    const auto* dialog = host->FindChild(UI_FeedbackPanel::kImgOkCancelBack);
    ASSERT_TRUE(dialog && dialog->ActiveSelf());
    // One place free: the cured mutant comes out.
    waiting.pop_back();
    Seen();
    lobby->SelectCharacter(*figure);
    EXPECT_EQ(Sent(), R"(shelterFloor/procCureOkAndExit {"characterSrl":104,"isDirect":true})");
}

TEST_F(LobbyTouchTest, GuideCursorsAndPulsesOncePerTargetAndIdleCitizensDimmedOnRequest) {
    engine::Transform* target = engine::Transform::Of(lobby->GetRoomByNowFloor(2)->Owner());
    const std::size_t before = lobby->m_lGuideTransList.size();
    lobby->GuideFocusOn(target, false);
    lobby->GuideFocusOn(target, false);
    ASSERT_EQ(lobby->m_lGuideTransList.size(), before + 1);
    const engine::GameObject* cursor = lobby->m_lGuideTransList.back().m_pCursorObj.Get();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->Parent(), target->Owner());
    lobby->GuideFocusOff(target);
    lobby->GuideFocusOff(target);  // none left: nothing
    EXPECT_EQ(lobby->m_lGuideTransList.size(), before);

    engine::Transform* storage = engine::Transform::Of(lobby->m_pStorageBtn.Get());
    lobby->StorageNewUpdate(false);
    lobby->StorageNewUpdate(true);
    lobby->StorageNewUpdate(true);
    EXPECT_EQ(lobby->m_lFocusTransList.size(), 1u);
    for (int i = 0; i < 10; ++i) engine::FrameLoop::Tick(0.02f);
    EXPECT_LT(storage->LocalScale().x, 1.0f);
    lobby->StorageNewUpdate(false);
    EXPECT_TRUE(lobby->m_lFocusTransList.empty());
    EXPECT_EQ(storage->LocalScale().x, 1.0f);

    // Idle citizens: half transparent and untappable; working ones stay as they are.
    const RoomManager& rooms = RoomManager::GetInst();
    ASSERT_EQ(engine::Settings::GetInt("TopMenu/CitizenTouchAble", 0), 0);
    lobby->CitizenTouchAbleBtn();
    int idle = 0, working = 0;
    for (const auto& ref : lobby->m_lCharacterUnitList) {
        const LobbyScene_CharacterUnit* figure = ref.Get();
        const bool works = rooms.GetIsCharacterFloorData(figure->m_pCharacterOwn->m_iId) != nullptr;
        (works ? working : idle)++;
        EXPECT_FLOAT_EQ(figure->m_pSkeletonAnim->Alpha(), works ? 1.0f : 0.5f) << figure->m_pCharacterOwn->m_iId;
        EXPECT_EQ(figure->Owner()->GetComponent<engine::Collider2D>()->Enabled(), works);
    }
    EXPECT_GT(idle, 0);
    EXPECT_GT(working, 0);
    lobby->CitizenTouchAbleBtn();
    for (const auto& ref : lobby->m_lCharacterUnitList) EXPECT_FLOAT_EQ(ref->m_pSkeletonAnim->Alpha(), 1.0f);
}

TEST_F(LobbyTouchTest, TheBottomMenuSlidesOutAndInAndTheFirstGuideFollowsItsButton) {
    engine::GameObject* menu = lobby->m_pBelowMenus.Get();
    const auto guided = [&](std::string_view button) {
        const engine::GameObject* target = menu->FindChild(button);
        return std::any_of(lobby->m_lGuideTransList.begin(), lobby->m_lGuideTransList.end(),
                           [&](const auto& focus) { return focus.m_pTrans.Get() && focus.m_pTrans->Owner() == target; });
    };
    ASSERT_TRUE(guided("MenuPopupBtn"));  // a new player's first guide
    const float in = engine::Transform::Of(menu)->LocalPosition().y;
    lobby->MenuShowToggle();
    for (int i = 0; i < 15; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_TRUE(lobby->m_bBelowMenusOpen);
    EXPECT_FLOAT_EQ(engine::Transform::Of(menu)->LocalPosition().y, in + 237);
    EXPECT_TRUE(guided("MenuGrid/MapSelectBtn"));
    EXPECT_FALSE(guided("MenuPopupBtn"));
    lobby->MenuShowToggle();
    for (int i = 0; i < 15; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FALSE(lobby->m_bBelowMenusOpen);
    EXPECT_FLOAT_EQ(engine::Transform::Of(menu)->LocalPosition().y, in);
    EXPECT_TRUE(guided("MenuPopupBtn"));
    EXPECT_FALSE(guided("MenuGrid/MapSelectBtn"));
}
