// The floor and work-slot requests of the lobby over the stand-in server: each builder's body, what
// each answer does to the shelter and the lobby, the error texts, the gold-cap notice, and an
// answer that arrives after the lobby has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "support/LobbyCallRecorder.h"
#include "model/InventoryManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_ImgOk.h"

namespace {

using Calls = std::vector<std::string>;
using Own = CharacterManager::CharacterOwn;

// The path is joined at compile time from adjacent literals, so DH_FIXTURES_DIR has to expand to a
// string literal. It climbs two levels from the fixtures to reach the answers the server plays
// back.
const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

// A test picks a selection, sends through request, pumps frames with Sent() until the answer has
// been handled, and then looks at the managers, the panels and the recorder. The managers are
// singletons that the tests read directly, so a check on them sees what the answer itself changed,
// while the recorder and the panels show what the lobby did with it.
class LobbyFloorRequestsTest : public LobbySceneFixture {
public:  // the case tables' lambdas reach the fixture through a reference
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // The answers are installed before the lobby is entered, so a request raised during entry
        // would already find its script.
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        // A failed ASSERT inside a helper returns from that helper alone. The wrapper passes the
        // failure on to SetUp, so no test runs with a null lobby or request.
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
    }

    // Returns void because the ASSERT macros need it. The three pointers it fills are borrowed
    // from the scene and must not be used once another scene has been loaded.
    void EnterLobby() {
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        request = lobby->m_pLobbyWebRequest.Get();
        ASSERT_NE(request, nullptr);
        recorder = LobbyCallRecorder::Install(*lobby->Owner());
    }
    // The figures of those citizens stand in their slots with the level-up icon shown.
    void ReadyToLevelUp(std::initializer_list<std::int32_t> srls) {
        // Sets the two conditions UpdateExpAll looks for, the slot state and the visible icon,
        // directly on the figure. An id without a figure is skipped silently, and the order of the
        // ids has no effect because the outcome is only a state on each figure.
        for (const std::int32_t srl : srls) {
            for (const auto& f : lobby->m_lCharacterUnitList) {
                if (!f.Get() || !f->m_pCharacterOwn || f->m_pCharacterOwn->m_iId != srl) continue;
                f->SetUnitState(LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry);
                if (engine::GameObject* icon = f->m_pLevelUpIcon.Get()) icon->SetActive(true);
            }
        }
    }

    // Waits for the queue to empty; the last request as "path body".
    std::string Sent() {
        // EXPECT is used since the function returns a value. On a timeout the failure is recorded
        // and the newest request is still returned. Many tests ignore the result and call this
        // just to let the answer be applied before they check anything.
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
    // The calls to the panels and steps not built yet since the last look.
    Calls Took() {
        // A moved-from vector has no guaranteed content, so the member is cleared explicitly.
        // Looking consumes the calls: an exact comparison with Took() covers just what happened
        // after the previous look.
        Calls calls = std::move(recorder->m_lCalls);
        recorder->m_lCalls.clear();
        return calls;
    }
    // Compares whole strings, so an event or call must be given with its parameters, not just by
    // its name.
    static bool Has(const Calls& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Selects the floor view of that floor id, its slot and the citizen.
    void Select(std::int32_t floorId, std::int32_t slot, std::int32_t srl) {
        // Sets the room, slot and citizen that the request builders read from the lobby. The
        // ASSERT leaves this helper early when the floor has no view, with slot and citizen
        // unchanged.
        lobby->m_pSelectRoom = lobby->GetRoomById(floorId);
        ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
        // Slot rows belong to the shelter room id of the floor's data, which is a different number
        // from the floor id passed in.
        const auto* slots = RoomManager::GetInst().GetRoomSlotData(lobby->m_pSelectRoom->m_pFloorData->m_iShelterRoomId);
        // Cleared first, so a slot number the room does not have leaves null and not the slot of
        // an earlier selection. The pointer set below refers into the manager's own table and is
        // not a copy.
        lobby->m_pSelectSlot = nullptr;
        if (slots)
            for (const auto& s : *slots)
                if (s.m_iSlot == slot) lobby->m_pSelectSlot = &s;
        lobby->m_pSelectCharacter = Citizen(srl);
    }
    // Searches the citizens in the shelter first and the waiting ones second, so an id keeps
    // resolving after an entry or a cure has moved it between the lists. The result is null when
    // neither list has it, and callers that dereference it rely on the id being present.
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        const PlayerManager& player = PlayerManager::GetInst();
        if (auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl)) return own;
        return CharacterManager::FindCharacter(player.m_lWaitCharacterList, srl);
    }
    bool Figure(std::int32_t srl) const {
        return std::any_of(lobby->m_lCharacterUnitList.begin(), lobby->m_lCharacterUnitList.end(), [&](const auto& f) {
            return f.Get() && f->m_pCharacterOwn && f->m_pCharacterOwn->m_iId == srl;
        });
    }

