// The local game server answers every path the client can send: the paths its folders register
// with their answers (the request catalogue, as the builders send them), each as the open, auth
// or play request the server scripts, from the stored accounts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/AnswerRoutes.h"
#include "stubserver/StubGameServer.h"
#include "support/GameReset.h"
#include "support/StoredAccounts.h"
#include "support/TempFolder.h"

namespace {

// Served by the client itself: they never reach the game server.
const std::set<std::string> kClientOwn = {"downAssetBundle", "getCountryCode"};

// Paths the local server does not answer yet; a path here that it answers fails the test, so
// that the table stays true.
const std::set<std::string> kExpectedMissing = {};

TEST(ServerPaths, TheLocalServerAnswersEveryPathTheClientSends) {
    TempFolder folder;
    ResetGame();
    stubserver::StubGameServer server;
    StoredAccounts accounts;
    ASSERT_TRUE(accounts.Install(server, folder.Path()));
    const std::vector<std::string> paths = AnswerRoutes::Paths();
    ASSERT_GT(paths.size(), 80u) << "the modules registered their paths";
    std::vector<std::string> missing, answeredButListed;
    for (const std::string& path : paths) {
        if (kClientOwn.contains(path)) continue;
        const bool answered = server.ScriptOf("play/" + path) || server.ScriptOf("auth/" + path) ||
                              server.ScriptOf("open/" + path);
        if (!answered && !kExpectedMissing.contains(path)) missing.push_back(path);
        if (answered && kExpectedMissing.contains(path)) answeredButListed.push_back(path);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "paths the client sends that the local server answers 404";
    EXPECT_EQ(answeredButListed, std::vector<std::string>{}) << "answered now: take them out of kExpectedMissing";
    ResetGame();
}

}  // namespace
