// The shipped answer set and the duskhollow-server program as a local play session uses them.
#include <httplib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Config.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "shell/WireEnvelope.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "support/TempFolder.h"
#include "tools/LoginAnswerKeys.h"
#include "tools/LoopbackAsk.h"
#include "tools/ServerProcess.h"
#include "support/GameReset.h"

using stubserver::LocalPlay;
using stubserver::StubGameServer;

namespace {

// Points at the answers that ship with the server and not at test copies, so the levels, gold and
// character serials expected below have to follow any edit to that folder.
const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

// The deciphered answer of one request, parsed; play requests go with the sample session id.
platform::JsonMap Ask(const std::string& baseUrl, const std::string& url, std::string_view body) {
    // An answer that can't be read marks the test as failed but comes back as an empty map.
    // Callers therefore assert that "ret" or "err" is there before they follow what Find returns.
    const auto json = platform::JsonReader::Read(loopback::AskText(baseUrl, url, body));
    EXPECT_TRUE(json && json->IsMap()) << url;
    return json && json->IsMap() ? json->AsMap() : platform::JsonMap();
}

}  // namespace

TEST(LocalPlayTest, ShippedAnswersHoldWhatTheLoginSceneReads) {
    ResetGame();
    StubGameServer server;
    std::vector<std::string> problems;
    const auto loaded = LocalPlay::Install(server, kAnswers, &problems);
    ASSERT_TRUE(loaded) << loaded.Error();
    // front() runs only when the expectation fails, as gtest evaluates the streamed message just
    // then, so an empty list does no harm.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(server.Start());

    const platform::JsonMap sync = Ask(server.BaseUrl(), "/open/getClientSync", "{}");
    ASSERT_TRUE(sync.Contains("ret"));
    const platform::JsonMap versions = sync.Find("ret")->AsMap();
    for (const char* key : {"clientVer", "assetBundleVer", "minClientVer", "minAssetBundleVer"})
        EXPECT_TRUE(versions.Contains(key)) << key;
    // 84 is also the client version that the logins in these tests send; a higher one in the
    // answer would turn this build away.
    EXPECT_LE(versions.Find("clientVer")->ToInt32(), 84) << "the build may play";

    const platform::JsonMap login =
        Ask(server.BaseUrl(), "/auth/login", R"({"platformType":1,"channel":[0,"local-guest"],"clientVer":"84"})");
    ASSERT_TRUE(login.Contains("ret"));
    const platform::JsonMap ret = login.Find("ret")->AsMap();
    for (const char* key : login_keys::kRet) EXPECT_TRUE(ret.Contains(key)) << key;
    EXPECT_GT(ret.Find("serverTime")->AsInt64(), 0) << "stamped with the server's clock";
    EXPECT_EQ(ret.Find("sessId")->AsText(), "local-session");
    const platform::JsonMap user = ret.Find("user")->AsMap();
    for (const char* key : login_keys::kUser) EXPECT_TRUE(user.Contains(key)) << key;
    EXPECT_TRUE(user.Find("srl")->IsText());
    EXPECT_NE(user.Find("countryCode")->ToInt32(), -1) << "no nation-code request needed";
}

