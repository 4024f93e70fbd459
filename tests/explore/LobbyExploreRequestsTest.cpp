// The lobby's exploration, map-unlock and expedition requests over the stand-in server: each
// builder's body, what each answer's handler redraws, the types of "autoExplore/check", the error
// texts, an expedition's end that lands after the lobby has gone, and the refused end's re-arm.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/BuffManager.h"
#include "model/ItemManager.h"
#include "model/RoomManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "platform/Services.h"
#include "shell/UI_FeedbackPanel.h"
#include "explore/LobbyExploreCitizens.h"
#include "support/ExploreStepsRecorder.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Calls = std::vector<std::string>;
using Request = LobbyScene_WebRequest;

// Sends requests through the lobby's request builders, runs frames until the server's answer has
// been handled, then compares the body sent, the manager singletons and the calls written down by
// two recorders. SetUp registers an empty success for the routes before the lobby is entered, and
// a test that needs a refusal or data replaces that answer before it sends. Last() is the hinge:
// it both returns the newest request and lets the answer's handler finish. The managers outlive a
// lobby, while the fixture's pointers belong to one lobby and are refilled by EnterLobby.
class LobbyExploreRequestsTest : public LobbySceneFixture {
public:
    // The answers are registered before the lobby exists, so a request sent while it starts up
    // already finds one. The wrapper around EnterLobby is needed because a failed ASSERT in a
    // helper only returns from that helper.
    void SetUp() override {
        LobbySceneFixture::SetUp();
        for (const char* path : {"character/reportExplore", "explore/unlockMap", "explore/start", "lobby/rewardChallenge",
                                 "autoExplore/start", "autoExplore/check", "autoExplore/return", "autoExplore/reExplore",
                                 "autoExplore/end", "autoExplore/fastReturn", "autoExplore/resurrection", "autoExplore/giveup"})
            m_server.Answer(std::string("play/") + path, R"({"ret":{}})");
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
    }
    // Kept apart from SetUp because a test that leaves the lobby calls it again: the pointers and
    // both recorders have to be taken from the new lobby's object.
    void EnterLobby() {
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        request = lobby->m_pLobbyWebRequest.Get();
        handlers = lobby->Owner()->GetComponent<LobbyExploreRequests>();
        ASSERT_NE(handlers, nullptr) << "the explore folder's part of the lobby";
        // The recorder in place of the citizen panels' own part.
        while (auto* citizens = lobby->Owner()->GetComponent<LobbyExploreCitizens>())
            lobby->Owner()->RemoveComponent(dynamic_cast<engine::Component*>(citizens));
        // Installed only after the real citizen parts are gone, so the steps are written down by
        // the recorder and not carried out by those parts as well.
        steps = ExploreStepsRecorder::Install(lobby->Owner());
        lobbySteps = LobbyCallRecorder::Install(*lobby->Owner());
    }
    // The last request once the queue is empty, as "path body".
    std::string Last() {
        // Waiting also runs the frames in which the answer is handled, so many tests call Last()
        // and ignore its result. The server keeps its whole history: if nothing new was sent, the
        // previous request comes back, which is why a "nothing sent" check has to use the request
        // count.
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto all = m_server.Requests();
        return all.empty() ? "" : all.back().path + " " + all.back().body;
    }
    // An absent panel, an inactive OK dialog and a missing label all give the empty string, so a
    // comparison with a non-empty text also proves that the dialog is open.
    static std::string Dialog() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* ok = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr;
        const auto* label = ok && ok->ActiveSelf() ? ok->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "";
    }
    // Name and first parameter must both match the same event. Any position in the log counts, so
    // this tells nothing about order or how often the event was sent.
    static bool Logged(const std::string& name, const std::string& parameter) {
        const auto& events = platform::Services::OfferWall().Events();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name && e.parameter1 == parameter; });
    }
    static std::shared_ptr<CharacterManager::CharacterOwn> Citizen(std::int32_t srl) {
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }
    // False for an unknown citizen as well as for a known one without a unit in the lobby.
    bool Figure(std::int32_t srl) const {
        const auto citizen = Citizen(srl);
        return citizen && lobby->GetCharacterUnitByCharOwn(*citizen) != nullptr;
    }
    // Theme 1's expedition of citizen 107, on its way home since a minute.
    static void Returning() {
        // Writes the model directly, with no request. It is needed before every end that should
        // succeed, because a finished expedition leaves m_iAECharacterSrl at 0.
        auto thema = MapManager::GetInst().GetMapThemaData(1);
        thema->m_iAECharacterSrl = 107;
        thema->m_iAECharacterState = 2;
    }

    // Raw pointers into the current lobby: after a scene change they must not be used until
    // EnterLobby has set them again.
    LobbyScene_Controller* lobby = nullptr;
    Request* request = nullptr;
    LobbyExploreRequests* handlers = nullptr;
    ExploreStepsRecorder* steps = nullptr;
    LobbyCallRecorder* lobbySteps = nullptr;
};

}  // namespace

