// The stand-in's raids between its stored accounts: a search finds the account nearest in battle
// points and is paid in gold (or by an ad), the raid starts on it, and its report moves battle
// points, gold and taken items between both accounts in one transaction and mails the report to
// the defender; the weekly ranks, and a season's end with the rewards of the final rank's bracket,
// given once. Every refusal changes nothing.
#include <gtest/gtest.h>

#include <ctime>

#include "stubserver/BattleAnswers.h"
#include "stubserver/MailAnswers.h"
#include "stubserver/PvPRecord.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::BattleAnswers;
using stubserver::PvPRecord;
using stubserver::StoredAccount;

namespace {

struct Player {
    std::string session, guestId;
    std::int64_t srl = 0;
};

// The serial arrives as text in the registration answer, so it is parsed to a number here; the
// store helpers and the match check need it as an integer.
Player NewPlayer(StoredServer& server, const std::string& name) {
    const Json ret = Regist(server, name)["ret"];
    return {ret["sessId"], ret["user"]["channelRefId"], std::stoll(ret["user"]["srl"].get<std::string>())};
}

// Reads a fresh copy of the account, so a value taken before a request does not follow later
// changes. The lookup result is dereferenced unchecked: the session must belong to a stored
// account.
StoredAccount Account(StoredServer& server, const Player& player) {
    return server.Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, player.session); });
}

PvPRecord Standing(StoredServer& server, const Player& player, std::int64_t now) {
    return server.Store().Write([&](stubserver::SqliteDb& db) { return PvPRecord::Load(db, player.srl, now); });
}

// Puts the guest among the ranked fighters as well as setting the points. Without the ranked flag
// an account stays out of the weekly ranks, as Cy does in the season test. The 0 returned is just
// a value for Write to hand back.
void SetBP(StoredServer& server, const Player& player, std::int32_t bp, std::int64_t now) {
    server.Store().Write([&](stubserver::SqliteDb& db) {
        PvPRecord r = PvPRecord::Load(db, player.srl, now);
        r.bp = bp;
        r.ranked = true;
        r.Save(db);
        return 0;
    });
}

// Seconds, the unit the season arithmetic below uses, while the server's SetClock takes
// milliseconds.
std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The raid report the client sends for a raid of these raiders.
Json Report(bool won, const Json& raiders, const Json& enemy) {
    // JSON object keys are text, so citizen 1 is filed under "1" here, while the striker list
    // keeps the number 1. Both are built from the same raiders, and a report whose striker list
    // lacks them is refused.
    Json perSrl = Json::object();
    Json striker = Json::array();
    for (const Json& srl : raiders) {
        perSrl[std::to_string(srl.get<int>())] = {{"hp", 3}, {"rp", 0}};
        striker.push_back({{"srl", srl}, {"name", "raider"}});
    }
    // Works on a copy, so the caller's start answer stays as the server gave it and can still be
    // compared with the mailed report.
    Json shown = enemy;
    shown["gateHp"] = 110;
    // The outer isWin is the attacker's result and the inner one the defender's, hence the
    // negation: a won raid sends true outside and false inside, and the defender's mail shows
    // false.
    return {{"isWin", won},
            {"gateHp", won ? 1 : 80},
            {"characterPerSrl", perSrl},
            {"report", {{"randomSeed", 424242}, {"isWin", !won}, {"striker", striker}, {"strikerName", "Ada"}, {"enemy", shown}}}};
}

// The weekly ranks answered at that time, the account saved as the server saves it.
Json WeeklyRank(StoredServer& server, const Player& player, std::int64_t now) {
    // The rank code pays season rewards into the account object it is given, so the Save must
    // follow it in the same write; otherwise the rubies and items checked later would not reach
    // the store.
    return server.Store().Write([&](stubserver::SqliteDb& db) {
        std::optional<StoredAccount> account = StoredAccount::FindBySession(db, player.session);
        Json answer = BattleAnswers::WeeklyRank(db, *account, server.Tables(), Json::object(), now);
        account->Save(db);
        return answer;
    });
}

}  // namespace

