// The lobby's two sweeps over the work rooms on the sample login: the gold collection (the rooms
// top floor first with their timings, each room's gold label and coins, the coins reaching the gold
// counter, the review prompt after the first collection ever) and the level-up of the working
// citizens (the rooms, the labels and jumps, the leaderboards).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "lobby/LobbyFigureFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/BonusEventManager.h"
#include "model/SignedInGames.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

class LobbySweepTest : public LobbyFigureFixture {
protected:
    static constexpr float kStep = 1.0f / 64;  // exact in binary

    // Those floors hold unlocked work rooms (before the lobby is entered).
    static void WorkRooms(std::initializer_list<int> floors) {
        for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData) {
            if (std::find(floors.begin(), floors.end(), floor->m_iNowFloor) == floors.end()) continue;
            floor->m_iShelterRoomId = 2;
            floor->m_isLock = false;
            if (floor->m_iLevel < 1) floor->m_iLevel = 1;
        }
    }
    static std::shared_ptr<RoomManager::RoomFloorData> FloorAt(int nowFloor) {
        return RoomManager::GetInst().GetRoomFloorDataByFloor(nowFloor);
    }
    static void ProductionReady(int collections) {
        PlayerManager& player = PlayerManager::GetInst();
        player.m_iCreateGoldCount = collections;
        player.m_iLastCreateTime = static_cast<int>(SubUtill::GetServerTime()) -
                                   RoomManager::GetInst().GetCreateGoldTime(collections) - 1;
    }
    engine::GameObject* Feedback() const { return m_lobby->FeedBackPanel()->Owner(); }
    int Coins() const {
        const auto children = Feedback()->Children();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](const engine::GameObject* c) {
            return c->Name() == LobbyScene_Controller::kCoinName && !c->IsDestroyPending();
        }));
    }
    const engine::TextMesh* RoomGold(int floor) const {
        const engine::GameObject* label = Room(floor)->Owner()->FindChild(LobbyScene_Controller::kRoomGoldLabelName);
        return label && !label->IsDestroyPending() ? label->GetComponent<engine::TextMesh>() : nullptr;
    }
    static const engine::GameObject* OkCancel() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkCancelBack) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog : nullptr;
    }
    static float CameraY() { return engine::Transform::Of(engine::Camera::Main()->Owner())->LocalPosition().y; }
    // Where the camera centres the floor view.
    float RoomY(int floor) const {
        const engine::GameObject* camera = engine::Camera::Main()->Owner();
        return engine::Transform::ToLocal(camera->Parent(), engine::Transform::Of(Room(floor)->Owner())->Position()).y;
    }
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path;
    }
};

}  // namespace

TEST_F(LobbySweepTest, TheCollectionVisitsTheOpenWorkRoomsTopFloorFirstAndFreesTheControlsAfterTheLast) {
    WorkRooms({2, 3, 5});
    FloorAt(6)->m_iShelterRoomId = 2;  // a locked work room is not visited
    FloorAt(6)->m_isLock = true;
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({101});
    m_lobby->ShelterCreateGoldRoomCheck();
    EXPECT_TRUE(m_lobby->m_isControllLock);
    EXPECT_TRUE(m_lobby->uiControllLockPanel->ActiveSelf());

    struct Visit {
        int floor;
        float at;
    };
    std::vector<Visit> visits;
    float t = 0;
    while (m_lobby->m_isControllLock && t < 5) {
        engine::FrameLoop::Tick(kStep);
        t += kStep;
        for (const int floor : {2, 3, 5, 6}) {
            if (!Room(floor) || !RoomGold(floor)) continue;
            if (std::any_of(visits.begin(), visits.end(), [&](const Visit& v) { return v.floor == floor; })) continue;
            visits.push_back({floor, t});
            EXPECT_NEAR(CameraY(), RoomY(floor), 1e-4) << "the camera is on floor " << floor;
        }
    }
    ASSERT_EQ(visits.size(), 3u);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(visits[i].floor, (std::array{5, 3, 2})[i]);
        // 0.25 s of camera move, then the room; 0.45 s a room (a step starts in the frame after the last).
        const float due = 0.25f + 0.45f * static_cast<float>(i);
        EXPECT_GE(visits[i].at, due - 1e-4f);
        EXPECT_LE(visits[i].at, due + static_cast<float>(i + 1) * kStep + 1e-4f);
    }
    EXPECT_GE(t, 1.35f - 1e-4f);
    EXPECT_LE(t, 1.35f + 4 * kStep);
    EXPECT_FALSE(m_lobby->uiControllLockPanel->ActiveSelf());
}