    // A missing dialog and a hidden one both give null, so callers can treat the result simply as
    // whether it is open.
    static const engine::GameObject* Dialog(std::string_view back) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(back) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog : nullptr;
    }
    // The text of the OK dialog, or "" when it is closed.
    static std::string OkText() {
        const auto* dialog = Dialog(UI_FeedbackPanel::kOkBack);
        const auto* label = dialog ? dialog->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "";
    }
    static void CloseDialogs() {
        // Dialog() hands out const objects, hence the cast. Hiding the dialogs between cases
        // matters because OkText() would otherwise read the text left by the previous case and
        // pass or fail for the wrong reason.
        for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kImgOkBack})
            if (auto* dialog = const_cast<engine::GameObject*>(Dialog(back))) dialog->SetActive(false);
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

    // The analytics events sent since the last look, as "name parameter".
    static Calls Events() {
        Calls out;
        for (const auto& e : platform::Services::OfferWall().Events()) out.push_back(e.name + " " + e.parameter1);
        return out;
    }

    // Tolerates an empty reference, which counts as not shown.
    bool PanelShown(const LobbyScene_Controller::Object& panel) const { return panel.Get() && panel->ActiveSelf(); }

    // Not owned. The scene owns these objects, and EnterLobby() fills all three before a test body
    // starts.
    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_WebRequest* request = nullptr;
    LobbyCallRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(LobbyFloorRequestsTest, EachBuilderSendsItsBodyInItsKeyOrder) {
    // The sent text is the path, a space and the raw body, compared character by character. A
    // changed key order, an added key or a space inside the JSON therefore fails the case.
    struct Case {
        const char* name;
        std::function<void(LobbyFloorRequestsTest&)> send;
        const char* sent;
    };
    // The cases share one lobby and run in this order, so what one answer changes is there for the
    // next. A case that needs a selection makes its own instead of relying on an earlier one. The
    // comma operator lets a lambda select and send in one statement.
    const Case cases[] = {
        {"upgrade", [](auto& t) { t.Select(2, 1, 101), t.request->UpgradeFloor(); }, R"(shelterFloor/upgrade {"id":2})"},
        {"unlock", [](auto& t) { t.request->UnlockFloor(6); }, R"(shelterFloor/unlock {"id":6})"},
        {"entry", [](auto& t) { t.Select(4, 2, 108), t.request->RoomSlotEntry(true); },
         R"(shelterFloor/entry {"id":4,"slot":2,"characterSrl":108,"isSelectSlot":true})"},
        {"exit", [](auto&) { LobbyScene_WebRequest::RoomSlotExit(103, true, false); },
         R"(shelterFloor/exit {"isDirect":true,"characterSrl":103})"},
        {"exit accelerated", [](auto&) { LobbyScene_WebRequest::RoomSlotExit(103, false, true); },
         R"(shelterFloor/exit {"isDirect":false,"characterSrl":103,"onAccelIfEffect":null})"},
        {"production", [](auto&) { LobbyScene_WebRequest::CreateGold(); }, "shelterFloor/procProduction {}"},
        {"experience", [](auto&) { LobbyScene_WebRequest::UpdateExp(101); }, R"(shelterFloor/procExpUp {"characterSrl":101})"},
        {"experience of all",
         [](auto& t) {
             // The ids are passed in reverse on purpose: the body still lists 101 before 102, so
             // its order does not come from the order in which the figures were made ready.
             t.ReadyToLevelUp({102, 101});
             t.request->UpdateExpAll();
         },
         R"(shelterFloor/procExpUpAll {"characterSrls":[101,102]})"},
        {"recipe", [](auto& t) { t.Select(5, 1, 105), t.request->ProductItemStart(1); },
         R"(shelterFloor/procFactorySetItemRecipe {"characterSrl":105,"itemRecipeId":1})"},
        {"product", [](auto&) { LobbyScene_WebRequest::ProductItem(105, false, 1); },
         R"(shelterFloor/procFactoryCreateItem {"characterSrl":105,"isAccel":false,"itemRecipeId":1})"},
        {"cure", [](auto&) { LobbyScene_WebRequest::CureMutation(104, true, false); },
         R"(shelterFloor/procCure {"characterSrl":104,"isAccel":true,"isDirect":false})"},
        {"cure done", [](auto& t) { t.Select(3, 1, 104), t.request->ChangeMutation(true); },
         R"(shelterFloor/procCureOkAndExit {"characterSrl":104,"isDirect":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent() drains the queue before the next case, which is why the last request on the
        // server is the one this case made.
        c.send(*this);
        EXPECT_EQ(Sent(), c.sent);
    }
    // The accelerated ones told analytics of the ruby spend before sending.
    const Calls events = Events();
    // These two come from the cases that pass true for the acceleration: the exit of 103 and the
    // cure of 104.
    EXPECT_TRUE(Has(events, "SpendCube Type_CitizenHpCure"));
    EXPECT_TRUE(Has(events, "SpendCube Type_MutationCure"));

    // Without a selection nothing is sent.
    const std::size_t before = m_server.RequestCount();
    // UnlockFloor is not tried here because it takes its floor as an argument and needs no
    // selection.
    lobby->m_pSelectRoom = nullptr;
    lobby->m_pSelectCharacter = nullptr;
    request->UpgradeFloor();
    request->RoomSlotEntry(false);
    request->ProductItemStart(1);
    // Both checks are needed: the flag shows that nothing is waiting to go out, the count that
    // nothing has already reached the server.
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting());
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(LobbyFloorRequestsTest, AFloorUpgradeAndUnlockRaiseTheShelterAndRedrawTheLobby) {
    RoomManager& rooms = RoomManager::GetInst();
    Select(2, 1, 101);
    // Opened beforehand so that the hidden check after the upgrade proves a close. A panel that
    // was never open would pass it as well.
    lobby->OpenRoomPanel(LobbyScene_WebRequest::kRoomCreate);
    request->UpgradeFloor();
    Sent();
    EXPECT_EQ(rooms.GetRoomFloorData(2)->m_iLevel, 4);
    // The gate's current HP equals the full value computed after the upgrade, so raising the floor
    // also fills the gate up to its new maximum.
    EXPECT_EQ(PlayerManager::GetInst().m_iGateHP, rooms.GetGateHp());
    EXPECT_FALSE(PanelShown(lobby->m_pRoomPanel));
    EXPECT_TRUE(Has(Took(), "NextMapUnlockCheck"));
    EXPECT_TRUE(Has(Events(), "UpgradeFloor FloorId_2,Level_4"));  // the new level

    // The number of floor views is taken before the unlock, to be compared with the number after
    // it.
    const std::size_t views = lobby->m_pRooms->ChildCount();
    lobby->OpenHubPanel(LobbyHubPanel::Id::UnLockRoom);
    request->UnlockFloor(6);
    Sent();
    EXPECT_FALSE(rooms.GetRoomFloorData(6)->m_isLock);
    EXPECT_FALSE(PanelShown(lobby->m_pUnLockRoomPanel));
    // The look after the upgrade emptied the recorder, so this exact list holds the unlock's calls
    // alone.
    EXPECT_EQ(Took(), (Calls{"NextMapUnlockCheck"}));
    EXPECT_EQ(lobby->m_pRooms->ChildCount(), views);  // the last floor: no next one to add
    EXPECT_TRUE(Has(Events(), "UnlockFloor FloorId_6"));
}

TEST_F(LobbyFloorRequestsTest, ACitizenEntersAndLeavesAWorkSlot) {
    RoomManager& rooms = RoomManager::GetInst();
    // Citizen 108 takes the living room's second slot from the room panel's list.
    Select(4, 2, 108);
    lobby->OpenCitizenListPanel(true, 5);
    request->RoomSlotEntry(true);
    Sent();
    // The work slots are keyed by slot number, and at() throws when slot 2 was not filled, which
    // also fails the test.
    EXPECT_EQ(rooms.GetRoomFloorData(4)->m_dWorkSlotList.at(2)->m_iId, 108);
    EXPECT_FALSE(PanelShown(lobby->m_pCitizenListPanel));
    EXPECT_FALSE(PanelShown(lobby->m_pRoomPanel));  // reopened only during the tutorial
    EXPECT_TRUE(Took().empty());
    // A figure may hold its target in either of two places. The remaining position wins when there
    // is one, otherwise the next position is taken. The lambda returns a copy, so the result stays
    // valid while the figure moves on. The citizen must have a figure, since the pointer is not
    // checked.
    const auto goal = [&](std::int32_t srl) {
        const LobbyScene_CharacterUnit* f = lobby->GetCharacterUnitByCharOwn(*Citizen(srl));
        return f->GetRemainPos() ? *f->GetRemainPos() : f->GetNextPos();
    };
    EXPECT_EQ(goal(108).m_eMoveState, LobbyScene_CharacterUnit::Destination::NormalSlotEntry);
    EXPECT_EQ(goal(108).m_iFloor, 4);

    // Leaving it from the shelter view opens no panel; from the gold room it reopens the room panel.
    // The figure's random event goes with it.
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*Citizen(108));
    // The event flag and icon are raised by hand, so that the exit has something to take away.
    ASSERT_NE(figure, nullptr);
    figure->m_isRandomEvent = true;
    if (engine::GameObject* icon = figure->m_pRandomEventIcon.Get()) icon->SetActive(true);
    LobbyScene_WebRequest::RoomSlotExit(108, true, false);
    Sent();
    // A null result means that no floor holds the citizen any more.
    EXPECT_EQ(rooms.GetIsCharacterFloorData(108), nullptr);
    EXPECT_FALSE(PanelShown(lobby->m_pRoomPanel));
    EXPECT_FALSE(figure->m_isRandomEvent);
    EXPECT_FALSE(figure->m_pRandomEventIcon.Get() && figure->m_pRandomEventIcon->ActiveSelf());
    EXPECT_EQ(goal(108).m_eMoveState, LobbyScene_CharacterUnit::Destination::FreeMove);
    // RoomSlotExit gets no room as an argument. Selecting the gold room first is what makes this
    // exit differ from the one before it.
    Select(2, 1, 101);
    LobbyScene_WebRequest::RoomSlotExit(101, true, false);
    Sent();
    EXPECT_TRUE(PanelShown(lobby->m_pRoomPanel));
    EXPECT_EQ(goal(101).m_eMoveState, LobbyScene_CharacterUnit::Destination::FreeMove);

    // A refusal shows its text and changes nothing.
    m_server.AnswerError("play/shelterFloor/entry", 3);
    // The answer for this path is now an error of type 3, and that number ends the key of the
    // text: SLOT_ENTRY_ERROR_ plus 3.
    Select(4, 2, 108);
    request->RoomSlotEntry(true);
    Sent();
    EXPECT_EQ(OkText(), Text("SLOT_ENTRY_ERROR_3"));
    EXPECT_EQ(rooms.GetIsCharacterFloorData(108), nullptr);
    EXPECT_TRUE(Took().empty());

    // At guide step 3 the first entry moves the guide from the living room to the waiting mutants.
    ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
    // Reinstalling the answers has replaced the refusal, so the entry succeeds again. The step
    // lives in the settings, where the handler reads it and moves it from 3 to 4.
    engine::Settings::SetInt("GuideStep", 3);
    recorder->m_lShownAlarms = {LobbyScene_WebRequest::kWaitMutationAlarm};
    engine::Transform* living = engine::Transform::Of(lobby->GetRoomById(4)->Owner());
    const auto cursorOnLiving = [&] {
        return std::any_of(lobby->m_lGuideTransList.begin(), lobby->m_lGuideTransList.end(),
                           [&](const auto& focus) { return focus.m_pTrans.Get() == living; });
    };
    // The cursor is placed by hand and confirmed before the request. Only then does its absence
    // afterwards mean that the entry removed it.
    lobby->GuideFocusOn(living, false);
    ASSERT_TRUE(cursorOnLiving());
    // Uses the selection of floor 4, slot 2 and citizen 108 made for the refused entry, which is
    // still in place.
    request->RoomSlotEntry(true);
    Sent();
    EXPECT_EQ(engine::Settings::GetInt("GuideStep"), 4);
    EXPECT_EQ(engine::Settings::GetInt("HpCure"), 1);
    EXPECT_FALSE(cursorOnLiving());
    EXPECT_TRUE(Has(Took(), "GuideFocusOnAlarm 5"));

    // During the tutorial the room panel opens again after an entry.
    LobbyScene_WebRequest::RoomSlotExit(108, false, false);
    Sent();
    // The panel is closed after the exit and before the entry, so finding it open at the end can
    // only be the entry's doing. The tutorial is switched on after the exit for the same reason:
    // just the entry runs under it.
    lobby->ClosePanel(LobbyScene_Controller::Panel::Room);
    TutorialManager::Instance()->SetEnable(true);
    ASSERT_TRUE(TutorialManager::Instance()->isEnable());
    request->RoomSlotEntry(true);
    Sent();
    EXPECT_TRUE(PanelShown(lobby->m_pRoomPanel));
}

