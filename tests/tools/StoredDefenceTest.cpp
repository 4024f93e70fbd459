// The stand-in's monster defence: a start counts against the day's free starts (more only after a
// video), an end is taken once per start, and only a won run of the account's stage gives that
// stage's clear package and the next stage; every refusal changes nothing.
#include <gtest/gtest.h>

#include <ctime>

#include "stubserver/DefenceRecord.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::DefenceRecord;
using stubserver::StoredAccount;

namespace {

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

class StoredDefenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Json ret = Regist(server, "Gatekeeper")["ret"];
        session = ret["sessId"];
        guestId = ret["user"]["channelRefId"];
    }
    StoredAccount Account() {
        return server.Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, session); });
    }
    Json Start(const Json& body) { return server.Play("monsterDefence/start", body, session); }
    Json Exit(const Json& body) { return server.Play("monsterDefence/exit", body, session); }
    // A new login, whose session the next requests bring.
    Json LoginUser() {
        const Json ret = Login(server, guestId)["ret"];
        session = ret.value("sessId", session);
        return ret["user"];
    }

    TempFolder folder;
    StoredServer server{folder.Path()};
    std::string session, guestId;
};

}  // namespace

TEST_F(StoredDefenceTest, AStageIsClearedOncePerStartAndFreeStartsEndWithTheDay) {
    const std::int64_t gold = Account().gold;
    const Json refused = {{"err", 2}}, bad = {{"err", 1}};
    // Nothing started, another stage, values missing: refused.
    EXPECT_EQ(Exit({{"isWin", true}}), refused);
    EXPECT_EQ(Start({{"stageId", 2}, {"ad", false}}), refused);
    EXPECT_EQ(Start({{"stageId", 1}}), bad);
    EXPECT_EQ(Start({{"stageId", "1"}, {"ad", false}}), bad);

    const Json started = server.Ask("/play/monsterDefence/start", {{"stageId", 1}, {"ad", false}}, session);
    EXPECT_EQ(started["global"]["onUser"]["MonsterDefenceSearchCnt"], 1);
    const Json won = Exit({{"isWin", true}});
    EXPECT_EQ(won["stageId"], 2);
    EXPECT_EQ(won["clearRewards"], Json::parse(R"([{"type":1,"refId":0,"ref":"500"}])")) << "stage 1's package 6";
    EXPECT_EQ(Account().gold, gold + 500);
    EXPECT_EQ(Exit({{"isWin", true}}), refused) << "the same win again";
    EXPECT_EQ(Account().monsterDefenceStage, 2);

    // A loss ends the run without a stage.
    EXPECT_EQ(Start({{"stageId", 2}, {"ad", false}}), Json::object());
    EXPECT_EQ(Exit({{"isWin", false}}), Json::object());
    EXPECT_EQ(Account().monsterDefenceStage, 2);

    // MONSTER_DEFENCE_TODAY_MAX is 3: the fourth start of the day needs the video.
    EXPECT_EQ(Start({{"stageId", 2}, {"ad", false}}), Json::object());
    EXPECT_EQ(Start({{"stageId", 2}, {"ad", false}}), refused);
    EXPECT_EQ(Start({{"stageId", 2}, {"ad", true}}), Json::object());
    EXPECT_EQ(LoginUser()["MonsterDefenceSearchCnt"], 4);
    EXPECT_EQ(Exit({{"isWin", true}})["stageId"], 3);

    // A new day starts the count again.
    const std::int64_t srl = Account().srl;
    server.Store().Write([&](stubserver::SqliteDb& db) {
        DefenceRecord r = DefenceRecord::Load(db, srl, Now());
        r.day -= 1;
        r.Save(db);
        return 0;
    });
    EXPECT_EQ(LoginUser()["MonsterDefenceSearchCnt"], 0);

    // Past the table's last stage there is nothing to start.
    server.ChangeAccount(session, [](StoredAccount& a) { a.monsterDefenceStage = 7; });
    EXPECT_EQ(Start({{"stageId", 7}, {"ad", true}}), refused);
}
