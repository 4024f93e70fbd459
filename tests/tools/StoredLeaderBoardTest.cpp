// The stand-in's leaderboards over its stored accounts: each account's best score per board stays,
// the ranking is by score, then the earlier to reach it, then the lower serial; the battle-point
// board takes the stored points, not the client's number; malformed bodies are refused and change
// nothing.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;

namespace {

struct Player {
    std::string session;
    std::int64_t srl = 0;
    std::string Id() const { return "player-" + std::to_string(srl); }
};

Player NewPlayer(StoredServer& server, const std::string& name) {
    const Json ret = Regist(server, name)["ret"];
    return {ret["sessId"], std::stoll(ret["user"]["srl"].get<std::string>())};
}

Json Top(StoredServer& server, const Player& p, Json body) { return server.Play("leaderBoard/getTopRank", body, p.session); }

Json Row(int rank, const Player& p, int value, const std::string& metadata = "") {
    return {{"rank", rank}, {"userId", p.Id()}, {"value", value}, {"metadata", metadata}};
}

}  // namespace

TEST(StoredLeaderBoardTest, BoardsRankTheAccountsBestScoresAndTheBattlePointBoardTakesTheStoredPoints) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player ann = NewPlayer(server, "Ann");
    const Player bo = NewPlayer(server, "Bo");
    const Player cy = NewPlayer(server, "Cy");

    // Nobody has a score yet: an empty board, no own row.
    EXPECT_EQ(Top(server, ann, {{"board", 1}, {"count", 25}}), Json::parse(R"({"scores":[],"profiles":[]})"));

    server.SetClock(1'000'000);
    Top(server, cy, {{"board", 1}, {"count", 25}, {"score", 300}, {"metadata", nullptr}});
    server.SetClock(2'000'000);
    Top(server, ann, {{"board", 1}, {"count", 25}, {"score", 300}, {"metadata", "eyJhIjoxfQ=="}});
    Top(server, bo, {{"board", 1}, {"count", 25}, {"score", 500}});
    Top(server, bo, {{"board", 3}, {"count", 25}, {"score", 7}});  // another board apart
    server.SetClock(3'000'000);
    Top(server, cy, {{"board", 1}, {"count", 25}, {"score", 100}});  // a lower score leaves the best

    // Ann tied Cy later; with the top 2 asked, Ann's own row comes beside them.
    const Json top = Top(server, ann, {{"board", 1}, {"count", 2}});
    EXPECT_EQ(top["scores"], Json::array({Row(1, bo, 500), Row(2, cy, 300)}));
    EXPECT_EQ(top["myScore"], Row(3, ann, 300, "eyJhIjoxfQ=="));
    EXPECT_EQ(top["profiles"], Json::parse(R"([{"id":")" + bo.Id() + R"(","name":"Bo"},{"id":")" + cy.Id() +
                                           R"(","name":"Cy"}])"));
    EXPECT_EQ(Top(server, bo, {{"board", 3}, {"count", 25}})["scores"], Json::array({Row(1, bo, 7)}));

    // Board 2: the stored battle points, whatever the client says; without a PvP record, 0.
    Top(server, cy, {{"board", 2}, {"count", 25}, {"score", 999999}});
    server.Store().Write([&](stubserver::SqliteDb& db) {
        stubserver::SqliteDb::Statement s = db.Prepare(
            "INSERT INTO pvp (account, season, bp, best_bp, ranked, win_cnt, lose_cnt, search_cnt, search_reset_ts, "
            "match_srl, raid_target, raiders) VALUES (?1, 0, 40, 40, 1, 1, 0, 0, 0, 0, 0, '[]')");
        s.Bind(1, bo.srl);
        s.Step();
        return 0;
    });
    Top(server, bo, {{"board", 2}, {"count", 25}, {"score", 1}});
    EXPECT_EQ(Top(server, ann, {{"board", 2}, {"count", 25}}), Json::parse(R"({"scores":[)" + Row(1, bo, 40).dump() + "," +
                                                                            Row(2, cy, 0).dump() + R"(],"profiles":[{"id":")" +
                                                                            bo.Id() + R"(","name":"Bo"},{"id":")" + cy.Id() +
                                                                            R"(","name":"Cy"}]})"));
}

TEST(StoredLeaderBoardTest, MalformedBodiesAreRefusedWithTheirTypeAndKeepNothing) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player ann = NewPlayer(server, "Ann");
    const Json refused = Json::parse(R"({"err":1})");
    const Json bodies[] = {
        Json::object(),
        {{"board", 0}, {"count", 25}, {"score", 5}},
        {{"board", 5}, {"count", 25}, {"score", 5}},
        {{"board", "1"}, {"count", 25}, {"score", 5}},
        {{"board", 1}, {"score", 5}},
        {{"board", 1}, {"count", 0}, {"score", 5}},
        {{"board", 1}, {"count", 26}, {"score", 5}},
        {{"board", 1}, {"count", 25}, {"score", -1}},
        {{"board", 1}, {"count", 25}, {"score", 1.5}},
        {{"board", 1}, {"count", 25}, {"score", "5"}},
        {{"board", 1}, {"count", 25}, {"score", 2147483648LL}},
        {{"board", 1}, {"count", 25}, {"score", 5}, {"metadata", 5}},
        {{"board", 1}, {"count", 25}, {"score", 5}, {"metadata", "not base64!"}},
        {{"board", 1}, {"count", 25}, {"score", 5}, {"metadata", "'); DROP TABLE accounts; --"}},
        {{"board", 1}, {"count", 25}, {"score", 5}, {"metadata", std::string(513, 'A')}},
    };
    for (const Json& body : bodies) EXPECT_EQ(Top(server, ann, body), refused) << body.dump();
    EXPECT_EQ(Top(server, ann, {{"board", 1}, {"count", 25}}), Json::parse(R"({"scores":[],"profiles":[]})"));
    EXPECT_EQ(Top(server, ann, {{"board", 1}, {"count", 25}, {"score", 2147483647}})["myScore"]["value"], 2147483647);
}