TEST_F(LobbyFloorRequestsTest, AMutantEntersTheCureRoomWithTheFirstCureZoomOnce) {
    // Mutant 202 waits outside; a second waiting mutant keeps the list open.
    auto second = std::make_shared<Own>(*Citizen(202));
    // The copy needs an id of its own, since a lookup by id returns a single record and could not
    // tell the two mutants apart.
    second->m_iId = 203;
    PlayerManager::GetInst().m_lWaitCharacterList.push_back(second);
    Select(3, 2, 202);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The size before the zoom is kept because the camera has to return to exactly this value when
    // the zoom ends.
    const float size = camera->OrthographicSize();
    request->RoomSlotEntry(false);
    Sent();
    EXPECT_TRUE(Figure(202));
    EXPECT_EQ(engine::Settings::GetInt("FirstMutationCure"), 1);
    // The scroll lock is held while the zoom runs, so the test uses it as the sign that the zoom
    // has started and, further down, that it has ended.
    EXPECT_TRUE(lobby->m_isRoomScrollLock);
    EXPECT_EQ(OkText(), "");  // the zoom, not the dialog
    EXPECT_TRUE(Has(Took(), "WaitMutationCheck"));
    EXPECT_FALSE(PanelShown(lobby->m_pMutationListPanel));  // reopened for 203, closed by the zoom
    // At most 400 frames of 0.02 s, which is 8 seconds of game time. The bound turns a zoom that
    // never ends into a failed check and not a hanging test.
    for (int frame = 0; frame < 400 && lobby->m_isRoomScrollLock; ++frame) engine::FrameLoop::Tick(0.02f);
    EXPECT_FALSE(lobby->m_isRoomScrollLock);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);

    // The next mutant, the last one waiting, gets the dialog with its name and closes the list.
    // A renamed citizen's markup shows as typed. A waiting record whose data is missing is left out.
    Citizen(203)->m_pData->m_strName = "[ff0000]Red";
    // This record stays in the waiting list with no data behind it. The list panel still has to
    // close after 203 has entered, so such a record must not count as someone waiting.
    auto broken = std::make_shared<Own>(*Citizen(202));
    broken->m_iId = 204;
    broken->m_pData.reset();
    PlayerManager::GetInst().m_lWaitCharacterList.push_back(broken);
    Select(3, 1, 203);
    request->RoomSlotEntry(false);
    Sent();
    // The opening bracket of the name arrives escaped: [ff0000]Red becomes [[]ff0000]Red, so the
    // label prints the characters instead of taking them as a colour.
    EXPECT_EQ(OkText(), LanguageManager::GetInst().GetText("MUTATION_SLOT_ENTRY", "[[]ff0000]Red"));
    // The first entry set FirstMutationCure to 1, so no second zoom starts and the lock stays off.
    EXPECT_FALSE(lobby->m_isRoomScrollLock);
    EXPECT_FALSE(PanelShown(lobby->m_pMutationListPanel));
}