TEST_F(LobbySweepTest, ARoomsGoldLabelAndCoinsFollowItsProductionAndTheBonusEvent) {
    ASSERT_NE(EnterLobby(), nullptr);
    RoomManager& rooms = RoomManager::GetInst();
    const auto floor = FloorAt(2);
    auto& level = rooms.m_dRoomLevelData[floor->m_iShelterRoomId][static_cast<std::size_t>(floor->m_iLevel - 1)];
    const engine::Vector3 counter = engine::Transform::Of(m_lobby->m_pGoldIcon.Get())->Position();
    struct Case {
        std::int32_t production;
        float bonus;  // 0: no event
        const char* label;
        int coins;
    };
    for (const Case& c : {Case{99, 0, "+ 99", 1}, Case{100, 0, "+ 100", 2}, Case{250, 1.5f, "+ 375", 4}}) {
        SCOPED_TRACE(c.label);
        auto& events = BonusEventManager::Instance()->list_EventItem;
        events.clear();
        if (c.bonus > 0) {
            events.push_back({.srl = 1, .eventType = BonusEventType::PRODUCTION_COIN, .value = c.bonus, .startTime = 0,
                              .endTime = static_cast<std::int32_t>(SubUtill::GetServerTime()) + 3600});
        }
        level.m_iCreateGold += c.production - rooms.GetProductionAmount(*floor);
        ASSERT_EQ(rooms.GetProductionAmount(*floor), c.production);
        m_lobby->ShelterCreateGoldRoomCheck();
        FramesUntilDone([&] { return RoomGold(2) != nullptr; }, 20);
        ASSERT_NE(RoomGold(2), nullptr);
        EXPECT_EQ(RoomGold(2)->Text(), c.label);
        EXPECT_EQ(Coins(), c.coins);
        // Every coin flies to the gold counter and is gone there.
        float nearest = 1e9f;
        for (int i = 0; i < 200 && Coins() > 0; ++i) {
            for (const engine::GameObject* coin : Feedback()->Children()) {
                if (coin->Name() != LobbyScene_Controller::kCoinName) continue;
                const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(coin))->Position();
                nearest = std::min(nearest, std::hypot(p.x - counter.x, p.y - counter.y));
            }
            engine::FrameLoop::Tick(kStep);
        }
        EXPECT_EQ(Coins(), 0);
        EXPECT_LT(nearest, 0.05f) << "a frame short of the counter at most";
        FramesUntilDone([&] { return RoomGold(2) == nullptr; }, 40);
        EXPECT_EQ(RoomGold(2), nullptr) << "the label is gone after its 2 s";
        EXPECT_FALSE(m_lobby->m_isControllLock);
    }
}

// The first collection of an account ends with the review prompt once its coins have landed, and
// the gold label then counts to the new gold; a later collection does not ask again. The button
// does nothing before the countdown ends or without an open work room.
TEST_F(LobbySweepTest, TheFirstCollectionEndsWithTheReviewPromptAfterItsCoinsLand) {
    ASSERT_NE(EnterLobby(), nullptr);
    const std::int32_t gold = PlayerManager::GetInst().GetGold() + 120;
    const std::int64_t now = SubUtill::GetServerTime();
    m_server.Answer("play/shelterFloor/procProduction", R"({"ret":{},"global":{"onUser":{"gold":)" + std::to_string(gold) +
                                                             R"(,"productCnt":1,"lastProductTs":)" + std::to_string(now) + "}}}");
    ProductionReady(0);
    m_lobby->CreateGold();
    EXPECT_EQ(Sent(), "shelterFloor/procProduction");
    ASSERT_TRUE(m_lobby->m_isControllLock);
    FramesUntilDone([&] { return Coins() > 0; }, 20);
    ASSERT_GT(Coins(), 0);
    Frames(4);
    Screenshot("lobby_coins_flying.png");
    EXPECT_EQ(OkCancel(), nullptr) << "not before the coins land";
    FramesUntilDone([&] { return Coins() == 0; });
    ASSERT_NE(OkCancel(), nullptr);
    EXPECT_EQ(OkCancel()->FindChild("Label")->GetComponent<engine::UiLabel>()->Text(),
              LanguageManager::GetInst().GetText("REVIEW_ENJOY"));
    Frames(20);  // the gold label's count
    EXPECT_EQ(m_lobby->m_pGoldLabel->Text(), std::to_string(gold));
    Screenshot("lobby_coins_landed.png");
    const_cast<engine::GameObject*>(OkCancel())->SetActive(false);

    FramesUntilDone([&] { return !m_lobby->m_isControllLock; });
    ProductionReady(1);
    m_lobby->CreateGold();
    Sent();
    FramesUntilDone([&] { return Coins() == 0 && !m_lobby->m_isControllLock; });
    EXPECT_EQ(OkCancel(), nullptr) << "a later collection";

    const std::size_t sent = m_server.RequestCount();
    PlayerManager::GetInst().m_iLastCreateTime = static_cast<int>(SubUtill::GetServerTime());  // counting down
    m_lobby->CreateGold();
    ProductionReady(1);
    FloorAt(2)->m_isLock = true;  // no open work room
    m_lobby->CreateGold();
    Frames(2);
    // Other lobby requests may go out meanwhile; none is a collection.
    const auto requests = m_server.Requests();
    for (std::size_t i = sent; i < requests.size(); ++i)
        EXPECT_NE(requests[i].path, "shelterFloor/procProduction") << "no collection while counting down or without an open work room";
}

