// The stand-in's item, shop, mission, tutorial, random-event and gate rules on a stored account:
// what each takes and gives by the bundle, and every refusal, which changes nothing.
#include <gtest/gtest.h>

#include "stubserver/ItemShopAnswers.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::StoredAccount;

namespace {

// The account's rows that the rules change, to compare before and after a refusal.
Json Snapshot(StoredServer& server, const std::string& session) {
    // The account is read afresh from the store by its session, so the result shows what was saved
    // and not what an answer claimed. The session has to belong to an account, and that account
    // needs a citizen 1, as at() throws without one.
    return server.Store().Write([&](stubserver::SqliteDb& db) {
        const std::optional<StoredAccount> a = StoredAccount::FindBySession(db, session);
        Json items = Json::array(), missions = Json::array();
        // An item is keyed by a pair, so a row holds both parts of the key and then the count.
        for (const auto& [key, count] : a->items) items.push_back({key.first, key.second, count});
        for (const auto& [id, progress] : a->missions) missions.push_back({id, progress});
        // A rule that begins to change another field of the account needs that field here too, or
        // a refusal that alters it goes unnoticed.
        return Json{{"gold", a->gold},         {"ruby", a->ruby},     {"fuel", a->fuel},
                    {"inventory", a->inventoryLevel}, {"items", items}, {"missions", missions},
                    {"citizen", a->citizens.at(1)}};
    });
}

}  // namespace