TEST_F(LobbyExploreRequestsTest, EachBuilderSendsItsBodyInItsKeyOrder) {
    // The sent text is compared whole with Last(), so key order and spacing count. Its path lacks
    // the "play/" prefix under which the answers are registered.
    struct Case {
        const char* name;
        std::function<void(LobbyExploreRequestsTest&)> send;
        const char* sent;
    };
    // The cases run in this order on shared state: a later one may rely on what an earlier one
    // selected, and the expedition of theme 1 is ended last because the cases before it still name
    // it.
    const Case cases[] = {
        {"report", [](auto& t) { t.lobby->m_pSelectCharacter = Citizen(106), t.request->ExploreReturn(); },
         R"(character/reportExplore {"srl":106})"},
        {"unlock", [](auto&) { Request::UnlockMap(3); }, R"(explore/unlockMap {"mapId":3})"},
        {"normal run",
         [](auto& t) {
             // Citizen, map and buffs are read from shared selections rather than passed, so all
             // three are set before the call; only play type and ad are arguments.
             t.lobby->m_pSelectCharacter = Citizen(101);
             MapManager::GetInst().SetNowSelectMap(1);
             BuffManager::GetInst().m_lSelectPrepareBuffIds = {1, 3};
             t.request->ExploreStart(MapManager::kPlayNormal, false);
         },
         R"(explore/start {"characterSrl":101,"mapId":1,"prepareBuffIds":[1,3],"playType":1,"ad":false})"},
        {"tower floor after an ad, no prepare buff",
         [](auto& t) {
             // The map is not selected here: mapId 1 in the expected body is left over from the
             // normal run above. Clearing the buffs shows that an empty selection is sent as []
             // and not left out.
             t.lobby->m_pSelectCharacter = Citizen(102);
             BuffManager::GetInst().m_lSelectPrepareBuffIds.clear();
             t.request->ExploreStart(MapManager::kPlayTower, true);
         },
         R"(explore/start {"characterSrl":102,"mapId":1,"prepareBuffIds":[],"playType":3,"ad":true})"},
        {"challenge reward", [](auto&) { Request::ChallengeRewardGet(1, 2); },
         R"(lobby/rewardChallenge {"themaId":1,"challengeReward":2})"},
        {"expedition", [](auto&) { Request::AutoExploreStart(108, 2, 1); },
         R"(autoExplore/start {"characterSrl":108,"themaId":2,"type":1})"},
        {"check", [](auto&) { Request::AutoExploreUpdate({{107, 1}, {109, 2}}, 5); },
         R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":107,"themaId":1},{"characterSrl":109,"themaId":2}],"type":5})"},
        {"return", [](auto&) { Request::AutoExploreReturnStart(107, 1); }, R"(autoExplore/return {"characterSrl":107,"themaId":1})"},
        {"again", [](auto&) { Request::AutoExploreReExplore(107, 1); }, R"(autoExplore/reExplore {"characterSrl":107,"themaId":1})"},
        {"revival", [](auto&) { Request::AutoExploreRevival(107, 1); },
         R"(autoExplore/resurrection {"characterSrl":107,"themaId":1})"},
        {"fast return", [](auto&) { Request::AutoExploreFastReturnEnd(107, 1); },
         R"(autoExplore/fastReturn {"characterSrl":107,"themaId":1})"},
        {"end", [](auto&) { Request::AutoExploreReturnEnd(107, 1); }, R"(autoExplore/end {"characterSrl":107,"themaId":1})"},
    };
    // Read before the loop, since the cases end this expedition. The ASSERT on the size guards the
    // access to running[0].
    const auto running = Request::RunningAutoExplores();
    ASSERT_EQ(running.size(), 1u) << "the login's expedition";
    EXPECT_EQ(running[0].m_iCharacterSrl, 107);
    EXPECT_EQ(running[0].m_iThemaId, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(*this);
        EXPECT_EQ(Last(), c.sent);
    }
    EXPECT_EQ(MapManager::GetInst().selectPlayType, MapManager::kPlayTower) << "the last start's type";
    // Parameters are compared exactly and their spelling differs by event: MapId_1 has an
    // underscore, ThemaId2 has none.
    EXPECT_TRUE(Logged("ExploreStart", "MapId_1"));
    EXPECT_FALSE(Logged("ChallengeStart", "MapId1")) << "no challenge was started";
    EXPECT_TRUE(Logged("AutoExploreStart", "ThemaId2"));
    EXPECT_TRUE(Logged("AutoExploreReStart", "ThemaId1"));
    EXPECT_TRUE(Logged("AutoExploreEnd", "ThemaId1"));
    EXPECT_TRUE(Request::RunningAutoExplores().empty()) << "the end freed theme 1";

    // Without a citizen or a map nothing is sent.
    const std::size_t before = m_server.RequestCount();
    // The queue is looked at right after the calls, without running a frame, so a request still
    // waiting to go out would be noticed as well as one already counted.
    lobby->m_pSelectCharacter = nullptr;
    request->ExploreReturn();
    request->ExploreStart(MapManager::kPlayNormal, false);
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting());
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(LobbyExploreRequestsTest, TheTypesOfACheckOpenTheirPanels) {
    // The calls must match in content and order; mapSelectOpen is the state of the map panel after
    // the answer, not before it.
    struct Case {
        std::int32_t type;
        std::vector<MapManager::AutoExploreInfo> list;
        Calls calls;
        bool mapSelectOpen;
    };
    // The answer is empty, so the panels opened follow from the list that was sent: with {109, 2}
    // ahead of {107, 1}, type 2 opens the info panel for theme 2. Types 4 and 6 record no call and
    // differ only in the starting state of the map panel.
    const Case cases[] = {
        {1, {{107, 1}}, {"OpenAutoExploreInfoPanel 1 1"}, false},
        {1, {}, {}, true},  // the list emptied: nothing opens, the map panel stays
        {2, {{109, 2}, {107, 1}}, {"CloseAutoExploreListPanel", "OpenAutoExploreInfoPanel 2 0"}, true},
        {2, {}, {}, true},
        {3, {{107, 1}}, {"RefreshAutoExploreInfoPanel"}, true},
        {4, {{107, 1}}, {}, true},
        {5, {{107, 1}}, {"OpenAutoExploreListPanel"}, true},
        {6, {{107, 1}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Opened anew for each case because type 1 with an entry closes it. For type 4 it is
        // closed again, so finding it open afterwards proves that the handler opened it.
        handlers->OpenMapSelectPanel();
        if (c.type == 4) handlers->CloseMapSelectPanel();
        // Drains whatever opening or closing the map panel recorded, so that only the check's own
        // calls are compared below.
        steps->Took();
        Request::AutoExploreUpdate(c.list, c.type);
        Last();
        EXPECT_EQ(steps->Took(), c.calls);
        EXPECT_EQ(handlers->IsMapSelectPanelOpen(), c.mapSelectOpen);
    }
}

TEST_F(LobbyExploreRequestsTest, ACitizenHomeFromAnExpeditionGetsItsFigureAndIsQueuedOnce) {
    // The path is more than a trace label: the text "end" selects the case that must arm the
    // return check, so renaming it changes the expectation.
    struct Case {
        const char* path;
        std::function<void()> send;
        Calls calls;
    };
    const Case cases[] = {
        {"end", [] { Request::AutoExploreReturnEnd(107, 1); },
         {"CloseAutoExploreInfoPanel", "AutoExploreAlarmCheck", "ExploreWaitAlarmCheck"}},
        {"fast return", [] { Request::AutoExploreFastReturnEnd(107, 1); },
         {"CloseAutoExploreInfoPanel", "AutoExploreAlarmCheck", "ExploreWaitAlarmCheck"}},
        {"give up", [] { LobbyScene_WebRequest::AutoExploreGiveUp(107, 1); },
         {"CloseAutoExploreInfoPanel", "AutoExploreAlarmCheck", "ExploreWaitAlarmCheck"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Everything an earlier case could leave behind is reset: the queue, the armed flag and
        // the theme's expedition. The info panel is marked open because each case expects its
        // closing as the first call.
        PlayerManager::GetInst().m_lExploreWaitList.clear();
        lobby->m_isAutoExploreReturnEndCheck = false;
        steps->m_isInfoOpen = true;
        Returning();
        // Without this, a figure left over from the previous case would satisfy the check after
        // the answer.
        ASSERT_FALSE(Figure(107)) << "away on the expedition";
        c.send();
        Last();
        EXPECT_TRUE(Figure(107));
        // Comparing with a one-element list catches a citizen queued twice as well as one not
        // queued.
        EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList, (PlayerManager::CharacterList{Citizen(107)}));
        EXPECT_EQ(MapManager::GetInst().GetMapThemaData(1)->m_iAECharacterSrl, 0);
        EXPECT_EQ(steps->Took(), c.calls);
        EXPECT_EQ(lobby->m_isAutoExploreReturnEndCheck, std::string(c.path) == "end") << "only the end arms the check";
        // Off the shelter again for the next case.
        for (auto& f : lobby->m_lCharacterUnitList)
            if (f.Get() && f->GetCharacterOwn() == Citizen(107)) engine::GameObject::DestroyImmediate(f->Owner());
        // The destroyed figure leaves an entry whose Get() is null. Such entries are removed in a
        // second pass, because erasing inside the range-for would invalidate its iterators.
        std::erase_if(lobby->m_lCharacterUnitList, [](const auto& f) { return !f.Get(); });
    }
    // Relies on the give-up being the last case, as the hit points are read once, after the loop.
    EXPECT_EQ(Citizen(107)->m_iHp, 1) << "the give-up brings it back hurt";
}

// An expedition's end answered after the lobby has gone still queues the citizen at the gate, and
// the next lobby gives it its figure there.
TEST_F(LobbyExploreRequestsTest, AnEndAnsweredAfterTheLobbyHasGoneLosesNoOne) {
    Returning();
    PlayerManager::GetInst().m_lExploreWaitList.clear();
    // An empty scene is enough to replace the lobby. The ASSERT after one frame makes sure the
    // lobby is really gone, otherwise the end would be handled by a living one and the test would
    // show nothing.
    engine::SceneManager::Register("Elsewhere", [] {});
    engine::SceneManager::LoadScene("Elsewhere");
    engine::FrameLoop::Tick(0.001f);
    ASSERT_EQ(SceneController::Find<LobbyScene_Controller>(), nullptr);
    // The builder is static, so it can be called while the fixture's lobby and request pointers
    // are stale.
    Request::AutoExploreReturnEnd(107, 1);
    Last();
    EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList, (PlayerManager::CharacterList{Citizen(107)}));
    EXPECT_EQ(Citizen(107)->m_iExploreWaitType, 2);
    // The queue entry lives in PlayerManager, which survives the scene change, and the new lobby
    // builds the figure from it.
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    EXPECT_TRUE(Figure(107));
}

TEST_F(LobbyExploreRequestsTest, ARefusedEndArmsTheReturnCheckAgainAFewTimes) {
    // Stays in force for every end sent below, until the success is registered near the bottom.
    m_server.AnswerError("play/autoExplore/end", 7);
    // One refused round: clear the flag, send, wait for the answer, then check that the dialog
    // shows the text for code 7 and that the re-arm is still pending.
    const auto refuse = [&] {
        lobby->m_isAutoExploreReturnEndCheck = false;  // the tick clears it when it sends
        Request::AutoExploreReturnEnd(107, 1);
        Last();
        EXPECT_EQ(Dialog(), LobbyDialogs::RefusalText("autoExplore/end", 7));
        EXPECT_FALSE(lobby->m_isAutoExploreReturnEndCheck) << "not at once";
    };
    // Advances time in half-second frames, rounding up: wait(1.5f) runs three, at t = 0, 0.5 and
    // 1.
    const auto wait = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.5f) engine::FrameLoop::Tick(0.5f);
    };
    // Each round looks on both sides of the delay: still off one second before it is over, then on
    // after another 1.5 seconds, half a second past it.
    for (int i = 1; i <= LobbyExploreRequests::kReturnEndRetries; ++i) {
        SCOPED_TRACE(i);
        refuse();
        wait(LobbyExploreRequests::kReturnEndRetryDelay - 1);
        EXPECT_FALSE(lobby->m_isAutoExploreReturnEndCheck);
        wait(1.5f);
        EXPECT_TRUE(lobby->m_isAutoExploreReturnEndCheck) << "armed again on a later tick";
    }
    // One refusal more than the limit. Waiting twice the delay rules out a re-arm that is merely
    // late.
    refuse();
    wait(LobbyExploreRequests::kReturnEndRetryDelay * 2);
    EXPECT_FALSE(lobby->m_isAutoExploreReturnEndCheck) << "bounded: no more re-arms in a row";
    // A success starts the count anew.
    m_server.Answer("play/autoExplore/end", R"({"ret":{}})");
    // The flag is still off from the refusals, so finding it on below is the work of this success.
    // The count back at 0 gives a later refusal its full number of retries.
    Returning();
    Request::AutoExploreReturnEnd(107, 1);
    Last();
    EXPECT_TRUE(lobby->m_isAutoExploreReturnEndCheck);
    EXPECT_EQ(handlers->ReturnEndRefusals(), 0);
}