TEST_F(LobbyFloorRequestsTest, TheCureRoomCuresAndReleasesItsMutant) {
    // From the room panel's cure-slot list, which shows 104's cell.
    Select(3, 1, 104);
    lobby->OpenRoomPanel(LobbyScene_WebRequest::kRoomCure);
    // One frame runs between opening the panel and curing, so that the list can build the cell for
    // 104 that the handler looks for.
    engine::FrameLoop::Tick(0.02f);
    LobbyScene_WebRequest::CureMutation(104, false, false);
    Sent();
    EXPECT_EQ(Citizen(104)->m_iCureCount, 2);
    EXPECT_EQ(Took(), (Calls{"CompleteCureCheck"}));
    // Without the panel's cell nothing but the figure follows.
    lobby->CloseRoomPanel();
    // Closing the panel is not relied upon to remove the cells, so the grid is emptied as well.
    // The same cure then finds no cell and makes no further call.
    lobby->RoomPanel()->m_pMutationReuseGrid->ClearData(true);
    LobbyScene_WebRequest::CureMutation(104, false, false);
    Sent();
    EXPECT_TRUE(Took().empty());

    // Acts on the selection from the start of the test, citizen 104 in slot 1 of floor 3.
    request->ChangeMutation(false);
    Sent();
    const auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
    // Searches the waiting list itself. Citizen() would also accept 104 in the shelter's list and
    // could not show that the cured one has moved out.
    const auto cured = std::find_if(waiting.begin(), waiting.end(), [](const auto& own) { return own->m_iId == 104; });
    ASSERT_NE(cured, waiting.end());
    EXPECT_EQ((*cured)->m_pData->m_iGrade, CharacterManager::kGradeCitizen);
    EXPECT_FALSE(Figure(104));
    EXPECT_TRUE(PanelShown(lobby->m_pCitizenInfoPanel));
    // The whole list is compared, so the order of the three checks is fixed along with their
    // presence.
    EXPECT_EQ(Took(), (Calls{"CompleteCureCheck", "WaitCitizenCheck", "NextMapUnlockCheck"}));
}

