// The lobby scene after a login: the floor stack (positions, order, marks, background pieces,
// camera limits summed from the real floor heights), the goods and citizen labels, the review
// reminder and which citizens get figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/GameState.h"
#include "data/SceneParts.h"
#include "data/SubUtill.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "lobby/LobbySceneFixture.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

using ViewPoint = SceneTransManager::ViewPoint;

// Tests the lobby as a whole by setting floors, goods, settings or the view point and then
// entering it afresh. What a test reads is the finished scene: the children of the rooms and
// background parents, the labels and the list of figures. Several tests enter more than once, and
// each entry gives a new driver that replaces the pointer held before.
class LobbySceneTest : public LobbySceneFixture {};

// The children come in floor order from the top down, so index 0 is floor 1.
std::vector<engine::GameObject*> Views(const LobbyScene_Controller& lobby) { return lobby.m_pRooms->Children(); }

bool Shown(const engine::GameObject* view, std::string_view part) {
    const engine::GameObject* child = view->FindChild(part);
    return child && child->ActiveSelf();
}

}  // namespace

TEST_F(LobbySceneTest, TheFloorStackShowsTheOpenFloorsAndTheNextWithLimitsFromTheRealHeights) {
    struct Case {
        int open;
        bool gate;
        // A plain floor is 2.28 high and the gate 3.8: below a first view at 2.3 the second sits
        // at 0.02 without a gate and at -1.5 with one. Each later view is another 2.28 lower.
        std::vector<float> y;  // of each view, top down
        // The limit lies 0.26 above the last view's place, so -1.5 gives -1.24, but never above
        // the top stop at 0: with one open floor and no gate, 0.02 would give 0.28 and the limit
        // stays 0.
        float bottom;
    };
    const std::vector<Case> cases = {
        {1, false, {2.3f, 0.02f}, 0},
        {1, true, {2.3f, -1.5f}, -1.24f},
        {3, false, {2.3f, 0.02f, -2.26f, -4.54f}, -4.28f},
        {3, true, {2.3f, -1.5f, -3.78f, -6.06f}, -5.8f},
        {5, false, {2.3f, 0.02f, -2.26f, -4.54f, -6.82f, -9.1f}, -8.84f},
        {5, true, {2.3f, -1.5f, -3.78f, -6.06f, -8.34f, -10.62f}, -10.36f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + (c.gate ? " with a gate" : " without a gate"));
        SetFloors(c.open, c.gate);
        LobbyScene_Controller* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        const auto views = Views(*lobby);
        // Stops the case on a wrong count, since the loop below indexes the expected heights by
        // view.
        ASSERT_EQ(views.size(), c.y.size());
        for (std::size_t i = 0; i < views.size(); ++i) {
            const auto* room = views[i]->GetComponent<LobbyScene_Room>();
            ASSERT_NE(room, nullptr);
            EXPECT_EQ(room->m_pFloorData->m_iNowFloor, static_cast<int>(i) + 1);
            EXPECT_NEAR(engine::Transform::Of(views[i])->LocalPosition().y, c.y[i], 1e-4);
            // The index starts at 0 while floors start at 1, so index 3 with three open floors is
            // floor 4, the next to open.
            const bool next = static_cast<int>(i) == c.open;
            EXPECT_EQ(Shown(views[i], "NextOpen"), next) << i;
            EXPECT_FALSE(Shown(views[i], "Lock")) << i;
            EXPECT_EQ(Shown(views[i], "Name"), next) << i;
        }
        EXPECT_EQ(lobby->GetRoomByNowFloor(1), views[0]->GetComponent<LobbyScene_Room>());
        EXPECT_EQ(lobby->GetRoomById(2), views[1]->GetComponent<LobbyScene_Room>());
        // The stack ends with the next floor; the one after it has no view.
        EXPECT_EQ(lobby->GetRoomByNowFloor(c.open + 2), nullptr);
        EXPECT_EQ(lobby->GetCameraTopY(), 0);
        EXPECT_NEAR(lobby->GetCameraBottomY(), c.bottom, 1e-4);
        // The stack hangs where the floors' places put it; at the camera's top stop the top bar
        // reaches down to the first floor's top (no empty band between them).
        EXPECT_EQ(engine::Transform::Of(lobby->m_pRooms.Get())->Position().y, 0);
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->Position().y, 0);
        const auto* band = lobby->m_pTopMenu->FindChild("Band")->GetComponent<engine::UiWidget>();
        const engine::Rect bar = band->ScreenRect();
        // Compares the bar's lower edge with the screen place of the first view, within one pixel.
        EXPECT_NEAR(bar.y + bar.h, camera->WorldToScreen({0, 2.3f, 0}).y, 1.0f);

        // One background piece under each view, the bottom piece under the last.
        const auto pieces = lobby->m_pBackGround->Children();
        ASSERT_EQ(pieces.size(), views.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A piece takes the place of the view below its own, and the last one lies a plain
            // floor's height further down. With one open floor and a gate the pieces are at -1.5
            // and -3.78.
            const float below = i + 1 < views.size() ? engine::Transform::Of(views[i + 1])->LocalPosition().y
                                                      : c.y.back() - 2.28f;
            EXPECT_NEAR(engine::Transform::Of(pieces[i])->LocalPosition().y, below, 1e-4);
            EXPECT_EQ(pieces[i]->Name(), i + 1 == pieces.size() ? "lobby_back_1(Clone)" : "lobby_back_0(Clone)");
        }
    }
}

