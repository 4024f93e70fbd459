// Every path of the protocol, with the modules' registrations over the stand-in server: each
// answer reaches the handler of the scene that sent it (the first present of a path's scenes), a
// failure reaches its fail handler, and a handler whose scene is gone is skipped after the parser
// has still run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/GlobalManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "model/CollectionEventManager.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "platform/JsonReader.h"
#include "shell/AnswerRoutes.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/AnswerGate.h"
#include "support/FramesUntil.h"
#include "support/GameReset.h"
#include "support/RecordingScenes.h"
#include "support/TempFolder.h"

namespace {

using namespace recording;

constexpr const char* kBody = R"({"id":7})";

class AnswerPathsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GlobalManager::GetInst().m_dGlobalMap.emplace("LIMITED_GOLD", "6000");
        ASSERT_TRUE(m_server.Start());
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        scene = engine::GameObject::Create("SceneController");
    }
    void TearDown() override {
        for (const auto& gate : m_gates) gate->Open();
        m_server.Stop();
        EngineFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }
    template <class T>
    void Add(engine::GameObject* object = nullptr) {
        (object ? object : scene)->AddComponent<T>(&calls);
    }
    // Every scene's answers on "SceneController", and the PvP controller.
    void AllScenes() {
        Add<RecordingLogin>();
        Add<RecordingLobby>();
        Add<RecordingPlay>();
        Add<RecordingInvasion>();
        Add<RecordingPvP>(engine::GameObject::Create(std::string(PvPControlAnswers::kObjectName)));
    }

    // Sends the path with the body, answered with the text; the handler calls it made.
    std::vector<std::string> Send(const std::string& path, const std::string& answer, const std::string& body = kBody) {
        calls.clear();
        m_server.Answer("play/" + path, answer);
        web->StartWebRequest(path, platform::JsonReader::Read(body)->AsMap(), false, WebServer::Type::Play);
        EXPECT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); })) << path;
        return calls;
    }
    std::vector<std::string> Succeed(const std::string& path, const std::string& body = kBody) {
        // The login's answers are refused without the values they cannot go on without.
        if (path == "getClientSync")
            return Send(path, R"({"ret":{"clientVer":84,"assetBundleVer":1,"minClientVer":84,"minAssetBundleVer":1}})", body);
        if (path == "login" || path == "regist")
            return Send(path, R"({"ret":{"user":{},"sessId":"s","shelterFloors":[]}})", body);
        return Send(path, R"({"ret":{}})", body);
    }
    std::vector<std::string> Fail(const std::string& path, const std::string& body = kBody) {
        return Send(path, R"({"err":{"type":5}})", body);
    }
    // Sends the path and holds its answer until the returned gate opens.
    std::shared_ptr<AnswerGate> Hold(const std::string& path, const std::string& answer) {
        auto gate = m_gates.emplace_back(std::make_shared<AnswerGate>());
        m_server.AnswerWith("play/" + path, [gate, answer](const stubserver::RecordedRequest&) {
            gate->Wait();
            return answer;
        });
        web->StartWebRequest(path, platform::JsonMap(), false, WebServer::Type::Play);
        EXPECT_TRUE(FramesUntil([&] { return gate->Arrived(); }));
        return gate;
    }

    TempFolder m_dir;
    stubserver::StubGameServer m_server;
    std::vector<std::shared_ptr<AnswerGate>> m_gates;
    WebServer* web = nullptr;
    engine::GameObject* scene = nullptr;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

struct Row {
    std::string path;
    std::string success;  // "" when nothing is called
    std::string fail;
    std::string body = kBody;
};

// The lobby's answer groups, as their lists say them.
struct ListEntry {
    const char* path;
    std::string_view kind;
    const char* key;
    const char* success;
    std::string_view failKind;
    const char* fail;
};
#define LIST_ENTRY(path, kind, key, success, failKind, fail) {path, #kind, key, #success, #failKind, #fail},
#define LIST_GROUP(group, list) list(LIST_ENTRY)
constexpr ListEntry kListEntries[] = {RECORDING_LOBBY_GROUPS(LIST_GROUP)};