TEST_F(LobbyFloorRequestsTest, TheFactoryStartsARecipeAndHandsInItsProduct) {
    InventoryManager& inventory = InventoryManager::GetInst();
    // Adds up the counts over every inventory entry with that id, so the result does not depend on
    // the item being held in a single stack.
    const auto count = [&](std::int32_t id) {
        std::int32_t n = 0;
        for (const auto& item : inventory.m_lItemInventory)
            if (item->m_iId == id) n += item->m_iCount;
        return n;
    };
    Select(5, 1, 105);
    const std::int32_t materials = count(101);
    request->ProductItemStart(1);
    Sent();
    // Starting the recipe takes the materials at once, here 3 of item 101, and not when the
    // product is handed in.
    EXPECT_EQ(count(101), materials - 3);
    EXPECT_FALSE(PanelShown(lobby->m_pItemRecipeListPanel));
    EXPECT_TRUE(PanelShown(lobby->m_pRoomPanel));  // back to the factory's panel
    EXPECT_EQ(lobby->RoomPanel()->GetPanelState(), LobbyScene_RoomPanel::PanelState::Product);

    // Read after the start has been answered, so the difference of one measured below belongs to
    // the hand-in alone.
    const std::int32_t masks = count(302);
    LobbyScene_WebRequest::ProductItem(105, false, 1);
    Sent();
    EXPECT_EQ(count(302), masks + 1);
    // A recipe id of 0 means the citizen has nothing in production, which leaves the worker free
    // for another recipe.
    EXPECT_EQ(Citizen(105)->m_iProductItemRecipeId, 0);
    EXPECT_FALSE(PanelShown(lobby->m_pRoomPanel));
    EXPECT_TRUE(PanelShown(lobby->m_pProductItemResultPanel));
    EXPECT_TRUE(Has(Events(), "ItemProductComplete RecipeId_1"));
}