TEST_F(LobbySceneTest, AllFloorsOpenAddNoLockedViewAndAnUnlockAddsTheNextBelow) {
    SetFloors(6, false);
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // Six views and not seven: with no locked floor left, no further view is added.
    ASSERT_EQ(Views(*lobby).size(), 6u);
    for (const auto* view : Views(*lobby)) {
        EXPECT_FALSE(Shown(view, "NextOpen"));
        EXPECT_FALSE(Shown(view, "Lock"));
    }
    EXPECT_EQ(lobby->m_pBackGround->Children().back()->Name(), "lobby_back_1(Clone)");

    // Floor 4 open, 5 the next: unlocking 5 adds 6 and moves the bottom piece under it.
    SetFloors(4, true);
    lobby = Enter();
    ASSERT_EQ(Views(*lobby).size(), 5u);
    RoomManager::GetInst().GetRoomFloorDataByFloor(5)->m_isLock = false;
    // The record is unlocked first, because AddNextRoom() works out the following floor from the
    // records and adds its view.
    lobby->AddNextRoom();
    const auto views = Views(*lobby);
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views.back()->GetComponent<LobbyScene_Room>()->m_pFloorData->m_iNowFloor, 6);
    // The added view lands where a fresh entry with five open floors and a gate would put it.
    EXPECT_NEAR(engine::Transform::Of(views.back())->LocalPosition().y, -10.62f, 1e-4);
    const auto pieces = lobby->m_pBackGround->Children();
    ASSERT_EQ(pieces.size(), 6u);
    // The old bottom piece may not stay behind in the middle of the stack, so exactly one is
    // allowed.
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](auto* p) { return p->Name() == "lobby_back_1(Clone)"; }), 1);
    EXPECT_EQ(pieces.back()->Name(), "lobby_back_1(Clone)");
    // One plain floor below the last view: -10.62 - 2.28 = -12.9.
    EXPECT_NEAR(engine::Transform::Of(pieces.back())->LocalPosition().y, -12.9f, 1e-4);
    EXPECT_NEAR(lobby->GetCameraBottomY(), -10.36f + engine::Transform::Of(lobby->m_pRooms.Get())->Position().y, 1e-4);
}

TEST_F(LobbySceneTest, ALockedFloorAboveTheLastOpenOneShowsTheLock) {
    SetFloors(3, true);
    RoomManager::GetInst().GetRoomFloorDataByFloor(2)->m_isLock = true;
    LobbyScene_Controller* lobby = Enter();
    const auto views = Views(*lobby);
    // The stack is sized by the last open floor, 3, so the locked floor 2 keeps its view and the
    // next floor, 4, still follows.
    ASSERT_EQ(views.size(), 4u);
    EXPECT_TRUE(Shown(views[1], "Lock"));
    EXPECT_FALSE(Shown(views[1], "NextOpen"));
    EXPECT_TRUE(Shown(views[3], "NextOpen"));
    EXPECT_FALSE(Shown(views[3], "Lock"));
}