TEST_F(LobbyExploreRequestsTest, RefusalsShowTheirTexts) {
    struct Case {
        const char* path;
        std::function<void()> send;
        std::string text;
    };
    const auto keyed = [](const char* key) { return LanguageManager::GetInst().GetText(key); };
    // Every refusal uses code 2. The first three texts come from language keys ending in that
    // code, the autoExplore ones from RefusalText with path and code.
    const Case cases[] = {
        {"explore/unlockMap", [] { Request::UnlockMap(3); }, keyed("MAP_UNLOCK_ERROR_2")},
        {"explore/start", [this] { lobby->m_pSelectCharacter = Citizen(101), request->ExploreStart(1, false); },
         keyed("EXPLORE_START_ERROR_2")},
        {"character/reportExplore", [this] { lobby->m_pSelectCharacter = Citizen(106), request->ExploreReturn(); },
         keyed("EXPLORE_RETURN_ERROR_2")},
        {"autoExplore/start", [] { Request::AutoExploreStart(108, 2, 1); }, LobbyDialogs::RefusalText("autoExplore/start", 2)},
        {"autoExplore/check", [] { Request::AutoExploreUpdate({{107, 1}}, 3); }, LobbyDialogs::RefusalText("autoExplore/check", 2)},
        {"autoExplore/return", [] { Request::AutoExploreReturnStart(107, 1); }, LobbyDialogs::RefusalText("autoExplore/return", 2)},
        {"autoExplore/giveup", [] { LobbyScene_WebRequest::AutoExploreGiveUp(107, 1); }, LobbyDialogs::RefusalText("autoExplore/giveup", 2)},
    };
    // Needed by the explore/start case: without a selected map nothing would be sent, and the
    // dialog would still show the text of the unlock refusal before it.
    MapManager::GetInst().SetNowSelectMap(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_server.AnswerError(std::string("play/") + c.path, 2);
        c.send();
        Last();
        EXPECT_EQ(Dialog(), c.text);
    }
}