TEST(StoredRaidTest, ASearchFindsTheNearestShelterByBattlePointsForItsPriceOrAnAd) {
    // Declared before the server so that it is destroyed after it: the folder outlives the store
    // that uses it.
    TempFolder data;
    StoredServer server(data.Path());
    const Player ada = NewPlayer(server, "Ada");
    const std::int64_t gold = Account(server, ada).gold;
    const Json alone = server.Ask("/play/pvp/match", {{"ad", false}}, ada.session);
    EXPECT_TRUE(alone["ret"]["matched"].is_null()) << "nobody else yet";
    // The price is taken even when the search finds nobody, and the search is counted too.
    EXPECT_EQ(alone["global"]["onUser"]["gold"], gold - 100) << "one citizen at home, 100 a citizen";
    EXPECT_EQ(alone["global"]["onUser"]["pvpSearchCnt"], 1);

    const Player bob = NewPlayer(server, "Bob");
    const Player cy = NewPlayer(server, "Cy");
    // Seen from Ada's 100 points, Bob is 70 away and Cy 10, so Cy must be found although Bob
    // registered first.
    SetBP(server, ada, 100, Now());
    SetBP(server, bob, 30, Now());
    SetBP(server, cy, 90, Now());
    const Json found = server.Ask("/play/pvp/match", {{"ad", true}}, ada.session);
    const Json matched = found["ret"]["matched"];
    EXPECT_EQ(matched["user"]["name"], "Cy") << "the nearest battle points";
    EXPECT_EQ(matched["user"]["bp"], 90);
    EXPECT_EQ(matched["user"]["insideCharacterCnt"], 1);
    EXPECT_EQ(matched["shelterRoomGateLevel"], 1);
    EXPECT_EQ(matched["roomCnt"], 2);
    EXPECT_EQ(found["global"]["onUser"]["gold"], gold - 100) << "an ad search is free";
    EXPECT_EQ(found["global"]["onUser"]["pvpSearchCnt"], 2);
    EXPECT_EQ(Standing(server, ada, Now()).matchSrl, cy.srl);

    // One gold below the price of 100, the closest amount that must still be refused.
    server.ChangeAccount(ada.session, [](StoredAccount& a) { a.gold = 99; });
    EXPECT_EQ(server.Play("pvp/match", {{"ad", false}}, ada.session), Json({{"err", BattleAnswers::kShort}}));
    // A body without the ad flag is malformed and is not taken as a paid search.
    EXPECT_EQ(server.Play("pvp/match", Json::object(), ada.session), Json({{"err", BattleAnswers::kBadValue}}));
    EXPECT_EQ(Account(server, ada).gold, 99);
    EXPECT_EQ(Standing(server, ada, Now()).searchCnt, 2) << "refused searches count nothing";
    EXPECT_EQ(Login(server, ada.guestId)["ret"]["user"]["pvpSearchCnt"], 2);
    EXPECT_EQ(Login(server, ada.guestId)["ret"]["user"]["isMatchAllow"], true);
}