TEST_F(LobbySceneTest, TheGoodsLabelsTurnGoldAtTheCapAndCountUpToANewValue) {
    PlayerManager& player = PlayerManager::GetInst();
    const int cap = 9000000;  // LIMITED_GOLD of the sample bundle
    // The boundary is tried from both sides: the cap itself already changes the colour, one gold
    // less does not.
    for (const auto& [gold, red] : std::vector<std::pair<int, bool>>{{cap - 1, false}, {cap, true}, {cap + 5, true}}) {
        player.SetGold(gold);
        LobbyScene_Controller* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        // On entry the label gets its value without counting up; the count belongs to later
        // changes.
        EXPECT_EQ(lobby->m_pGoldLabel->Text(), std::to_string(gold));  // written at once
        EXPECT_EQ(lobby->m_pRubyLabel->Text(), "120");
        const engine::ColorF color = lobby->m_pGoldLabel->GetColor();
        EXPECT_NEAR(color.r, 0.93f, 1e-4);
        // Normal text has red and green at 0.93; at the cap green drops to 0 while red stays.
        EXPECT_NEAR(color.g, red ? 0 : 0.93f, 1e-4) << gold;
    }

    LobbyScene_Controller* lobby = Enter();
    player.SetGold(1000);
    player.SetRuby(220);
    // The lobby keeps its own shown amount, still 9000005 from the last case, and moves it towards
    // the player's new 1000.
    lobby->SetGoodsUI();
    // 10 steps of 0.05 s reach 0.5 s, the middle of the count, so the value must lie strictly
    // between the old and the new amount.
    for (int i = 0; i < 10; ++i) engine::FrameLoop::Tick(0.05f);
    const int midGold = lobby->m_iLobbyGold;
    EXPECT_LT(midGold, cap + 5);
    EXPECT_GT(midGold, 1000);
    EXPECT_EQ(lobby->m_pGoldLabel->Text(), std::to_string(midGold));
    for (int i = 0; i < 12; ++i) engine::FrameLoop::Tick(0.05f);  // the count takes 1 s
    // By now 22 steps, or 1.1 s, have passed, and the label must show the exact target rather than
    // a rounded step near it.
    EXPECT_EQ(lobby->m_pGoldLabel->Text(), "1000");
    EXPECT_EQ(lobby->m_pRubyLabel->Text(), "220");
    // The amount is below the cap again, so the colour has to return to normal too.
    EXPECT_NEAR(lobby->m_pGoldLabel->GetColor().g, 0.93f, 1e-4);

    // Citizens (grade 2) at home over what the open floors house.
    EXPECT_EQ(lobby->m_pCitizenCountLabel->Text(), std::to_string(player.GetCitizenCount()) + " / " +
                                                       std::to_string(RoomManager::GetInst().GetCitizenMaxCount()));
}

TEST_F(LobbySceneTest, TheReviewReminderShowsOnceWhenItsTimeHasComeAndTheTutorialIsOfferedBeforeIt) {
    // Several questions share this dialog, so being visible is not enough; its state tells which
    // one is asked.
    const auto asked = [](UI_OkCancel::State state) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkCancelBack) : nullptr;
        return dialog && dialog->ActiveSelf() && dialog->GetComponent<UI_OkCancel>()->m_pState == state;
    };
    const auto reviewShown = [&] { return asked(UI_OkCancel::State::Enjoy); };
    const int now = SubUtill::GetServerTime();
    engine::Settings::SetInt("ShowEnjoyPopupTime", now + 10);
    Enter();
    EXPECT_FALSE(reviewShown());
    // While the time is not due, the stored value must stay untouched.
    EXPECT_EQ(engine::Settings::GetInt("ShowEnjoyPopupTime"), now + 10);

    // A time equal to now already counts as due.
    engine::Settings::SetInt("ShowEnjoyPopupTime", now);
    Enter();
    EXPECT_TRUE(reviewShown());
    // The value -1 records that the reminder was shown, which keeps the next entry from asking
    // again.
    EXPECT_EQ(engine::Settings::GetInt("ShowEnjoyPopupTime"), -1);
    Enter();
    EXPECT_FALSE(reviewShown());

    // Not before the tutorial is cleared: the own view offers the tutorial instead, a raid view nothing.
    PlayerManager::GetInst().m_isClearTutorial = false;
    engine::Settings::SetInt("ShowEnjoyPopupTime", now);
    Enter();
    EXPECT_FALSE(reviewShown());
    EXPECT_TRUE(asked(UI_OkCancel::State::StartTutorial));
    // The due time is kept while the tutorial is open, so the reminder is not used up.
    EXPECT_EQ(engine::Settings::GetInt("ShowEnjoyPopupTime"), now);
    Enter(ViewPoint::eAttackerView);
    EXPECT_FALSE(asked(UI_OkCancel::State::StartTutorial));
}