TEST_F(LobbyExploreRequestsTest, RunStartReturnAndMapUnlockRedrawTheLobby) {
    // The start hands over to the citizen sheet and moves the first guide step on.
    engine::Settings::SetInt("GuideStep", 1);
    lobby->m_pSelectCharacter = Citizen(101);
    MapManager::GetInst().SetNowSelectMap(1);
    request->ExploreStart(1, false);
    Last();
    // Taking the calls also empties the recorder, so the report further down is compared with its
    // own calls only.
    EXPECT_EQ(steps->Took(), (Calls{"MinusPrepareBuff"}));
    EXPECT_EQ(engine::Settings::GetInt("GuideStep"), 2);
    EXPECT_EQ(engine::Settings::GetInt("ExploreStart"), 1);

    // The report removes the citizen's cell and walks the queue; no new recipe, no recipe panel.
    lobby->m_pSelectCharacter = Citizen(106);
    request->ExploreReturn();
    Last();
    EXPECT_EQ(steps->Took(), (Calls{"CitizenHpCheck", "RemoveCitizenListCell 106", "ExploreWaitAlarmCheck"}));
    // Continues from step 2 left by the start above, so the start and the report cannot change
    // places.
    EXPECT_EQ(engine::Settings::GetInt("GuideStep"), 3);

    // Map 3's unlock reopens the map panel and offers the starter package below its limit only.
    auto& sales = MarketManager::GetInst().m_lMarketSaleDataList;
    const auto sale = std::find_if(sales.begin(), sales.end(), [](const auto& s) { return s.m_iId == 1; });
    ASSERT_NE(sale, sales.end());
    // The round below the limit comes first with a count of 0, which offers the package; then the
    // count equals m_iProductTypeValue2, which must suppress it.
    for (const bool limitReached : {false, true}) {
        SCOPED_TRACE(limitReached);
        sale->m_iNowBuyCnt = limitReached ? sale->m_iProductTypeValue2 : 0;
        lobbySteps->m_lCalls.clear();
        Request::UnlockMap(3);
        Last();
        EXPECT_TRUE(handlers->IsMapSelectPanelOpen());
        EXPECT_EQ(lobbySteps->m_lCalls, (Calls{"NextMapUnlockCheck"}));
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* starter = host ? host->FindChild(UI_FeedbackPanel::kStarterPackageBack) : nullptr;
        // A child that does not exist counts as not shown, the same as an inactive one.
        EXPECT_EQ(starter && starter->ActiveSelf(), !limitReached);
        // Hides the package offered in the first round; left active, it would make the second
        // round fail. The cast is needed because the child was looked up through a const host.
        if (starter) const_cast<engine::GameObject*>(starter)->SetActive(false);
    }
    EXPECT_TRUE(Logged("ExploreMapUnlock", "MapId_3"));
}