// A row per routed entry: the body carries the key the handler reads, the handler is written
// down with what it was given. A path whose handler the module routes itself has its own row.
std::vector<Row> GroupRows() {
    std::vector<Row> rows;
    for (const ListEntry& e : kListEntries) {
        if (!*e.path || (e.kind == "None" && e.failKind != "NoFail")) continue;
        Row row{e.path, "", ""};
        const std::string name = std::string("Lobby.") + e.success;
        if (e.kind == "Done") row.success = name;
        if (e.kind == "Body") row.success = name + " " + kBody;
        if (e.kind == "RetBody") row.success = name + " {} " + kBody;
        if (e.kind == "Flag") {
            row.body = std::string(R"({")") + e.key + R"(":true})";
            row.success = name + " true";
        }
        if (e.kind == "Int") {
            row.body = std::string(R"({")") + e.key + R"(":3})";
            row.success = name + " 3";
        }
        if (e.failKind == "Fail") row.fail = std::string("Lobby.") + e.fail + " 5";
        if (e.failKind == "FailBody") row.fail = std::string("Lobby.") + e.fail + " 5 " + row.body;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_F(AnswerPathsTest, EveryPathReachesItsScenesHandlerAndItsFailHandler) {
    // The paths outside the lobby's groups, and those whose handler the group's list does not say.
    const Row handRows[] = {
        {"character/desireIncrs", "", ""},
        {"character/remove", R"(Lobby.RemoveWaitCitizenListComplete {"type":2})", "Lobby.RemoveCharacterFail 5",
         R"({"type":2})"},
        {"explore/exit", "Play.ExploreExitComplete false", "Play.ExploreExitFail 5"},
        {"explore/resurrection", "Play.ExploreResurrectionComplete", "Play.ExploreResurrectionFail 5"},
        {"getClientSync", "Login.GetAssetBundleVerComplete", "Login.GetAssetBundleVerFail 5"},
        {"item/sells", "Lobby.InventorySellsItemComplete [[101,1]]", "Lobby.SellItemsFail 5", R"({"items":[[101,1]]})"},
        {"lobby/rewardCollection", R"(Lobby.GetCollectionRewardSuccess {"id":7})", "Lobby.GetCollectionRewardFail 5"},
        // The run registers its shop handler before the items module registers the lobby's.
        {"lobby/buyMarketSale", "Play.MarketBuyComplete 7 false", R"(Play.MarketBuyFail 5 {"id":7})"},
        {"lobby/skipAd", "", ""},  // the ad service's, whatever the scene (AdManagerTest)
        {"leaderBoard/getTopRank", "", ""},  // the game-services stand-in's boards' (TotalRankTest)
        {"login", "Login.LoginComplete", "Login.LoginFail 5"},
        {"mission/progress", "", ""},
        {"occupation/captureEnd", "Invasion.InvasionEndComplete", "Invasion.InvasionEndFail 5"},
        {"pvp/battleEnd", "PvP.PvPBattleEndComplete false", ""},
        {"pvp/battleStart", "PvP.PvPAttackComplete", ""},
        {"pvp/match", "PvP.PvPMatchingComplete", "PvP.PvPMatchingFail 5"},
        {"regist", "Login.RegistComplete", "Login.RegistFail 5"},
        {"user/updateCountryCode", "Login.SetNationCodeComplete", "Login.SetNationCodeFail 5"},
    };
    std::vector<Row> paths(std::begin(handRows), std::end(handRows));
    for (const Row& row : GroupRows()) {
        const bool own = std::any_of(std::begin(handRows), std::end(handRows),
                                     [&](const Row& hand) { return hand.path == row.path; });
        if (!own) paths.push_back(row);
    }
    AllScenes();
    std::set<std::string> routed;
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        const Calls none;
        EXPECT_EQ(Succeed(p.path, p.body), !p.success.empty() ? Calls{p.success} : none);
        EXPECT_EQ(Fail(p.path, p.body), !p.fail.empty() ? Calls{p.fail} : none);
        routed.insert(p.path);
    }
    // The bundle's path is served by the client itself (AssetBundleLoaderTest, LoginSceneTest).
    routed.insert(std::string(WebServer::kAssetBundleApi));
    for (const std::string& path : AnswerRoutes::Paths()) EXPECT_TRUE(routed.contains(path)) << path << " is routed";
}

TEST_F(AnswerPathsTest, BranchingPathsPickTheirHandlerFromTheBodyOrTheAnswer) {
    AllScenes();
    const char* removes[] = {
        R"(Lobby.RemoveInsideCitizenListComplete {"type":1})", R"(Lobby.RemoveWaitCitizenListComplete {"type":2})",
        R"(Lobby.RemoveWaitMutationListComplete {"type":3})",  "Lobby.RemoveRescueMutationComplete",
        R"(Lobby.RemoveInsideCitizenInfoComplete {"type":5})", "Lobby.RemoveChangeCitizenInfoComplete"};
    for (int type = 1; type <= 6; ++type)
        EXPECT_EQ(Succeed("character/remove", R"({"type":)" + std::to_string(type) + "}"), Calls{removes[type - 1]});
    EXPECT_EQ(Succeed("character/remove", R"({"type":7})"), Calls{}) << "another type calls nothing";

    // Loot a citizen carries, or the inventory's: each leaves its own place.
    InventoryManager::GetInst().AddItems(101, 3);
    const auto citizen = std::make_shared<CharacterManager::CharacterOwn>();
    citizen->m_iId = 9;
    citizen->AddHaveItem(101, 2);
    PlayerManager::GetInst().m_lCharacterList.push_back(citizen);
    EXPECT_EQ(Succeed("item/sells", R"({"characterSrl":9,"items":[[101,2]]})"),
              Calls{"Lobby.CharacterSellsItemComplete [[101,2]]"});
    EXPECT_TRUE(citizen->m_lHaveItem.empty());
    EXPECT_EQ(InventoryManager::GetInst().GetItem(101)->m_iCount, 3);
    EXPECT_EQ(Succeed("item/sells", R"({"items":[[101,1]]})"), Calls{"Lobby.InventorySellsItemComplete [[101,1]]"});
    EXPECT_EQ(InventoryManager::GetInst().GetItem(101)->m_iCount, 2);

    // A flag sent as text.
    EXPECT_EQ(Succeed("shelterFloor/procCureOkAndExit", R"({"isDirect":"True"})"),
              Calls{"Lobby.ChangeMutationComplete true"});
    EXPECT_EQ(Succeed("shelterFloor/procCure", R"({"isDirect":false})"), Calls{"Lobby.CureMutationComplete false"});

    // An answer without "ret": the parser reads an empty object, and the handler still runs.
    EXPECT_EQ(Send("user/dropout", "{}"), Calls{"Lobby.DropOutComplete"});
    EXPECT_EQ(Send("login", "{}"), Calls{}) << "a login answer without its account is refused";

    // A dropped run's answer reaches no parser.
    PlayerManager::GetInst().m_isClear = true;
    EXPECT_EQ(Send("explore/exit", R"({"ret":{"isDropout":1}})"), Calls{"Play.ExploreExitComplete true"});
    EXPECT_TRUE(PlayerManager::GetInst().m_isClear);
    EXPECT_EQ(Send("explore/exit", R"({"ret":{}})"), Calls{"Play.ExploreExitComplete false"});
    EXPECT_FALSE(PlayerManager::GetInst().m_isClear);
    PvPManager::GetInst().m_isWin = true;  // the live raid's outcome, which the answer keeps
    EXPECT_EQ(Send("pvp/battleEnd", R"({"ret":{"deltaBP":12,"rewardGold":0,"takeItems":[]}})"),
              Calls{"PvP.PvPBattleEndComplete true"});
}

TEST_F(AnswerPathsTest, APathsLaterScenesAnswerWhenTheFirstIsAbsentAndOtherScenesHearNothing) {
    Add<RecordingPlay>();
    EXPECT_EQ(Succeed("lobby/buyMarketSale", R"({"id":7,"inAppPaidObj":{}})"), Calls{"Play.MarketBuyComplete 7 true"});
    EXPECT_EQ(Fail("lobby/buyMarketSale"), Calls{R"(Play.MarketBuyFail 5 {"id":7})"});
    EXPECT_EQ(Succeed("user/updateTutorialProcType"), Calls{"Play.ClearTutorialComplete"});
    EXPECT_EQ(Succeed("shelterFloor/upgrade"), Calls{}) << "a lobby path in the run";
    EXPECT_EQ(Fail("login"), Calls{});

    engine::GameObject::DestroyImmediate(scene);
    scene = engine::GameObject::Create("SceneController");
    Add<RecordingLobby>();
    EXPECT_EQ(Succeed("user/updateCountryCode"), Calls{"Lobby.SetNationCodeComplete"});
    EXPECT_EQ(Succeed("explore/exit"), Calls{});
    EXPECT_EQ(Fail("occupation/captureEnd"), Calls{});

    // The PvP controller answers only beside the lobby's request component.
    Add<RecordingPvP>(engine::GameObject::Create(std::string(PvPControlAnswers::kObjectName)));
    EXPECT_EQ(Succeed("pvp/match"), Calls{"PvP.PvPMatchingComplete"});
    engine::GameObject::DestroyImmediate(scene);
    EXPECT_EQ(Succeed("pvp/match"), Calls{});
    EXPECT_EQ(Fail("pvp/match"), Calls{});
}

TEST_F(AnswerPathsTest, AnAnswerAfterASceneChangeStillReachesItsParserButNoHandler) {
    Add<RecordingLobby>();
    auto gate = Hold("user/getNameByChannel", R"({"ret":{"userName":"Kim"}})");
    engine::GameObject::DestroyImmediate(scene);
    scene = engine::GameObject::Create("SceneController");
    Add<RecordingPlay>();
    gate->Open();
    ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    EXPECT_EQ(PlayerManager::GetInst().m_strTempNickName, "Kim");
    EXPECT_TRUE(calls.empty());

    gate = Hold("user/updateChannel", R"({"err":{"type":5}})");
    gate->Open();
    ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    EXPECT_TRUE(calls.empty()) << "no fail handler either";
}

TEST_F(AnswerPathsTest, ACollectionEventWhoseCycleChangedTakesBackItsItemAndCallsNoHandler) {
    Add<RecordingLobby>();
    Add<RecordingLobbyDriver>();
    InventoryManager& inventory = InventoryManager::GetInst();
    inventory.AddItems(106, 2);
    EXPECT_EQ(Send("lobby/rewardCollection", R"({"ret":{"eventCycleChange":999}})"), Calls{});
    EXPECT_EQ(inventory.GetItem(106)->m_iCount, 2) << "a serial not held: nothing taken, nothing shown";
    EXPECT_EQ(Send("lobby/rewardCollection", R"({"ret":{"eventCycleChange":106}})"),
              Calls({"Driver.RefershCollectionEventPanel", "Driver.OpenOkPanel ERROR_FREEITEM_TIMEOVER 0"}));
    EXPECT_EQ(inventory.GetItem(106), nullptr);
    // A claim: the event of the body's serial takes the answer's count.
    CollectionEventManager::EventItem event;
    event.srl = 4;
    event.eventType = CollectionEventManager::kOneOffEvent;
    CollectionEventManager::Instance().list_EventItem.push_back(event);
    EXPECT_EQ(Send("lobby/rewardCollection", R"({"ret":{"rewards":[],"eventCounter":2,"eventCycle":0}})",
                   R"({"eventSrl":4})"),
              Calls{R"(Lobby.GetCollectionRewardSuccess {"eventSrl":4})"});
    EXPECT_EQ(CollectionEventManager::Instance().FindEvent(4)->currentCount, 2);
}