TEST_F(LobbySceneTest, FiguresGoToCitizensAtHomeAndInTheOwnViewToThoseAtTheGateWhereTheMenusShow) {
    const auto serials = [](const LobbyScene_Controller& lobby) {
        std::vector<int> srls;
        for (const auto& unit : lobby.m_lCharacterUnitList) srls.push_back(unit->GetCharacterOwn()->m_iId);
        return srls;
    };
    // 106 and 109 are back from a run (queued at the gate), 107 is on an expedition.
    LobbyScene_Controller* lobby = Enter(ViewPoint::ePlayerView);
    ASSERT_NE(lobby, nullptr);
    // The order is part of the check: citizens at home come first, then the two waiting at the
    // gate. 107 is away and gets no figure.
    EXPECT_EQ(serials(*lobby), std::vector<int>({101, 102, 103, 104, 105, 108, 106, 109}));
    EXPECT_TRUE(lobby->m_pTopMenu->ActiveSelf());
    EXPECT_TRUE(lobby->m_pBelowMenus->ActiveSelf());
    EXPECT_FALSE(lobby->m_pTopMenu->FindChild("UserSrl")->ActiveSelf());
    ASSERT_NE(lobby->GetCharacterUnitByCharOwn(*PlayerManager::GetInst().m_lCharacterList[0]), nullptr);
    // The unit found for a character record must also point back to the lobby that made it.
    EXPECT_EQ(lobby->GetCharacterUnitByCharOwn(*PlayerManager::GetInst().m_lCharacterList[0])->m_pLobbyController.Get(), lobby);

    for (const ViewPoint raid : {ViewPoint::eAttackerView, ViewPoint::eDefenderView}) {
        lobby = Enter(raid);
        ASSERT_NE(lobby, nullptr);
        // The raid views leave out 106 and 109, so the figures at the gate belong to the own view.
        EXPECT_EQ(serials(*lobby), std::vector<int>({101, 102, 103, 104, 105, 108}));
        EXPECT_FALSE(lobby->m_pTopMenu->ActiveSelf());  // the raid shows its own names
        EXPECT_FALSE(lobby->m_pBelowMenus->ActiveSelf());
    }
}

TEST_F(LobbySceneTest, TheShippedLayoutsHoldEveryPartTheDriverNames) {
    // Drops what the setup and login logged, so that the checks judge this entry alone.
    m_warnings.clear();
    SetFloors(5, true);
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const auto& warning : m_warnings) {
        // Each other warning becomes its own failure with its text, so a single run lists all of
        // them.
        if (!warning.starts_with("sound clips missing")) ADD_FAILURE() << warning;  // none ship yet
    }
    EXPECT_TRUE(m_errors.empty());
    // Later panels are there, hidden, for their issues to fill in.
    for (const auto* panel : {&lobby->m_pRoomPanel, &lobby->m_pWorkshopPanel, &lobby->battleResultPanel}) {
        // The loop holds pointers to the driver's fields, so the first step reaches the field and
        // Get() the object in it.
        ASSERT_NE(panel->Get(), nullptr);
        EXPECT_FALSE((*panel)->ActiveSelf());
    }
}

