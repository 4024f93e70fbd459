// The stand-in server with lasting accounts: a guest registers, changes its shelter, and finds it
// again after the server restarts on the same data folder; the floor rules follow the bundle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Config.h"
#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StubGameServer.h"
#include "support/TempFolder.h"
#include "tools/LoginAnswerKeys.h"
#include "tools/LoopbackAsk.h"

using Json = nlohmann::ordered_json;
using stubserver::AccountStore;
using stubserver::LocalPlay;
using stubserver::ShelterTables;
using stubserver::StoredAccount;
using stubserver::StubGameServer;

namespace {

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

// A server answering from the accounts of one data folder.
class StoredServer {
public:
    explicit StoredServer(const std::string& folder) {
        engine::Config::Clear();
        auto store = AccountStore::Open(folder);
        EXPECT_TRUE(store) << store.Error();
        auto tables = ShelterTables::Load(DH_SAMPLE_BUNDLE);
        EXPECT_TRUE(tables) << tables.Error();
        if (!store || !tables) return;
        m_store = std::move(store).Value();
        EXPECT_TRUE(LocalPlay::InstallStored(m_server, kAnswers, m_store,
                                             std::make_shared<const ShelterTables>(std::move(tables).Value())));
        EXPECT_TRUE(m_server.Start());
    }

    Json Ask(const std::string& url, const Json& body, const std::string& session = "") {
        return Json::parse(loopback::AskText(m_server.BaseUrl(), url, body.dump(), session), nullptr, false);
    }
    // The "ret" of a floor request, or its error type as {"err": type}.
    Json Floor(const std::string& path, const Json& body, const std::string& session) {
        const Json answer = Ask("/play/shelterFloor/" + path, body, session);
        if (answer.contains("err")) return Json{{"err", answer["err"]["type"]}};
        return answer.value("ret", Json::object());
    }
    AccountStore& Store() { return *m_store; }

private:
    std::shared_ptr<AccountStore> m_store;
    StubGameServer m_server;
};

Json Regist(StoredServer& server, const std::string& name) {
    return server.Ask("/auth/regist", {{"platformType", 1}, {"channel", {0, nullptr}}, {"clientVer", "84"},
                                       {"assetBundleVer", 198}, {"deviceId", "d1"}, {"name", name}, {"email", nullptr}});
}

Json Login(StoredServer& server, const std::string& guestId) {
    return server.Ask("/auth/login", {{"platformType", 1}, {"channel", {0, guestId}}, {"clientVer", "84"}});
}

const Json* CitizenIn(const Json& ret, int srl) {
    for (const Json& c : ret["characters"])
        if (c["srl"] == srl) return &c;
    return nullptr;
}

}  // namespace

// The done-when scenario: register, upgrade, put the first citizen to work, produce, restart.
TEST(StoredPlayTest, AGuestsShelterOutlivesARestartOfTheServer) {
    TempFolder data;
    std::string guestId, oldSession;
    {
        StoredServer server(data.Path());
        EXPECT_EQ(Login(server, "")["err"]["type"], 1) << "a guest without an id registers";
        const Json ret = Regist(server, "Newcomer")["ret"];
        for (const char* key : login_keys::kRet) EXPECT_TRUE(ret.contains(key)) << key;
        for (const char* key : login_keys::kUser) EXPECT_TRUE(ret["user"].contains(key)) << key;
        guestId = ret["user"]["channelRefId"];
        oldSession = ret["sessId"];
        EXPECT_TRUE(guestId.starts_with("guest-")) << guestId;
        EXPECT_EQ(ret["user"]["name"], "Newcomer");
        EXPECT_EQ(ret["user"]["gold"], 1000);
        EXPECT_EQ(ret["shelterFloors"], Json::parse(R"([{"shelterFloorId":1,"level":1},{"shelterFloorId":2,"level":1}])"));
        ASSERT_EQ(ret["characters"].size(), 1u) << "a first citizen";
        for (const char* key : login_keys::kCitizen) EXPECT_TRUE(ret["characters"][0].contains(key)) << key;
        EXPECT_EQ(ret["characters"][0]["hp"], 110) << "full HP: 100, and 5 each of level 1 and Con 1";

        const std::string s = oldSession;
        EXPECT_EQ(server.Floor("upgrade", {{"id", 2}}, s)["level"], 2);
        EXPECT_EQ(server.Floor("entry", {{"id", 2}, {"slot", 1}, {"characterSrl", 1}, {"isSelectSlot", true}}, s)
                      ["onEntryCharacter"]["data"]["shelterRoomSlot"],
                  1);
        const Json produced = server.Ask("/play/shelterFloor/procProduction", Json::object(), s);
        // 1000 - 300 for the upgrade + 30 of the level-2 gold room + 1 of its level-1 worker.
        EXPECT_EQ(produced["global"]["onUser"]["gold"], 731);
        EXPECT_TRUE(server.Ask("/play/user/updateCountryCode", {{"countryCode", 7}}, s).contains("ret"));
        EXPECT_TRUE(server.Ask("/play/mission/progress", {{"cntPerId", {{"1", 40}, {"999", 3}, {"x", 1}}}}, s).contains("ret"));
    }
    StoredServer server(data.Path());
    const Json ret = Login(server, guestId)["ret"];
    EXPECT_NE(ret["sessId"], oldSession);
    EXPECT_EQ(ret["user"]["name"], "Newcomer");
    EXPECT_EQ(ret["user"]["gold"], 731);
    EXPECT_EQ(ret["user"]["productCnt"], 1);
    EXPECT_EQ(ret["user"]["shelterUpgradeCnt"], 1);
    EXPECT_EQ(ret["user"]["countryCode"], 7);
    EXPECT_EQ(ret["shelterFloors"][1], Json::parse(R"({"shelterFloorId":2,"level":2})"));
    const Json* worker = CitizenIn(ret, 1);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ((*worker)["shelterFloorId"], 2);
    EXPECT_EQ((*worker)["shelterRoomSlot"], 1);
    EXPECT_EQ(ret["missions"], Json::parse(R"([{"missionId":1,"cnt":40},{"missionId":10000,"cnt":0}])"));
    EXPECT_EQ(server.Ask("/play/shelterFloor/procProduction", Json::object(), oldSession)["err"]["type"], 95)
        << "the session of the last login only";
}