TEST_F(LobbyFloorRequestsTest, ExperienceOfAllGoesOutOnlyForFiguresReadyToLevelUp) {
    const std::size_t before = m_server.RequestCount();
    // With no figure ready there is no id to send, and the method returns without making a
    // request.
    request->UpdateExpAll();  // every figure walks or its icon is hidden
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting());
    EXPECT_EQ(m_server.RequestCount(), before);
    // A figure with the icon that is not in its slot does not count.
    ReadyToLevelUp({101});
    // 101 keeps its visible icon but is put back on the way to the slot. The icon alone is
    // therefore not enough, and the count must remain the same.
    for (const auto& f : lobby->m_lCharacterUnitList)
        if (f.Get() && f->m_pCharacterOwn && f->m_pCharacterOwn->m_iId == 101)
            f->SetUnitState(LobbyScene_CharacterUnit::CharacterMoveState::SlotMove);
    request->UpdateExpAll();
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(LobbyFloorRequestsTest, ExperienceOfAllIsWrittenToEveryCitizenNotOnlyThoseTheSweepVisits) {
    // 101 works the gold room; 103 rests in the living room, which the level-up sweep never visits.
    ReadyToLevelUp({101, 103});
    request->UpdateExpAll();
    Sent();
    // The same four values are checked for both citizens, so the result for 103 cannot depend on
    // the sweep having reached it.
    for (const std::int32_t srl : {101, 103}) {
        SCOPED_TRACE(srl);
        EXPECT_EQ(Citizen(srl)->GetExp(), 1000);
        EXPECT_EQ(Citizen(srl)->m_iHp, 100);
        EXPECT_EQ(Citizen(srl)->m_iRp, 50);
        EXPECT_EQ(Citizen(srl)->m_iPlusExp, 0);
    }
    EXPECT_EQ(Took(), (Calls{"LevelUpCharacterCheck"}));
    EXPECT_TRUE(lobby->m_isControllLock) << "the sweep over the gold room runs";

    LobbyScene_WebRequest::UpdateExp(102);
    Sent();
    EXPECT_EQ(Citizen(102)->GetExp(), 1000);
    const engine::TextMesh* label = lobby->GetCharacterUnitByCharOwn(*Citizen(102))->m_pTextMesh.Get();
    ASSERT_NE(label, nullptr);
    // The expected level is worked out from the 1000 experience in the answer, so the check
    // follows the level table and not a number written here.
    EXPECT_EQ(label->Text(), "Lv." + std::to_string(CharacterManager::GetInst().GetCitizenLevelByExp(1000)));
}