TEST_F(LobbySweepTest, TheLevelUpSweepShowsTheLevelledWorkersRoomByRoom) {
    WorkRooms({2, 5});
    ASSERT_NE(EnterLobby(), nullptr);
    SignInToGameServices();
    const auto entry = [](int srl, int exp) {
        return R"({"srl":)" + std::to_string(srl) + R"(,"exp":)" + std::to_string(exp) +
               R"(,"hp":100,"rp":50,"shelterRoomTaskStartTs":1767225600})";
    };
    // 101 and 102 work on floor 2, 105 on floor 5, 103 rests on floor 4 (no sweep there).
    m_server.Answer("play/shelterFloor/procExpUpAll", R"({"ret":{"characters":[)" + entry(101, 650) + "," + entry(105, 320) +
                                                           "," + entry(102, 1200) + "," + entry(103, 700) + "]}}");
    for (const int srl : {101, 105}) {
        Figure(srl)->SetUnitState(State::SlotEntry);
        Figure(srl)->m_pLevelUpIcon->SetActive(true);
    }
    Figure(102)->SetUnitState(State::SlotMove);  // still on its way into the slot
    m_lobby->m_pLobbyWebRequest->UpdateExpAll();
    EXPECT_EQ(Sent(), "shelterFloor/procExpUpAll");
    ASSERT_TRUE(m_lobby->m_isControllLock);
    // The parser reports both totals, after it has written the new values.
    EXPECT_EQ(platform::Services::Games().Calls(), (std::vector<std::string>{"ReportScore Leaderboard_3", "ReportScore Leaderboard_4"}));

    const auto label = [&](int srl) {
        const engine::TextMesh* text = Figure(srl)->m_pTextMesh.Get();
        return text && text->Owner()->ActiveSelf() ? text->Text() : std::string();
    };
    const auto levelText = [](int exp) { return "Lv." + std::to_string(CharacterManager::GetInst().GetCitizenLevelByExp(exp)); };
    std::vector<int> order;
    float t = 0;
    while (m_lobby->m_isControllLock && t < 5) {
        engine::FrameLoop::Tick(kStep);
        t += kStep;
        for (const int srl : {101, 102, 103, 105}) {
            if (label(srl).empty() || std::find(order.begin(), order.end(), srl) != order.end()) continue;
            order.push_back(srl);
            EXPECT_EQ(Animation(Figure(srl)) == "jump", srl != 102) << srl << ": only a figure in its slot jumps";
        }
    }
    EXPECT_EQ(order, (std::vector<int>{105, 101, 102}));
    EXPECT_EQ(label(105), levelText(320));
    EXPECT_EQ(label(101), levelText(650));
    EXPECT_EQ(label(102), levelText(1200));
    EXPECT_LE(t, 0.9f + 3 * kStep);

    // Nobody of the answer at work in a work room: the controls free at once.
    m_server.Answer("play/shelterFloor/procExpUpAll", R"({"ret":{"characters":[)" + entry(103, 900) + "]}}");
    Figure(101)->m_pLevelUpIcon->SetActive(true);
    m_lobby->m_pLobbyWebRequest->UpdateExpAll();
    Sent();
    EXPECT_FALSE(m_lobby->m_isControllLock);

    // A single level-up by a tap: the label and the jump, without the sweep.
    const float cameraY = CameraY();
    Figure(101)->SetUnitState(State::SlotEntry);
    m_lobby->CharacterOneLevelUp(101);
    EXPECT_FALSE(m_lobby->m_isControllLock);
    EXPECT_EQ(Animation(Figure(101)), "jump");
    EXPECT_EQ(label(101), levelText(Figure(101)->GetCharacterOwn()->GetExp()));
    Frames(8);
    EXPECT_FLOAT_EQ(CameraY(), cameraY);
}