TEST_F(LobbyExploreRequestsTest, StartingAnExpeditionTakesTheFigureOffTheShelterAndOutOfTheElevator) {
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*Citizen(108));
    ASSERT_NE(figure, nullptr);
    LobbyScene_Elevator* elevator = lobby->m_pLobbyElevator.Get();
    // The figure is put into a moving elevator by hand, so the start has to release both the
    // passenger and the movement.
    elevator->m_pElevatorInCitizen = figure;
    elevator->m_isElevatorMoving = true;
    Request::AutoExploreStart(108, 2, 2);
    Last();
    engine::FrameLoop::Tick(0.001f);
    EXPECT_FALSE(Figure(108));
    // A handle to a destroyed object reads null anyway, so this alone would not show that the
    // elevator was dealt with; the moving flag checked next does.
    EXPECT_EQ(elevator->m_pElevatorInCitizen.Get(), nullptr);
    EXPECT_FALSE(elevator->m_isElevatorMoving) << "stopped where it was";
    EXPECT_EQ(steps->Took(), (Calls{"CloseCitizenInfoPanelAtOnce", "AutoExploreAlarmCheck", "OpenAutoExploreInfoPanel 2 0"}));
}

TEST_F(LobbyExploreRequestsTest, ARecipeLearnedOnARunShowsOnlyWithAnOpenWorkshop) {
    struct Case {
        const char* name;
        bool workshopOpen;
        bool shown;
    };
    for (const Case& c : {Case{"workshop open", true, true}, Case{"workshop locked", false, false}}) {
        SCOPED_TRACE(c.name);
        // Locked again in each round, since the first one may have unlocked recipe 1 and only a
        // newly learned recipe is of interest.
        for (const auto& recipe : ItemManager::GetInst().m_lItemRecipeDataList) recipe->m_isLock = true;
        // The lock of floor 5 is the only model difference between the two rounds; the answer with
        // recipe 1 is the same in both.
        RoomManager::GetInst().GetRoomFloorData(5)->m_isLock = !c.workshopOpen;
        m_server.Answer("play/character/reportExplore", R"({"ret":{"onItemRecipeIds":[1]}})");
        // The list must be open beforehand, or its closing for a new recipe could not be told from
        // never having been open.
        lobby->OpenCitizenListPanel(true, 1);
        lobby->m_pSelectCharacter = Citizen(106);
        request->ExploreReturn();
        Last();
        // Kept in a local because taking the calls empties the recorder, and two searches below
        // need the same list.
        const Calls calls = steps->Took();
        const bool shown = std::find(calls.begin(), calls.end(), "OpenItemRecipeGetPanel") != calls.end();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "SetCitizenListPanelState 1") != calls.end(), c.shown);
        EXPECT_EQ(lobby->m_pCitizenListPanel->ActiveSelf(), !c.shown) << "the list closes for the new recipes only";
    }
}