TEST_F(LobbyFloorRequestsTest, ARefusalShowsItsKeyedTextAndServerTypesNeverReachTheHandler) {
    // The path names both the scripted answer and the case. The prefix is what the handler puts
    // before the error type to form the text's key.
    struct Case {
        const char* path;
        std::function<void(LobbyFloorRequestsTest&)> send;
        const char* prefix;
    };
    const Case cases[] = {
        {"upgrade", [](auto& t) { t.Select(2, 1, 101), t.request->UpgradeFloor(); }, "ROOM_UPGRADE_ERROR_"},
        {"unlock", [](auto& t) { t.request->UnlockFloor(6); }, "ROOM_UNLOCK_ERROR_"},
        {"exit", [](auto&) { LobbyScene_WebRequest::RoomSlotExit(103, false, false); }, "SLOT_EXIT_ERROR_"},
        {"procProduction", [](auto&) { LobbyScene_WebRequest::CreateGold(); }, "CREATE_GOLD_ERROR_"},
        {"procExpUp", [](auto&) { LobbyScene_WebRequest::UpdateExp(101); }, "PROC_EXP_UP_ERROR_"},
        {"procExpUpAll", [](auto& t) { t.ReadyToLevelUp({101}), t.request->UpdateExpAll(); }, "PROC_EXP_UP_ALL_ERROR_"},
        {"procFactorySetItemRecipe", [](auto& t) { t.Select(5, 1, 105), t.request->ProductItemStart(1); },
         "SELECT_PRODUCT_ITEM_ERROR_"},
        {"procFactoryCreateItem", [](auto&) { LobbyScene_WebRequest::ProductItem(105, false, 1); }, "PRODUCT_ITEM_ERROR_"},
        {"procCure", [](auto&) { LobbyScene_WebRequest::CureMutation(104, false, true); }, "MUTATION_CURE_ERROR_"},
        {"procCureOkAndExit", [](auto& t) { t.Select(3, 1, 104), t.request->ChangeMutation(true); },
         "MUTATION_CHANGE_CITIZEN_ERROR_"},
    };
    // The level is remembered before any refusal and compared after both refused upgrades.
    const std::int32_t level = RoomManager::GetInst().GetRoomFloorData(2)->m_iLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string key = "play/shelterFloor/" + std::string(c.path);
        // Every case is sent twice. Type 4 goes to the request's own handler, so a refused upgrade
        // shows the text of ROOM_UPGRADE_ERROR_4.
        m_server.AnswerError(key, 4);
        c.send(*this);
        Sent();
        EXPECT_EQ(OkText(), Text(std::string(c.prefix) + "4"));
        CloseDialogs();
        // Types 93 to 99 are the server client's own.
        m_server.AnswerError(key, 95, "down for repair");
        // The same request is now refused with type 95. The text comes from the shared
        // WEB_SERVER_ERROR_ key with the server's message on a second line, and the case's prefix
        // plays no part.
        c.send(*this);
        Sent();
        EXPECT_EQ(OkText(), Text("WEB_SERVER_ERROR_95") + "\ndown for repair");
        CloseDialogs();
    }
    EXPECT_EQ(RoomManager::GetInst().GetRoomFloorData(2)->m_iLevel, level);
    // Covers all twenty refused requests at once, since the recorder was not looked at inside the
    // loop.
    EXPECT_TRUE(Took().empty());
}

