// The stand-in's endless tower over its stored accounts: a tower run's clear keeps the floor with
// the citizen that cleared it; the ranks are the highest floors cleared, the floor an account is
// on opens for it, and the search for a floor's clear record gives another account's record, never
// the searcher's own nor one already shown. Malformed bodies are refused and change nothing.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;

namespace {

struct Player {
    std::string session;
    std::int64_t srl = 0;
};

Player NewPlayer(StoredServer& server, const std::string& name) {
    const Json ret = Regist(server, name)["ret"];
    return {ret["sessId"], std::stoll(ret["user"]["srl"].get<std::string>())};
}

// A tower run of citizen 1 on the floor, cleared (or not).
Json TowerRun(StoredServer& server, const Player& p, int mapId, bool clear) {
    const Json started = server.Play(
        "explore/start", {{"characterSrl", 1}, {"mapId", mapId}, {"prepareBuffIds", Json::array()}, {"playType", 3}, {"ad", false}},
        p.session);
    EXPECT_FALSE(started.contains("err")) << started.dump();
    return server.Play("explore/exit", {{"characterSrl", 1}, {"hp", 10}, {"rp", 1}, {"exp", 7}, {"isWatchableAd", false},
                                        {"playType", 3}, {"isClear", clear}}, p.session);
}

Json Search(StoredServer& server, const Player& p, int mapId, const Json& shown, int isAd = 0) {
    return server.Play("infinityExplore/getHighFloorPlayer", {{"isAD", isAd}, {"mapId", mapId}, {"shownCharacter", shown}},
                       p.session);
}

}  // namespace

TEST(StoredTowerTest, ClearsRankByTheHighestFloorAndTheSearchGivesAnotherAccountsRecordOnce) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player ann = NewPlayer(server, "Ann");
    const Player bo = NewPlayer(server, "Bo");
    const Player cy = NewPlayer(server, "Cy");

    // Before any clear: floor 1 opens, nobody is ranked, and nobody's record can be found.
    Json rank = server.Play("infinityExplore/getInfinityRank", Json::object(), bo.session);
    EXPECT_EQ(rank["maps"], Json::parse(R"({"mapId":1001,"isClear":false,"challengeTime":0,"star":0})"));
    EXPECT_EQ(rank["rankTable"], Json::array());
    EXPECT_EQ(rank["myRank"]["mapId"], 0);
    EXPECT_EQ(Search(server, ann, 1001, nullptr), Json::parse(R"({"err":2})"));

    // Bo clears floors 1 and 2, Cy floor 1; a run that does not clear keeps nothing. A floor opens
    // for a run once the ranks were asked.
    EXPECT_EQ(server.Play("explore/start", {{"characterSrl", 1}, {"mapId", 1001}, {"prepareBuffIds", Json::array()},
                                            {"playType", 3}, {"ad", false}}, cy.session),
              Json::parse(R"({"err":1})"));
    server.Play("infinityExplore/getInfinityRank", Json::object(), cy.session);
    EXPECT_FALSE(TowerRun(server, cy, 1001, false).contains("clearRewards"));
    EXPECT_EQ(Search(server, ann, 1001, nullptr), Json::parse(R"({"err":2})")) << "not cleared";
    server.ChangeAccount(bo.session, [](stubserver::StoredAccount& a) {
        a.citizens.at(1)["name"] = "Climber";
        a.citizens.at(1)["con"] = 9;
        a.citizens.at(1)["itemMaskId"] = 30001;
    });
    ASSERT_TRUE(TowerRun(server, bo, 1001, true).contains("clearRewards"));
    EXPECT_EQ(server.Play("infinityExplore/getInfinityRank", Json::object(), bo.session)["maps"]["mapId"], 1002)
        << "the next floor opens";
    ASSERT_TRUE(TowerRun(server, bo, 1002, true).contains("clearRewards"));
    ASSERT_TRUE(TowerRun(server, cy, 1001, true).contains("clearRewards"));

    rank = server.Play("infinityExplore/getInfinityRank", Json::object(), ann.session);
    EXPECT_EQ(rank["rankTable"], Json::parse(R"([{"mapId":1002},{"mapId":1001}])"));
    ASSERT_EQ(rank["top5Ranks"].size(), 2u);
    EXPECT_EQ(rank["top5Ranks"][0]["userSrl"], bo.srl);
    EXPECT_EQ(rank["top5Ranks"][0]["mapId"], 1002);
    EXPECT_EQ(rank["top5Ranks"][0]["name"], "Bo");
    EXPECT_EQ(rank["top5Ranks"][1]["userSrl"], cy.srl);
    EXPECT_EQ(rank["myRank"]["userSrl"], ann.srl);
    EXPECT_EQ(rank["myRank"]["mapId"], 0) << "no floor cleared";
    EXPECT_EQ(rank["myRank"]["name"], "Ann");
    EXPECT_EQ(server.Play("infinityExplore/getInfinityRank", Json::object(), cy.session)["myRank"]["mapId"], 1001);

    // Floor 1's records: Bo's (the lower serial) first, as it came home; then Cy's; then none left.
    const Json first = Search(server, ann, 1001, nullptr);
    ASSERT_TRUE(first.contains("highPlayer")) << first.dump();
    const Json& record = first["highPlayer"];
    EXPECT_EQ(record["userSrl"], bo.srl);
    EXPECT_EQ(record["userName"], "Bo");
    EXPECT_EQ(record["mapId"], 1001);
    EXPECT_EQ(record["name"], "Climber");
    EXPECT_EQ(record["con"], 9);
    EXPECT_EQ(record["exp"], 7);
    EXPECT_EQ(record["itemMaskId"], 30001);
    for (const char* key : {"sexType", "skinColorId", "hairId", "faceId", "jobId", "rareType", "citizenNamedId", "str", "dex",
                            "luck", "itemSuitId", "itemBotId"})
        EXPECT_TRUE(record[key].is_number_integer()) << key;
    EXPECT_EQ(Search(server, ann, 1001, Json::array({bo.srl}), 1)["highPlayer"]["userSrl"], cy.srl);
    EXPECT_EQ(Search(server, ann, 1001, Json::array({bo.srl, cy.srl}), 1), Json::parse(R"({"err":2})"));
    EXPECT_EQ(Search(server, cy, 1001, nullptr)["highPlayer"]["userSrl"], bo.srl) << "never the searcher's own";
    EXPECT_EQ(Search(server, bo, 1002, nullptr), Json::parse(R"({"err":2})")) << "only Bo cleared floor 2";

    // Malformed searches.
    const Json bad = Json::parse(R"({"err":1})");
    for (const char* body : {R"({"mapId":1001,"shownCharacter":null})", R"({"isAD":2,"mapId":1001,"shownCharacter":null})",
                             R"({"isAD":0,"mapId":"1001","shownCharacter":null})", R"({"isAD":0,"mapId":1,"shownCharacter":null})",
                             R"({"isAD":0,"mapId":1001})", R"({"isAD":0,"mapId":1001,"shownCharacter":[1,"x"]})",
                             R"({"isAD":0,"mapId":1001,"shownCharacter":{"a":1}})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(server.Play("infinityExplore/getHighFloorPlayer", Json::parse(body), ann.session), bad);
    }
}