// A guest without an account on the device: its login is refused with type 1, it registers under
// the name it chose and gets the guest id, with which its later logins go in; it has no nation
// code yet, so it reports one.
TEST(LocalPlayTest, ShippedAnswersPlayANewGuestsPath) {
    ResetGame();
    StubGameServer server;
    ASSERT_TRUE(LocalPlay::Install(server, kAnswers));
    ASSERT_TRUE(server.Start());
    const std::string base = server.BaseUrl();

    // The empty id is what a device without an account sends. The refusal has to come as "err"
    // with type 1, since that is what leads on to the registration.
    const platform::JsonMap refused =
        Ask(base, "/auth/login", R"({"platformType":1,"channel":[0,""],"clientVer":"84"})");
    ASSERT_TRUE(refused.Contains("err"));
    EXPECT_EQ(refused.Find("err")->AsMap().Find("type")->ToInt32(), 1);

    const platform::JsonMap regist =
        Ask(base, "/auth/regist",
            R"({"platformType":1,"channel":[0,null],"clientVer":"84","assetBundleVer":198,"deviceId":"d1",)"
            R"("name":"Nova","email":null})");
    ASSERT_TRUE(regist.Contains("ret"));
    const platform::JsonMap ret = regist.Find("ret")->AsMap();
    EXPECT_GT(ret.Find("serverTime")->AsInt64(), 0);
    const platform::JsonMap user = ret.Find("user")->AsMap();
    EXPECT_EQ(user.Find("name")->AsText(), "Nova");
    EXPECT_EQ(user.Find("channelType")->ToInt32(), 0);
    const std::string guestId(user.Find("channelRefId")->AsText());
    EXPECT_FALSE(guestId.empty());
    EXPECT_TRUE(user.Find("countryCode")->IsNull());
    EXPECT_EQ(user.Find("tutorialProcType")->ToInt32(), 0) << "the tutorial is offered";

    // Logs in with the id that the registration gave out, not with a fixed one. The id is put into
    // the JSON without escaping, which works as long as it has no quotes or backslashes.
    const platform::JsonMap login =
        Ask(base, "/auth/login", R"({"platformType":1,"channel":[0,")" + guestId + R"("],"clientVer":"84"})");
    ASSERT_TRUE(login.Contains("ret"));
    EXPECT_EQ(login.Find("ret")->AsMap().Find("user")->AsMap().Find("channelRefId")->AsText(), guestId);

    // The code sent has to come back under global.onUser, not under "ret".
    const platform::JsonMap nation = Ask(base, "/play/user/updateCountryCode", R"({"countryCode":7})");
    ASSERT_TRUE(nation.Contains("ret"));
    EXPECT_EQ(nation.Find("global")->AsMap().Find("onUser")->AsMap().Find("countryCode")->ToInt32(), 7);
}

// The time is replaced in place or added when "ret" has none. An answer without an object under
// "ret" comes back character for character, including text that isn't JSON. The first value
// doesn't fit 32 bits, so a narrowed number would show.
TEST(LocalPlayTest, ServerTimeReplacesTheAnswersOwnAndKeepsTheRest) {
    EXPECT_EQ(LocalPlay::WithServerTime(R"({"ret":{"sessId":"a","serverTime":0},"global":{}})", 1700000000123),
              R"({"ret":{"sessId":"a","serverTime":1700000000123},"global":{}})");
    EXPECT_EQ(LocalPlay::WithServerTime(R"({"ret":{}})", 5), R"({"ret":{"serverTime":5}})");
    for (const char* unchanged : {R"({"err":{"type":1}})", R"({"ret":[1]})", "not json"})
        EXPECT_EQ(LocalPlay::WithServerTime(unchanged, 5), unchanged);
}

namespace {

// Runs the server program through the shell and returns its exit code, or -1 if a signal ended it.
// It waits for the program to end, so it suits only command lines that the server refuses or that
// just print something; with a valid set of options it would never return. The environment keeps a
// developer's own configuration and data folder out of the run.
int RunServer(const std::string& args) {
    TempFolder home;  // where the default data folder would be made
    const std::string cmd = "env DUSKHOLLOW_CONFIG=/nonexistent/none.conf XDG_DATA_HOME='" + home.Path() + "' '" DH_BUILD_DIR
                            "/duskhollow-server' " + args +
                            " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Both signals must end the server with exit code 0. Each gets a server and a data folder of its
// own, so the second run doesn't start from what the first one stored.
TEST(DuskhollowServerTest, ServesTheAnswersUntilSignalled) {
    for (const int signal : {SIGTERM, SIGINT}) {
        TempFolder data;
        // Port 0 lets the system pick a free port, so the address has to be asked from the running
        // process. An empty address means that the server didn't come up.
        ServerProcess server({"--port", "0", "--answers", kAnswers, "--data", data.Path()});
        const std::string baseUrl = server.BaseUrl();
        ASSERT_FALSE(baseUrl.empty());

        const platform::JsonMap sync = Ask(baseUrl, "/open/getClientSync", "{}");
        EXPECT_TRUE(sync.Contains("ret"));
        EXPECT_EQ(server.ReadLine(), "POST /open/getClientSync 200\n");
        EXPECT_EQ(server.Signal(signal), 0);
    }
}

// Covers an unknown option, an option without its value, a port above 65535, one that isn't a
// number, and paths that don't exist. Each must end the program with code 2 before it starts to
// serve, or RunServer would hang.
TEST(DuskhollowServerTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--port", "--port 70000", "--port x1", "--answers /nonexistent/answers",
                             "--bundle /nonexistent/b.zip", "--config /nonexistent/x.conf"})
        EXPECT_EQ(RunServer(args), 2) << args;
    EXPECT_EQ(RunServer("--help"), 0);
}

