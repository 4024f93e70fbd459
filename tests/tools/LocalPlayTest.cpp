// The shipped answer set and the duskhollow-server program as a local play session uses them.
#include <httplib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/Config.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "shell/WireEnvelope.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "tools/LoginAnswerKeys.h"

using stubserver::LocalPlay;
using stubserver::StubGameServer;

namespace {

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";
constexpr const char* kForm = "application/x-www-form-urlencoded";

// The deciphered answer of one request, parsed; play requests go with a session id.
platform::JsonMap Ask(const std::string& baseUrl, const std::string& url, std::string_view body) {
    httplib::Client c(baseUrl);
    const std::string session = url.starts_with("/play/") ? "&sessId=local-session" : "";
    const auto res = c.Post(url.c_str(), "p=" + WireEnvelope::Encode(body).Value() + session, kForm);
    EXPECT_TRUE(res) << url;
    if (!res) return {};
    EXPECT_EQ(res->status, 200) << url;
    const auto text = WireEnvelope::Decode(res->body);
    EXPECT_TRUE(text) << url << ": " << text.Error();
    const auto json = platform::JsonReader::Read(text ? text.Value() : "");
    EXPECT_TRUE(json && json->IsMap()) << url;
    return json && json->IsMap() ? json->AsMap() : platform::JsonMap();
}

}  // namespace

TEST(LocalPlayTest, ShippedAnswersHoldWhatTheLoginSceneReads) {
    engine::Config::Clear();
    StubGameServer server;
    std::vector<std::string> problems;
    const auto loaded = LocalPlay::Install(server, kAnswers, &problems);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(server.Start());

    const platform::JsonMap sync = Ask(server.BaseUrl(), "/open/getClientSync", "{}");
    ASSERT_TRUE(sync.Contains("ret"));
    const platform::JsonMap versions = sync.Find("ret")->AsMap();
    for (const char* key : {"clientVer", "assetBundleVer", "minClientVer", "minAssetBundleVer"})
        EXPECT_TRUE(versions.Contains(key)) << key;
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
    engine::Config::Clear();
    StubGameServer server;
    ASSERT_TRUE(LocalPlay::Install(server, kAnswers));
    ASSERT_TRUE(server.Start());
    const std::string base = server.BaseUrl();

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

    const platform::JsonMap login =
        Ask(base, "/auth/login", R"({"platformType":1,"channel":[0,")" + guestId + R"("],"clientVer":"84"})");
    ASSERT_TRUE(login.Contains("ret"));
    EXPECT_EQ(login.Find("ret")->AsMap().Find("user")->AsMap().Find("channelRefId")->AsText(), guestId);

    const platform::JsonMap nation = Ask(base, "/play/user/updateCountryCode", R"({"countryCode":7})");
    ASSERT_TRUE(nation.Contains("ret"));
    EXPECT_EQ(nation.Find("global")->AsMap().Find("onUser")->AsMap().Find("countryCode")->ToInt32(), 7);
}

TEST(LocalPlayTest, ServerTimeReplacesTheAnswersOwnAndKeepsTheRest) {
    EXPECT_EQ(LocalPlay::WithServerTime(R"({"ret":{"sessId":"a","serverTime":0},"global":{}})", 1700000000123),
              R"({"ret":{"sessId":"a","serverTime":1700000000123},"global":{}})");
    EXPECT_EQ(LocalPlay::WithServerTime(R"({"ret":{}})", 5), R"({"ret":{"serverTime":5}})");
    for (const char* unchanged : {R"({"err":{"type":1}})", R"({"ret":[1]})", "not json"})
        EXPECT_EQ(LocalPlay::WithServerTime(unchanged, 5), unchanged);
}

namespace {

// The program on a free port with its output on a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), DH_BUILD_DIR "/duskhollow-server");
        int out[2];
        if (::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::setenv("DUSKHOLLOW_CONFIG", "/nonexistent/none.conf", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = ::fdopen(out[0], "r");
    }
    ~ServerProcess() {
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out) std::fclose(m_out);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string ReadLine() {
        char line[512];
        return m_out && std::fgets(line, sizeof line, m_out) ? std::string(line) : std::string();
    }
    // The exit code after the signal, -1 when it did not exit normally.
    int Signal(int signal) {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    bool m_waited = false;
    FILE* m_out = nullptr;
};

int RunServer(const std::string& args) {
    const std::string cmd = "env DUSKHOLLOW_CONFIG=/nonexistent/none.conf '" DH_BUILD_DIR "/duskhollow-server' " + args +
                            " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DuskhollowServerTest, ServesTheAnswersUntilSignalled) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ServerProcess server({"--port", "0", "--answers", kAnswers});
        const std::string banner = server.ReadLine();
        const auto at = banner.find("http://127.0.0.1:");
        ASSERT_NE(at, std::string::npos) << banner;
        const std::string baseUrl = banner.substr(at, banner.find(' ', at) - at);

        const platform::JsonMap sync = Ask(baseUrl, "/open/getClientSync", "{}");
        EXPECT_TRUE(sync.Contains("ret"));
        EXPECT_EQ(server.ReadLine(), "POST /open/getClientSync 200\n");
        EXPECT_EQ(server.Signal(signal), 0);
    }
}

TEST(DuskhollowServerTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--port", "--port 70000", "--port x1", "--answers /nonexistent/answers",
                             "--bundle /nonexistent/b.zip", "--config /nonexistent/x.conf"})
        EXPECT_EQ(RunServer(args), 2) << args;
    EXPECT_EQ(RunServer("--help"), 0);
}

TEST(LocalPlayTest, TheFloorAnswersFollowTheRequestAndRememberLevelsCuresAndGold) {
    engine::Config::Clear();
    StubGameServer server;
    ASSERT_TRUE(LocalPlay::Install(server, kAnswers));
    ASSERT_TRUE(server.Start());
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
    const platform::JsonMap unknown = Ask(server.BaseUrl(), "/play/shelterFloor/upgrade", R"({"id":"2"})");
    EXPECT_TRUE(unknown.Contains("err"));

    const platform::JsonMap entry = ret("entry", R"({"id":4,"slot":2,"characterSrl":108,"isSelectSlot":true})")
                                        .Find("onEntryCharacter")
                                        ->AsMap();
    EXPECT_EQ(integer(entry, "srl"), 108);
    const platform::JsonMap data = entry.Find("data")->AsMap();
    EXPECT_EQ(integer(data, "shelterFloorId"), 4);
    EXPECT_EQ(integer(data, "shelterRoomSlot"), 2);
    EXPECT_GT(integer(data, "shelterRoomTaskStartTs"), 1767225600);

    // Mutant 104 has one cure step of two done.
    EXPECT_EQ(integer(ret("procCure", R"({"characterSrl":104,"isAccel":false,"isDirect":true})").Find("character")->AsMap(),
                      "cureCnt"),
              2);
    const auto all = ret("procExpUpAll", R"({"characterSrls":[101,103]})").Find("characters")->AsList();
    ASSERT_EQ(all.Size(), 2u);
    EXPECT_EQ(integer(all[1].AsMap(), "srl"), 103);

    // Each production raises the login's 12500 gold.
    for (const std::int64_t gold : {12950, 13400}) {
        const platform::JsonMap answer = Ask(server.BaseUrl(), "/play/shelterFloor/procProduction", "{}");
        EXPECT_EQ(integer(answer.Find("global")->AsMap().Find("onUser")->AsMap(), "gold"), gold);
    }
}