TEST_F(LobbySceneTest, AFloorOfAnUnknownRoomOrLevelIsNamedInAWarningAndTheRestIsBuilt) {
    SetFloors(3, false);
    RoomManager& rooms = RoomManager::GetInst();
    // Both records are changed before Enter(), because the views are built from them there.
    rooms.GetRoomFloorDataByFloor(2)->m_iShelterRoomId = 99;  // no such room
    rooms.GetRoomFloorDataByFloor(3)->m_iLevel = 9;          // no such level of the cure room
    m_warnings.clear();
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    const auto views = Views(*lobby);
    // The unknown room costs its floor the view, while the unknown level does not: floor 3 is
    // built all the same.
    ASSERT_EQ(views.size(), 3u);  // floors 1, 3 and the next, 4
    EXPECT_EQ(lobby->GetRoomByNowFloor(2), nullptr);
    // The stack closes the gap, so floor 3 takes 0.02, the place of the second view.
    EXPECT_NEAR(engine::Transform::Of(lobby->GetRoomByNowFloor(3)->Owner())->LocalPosition().y, 0.02f, 1e-4);
    // Without a level row there is no skin to choose, and the room keeps "default".
    EXPECT_EQ(lobby->GetRoomByNowFloor(3)->m_pRoomAnim->Skin(), "default");
    // Looks for the text anywhere in a warning, so words around it may differ.
    const auto warned = [&](std::string_view text) {
        return std::any_of(m_warnings.begin(), m_warnings.end(), [&](const std::string& w) { return w.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(warned("floor 2: no room row 99"));
    EXPECT_TRUE(warned("floor 3: no level row for room 3 at level 9"));
}

namespace {

// A component another folder adds to the lobby's driver object.
class AddedPart : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    // Starts false and is set by the builder below, so it records whether the driver was already
    // there when the part was built.
    bool sawDriver = false;
};

}  // namespace

TEST_F(LobbySceneTest, APartRegisteredForTheLobbyIsBuiltAfterTheDriverAndGoneAfterAReset) {
    // The builder is stored under the scene's name and runs when that scene is loaded. It adds the
    // part to the driver's object, which must exist by then.
    SceneParts::Register(LobbyScene_Controller::kSceneName, "test", [] {
        auto* part = engine::GameObject::Find(SceneController::kObjectName)->AddComponent<AddedPart>();
        part->sawDriver = SceneController::Find<LobbyScene_Controller>() != nullptr;
    });
    ASSERT_NE(Enter(), nullptr);
    const AddedPart* part = SceneController::Find<AddedPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->sawDriver);
    // The reset also empties the registrations, so the part does not turn up in the lobby of a
    // later test.
    GameState::Reset();
    EXPECT_EQ(SceneParts::Count(LobbyScene_Controller::kSceneName), 0);
}

// The special offer's countdown of days sits on its icon, not over the button below.
TEST_F(LobbySceneTest, TheSpecialOffersCountdownStaysOnItsIcon) {
    ASSERT_NE(Enter(), nullptr);
    engine::GameObject* offer = engine::GameObject::Find("UI Root/BasicPanel/TopMenu/SpecialProduct");
    ASSERT_NE(offer, nullptr);
    // Switched on by hand, so the layout can be measured whether or not an offer is running.
    offer->SetActive(true);
    auto* time = offer->FindChild("Time")->GetComponent<engine::UiLabel>();
    // 12 days and 86399 seconds is one second short of 13 days, so days, hours, minutes and
    // seconds are all at work: 12 days 23:59:59.
    time->SetText(SubUtill::GetTimeBySecond(12 * 86400 + 86399));
    const engine::Rect t = time->ScreenRect();
    const engine::Rect icon = offer->GetComponent<engine::UiSprite>()->ScreenRect();
    // All four edges of the text must lie within the icon; touching the edge is allowed.
    EXPECT_TRUE(t.x >= icon.x && t.y >= icon.y && t.x + t.w <= icon.x + icon.w && t.y + t.h <= icon.y + icon.h)
        << time->Text() << " at " << t.x << "," << t.y << " " << t.w << "x" << t.h;
}