// What each floor request costs and when it is refused, on one new account; a refusal changes
// nothing.
TEST(StoredPlayTest, TheFloorRulesChargeAndRefuseByTheBundle) {
    TempFolder data;
    StoredServer server(data.Path());
    const std::string s = Regist(server, "Rules")["ret"]["sessId"];
    const struct {
        const char* path;
        const char* body;
        const char* expected;  // the "ret" or {"err": type}
    } cases[] = {
        {"upgrade", R"({"id":1})", R"({"level":2})"},              // the gate, 500 of 1000
        {"upgrade", R"({"id":1})", R"({"err":2})"},                // its top level
        {"upgrade", R"({"id":"2"})", R"({"err":1})"},              // no id of the client's type
        {"upgrade", R"({"id":3})", R"({"err":1})"},                // not open
        {"unlock", R"({"id":4})", R"({"err":4})"},                 // two citizens of job 1 wanted
        {"unlock", R"({"id":3})", R"({"unlockId":3})"},            // 500 gold: none left
        {"unlock", R"({"id":3})", R"({"err":2})"},
        {"unlock", R"({"id":99})", R"({"err":1})"},
        {"upgrade", R"({"id":2})", R"({"err":3})"},                // 300 gold wanted
        {"entry", R"({"id":2,"slot":2,"characterSrl":1,"isSelectSlot":true})", R"({"err":1})"},  // level 1 has slot 1 only
        {"entry", R"({"id":3,"slot":1,"characterSrl":1,"isSelectSlot":true})", R"({"err":2})"},  // the cure room takes mutants
        {"entry", R"({"id":2,"slot":1,"characterSrl":7,"isSelectSlot":true})", R"({"err":1})"},
        {"exit", R"({"isDirect":false,"characterSrl":1})", R"({"err":1})"},                  // in no slot
        {"procExpUp", R"({"characterSrl":1})", R"({"err":2})"},
        {"procCure", R"({"characterSrl":1,"isAccel":false,"isDirect":true})", R"({"err":2})"},
        {"procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":1})", R"({"err":2})"},
        {"procFactoryCreateItem", R"({"characterSrl":1,"isAccel":false,"itemRecipeId":1})", R"({"err":2})"},
    };
    for (const auto& c : cases) EXPECT_EQ(server.Floor(c.path, Json::parse(c.body), s), Json::parse(c.expected)) << c.path << " " << c.body;
    EXPECT_EQ(server.Ask("/play/shelterFloor/upgrade", {{"id", 2}}, "no-such-session")["err"]["type"], 95);
    const Json produced = server.Ask("/play/shelterFloor/procProduction", Json::object(), s);
    EXPECT_EQ(produced["global"]["onUser"]["gold"], 20) << "from 0: the level-1 gold room without workers";
}

