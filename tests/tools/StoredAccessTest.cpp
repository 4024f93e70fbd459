// Who enters a stored account: a login brings its channel's secret, a refusal tells nothing of
// which channels have an account, an account kept before secrets takes its first login, and a
// channel is never taken from another account nor probed by a guest id.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "stubserver/AccountStore.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;

namespace {

Json LoginBody(int type, const std::string& id) { return {{"platformType", 1}, {"channel", {type, id}}, {"clientVer", "84"}}; }

}  // namespace

TEST(StoredAccessTest, ALoginNeedsTheSecretOfItsChannel) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json reg = Regist(server, "Owner")["ret"];
    const std::string guestId = reg["user"]["channelRefId"];
    const std::string secret = reg["user"]["loginToken"];
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_EQ(secret, SecretOf(server, 0, guestId));
    EXPECT_NE(secret, reg["sessId"]);

    const Json refused = Json::parse(R"({"err":{"type":1}})");
    Json body = LoginBody(0, guestId);
    EXPECT_EQ(server.Ask("/auth/login", body), refused) << "no secret";
    for (const Json& wrong : {Json(""), Json(secret.substr(1)), Json(secret + "0"), Json(std::string(32, '0')), Json(7)}) {
        body["loginToken"] = wrong;
        EXPECT_EQ(server.Ask("/auth/login", body), refused) << wrong.dump();
    }
    body["loginToken"] = secret;
    EXPECT_EQ(server.Ask("/auth/login", LoginBody(0, "guest-nobody")), refused) << "the same refusal as for no account";
    const Json login = server.Ask("/auth/login", body);
    ASSERT_TRUE(login.contains("ret")) << login.dump();
    EXPECT_EQ(login["ret"]["user"]["name"], "Owner");
    EXPECT_FALSE(login["ret"]["user"].contains("loginToken")) << "a login does not repeat the secret";
}

// A store of the schema before the login secret is brought to the current one; its accounts had
// no secret, so the first login of each takes one, which every later login needs.
TEST(StoredAccessTest, AnAccountKeptBeforeSecretsTakesItsFirstLogin) {
    TempFolder data;
    {
        StoredServer server(data.Path());
        Regist(server, "Old");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / stubserver::AccountStore::kFileName).c_str(), &db), SQLITE_OK);
    // The store as it was before the secrets' step (version 9): that column and the later steps' tables gone.
    const std::string before =
        "ALTER TABLE accounts DROP COLUMN login_secret; DROP TABLE market_sales; DROP TABLE store_receipts; "
        "DROP TABLE claims; DROP TABLE recipes; DROP TABLE monster_defence; DROP TABLE daily_rewards; DROP TABLE tower_clears; DROP TABLE leaderboard_scores; PRAGMA user_version = 8;";
    ASSERT_EQ(sqlite3_exec(db, before.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    StoredServer server(data.Path());
    const std::string guestId = server.Store().Write([](stubserver::SqliteDb& s) {
        EXPECT_EQ(s.QueryInt("PRAGMA user_version"), stubserver::AccountStore::kSchemaVersion);
        stubserver::SqliteDb::Statement q = s.Prepare("SELECT channel_id FROM accounts");
        return q.Step() ? q.Text(0) : std::string();
    });
    ASSERT_EQ(SecretOf(server, 0, guestId), "");
    const Json first = server.Ask("/auth/login", LoginBody(0, guestId));
    ASSERT_TRUE(first.contains("ret")) << first.dump();
    const std::string secret = first["ret"]["user"]["loginToken"];
    EXPECT_EQ(secret, SecretOf(server, 0, guestId));
    EXPECT_EQ(server.Ask("/auth/login", LoginBody(0, guestId))["err"]["type"], 1) << "the secret is the account's now";
    EXPECT_TRUE(Login(server, guestId).contains("ret"));
}

// A player who knows another account's game-service id can neither bind it, nor log in with it,
// nor ask after guest ids.
TEST(StoredAccessTest, AnotherAccountsChannelIsNeitherTakenNorProbed) {
    TempFolder data;
    StoredServer server(data.Path());
    ASSERT_TRUE(server.Ask("/auth/regist", {{"channel", {1, "g-victim"}}, {"name", "Victim"}}).contains("ret"));
    const Json victimGuest = Regist(server, "VictimToo")["ret"];
    const Json attacker = Regist(server, "Attacker")["ret"];
    const std::string s = attacker["sessId"];
    const std::string attackerId = attacker["user"]["channelRefId"];

    EXPECT_EQ(server.Play("user/updateChannel", {{"channel", {1, "g-victim"}}}, s), Json::parse(R"({"err":2})"));
    EXPECT_EQ(server.Ask("/auth/login", LoginBody(1, "g-victim"))["err"]["type"], 1);
    Json withMine = LoginBody(1, "g-victim");
    withMine["loginToken"] = attacker["user"]["loginToken"];
    EXPECT_EQ(server.Ask("/auth/login", withMine)["err"]["type"], 1) << "a secret of another channel";
    EXPECT_EQ(SecretOf(server, 0, attackerId), attacker["user"]["loginToken"]) << "the attacker keeps its own channel";
    const Json victim = server.Ask("/auth/login", {{"channel", {1, "g-victim"}}, {"loginToken", SecretOf(server, 1, "g-victim")}});
    EXPECT_EQ(victim["ret"]["user"]["name"], "Victim") << "the victim's channel still names its account";

    EXPECT_EQ(server.Play("user/getNameByChannel", {{"channel", {0, victimGuest["user"]["channelRefId"]}}}, s),
              Json::parse(R"({"err":2})")) << "guest ids are not told";
    EXPECT_EQ(server.Play("user/getNameByChannel", {{"channel", {1, "g-victim"}}}, s)["userName"], "Victim")
        << "the game service's channel, as the binding asks";
    EXPECT_EQ(server.Play("user/updateChannel", {{"channel", {1, "g-mine"}}}, s), Json::object()) << "a free channel binds";
    EXPECT_EQ(SecretOf(server, 1, "g-mine"), attacker["user"]["loginToken"]) << "and keeps the account's secret";
}