// The refusals run first, then the accepted requests on the same account. Each accepted step
// starts from what the one before it left, so the expected gold and ruby are running totals and
// the steps can't be reordered freely.
TEST(StoredItemShopTest, EachRuleChargesByTheBundleAndEveryRefusalChangesNothing) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json trader = Regist(server, "Trader")["ret"];
    const std::string s = trader["sessId"];
    // The amounts sit below the limits tested next: 40 ruby is short of both the 100 and the 50
    // ruby prices, two of 107 can't cover a sale of three, and a progress of 10 is far from
    // mission 1's goal.
    server.ChangeAccount(s, [](StoredAccount& a) {
        a.items.clear();
        a.gold = 1000;
        a.ruby = 40;
        a.fuel = 0;
        a.AddItem(107, 2);
        a.AddItem(101, 1);
        a.AddItem(104, 1);
        a.AddItem(301, 1);
        a.AddItem(6300301, 1);
        a.missions = {{1, 10}};
    });
    // In these rows 1 answers a body that makes no valid request, 2 a valid one whose condition is
    // not met, 3 too little ruby and 4 a missing kit.
    const struct {
        const char* path;
        const char* body;
        int refusal;
    } refused[] = {
        {"item/sells", R"({"items":[]})", 1},
        {"item/sells", R"({"items":[[107,0]]})", 1},
        {"item/sells", R"({"items":[[107,"1"]]})", 1},
        {"item/sells", R"({"items":[[107,3]]})", 2},                      // two held
        {"item/sells", R"({"items":[[107,1],[107,2]]})", 2},              // counted together
        {"item/sells", R"({"items":[[104,1]]})", 2},                      // not for sale
        {"item/sells", R"({"items":[[107,1]],"characterSrl":9})", 1},
        {"item/sells", R"({"items":[[107,1]],"characterSrl":1})", 2},     // the citizen carries none
        {"lobby/createFuels", R"({"items":[[9999,1]]})", 1},
        {"lobby/createFuels", R"({"items":[[104,1]]})", 2},               // what may not be sold is not burnt
        {"item/decompose", R"({"id":-301})", 1},
        {"item/decompose", R"({"id":201})", 2},
        {"lobby/levelupItem", R"({"upgradeItem":301,"materialItems":[[101,2]]})", 1},  // one of each
        {"lobby/levelupItem", R"({"upgradeItem":107,"materialItems":[[101,1]]})", 2},  // no equipment
        {"lobby/levelupItem", R"({"upgradeItem":301,"materialItems":[[102,1]]})", 2},
        {"lobby/levelupItem", R"({"upgradeItem":301,"materialItems":[[101,1]],"characterSrl":1})", 2},  // not worn
        {"lobby/upgradeItem", R"({"upgradeItem":301})", 2},               // level 1 is no tier's top
        {"lobby/upgradeItem", R"({"upgradeItem":6300301})", 4},           // level 10 without its kit
        {"lobby/upgradeInventory", "{}", 3},                              // 100 ruby
        {"lobby/buyMarketSale", R"({"id":99,"marketType":0})", 1},
        {"lobby/buyMarketSale", R"({"id":3,"marketType":5})", 1},
        {"lobby/buyMarketSale", R"({"id":2,"marketType":0})", 1},         // a store product without its receipt
        {"lobby/buyMarketSale", R"({"id":3,"inAppPaidObj":"r","marketType":0,"platformType":1})", 1},
        {"lobby/buyMarketSale", R"({"id":3,"marketType":0})", 3},         // 50 ruby
        {"lobby/rePayment", R"({"products":[{"id":2,"inAppPaidObj":""}]})", 1},
        {"mission/change", R"({"closeId":1,"openId":1,"isFree":true})", 1},
        {"mission/updates", R"({"completeIds":[1],"openIds":[3]})", 2},   // 10 of 3000
        {"mission/updates", R"({"completeIds":[1,2],"openIds":[3,4]})", 1},
        {"user/updateTutorialProcType", R"({"tutorialProcType":3,"isOnGoing":true})", 1},
        {"user/updateTutorialProcType", R"({"tutorialProcType":1,"isOnGoing":1})", 1},
        {"lobby/rewardRandomEvent", R"({"characterSrl":1})", 2},          // at no work
    };
    const Json before = Snapshot(server, s);
    for (const auto& c : refused) {
        // The expected answer is built outside the macro, because the comma inside its braces
        // would split the macro's arguments.
        const Json expected{{"err", c.refusal}};
        EXPECT_EQ(server.Play(c.path, Json::parse(c.body), s), expected) << c.path << " " << c.body;
    }
    // One comparison after the whole table catches a lasting change to the compared fields, but it
    // doesn't tell which row made it.
    EXPECT_EQ(Snapshot(server, s), before);

    // The changed account values stand under global.onUser, beside ret, so the whole answer is
    // needed here. EXPECT is used because a fatal ASSERT needs a function that returns nothing,
    // and the value() fallbacks turn a missing part into an empty object instead of an exception.
    const auto onUser = [&](const char* path, const char* body) {
        const Json answer = server.Ask(std::string("/play/") + path, Json::parse(body), s);
        EXPECT_TRUE(answer.contains("ret")) << path << " " << answer.dump();
        return answer.value("global", Json::object()).value("onUser", Json::object());
    };
    // Both held 107 go at 120 gold each: 1000 + 240 = 1240.
    EXPECT_EQ(onUser("item/sells", R"({"items":[[107,2]]})")["gold"], 1240);
    EXPECT_EQ(onUser("lobby/createFuels", R"({"items":[[101,1]]})")["fuel"], 1);
    // Item 104 was refused above for sale and as fuel, yet it is accepted as a material, so that
    // ban does not reach level-ups. The gold goes from 1240 to 1234.
    EXPECT_EQ(onUser("lobby/levelupItem", R"({"upgradeItem":301,"materialItems":[[104,1]]})")["gold"], 1234)
        << "a level-1 material of weights 5 and 2 (S(1) = 3): 15 experience for 6 gold";
    // The same product was refused above without a receipt. Its 100 ruby join the 40 held, and the
    // inventory upgrade that follows depends on them: 140 - 100 leaves 40.
    EXPECT_EQ(server.Play("lobby/buyMarketSale", Json::parse(R"({"id":2,"inAppPaidObj":"r","marketType":0,"platformType":1})"), s)["rewards"],
              Json::parse(R"([{"type":2,"refId":0,"ref":"100"}])"));
    EXPECT_EQ(onUser("lobby/upgradeInventory", "{}")["inventoryLevel"], 2);
    // A change that is not free takes 10 of the 40 ruby. It leaves mission 3 open in place of 1,
    // which is what the next request closes.
    EXPECT_EQ(onUser("mission/change", R"({"closeId":1,"openId":3,"isFree":false})")["ruby"], 30);
    // This swaps the missions back, so mission 1 is open again and the repeated free change below
    // is refused for its time alone, not for a mission that isn't open.
    const Json freeChange = onUser("mission/change", R"({"closeId":3,"openId":1,"isFree":true})");
    EXPECT_EQ(freeChange["ruby"], 30) << "a free change costs nothing";
    const auto freeAt = freeChange["lastRefreshMissionTs"];
    EXPECT_EQ(server.Play("mission/change", Json::parse(R"({"closeId":1,"openId":3,"isFree":true})"), s), Json({{"err", 2}}))
        << "the next free change is a day later";
    // The isOnGoing flag may be absent, but a number in its place is refused, as the table's row
    // with 1 shows.
    EXPECT_EQ(onUser("user/updateTutorialProcType", R"({"tutorialProcType":1})")["tutorialProcType"], 1)
        << "the run's skip sends the type alone";
    EXPECT_EQ(onUser("user/updateTutorialProcType", R"({"tutorialProcType":2,"isOnGoing":true})")["tutorialProcType"], 2);
    // The gold is still the 1234 left by the level-up, so this repair charged nothing.
    EXPECT_EQ(onUser("shelterFloor/repairGateHp", "{}")["gold"], 1234);
    EXPECT_EQ(Login(server, trader["user"]["channelRefId"])["ret"]["user"]["lastRefreshMissionTs"], freeAt)
        << "the free change's time is kept with the account";

    // Trader stands at level 2 by now, so a 1 here shows that the upgrade stayed with one account.
    const Json login = Login(server, Regist(server, "Other")["ret"]["user"]["channelRefId"])["ret"];
    EXPECT_EQ(login["user"]["inventoryLevel"], 1) << "a new account starts at the template's level";
}