TEST_F(LobbyFloorRequestsTest, TheGoldCapNoticeShowsOnceUntilTheGoldFallsBelowTheCap) {
    // The cap is read from the constants table, so the test keeps to the boundary when the table
    // changes.
    const std::int32_t cap = GlobalManager::GetInst().GetConstValue_Int("LIMITED_GOLD");
    // Plays one collection whose answer sets the user's gold to the given total, and tells whether
    // the notice opened. The dialogs are closed before returning, otherwise the next call would
    // report the notice of this one.
    const auto production = [&](std::int64_t gold) {
        m_server.Answer("play/shelterFloor/procProduction",
                        R"({"ret":{},"global":{"onUser":{"gold":)" + std::to_string(gold) + "}}}");
        LobbyScene_WebRequest::CreateGold();
        Sent();
        const auto* dialog = Dialog(UI_FeedbackPanel::kImgOkBack);
        const bool shown = dialog != nullptr;
        CloseDialogs();
        return shown;
    };
    // One below the cap shows nothing, while the cap itself does further down, so the limit is
    // inclusive.
    EXPECT_FALSE(production(cap - 1));
    EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED"), 0);
    EXPECT_EQ(Took(), (Calls{"CompleteCreateCheck"}));
    EXPECT_TRUE(lobby->m_isControllLock) << "the collection's sweep runs";
    EXPECT_TRUE(Has(Events(), "GetNCoin Type_GoldProduction,Value_" +
                                  std::to_string(RoomManager::GetInst().GetTotalProductionAmount())));

    // At the cap the notice shows with the cap as written in the table; the next one stays silent.
    ASSERT_TRUE(production(cap));
    // The flag is kept in the settings and is what silences the next collection, although its gold
    // of cap + 10 is still over the limit.
    EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED"), 1);
    EXPECT_FALSE(production(cap + 10));
    // Gold below the cap clears the flag, so the next time it shows again.
    EXPECT_FALSE(production(cap - 5));
    EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED"), 0);
    EXPECT_TRUE(production(cap));

    // Looks the label up without Dialog(), because production() has already hidden the notice and
    // Dialog() returns null for a hidden one. The lambda is called on the spot and yields the
    // label or null.
    const auto* label = [] {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        return host ? host->FindChild(std::string(UI_FeedbackPanel::kImgOkBack) + "/Warning") : nullptr;
    }();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::UiLabel>()->Text(),
              LanguageManager::GetInst().GetText("GOLD_LIMITED_WARNING", GlobalManager::GetInst().GetConstValue("LIMITED_GOLD")));
}

TEST_F(LobbyFloorRequestsTest, AnAnswerAfterTheLobbyHasGoneIsAppliedWithoutAHandler) {
    for (const char* path : {"upgrade", "procExpUpAll"}) {
        // Copies the installed script and changes nothing but the delay, so the answer's content
        // stays the same. The path must already have a script, since the result is dereferenced.
        stubserver::Script script = *m_server.ScriptOf(std::string("play/shelterFloor/") + path);
        script.delay = std::chrono::milliseconds(200);
        m_server.SetScript(std::string("play/shelterFloor/") + path, script);
    }
    Select(2, 1, 101);
    // Both requests are issued while the lobby exists. The 200 ms delay makes their answers arrive
    // after the scene has changed.
    request->UpgradeFloor();
    ReadyToLevelUp({101, 103});
    request->UpdateExpAll();
    engine::SceneManager::LoadScene("EndingScene");
    // The frame lets the scene change take effect. From here on the test leaves lobby and request
    // alone, as the objects behind them are gone.
    engine::FrameLoop::Tick(0.001f);
    ASSERT_EQ(SceneController::Find<LobbyScene_Controller>(), nullptr);
    // An idle queue alone could be seen before the requests have gone out, so the wait also asks
    // for a minimum number of requests on the server.
    EXPECT_TRUE(FramesUntil([&] { return !WebServer::Instance()->GetIsRequesting() && m_server.RequestCount() >= 3; }));
    Sent();

    // The new level and the experience are written to the managers even though no scene is left to
    // react to them.
    EXPECT_EQ(RoomManager::GetInst().GetRoomFloorData(2)->m_iLevel, 4);
    EXPECT_EQ(Citizen(103)->GetExp(), 1000);
    EXPECT_EQ(Citizen(101)->GetExp(), 1000);
    EXPECT_FALSE(Has(Events(), "UpgradeFloor FloorId_2,Level_4"));  // the handler's
}

TEST_F(LobbyFloorRequestsTest, TheGateRepairPriceUsesTheWholeShelterFullHpOfTheHpBarAndIsNeverNegative) {
    // Full HP 270 (the gate's own level 200 and the other open floors' 70), 2 gold per HP.
    const RoomManager& rooms = RoomManager::GetInst();
    const auto& floors = SceneTransManager::GetInst().GetRoomFloorDataList();
    // The prices below depend on this total, so the test stops here if the fixture's floors
    // change.
    ASSERT_EQ(rooms.GetGateHp(floors), 270);
    struct Case {
        std::int32_t hp, price;
    };
    // 250 is above the gate floor's own 200: its row alone would give a negative price.
    for (const Case c : {Case{200, 140}, Case{250, 40}, Case{270, 0}, Case{300, 0}, Case{0, 540}}) {
        SCOPED_TRACE(c.hp);
        // The price is the missing HP times 2, with a floor of 0. At 200 HP, 270 - 200 = 70 gives
        // 140, and at 0 HP the full 270 gives 540. At 300 HP the difference is negative and the
        // price stays 0.
        EXPECT_EQ(rooms.GetGateRepairPrice(floors, c.hp), c.price);
    }
}