TEST(StoredRaidTest, ARaidsReportMovesBattlePointsGoldAndItemsBetweenBothShelters) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player ada = NewPlayer(server, "Ada");
    Player bob = NewPlayer(server, "Bob");
    SetBP(server, bob, 30, Now());
    server.ChangeAccount(bob.session, [](StoredAccount& b) {
        b.gold = 5000;
        b.AddItem(101, 3);  // scrap, which raids may take
        b.AddItem(103, 2);  // an upgrade kit, which they may not
        // Floor 1, slot 1 posts the citizen at the gate, which the search then reports as one gate
        // defender.
        b.citizens[1]["shelterFloorId"] = 1;
        b.citizens[1]["shelterRoomSlot"] = 1;
    });
    server.ChangeAccount(ada.session, [](StoredAccount& a) {
        a.citizens[1]["shelterFloorId"] = 2;
        a.citizens[1]["shelterRoomSlot"] = 1;
    });
    EXPECT_EQ(server.Play("pvp/battleStart", {{"characterSrls", {1}}}, ada.session), Json({{"err", BattleAnswers::kNotNow}}))
        << "no search yet";
    ASSERT_EQ(server.Play("pvp/match", {{"ad", false}}, ada.session)["matched"]["shelterRoomGateEntryCharacterCnt"], 1);
    // No raiders, the same raider twice, and a citizen Ada does not have. The valid start that
    // follows works without a new search, so a refusal leaves the match in place.
    for (const Json& bad : {Json{{"characterSrls", Json::array()}}, Json{{"characterSrls", {1, 1}}}, Json{{"characterSrls", {9}}}})
        EXPECT_EQ(server.Play("pvp/battleStart", bad, ada.session), Json({{"err", BattleAnswers::kBadValue}})) << bad.dump();
    const Json start = server.Play("pvp/battleStart", {{"characterSrls", {1}}}, ada.session);
    ASSERT_TRUE(start.contains("enemy")) << start.dump();
    EXPECT_EQ(start["enemy"]["characters"].size(), 1u);
    EXPECT_EQ(start["enemy"]["characters"][0]["shelterRoomSlot"], 1) << "the defender at its gate";
    EXPECT_EQ(start["enemy"]["shelterFloors"].size(), 2u);
    EXPECT_EQ(Account(server, ada).citizens[1]["shelterRoomSlot"], 0) << "the raider left its work slot";

    // Read after the paid search, so that its price does not blur the 500 gold gained by the raid.
    const std::int64_t adaGold = Account(server, ada).gold;
    // The striker list is emptied while the per-citizen results still name raider 1. The raid
    // stays open after this refusal, since the correct report is accepted next.
    Json wrongRaiders = Report(true, {1}, start["enemy"]);
    wrongRaiders["report"]["striker"] = Json::array();
    EXPECT_EQ(server.Play("pvp/battleEnd", wrongRaiders, ada.session), Json({{"err", BattleAnswers::kBadValue}}));
    const Json end = server.Ask("/play/pvp/battleEnd", Report(true, {1}, start["enemy"]), ada.session);
    EXPECT_EQ(end["ret"]["deltaBP"], BattleAnswers::kWinBP);
    EXPECT_EQ(end["ret"]["rewardGold"], 500) << "a tenth of the defender's gold";
    // One of the three scrap is taken, leaving Bob 2; both upgrade kits stay with him.
    EXPECT_EQ(end["ret"]["takeItems"], Json::parse(R"([{"itemId":101,"cnt":1,"characterSrl":1}])"));
    EXPECT_EQ(end["global"]["onUser"]["gold"], adaGold + 500);
    EXPECT_EQ(end["global"]["onUser"]["bp"], BattleAnswers::kWinBP);
    EXPECT_EQ(end["global"]["onUser"]["pvpWinCnt"], 1);
    const StoredAccount attacker = Account(server, ada);
    EXPECT_EQ(attacker.ItemCount(101, 1), 1) << "carried home by its raider";
    EXPECT_EQ(attacker.citizens.at(1)["hp"], 3);
    const StoredAccount defender = Account(server, bob);
    EXPECT_EQ(defender.gold, 4500);
    EXPECT_EQ(defender.ItemCount(101), 2);
    EXPECT_EQ(defender.ItemCount(103), 2);
    EXPECT_EQ(Standing(server, bob, Now()).bp, 30 - BattleAnswers::kLoseBP);
    EXPECT_EQ(Standing(server, bob, Now()).loseCnt, 1);
    EXPECT_EQ(server.Play("pvp/battleEnd", Report(true, {1}, start["enemy"]), ada.session), Json({{"err", BattleAnswers::kNotNow}}))
        << "one report per raid";

    // The defender finds the report, with its own change and losses, and the shelter as shown.
    const Json posts = server.Play("post/gets", Json::object(), bob.session)["posts"];
    // The newest post comes first, so index 0 is the raid report here and the lost raid's report
    // further down.
    ASSERT_EQ(posts.size(), 2u) << "the report and the welcome gift";
    const Json report = posts[0]["ref"];
    EXPECT_EQ(posts[0]["type"], stubserver::MailAnswers::kRaidReport);
    EXPECT_EQ(posts[0]["sendUserName"], "Ada");
    EXPECT_EQ(report["randomSeed"], 424242);
    EXPECT_EQ(report["isWin"], false);
    EXPECT_EQ(report["deltaBP"], -BattleAnswers::kLoseBP);
    EXPECT_EQ(report["rewardGold"], 500);
    EXPECT_EQ(report["takeItems"], end["ret"]["takeItems"]);
    EXPECT_EQ(report["enemy"]["characters"], start["enemy"]["characters"]);
    EXPECT_EQ(report["enemy"]["gateHp"], 110);
    const Json relogin = Login(server, bob.guestId)["ret"];
    // The login answers with a session of its own, and the later mail request uses it; this is why
    // bob is not const.
    bob.session = relogin["sessId"];
    const Json login = relogin["user"];
    EXPECT_EQ(login["bp"], 20);
    EXPECT_EQ(login["pvpLoseCnt"], 1);
    EXPECT_EQ(login["gold"], 4500);

    // A lost raid: the attacker gives its points (never below 0), the defender gains, no gold moves.
    server.Play("pvp/match", {{"ad", true}}, ada.session);
    const Json again = server.Play("pvp/battleStart", {{"characterSrls", {1}}}, ada.session);
    const Json lost = server.Ask("/play/pvp/battleEnd", Report(false, {1}, again["enemy"]), ada.session);
    // Comparing the whole answer also proves that a lost raid names no gold and no taken items.
    EXPECT_EQ(lost["ret"], Json({{"deltaBP", -BattleAnswers::kLoseBP}}));
    EXPECT_EQ(lost["global"]["onUser"]["pvpLoseCnt"], 1);
    EXPECT_EQ(Account(server, bob).gold, 4500);
    EXPECT_EQ(Standing(server, bob, Now()).bp, 20 + BattleAnswers::kWinBP);
    const Json held = server.Play("post/gets", Json::object(), bob.session)["posts"][0]["ref"];
    EXPECT_EQ(held["isWin"], true);
    EXPECT_EQ(held["deltaBP"], BattleAnswers::kWinBP);
    EXPECT_FALSE(held.contains("rewardGold"));
}