// The workshop and the cure room, on an account given the rooms, the items and a mutant in the store.
TEST(StoredPlayTest, WorkshopAndCureRoomFollowTheirTables) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json ret = Regist(server, "Crafter")["ret"];
    const std::string s = ret["sessId"];
    server.Store().Write([&](stubserver::SqliteDb& db) {
        std::optional<StoredAccount> a = StoredAccount::FindBySession(db, s);
        a->floors[3] = 1;
        a->floors[4] = 1;
        a->floors[5] = 1;
        a->AddItem(101, 3);
        a->AddItem(102, 1);
        Json mutant = a->citizens[1];
        mutant["srl"] = 2;
        mutant["grade"] = 1;
        mutant["jobId"] = 3;
        mutant["isInside"] = false;
        a->citizens[2] = mutant;
        a->Save(db);
        return 0;
    });
    const auto floor = [&](const char* path, const char* body) { return server.Floor(path, Json::parse(body), s); };

    EXPECT_FALSE(floor("entry", R"({"id":5,"slot":1,"characterSrl":1,"isSelectSlot":true})").contains("err"));
    EXPECT_EQ(floor("procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":1})")["character"]["itemRecipeId"], 1);
    EXPECT_EQ(floor("procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":1})"), Json::parse(R"({"err":2})"));
    EXPECT_TRUE(floor("procFactoryCreateItem", R"({"characterSrl":1,"isAccel":false,"itemRecipeId":1})").contains("character"));
    // A rest room gives full HP on the way out.
    server.Store().Write([&](stubserver::SqliteDb& db) {
        std::optional<StoredAccount> a = StoredAccount::FindBySession(db, s);
        a->citizens[1]["hp"] = 10;
        a->Save(db);
        return 0;
    });
    EXPECT_FALSE(floor("entry", R"({"id":4,"slot":2,"characterSrl":1,"isSelectSlot":true})").contains("err"));
    EXPECT_EQ(floor("exit", R"({"isDirect":true,"characterSrl":1})")["onCharacter"]["hp"], 110);

    EXPECT_FALSE(floor("entry", R"({"id":3,"slot":1,"characterSrl":2,"isSelectSlot":false})").contains("err"));
    EXPECT_EQ(floor("procCureOkAndExit", R"({"characterSrl":2,"isDirect":true})"), Json::parse(R"({"err":2})"));
    for (const int step : {1, 2, 3})
        EXPECT_EQ(floor("procCure", R"({"characterSrl":2,"isAccel":false,"isDirect":true})")["character"]["cureCnt"], step);
    EXPECT_EQ(floor("procCure", R"({"characterSrl":2,"isAccel":false,"isDirect":true})"), Json::parse(R"({"err":2})"));
    const Json cured = floor("procCureOkAndExit", R"({"characterSrl":2,"isDirect":true})");
    EXPECT_EQ(cured["character"]["grade"], 2);
    EXPECT_EQ(cured["character"]["isInside"], false);
    EXPECT_EQ(cured["cureMutation"], Json::parse(R"({"3":1})"));

    const Json login = Login(server, ret["user"]["channelRefId"])["ret"];
    // Recipe 1 took items 101 x3 and 102 and 200 gold and made one of item 302.
    EXPECT_EQ(login["items"], Json::parse(R"([{"characterSrl":0,"itemId":302,"cnt":1}])"));
    EXPECT_EQ(login["user"]["gold"], 800);
    EXPECT_EQ(login["cureMutation"], Json::parse(R"([{"cureList":{"3":1}}])"));
    EXPECT_EQ((*CitizenIn(login, 2))["shelterFloorId"], 0);
}

// What a registration takes, as anything may send it; and two servers on one data folder see
// each other's accounts.
TEST(StoredPlayTest, ARegistrationIsCheckedAndServersShareTheFolder) {
    TempFolder data;
    StoredServer one(data.Path());
    const auto regist = [&](const char* channel, const Json& name) {
        const Json answer = one.Ask("/auth/regist", {{"channel", Json::parse(channel)}, {"name", name}});
        return answer.contains("err") ? answer["err"]["type"].get<int>() : 0;
    };
    EXPECT_EQ(regist(R"([0,null])", ""), 1);
    EXPECT_EQ(regist(R"([0,null])", 5), 1);
    EXPECT_EQ(regist(R"([0,null])", std::string(65, 'a')), 1);
    EXPECT_EQ(regist(R"([1,null])", "Gil"), 1) << "only a guest gets an id";
    EXPECT_EQ(regist(R"("g-1")", "Gil"), 1);
    EXPECT_EQ(regist(R"([1,"g-1"])", "Gil"), 0);
    EXPECT_EQ(regist(R"([1,"g-1"])", "Gil"), 2) << "the channel has its account";
    EXPECT_EQ(regist(R"([2,"g-1"])", "Gil"), 0) << "another channel type, another account";

    StoredServer two(data.Path());
    const Json login = two.Ask("/auth/login", {{"channel", {1, "g-1"}}});
    ASSERT_TRUE(login.contains("ret"));
    EXPECT_EQ(login["ret"]["user"]["name"], "Gil");
    EXPECT_EQ(two.Floor("upgrade", {{"id", 1}}, login["ret"]["sessId"])["level"], 2);
    EXPECT_EQ(one.Ask("/auth/login", {{"channel", {1, "g-1"}}})["ret"]["shelterFloors"][0]["level"], 2);
}
