// A player in the lobby, only through the input layer and the stand-in server: taps a floor, opens
// its room panel, upgrades the floor, collects the gold production and scrolls the shelter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "stubserver/LocalPlay.h"

namespace {

using Event = engine::InputEvent;

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

class LobbyPlayTest : public LobbySceneFixture {
protected:
    static void Frame(std::vector<Event> events = {}) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(1.0f / 60);
    }
    static void Swipe(engine::Vector2 from, engine::Vector2 to) {
        Frame({{Event::Type::PointerDown, from.x, from.y}});
        Frame({{Event::Type::PointerMove, to.x, to.y}});
        Frame({{Event::Type::PointerUp, to.x, to.y}});
        Frame();
    }
    static void Tap(engine::Vector2 p) { Swipe(p, p); }
    // Where an interface object is on the screen.
    static engine::Vector2 Ui(const engine::GameObject* object) {
        return engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : m_server.Requests()) paths.push_back(request.path);
        return paths;
    }
};

}  // namespace

TEST_F(LobbyPlayTest, TapAFloorUpgradeItCollectTheGoldAndScrollTheShelter) {
    ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
    SetFloors(5, true);
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    engine::Camera* camera = engine::Camera::Main();
    PlayerManager& player = PlayerManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    for (int i = 0; i < 30; ++i) Frame();

    // The cure room (floor 3, level 1) lies under the bottom menu at the camera's top stop: a swipe
    // up the screen brings it into view, and a tap on its view opens its room panel.
    Swipe({540, 1300}, {540, 1100});
    for (int i = 0; i < 60; ++i) Frame();  // the fling comes to rest
    const LobbyScene_Room* cure = lobby->GetRoomByNowFloor(3);
    const engine::Vector3 at = engine::Transform::Of(cure->Owner())->Position();
    const engine::Vector2 point = camera->WorldToScreen({at.x, at.y - 0.3f, 0});  // above the figures
    ASSERT_LT(point.y, 1700) << "above the bottom menu";
    Tap(point);
    engine::GameObject* panel = lobby->m_pRoomPanel.Get();
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(lobby->RoomPanel()->GetPanelState(), LobbyScene_RoomPanel::PanelState::Cure);
    for (int i = 0; i < 20; ++i) Frame();  // slid in

    // Its upgrade button, with the gold for it.
    const auto floor = rooms.GetRoomFloorData(3);
    player.SetGold(rooms.GetRoomNowLevelData(*floor)->m_iUpgradeGold + 100);
    Tap(Ui(panel->FindChild("UpgradeBtn")));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Paths().back(), "shelterFloor/upgrade");
    EXPECT_EQ(floor->m_iLevel, 2);
    EXPECT_FALSE(panel->ActiveSelf());

    // The production button shows the gold once its time has come; a tap collects it.
    player.m_iLastCreateTime = SubUtill::GetServerTime() - 100000;
    for (int i = 0; i < 70; ++i) Frame();  // the next one-second tick
    const engine::GameObject* create = lobby->m_pCreateBtn->FindChild("Create");
    ASSERT_TRUE(create->ActiveSelf());
    Tap(Ui(lobby->m_pCreateBtn.Get()));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Paths().back(), "shelterFloor/procProduction");
    EXPECT_EQ(player.GetGold(), 12950);
    // The collection's sweep holds the controls until its last room.
    EXPECT_TRUE(lobby->m_isControllLock);
    for (int i = 0; i < 300 && lobby->m_isControllLock; ++i) Frame();
    ASSERT_FALSE(lobby->m_isControllLock);

    // A swipe up the screen scrolls down the shelter, and flings on.
    const float before = engine::Transform::Of(camera->Owner())->Position().y;
    Swipe({540, 1300}, {540, 900});
    const float after = engine::Transform::Of(camera->Owner())->Position().y;
    EXPECT_LT(after, before);
    EXPECT_GE(after, lobby->GetCameraBottomY());
}