TEST(StoredRaidTest, TheWeeklyRanksOrderTheFightersAndASeasonsEndGivesItsBracketOnce) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player ada = NewPlayer(server, "Ada");
    const Player bob = NewPlayer(server, "Bob");
    const Player cy = NewPlayer(server, "Cy");
    const std::int64_t week = PvPRecord::kSeasonSeconds;
    // A fixed time 100 seconds into a season. Seasons start at whole multiples of the week, so
    // this one ends at 3001 * week whatever the real date is.
    const std::int64_t now = 3000 * week + 100;
    SetBP(server, ada, 40, now);
    SetBP(server, bob, 70, now);

    const Json ranks = WeeklyRank(server, ada, now)["ret"];
    EXPECT_EQ(ranks["endTs"], 3001 * week);
    ASSERT_EQ(ranks["top5Ranks"].size(), 2u) << "Cy has not fought";
    EXPECT_EQ(ranks["top5Ranks"][0]["name"], "Bob");
    EXPECT_EQ(ranks["top5Ranks"][0]["rank"], 1);
    EXPECT_TRUE(ranks["top5Ranks"][0]["countryCode"].is_null());
    EXPECT_EQ(ranks["myRanks"]["rank"], 2);
    EXPECT_EQ(ranks["myRanks"]["bp"], 40);
    EXPECT_FALSE(ranks.contains("prevSeasonRewards"));
    // Rank 0 stands for unranked.
    EXPECT_EQ(WeeklyRank(server, cy, now)["ret"]["myRanks"]["rank"], 0);

    // The week ends: ranks 2 and 1 kept, the new season at 0.
    const std::int64_t rubies = Account(server, ada).ruby;
    // 100 seconds into the next season. Ada's 40 points against Bob's 70 had left her second,
    // which pays 200 rubies.
    const Json next = WeeklyRank(server, ada, now + week)["ret"];
    EXPECT_EQ(next["prevSeasonRewards"], Json::parse(R"({"rank":2,"bp":40,"rewards":[{"type":2,"refId":0,"ref":"200"}]})"))
        << "the bracket of ranks 2 to 3";
    EXPECT_EQ(next["myRanks"]["bp"], 0);
    EXPECT_EQ(next["myRanks"]["rank"], 0);
    EXPECT_TRUE(next["top5Ranks"].empty());
    EXPECT_EQ(Account(server, ada).ruby, rubies + 200);
    EXPECT_FALSE(WeeklyRank(server, ada, now + week)["ret"].contains("prevSeasonRewards")) << "once";
    // Bob asks after Ada has already been paid and still gets first place: the final ranks do not
    // depend on who asks first.
    const Json first = WeeklyRank(server, bob, now + week)["ret"]["prevSeasonRewards"];
    EXPECT_EQ(first["rank"], 1);
    EXPECT_EQ(first["rewards"].size(), 2u);
    EXPECT_EQ(Account(server, bob).ItemCount(202), 1);
    EXPECT_FALSE(WeeklyRank(server, cy, now + week)["ret"].contains("prevSeasonRewards"));
}