// All requests go to one server whose state carries over from call to call, so the expected
// numbers depend on the order of the calls.
TEST(LocalPlayTest, TheFloorAnswersFollowTheRequestAndRememberLevelsCuresAndGold) {
    ResetGame();
    StubGameServer server;
    ASSERT_TRUE(LocalPlay::Install(server, kAnswers));
    ASSERT_TRUE(server.Start());
    // Gives an empty map for a refusal. Together with integer below, which gives -1 for a missing
    // key, a refused request fails as a wrong number and not as a null pointer.
    const auto ret = [&](const std::string& path, std::string_view body) {
        const platform::JsonMap answer = Ask(server.BaseUrl(), "/play/shelterFloor/" + path, body);
        return answer.Contains("ret") ? answer.Find("ret")->AsMap() : platform::JsonMap();
    };
    const auto integer = [](const platform::JsonMap& map, std::string_view key) {
        return map.Contains(key) ? map.Find(key)->AsInt64() : -1;
    };

    // The gold room (floor 2) is at level 3 after the login: each upgrade answers the next level.
    EXPECT_EQ(integer(ret("upgrade", R"({"id":2})"), "level"), 4);
    EXPECT_EQ(integer(ret("upgrade", R"({"id":2})"), "level"), 5);
    // The same floor with its id as text is refused, not converted to a number.
    const platform::JsonMap unknown = Ask(server.BaseUrl(), "/play/shelterFloor/upgrade", R"({"id":"2"})");
    EXPECT_TRUE(unknown.Contains("err"));

    const platform::JsonMap entry = ret("entry", R"({"id":4,"slot":2,"characterSrl":108,"isSelectSlot":true})")
                                        .Find("onEntryCharacter")
                                        ->AsMap();
    EXPECT_EQ(integer(entry, "srl"), 108);
    // The floor and slot of the request must come back in the character's data.
    const platform::JsonMap data = entry.Find("data")->AsMap();
    EXPECT_EQ(integer(data, "shelterFloorId"), 4);
    EXPECT_EQ(integer(data, "shelterRoomSlot"), 2);
    EXPECT_GT(integer(data, "shelterRoomTaskStartTs"), 1767225600);

    // Mutant 104 has one cure step of two done.
    EXPECT_EQ(integer(ret("procCure", R"({"characterSrl":104,"isAccel":false,"isDirect":true})").Find("character")->AsMap(),
                      "cureCnt"),
              2);
    const auto all = ret("procExpUpAll", R"({"characterSrls":[101,103]})").Find("characters")->AsList();
    // Has to hold before all[1] is read below. The characters come back in the order they were
    // asked for, so 103 is the second.
    ASSERT_EQ(all.Size(), 2u);
    EXPECT_EQ(integer(all[1].AsMap(), "srl"), 103);

    // Each production raises the login's 12500 gold.
    for (const std::int64_t gold : {12950, 13400}) {
        const platform::JsonMap answer = Ask(server.BaseUrl(), "/play/shelterFloor/procProduction", "{}");
        EXPECT_EQ(integer(answer.Find("global")->AsMap().Find("onUser")->AsMap(), "gold"), gold);
    }
}