// Suits of weights 10 / 5 / 2 (rarity 1, grade level 1): leaving level L takes 10 x S(L)
// experience, S(L) = 2L + L(L + 1) / 2. A level-up stops at the top of the tier; the grade-up there
// takes its kits and gold whether the draw succeeds or not, and only a success moves the suit on.
TEST(StoredItemShopTest, LevelUpStopsAtTheTierTopAndAGradeUpCanFail) {
    TempFolder data;
    StoredServer server(data.Path());
    const std::string s = Regist(server, "Smith")["ret"]["sessId"];
    // The last four digits of a suit's serial name the suit and those before them are its
    // experience: 4000201 is suit 201 with 400, between 10 x S(6) = 330 and 10 x S(7) = 420, so
    // level 7. As a material, a suit of level L gives 5 x S(L) experience for 2 x S(L) gold; level
    // 2 has S(2) = 7, hence 35 and 14.
    server.ChangeAccount(s, [](StoredAccount& a) {
        a.items.clear();
        a.gold = 1000;
        a.AddItem(4000201, 1);  // level 7
        a.AddItem(500201, 1);   // level 2: 35 experience, 14 gold
        a.AddItem(7500201, 1);  // level 11: 440 experience, 176 gold
        a.AddItem(192, 2);
    });
    // A suit's serial changes with its experience, so this counts a suit in one exact state, read
    // from the store.
    const auto held = [&](std::int64_t serial) {
        return server.Store().Write([&](stubserver::SqliteDb& db) { return StoredAccount::FindBySession(db, s)->ItemCount(serial); });
    };
    const auto ask = [&](const char* path, const char* body) { return server.Ask(std::string("/play/") + path, Json::parse(body), s); };

    // The sum 400 + 35 + 440 = 875 is cut to 10 x S(9) = 630, but the price is not cut with it: 14
    // + 176 = 190 gold is charged in full, leaving 810.
    Json answer = ask("lobby/levelupItem", R"({"upgradeItem":4000201,"materialItems":[[500201,1],[7500201,1]]})");
    EXPECT_EQ(answer["ret"]["changeUpgradeItemId"], 6300201) << "875 experience stops at 630, the first of level 10";
    EXPECT_EQ(answer["global"]["onUser"]["gold"], 810);
    // Both materials are used up even though part of their experience is lost, and the suit's old
    // serial is gone because it is now held as 6300201.
    EXPECT_EQ(held(500201) + held(7500201) + held(4000201), 0);
    // This refusal must leave both kits in place, as the first case below expects one of two to
    // remain.
    EXPECT_EQ(server.Play("lobby/levelupItem", Json::parse(R"({"upgradeItem":6300201,"materialItems":[[192,1]]})"), s), Json({{"err", 2}}))
        << "the tier's top waits for a grade-up";

    struct Case {
        int draw;
        int success;
        std::int64_t serial;  // the suit after the answer
        int gold, kits;
    };
    // A draw of 60 succeeds and 61 fails, so the bound is inclusive. The failure leaves 810 - 300
    // = 510 gold, the success 510 - 300 = 210. The failing case has to come first: a success moves
    // the suit to 10 x S(10) = 750 experience, level 11, and the serial in the request is no
    // longer held.
    const Case cases[] = {{61, 0, 6300201, 510, 1}, {60, 1, 7500201, 210, 0}};  // 60 per cent, 300 gold, one kit
    for (const Case& c : cases) {
        stubserver::ItemShopAnswers::SetGradeUpDraw([&] { return c.draw; });
        const std::string body = R"({"upgradeItem":6300201})";
        answer = ask("lobby/upgradeItem", body.c_str());
        EXPECT_EQ(answer["ret"]["upgradeSuccess"], c.success) << "draw " << c.draw;
        EXPECT_EQ(answer["global"]["onUser"]["gold"], c.gold) << "draw " << c.draw;
        EXPECT_EQ(held(c.serial), 1) << "draw " << c.draw;
        EXPECT_EQ(held(192), c.kits) << "draw " << c.draw;
    }
    // The draw is set on the class and not on this server, so it would outlast the test while
    // still referring to a case that is gone.
    stubserver::ItemShopAnswers::SetGradeUpDraw(nullptr);
    // No kit is left and 210 gold is less than the price, yet the answer is 2 and not the 4 of a
    // missing kit: the tier is judged before the costs.
    EXPECT_EQ(server.Play("lobby/upgradeItem", Json::parse(R"({"upgradeItem":7500201})"), s), Json({{"err", 2}}))
        << "level 11 is no tier's top";
}