// Gold productions from three clients at once while the server is killed, again and again: every
// production that was answered is in the account when the server comes back, and each one whole
// (the gold and the count rise together).
TEST(DuskhollowServerTest, AKilledServerKeepsEveryAnsweredChange) {
    // Outlives every server in this test, since what is left in this folder after a kill is what
    // the next server starts from.
    TempFolder data;
    const std::vector<std::string> args = {"--port", "0", "--answers", kAnswers, "--data", data.Path(), "--bundle", DH_SAMPLE_BUNDLE};
    // Reads an answer step by step and gives an empty map when a step is missing. Unlike Ask it
    // doesn't fail the test by itself; the checks on the result do.
    const auto ret = [](const std::string& text) {
        const auto json = platform::JsonReader::Read(text);
        const platform::JsonValue* r = json && json->IsMap() ? json->AsMap().Find("ret") : nullptr;
        return r && r->IsMap() ? r->AsMap() : platform::JsonMap();
    };
    // Gives -1 for a missing or non-integer value. answered is never below 0, so a login that
    // fails also fails the comparison at the start of a round.
    const auto user = [](const platform::JsonMap& login, std::string_view key) {
        const platform::JsonValue* u = login.Find("user");
        const platform::JsonValue* v = u && u->IsMap() ? u->AsMap().Find(key) : nullptr;
        return v && v->IsInteger() ? v->AsInt64() : -1;
    };
    // Declared outside the block because the account has to be reached again after this first
    // server is gone. The block also ends that server's object before the next one starts on the
    // same folder.
    std::string guestId, secret;
    {
        ServerProcess server(args);
        const platform::JsonMap regist = ret(loopback::AskText(server.BaseUrl(), "/auth/regist", R"({"channel":[0,null],"name":"Kim"})"));
        ASSERT_TRUE(regist.Contains("user"));
        guestId = std::string(regist.Find("user")->AsMap().Find("channelRefId")->AsText());
        secret = std::string(regist.Find("user")->AsMap().Find("loginToken")->AsText());
    }
    const std::string login = R"({"channel":[0,")" + guestId + R"("],"loginToken":")" + secret + R"("})";
    std::int64_t answered = 0;
    for (int round = 0; round < 3; ++round) {
        ServerProcess server(args);
        const std::string base = server.BaseUrl();
        const platform::JsonMap before = ret(loopback::AskText(base, "/auth/login", login));
        // The stored count may be higher than the answered one: the server can have saved a
        // production whose answer was cut off by the kill. A lower count would mean that an
        // answered one was lost.
        ASSERT_GE(user(before, "productCnt"), answered) << "round " << round;
        // Starts over from what is really stored. If 23 were answered and 25 stored, the round
        // counts on from 25, so the two unanswered ones can't hide a loss later.
        answered = user(before, "productCnt");
        const std::string session(before.Find("sessId")->AsText());
        std::atomic<std::int64_t> done{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> clients;
        for (int i = 0; i < 3; ++i)
            clients.emplace_back([&] {
                // Each thread makes a client of its own, so three requests can be under way at the
                // same moment.
                httplib::Client c(base);
                c.set_connection_timeout(1);
                // Limits how long a thread can hang on a server that is gone, so that the join
                // below comes to an end.
                c.set_read_timeout(2);
                const std::string form = "p=" + WireEnvelope::Encode("{}").Value() + "&sessId=" + session;
                while (!stop) {
                    const auto res = c.Post("/play/shelterFloor/procProduction", form, "application/x-www-form-urlencoded");
                    // No result means that the connection broke or timed out, as it does at the
                    // kill. That request isn't counted, because nobody saw its answer.
                    if (!res) return;
                    const auto text = WireEnvelope::Decode(res->body);
                    // Counts only an answer that arrived whole and shows the new count, so done
                    // never claims more than the server confirmed.
                    if (res->status == 200 && text && text.Value().find("\"productCnt\"") != std::string::npos) ++done;
                }
            });
        // Waits for 20 answers so that the kill lands in the middle of steady traffic. The
        // deadline keeps a server that answers nothing from blocking the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (done < 20 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(done, 20) << "round " << round;
        // A killed process has no exit code, hence -1. The kill comes before stop is set, because
        // the clients must still be sending when it hits; stopping them first would leave no
        // request to be cut off.
        EXPECT_EQ(server.Signal(SIGKILL), -1);
        stop = true;
        for (auto& t : clients) t.join();
        // Read only after the joins, so that an answer that a client was still handling at the
        // kill is counted too.
        answered += done;
    }
    ServerProcess server(args);
    const platform::JsonMap after = ret(loopback::AskText(server.BaseUrl(), "/auth/login", login));
    const std::int64_t productions = user(after, "productCnt");
    EXPECT_GE(productions, answered);
    // Three clients with one request each, over three kills, give the 9.
    EXPECT_LE(productions, answered + 9) << "at most the requests in flight at each kill";
    // Ties the gold to the count exactly: 60 productions must leave 2000 + 20 * 60 = 3200. If the
    // two were saved apart, a kill between them would leave the count at 60 with the gold still at
    // 3180.
    EXPECT_EQ(user(after, "gold"), 1000 + 1000 + 20 * productions)
        << "a new shelter's gold, its first daily reward, and 20 a production of the level-1 gold room";
}