// A file of the first schema is migrated: its accounts keep everything and get inventory level 1,
// and its posts are messages.
TEST(StoredItemShopTest, AnAccountOfTheFirstSchemaStartsAtInventoryLevelOne) {
    // A server of the current schema makes the file, and what came later is then stripped from it
    // by hand. Each user of the file has its own block, so it is closed before the next one opens
    // it.
    TempFolder data;
    std::string guestId;
    {
        StoredServer server(data.Path());
        guestId = Regist(server, "Old")["ret"]["user"]["channelRefId"];
    }
    {
        stubserver::SqliteDb db(data / std::string(stubserver::AccountStore::kFileName));
        // The indexes go before the columns, since SQLite refuses to drop a column that an index
        // uses.
        db.Exec("DROP INDEX accounts_login_id; DROP INDEX mail_account; DROP TABLE prepare_buffs; DROP TABLE occupations; DROP TABLE pvp;");
        db.Exec("DROP TABLE collections; DROP TABLE collection_events; DROP TABLE collection_sets;");
        db.Exec("DROP TABLE market_sales; DROP TABLE store_receipts;");
        db.Exec("DROP TABLE claims; DROP TABLE recipes; DROP TABLE monster_defence; DROP TABLE daily_rewards; DROP TABLE tower_clears;");
        db.Exec("DROP TABLE leaderboard_scores;");
        // This list has to grow with the schema: a column added by a newer migration must be
        // dropped here, or the migration would meet it already in place.
        for (const char* column : {"login_id", "pw_salt", "pw_hash", "promo_code", "monster_defence_stage", "inventory_level",
                                   "last_free_mission_change_ts", "skip_ad_count", "last_lobby_random_ad_ts", "lobby_ad_box",
                                   "occupation_started", "login_secret"})
            db.Exec(std::string("ALTER TABLE accounts DROP COLUMN ") + column + ";");
        for (const char* column : {"post_type", "send_user_srl", "send_user_name", "memo", "post_ref"})
            db.Exec(std::string("ALTER TABLE mail DROP COLUMN ") + column + ";");
        db.Exec("PRAGMA user_version = 1;");
    }
    // Opening the store on the old file is what migrates it; no separate call is made.
    StoredServer server(data.Path());
    const Json login = Login(server, guestId)["ret"];
    EXPECT_EQ(login["user"]["name"], "Old");
    EXPECT_EQ(login["user"]["inventoryLevel"], 1);
    EXPECT_EQ(login["user"]["skipAdCount"], 0);
    // A post of the first schema is a message with its attachment.
    const Json posts = server.Play("post/gets", Json::object(), login["sessId"])["posts"];
    // The single post dates from the registration. The test stops here if it is lost, because
    // indexing an empty array below would not be checked.
    ASSERT_EQ(posts.size(), 1u);
    // The type and the sender's name were among the dropped columns, so these values are filled in
    // by the migration, while the reward comes from columns that were left alone.
    EXPECT_EQ(posts[0]["type"], 1);
    EXPECT_EQ(posts[0]["sendUserName"], "");
    EXPECT_EQ(posts[0]["reward"], Json::parse(R"({"type":4,"refId":7601,"ref":"0"})"));
}
