// The stand-in server with lasting accounts: a guest registers, changes its shelter, and finds it
// again after the server restarts on the same data folder; the floor rules follow the bundle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Config.h"
#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StubGameServer.h"
#include "support/TempFolder.h"
#include "tools/LoginAnswerKeys.h"
#include "tools/StoredServer.h"

using Json = nlohmann::ordered_json;
using stubserver::AccountStore;
using stubserver::LocalPlay;
using stubserver::ShelterTables;
using stubserver::StoredAccount;
using stubserver::StubGameServer;

namespace {

using namespace storedtest;

// Looks a citizen up by serial, not by place in the list; null when it is not there. The pointer
// leads into ret, so ret must be a named value that lives as long as the pointer is used, not the
// temporary of a Login call.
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
        // Lives only in this block: it is destroyed before another server opens the same folder,
        // so whatever the later login shows must come from the folder. Just the guest id and the
        // old session are carried out.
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
        // Stops the test when the list is empty, since an index past the end of a const array is
        // undefined behaviour in nlohmann::json.
        ASSERT_EQ(ret["characters"].size(), 1u) << "a first citizen";
        for (const char* key : login_keys::kCitizen) EXPECT_TRUE(ret["characters"][0].contains(key)) << key;
        EXPECT_EQ(ret["characters"][0]["hp"], 110) << "full HP: 100, and 5 each of level 1 and Con 1";

        const std::string s = oldSession;
        EXPECT_EQ(server.Floor("upgrade", {{"id", 2}}, s)["level"], 2);
        // The worker's place matters twice: it adds its 1 gold to the production below, and it is
        // looked for again after the restart.
        EXPECT_EQ(server.Floor("entry", {{"id", 2}, {"slot", 1}, {"characterSrl", 1}, {"isSelectSlot", true}}, s)
                      ["onEntryCharacter"]["data"]["shelterRoomSlot"],
                  1);
        const Json produced = server.Ask("/play/shelterFloor/procProduction", Json::object(), s);
        // 1000 - 300 for the upgrade + 30 of the level-2 gold room + 1 of its level-1 worker.
        EXPECT_EQ(produced["global"]["onUser"]["gold"], 731);
        EXPECT_TRUE(server.Ask("/play/user/updateCountryCode", {{"countryCode", 7}}, s).contains("ret"));
        // Only mission "1" is kept; an unknown id and a key that is no number are passed over
        // without failing the request, and neither shows up in the login's missions.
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
    // The rows run in order on one account, and many lean on what the ones before left: the gate's
    // upgrade takes 500 of 1000 gold, opening floor 3 takes the other 500, and the upgrade of
    // floor 2 is then refused for want of 300. Moving a row can change the outcome of others.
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
    // The balance must be 0 here for 20 to come out, so this also shows that no refused row
    // charged or gave gold.
    const Json produced = server.Ask("/play/shelterFloor/procProduction", Json::object(), s);
    EXPECT_EQ(produced["global"]["onUser"]["gold"], 20) << "from 0: the level-1 gold room without workers";
}

// The workshop and the cure room, on an account given the rooms, the items and a mutant in the store.
TEST(StoredPlayTest, WorkshopAndCureRoomFollowTheirTables) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json ret = Regist(server, "Crafter")["ret"];
    const std::string s = ret["sessId"];
    // Gives the account what it has not earned by requests: floors 3, 4 and 5 at level 1, recipe 1
    // and just enough items to make it once. The changes are made on a copy, and without Save none
    // would reach the store.
    server.Store().Write([&](stubserver::SqliteDb& db) {
        std::optional<StoredAccount> a = StoredAccount::FindBySession(db, s);
        a->floors[3] = 1;
        a->floors[4] = 1;
        a->floors[5] = 1;
        a->AddItem(101, 3);
        a->AddItem(102, 1);
        a->recipes = {1};
        // Copied from the first citizen so that it has every field a citizen has. Its "srl" must
        // match its key in the map, here 2.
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

    // The recipe requests need the citizen at work in the workshop; for one in no slot they are
    // refused with 2, as the floor rules test shows.
    EXPECT_FALSE(floor("entry", R"({"id":5,"slot":1,"characterSrl":1,"isSelectSlot":true})").contains("err"));
    EXPECT_EQ(floor("procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":7521})"), Json::parse(R"({"err":1})"))
        << "a recipe not learned";
    EXPECT_EQ(floor("procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":1})")["character"]["itemRecipeId"], 1);
    // The recipe is already set, so setting it again is refused, with 2 and not the 1 of a recipe
    // not learned.
    EXPECT_EQ(floor("procFactorySetItemRecipe", R"({"characterSrl":1,"itemRecipeId":1})"), Json::parse(R"({"err":2})"));
    EXPECT_TRUE(floor("procFactoryCreateItem", R"({"characterSrl":1,"isAccel":false,"itemRecipeId":1})").contains("character"));
    // A rest room gives full HP on the way out.
    server.Store().Write([&](stubserver::SqliteDb& db) {
        // Read afresh, not reused from the first edit: saving that older copy would undo what the
        // requests since then have stored.
        std::optional<StoredAccount> a = StoredAccount::FindBySession(db, s);
        a->citizens[1]["hp"] = 10;
        a->Save(db);
        return 0;
    });
    // The citizen goes straight from its workshop slot to the rest room, with no exit between. The
    // low HP set above is what makes the healing visible.
    EXPECT_FALSE(floor("entry", R"({"id":4,"slot":2,"characterSrl":1,"isSelectSlot":true})").contains("err"));
    EXPECT_EQ(floor("exit", R"({"isDirect":true,"characterSrl":1})")["onCharacter"]["hp"], 110);

    EXPECT_FALSE(floor("entry", R"({"id":3,"slot":1,"characterSrl":2,"isSelectSlot":false})").contains("err"));
    // Leaving as cured is refused until the cure is complete, which takes three steps for this
    // mutant.
    EXPECT_EQ(floor("procCureOkAndExit", R"({"characterSrl":2,"isDirect":true})"), Json::parse(R"({"err":2})"));
    for (const int step : {1, 2, 3})
        EXPECT_EQ(floor("procCure", R"({"characterSrl":2,"isAccel":false,"isDirect":true})")["character"]["cureCnt"], step);
    EXPECT_EQ(floor("procCure", R"({"characterSrl":2,"isAccel":false,"isDirect":true})"), Json::parse(R"({"err":2})"));
    // Turns grade 1 into 2 and takes the citizen out of the cure room; the login below finds it on
    // floor 0, that is, in no room.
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
    // The channel is given as JSON text so that malformed ones can be sent too. The result is the
    // error type, or 0 for an accepted registration, which leaves an account that later calls can
    // run into.
    const auto regist = [&](const char* channel, const Json& name) {
        const Json answer = one.Ask("/auth/regist", {{"channel", Json::parse(channel)}, {"name", name}});
        return answer.contains("err") ? answer["err"]["type"].get<int>() : 0;
    };
    EXPECT_EQ(regist(R"([0,null])", ""), 1);
    EXPECT_EQ(regist(R"([0,null])", 5), 1);
    EXPECT_EQ(regist(R"([0,null])", std::string(65, 'a')), 1);
    EXPECT_EQ(regist(R"([1,null])", "Gil"), 1) << "only a guest gets an id";
    EXPECT_EQ(regist(R"("g-1")", "Gil"), 3) << "no channel";
    EXPECT_EQ(regist(R"([1,"g-1"])", "Gil"), 0);
    EXPECT_EQ(regist(R"([1,"g-1"])", "Gil"), 2) << "the channel has its account";
    EXPECT_EQ(regist(R"([2,"g-1"])", "Gil"), 0) << "another channel type, another account";
    // Channels of no kind the client has, the swap's temporary one among them.
    EXPECT_EQ(regist(R"([3,"g-1"])", "Gil"), 3);
    EXPECT_EQ(regist(R"([-1,"moving-1"])", "Gil"), 3);
    EXPECT_EQ(regist(R"([5,null])", "Gil"), 3);
    EXPECT_EQ(regist(("[1,\"" + std::string(129, 'g') + "\"]").c_str(), "Gil"), 3);
    // Names with characters a name does not show.
    for (const char* name : {R"("Gil\u202Ebad")", R"("Gil\u2066")", R"("Gil\u0007")", R"("Gil\u0085")", R"("Gil\nGil")"})
        EXPECT_EQ(regist(R"([0,null])", Json::parse(name)), 1) << name;
    // The three bytes are one syllable in UTF-8. Two of them, 0x95 and 0x9C, would be control
    // characters if read as code points of their own, so the check has to look at characters, not
    // bytes.
    EXPECT_EQ(regist(R"([0,null])", "Gil \xED\x95\x9C"), 0) << "Hangul shows";

    // Opened while the first server still runs on the same folder, so both have to work from what
    // is stored there.
    StoredServer two(data.Path());
    const Json login = two.Ask("/auth/login", {{"channel", {1, "g-1"}}, {"loginToken", SecretOf(two, 1, "g-1")}});
    ASSERT_TRUE(login.contains("ret"));
    EXPECT_EQ(login["ret"]["user"]["name"], "Gil");
    // The upgrade goes through the second server and the login that shows it through the first, so
    // a server answering from its own older copy of the account would fail here.
    EXPECT_EQ(two.Floor("upgrade", {{"id", 1}}, login["ret"]["sessId"])["level"], 2);
    EXPECT_EQ(one.Ask("/auth/login", {{"channel", {1, "g-1"}}, {"loginToken", SecretOf(one, 1, "g-1")}})["ret"]["shelterFloors"][0]["level"], 2);
}

// A run: the first citizen leaves its work slot for a map, and its report brings it home with its
// HP, RP and experience, puts its loot and gold in the account and clears the map; the next login
// carries it all.
TEST(StoredPlayTest, ARunReportComesHomeToTheNextLogin) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json reg = Regist(server, "Runner")["ret"];
    const std::string s = reg["sessId"];
    const std::string guestId = reg["user"]["channelRefId"];
    const auto start = [&](const char* body) { return server.Play("explore/start", Json::parse(body), s); };
    // Puts the citizen to work first, so the start of the run also has to take it out of its slot.
    ASSERT_FALSE(server.Floor("entry", {{"id", 2}, {"slot", 1}, {"characterSrl", 1}, {"isSelectSlot", true}}, s).contains("err"));

    // A request that names something unknown, lacks a field or gives a wrong one gets 1; the
    // refusals with 2 further on are for well-formed requests that the account's state does not
    // allow.
    for (const char* bad : {R"({"characterSrl":1,"mapId":999,"prepareBuffIds":[],"playType":1,"ad":false})",
                            R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":0,"ad":false})",
                            R"({"characterSrl":1,"mapId":1,"prepareBuffIds":["x"],"playType":1,"ad":false})",
                            R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":1})",
                            R"({"characterSrl":7,"mapId":1,"prepareBuffIds":[],"playType":1,"ad":false})"})
        EXPECT_EQ(start(bad), Json::parse(R"({"err":1})")) << bad;
    EXPECT_EQ(server.Play("explore/exit", {{"characterSrl", 1}, {"hp", 1}, {"rp", 1}, {"exp", 0}, {"isWatchableAd", false},
                                           {"playType", 1}}, s),
              Json::parse(R"({"err":2})")) << "not on a run";
    // The prepare buffs chosen are used up, one of each; more than are held is refused.
    server.ChangeAccount(s, [](stubserver::StoredAccount& a) { a.prepareBuffs = {{3, 2}, {4, 1}}; });
    // The same id may be listed more than once, and each mention wants one more: three of buff 3
    // are asked for and two are held. Buff 5 is not held at all. The refusals use up nothing, as
    // the counts after the real start show.
    EXPECT_EQ(start(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[3,3,3],"playType":1,"ad":false})"), Json::parse(R"({"err":2})"));
    EXPECT_EQ(start(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[5],"playType":1,"ad":false})"), Json::parse(R"({"err":2})"));
    const Json startAnswer =
        server.Ask("/play/explore/start", Json::parse(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[3,4],"playType":1,"ad":false})"), s);
    // Buff 3 goes from 2 to 1. Buff 4 goes from 1 to 0, and its entry is dropped rather than kept
    // at 0.
    EXPECT_EQ(startAnswer["global"]["onUser"]["prepareBuffCntPerId"], Json::parse(R"({"3":1})"));
    const Json started = startAnswer["ret"];
    EXPECT_EQ(started["character"], Json::parse(R"({"srl":1,"hp":110,"exp":0,"isExplore":true,"lastExploreMapId":1})"));
    EXPECT_EQ(start(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":1,"ad":false})"), Json::parse(R"({"err":2})"));
    EXPECT_EQ(server.Floor("entry", {{"id", 2}, {"slot", 1}, {"characterSrl", 1}, {"isSelectSlot", true}}, s)["err"], 2)
        << "away on a run";

    // Reviving on stage 11 of map 1: 30 of the stage and 1 for each 300 s (and one more) of curing
    // 110 HP at 30 s a point; 50 ruby pays once.
    const auto revive = [&](int stage) { return server.Play("explore/resurrection", {{"characterSrl", 1}, {"stageId", stage}}, s); };
    EXPECT_EQ(revive(101), Json::parse(R"({"err":1})")) << "a stage of another map";
    // Curing 110 HP takes 110 * 30 = 3300 seconds, which makes 3300 / 300 + 1 = 12; with the
    // stage's 30 the price is 42, and 50 - 42 leaves 8. That is too little for a second revival,
    // which gets 3.
    EXPECT_EQ(server.Ask("/play/explore/resurrection", {{"characterSrl", 1}, {"stageId", 11}}, s)["global"]["onUser"]["ruby"], 8);
    EXPECT_EQ(revive(11), Json::parse(R"({"err":3})"));

    const Json exited = server.Ask("/play/explore/exit", Json::parse(R"({"characterSrl":1,"hp":40,"rp":7,"exp":3,
        "isWatchableAd":false,"playType":1,"pickupRuby":2,"pickupGold":25,"isClear":true,
        "pickupItems":[{"itemId":101,"cnt":2},{"itemId":102,"cnt":1}],"killMonsterIds":[1],
        "pickupCharacters":[{"name":"Found","grade":1,"rareType":1,"sexType":2,"skinColorId":3,"hairId":4,"faceId":5,
                             "jobId":2,"pollutionLevel":3,"itemMaskId":30001}]})"), s);
    EXPECT_EQ(exited["ret"]["character"], Json::parse(R"({"srl":1,"hp":40,"rp":7,"exp":3,"isExplore":false})"));
    ASSERT_EQ(exited["ret"]["onPickupCharacters"].size(), 1u);
    const Json& found = exited["ret"]["onPickupCharacters"][0];
    // Beside the reported values this holds what the server adds: the next serial, the rescuer's
    // serial as owner, a place outside, and 0 for the "itemSuitId" the report left out. Just these
    // keys are compared, so the citizen may have more.
    const Json carried = Json::parse(R"({"srl":2,"ownerSrl":1,"isInside":false,"name":"Found","grade":1,"sexType":2,
        "skinColorId":3,"hairId":4,"faceId":5,"jobId":2,"pollutionLevel":3,"itemMaskId":30001,"itemSuitId":0})");
    for (const auto& [key, value] : carried.items()) EXPECT_EQ(found[key], value) << key;
    EXPECT_EQ(exited["ret"]["maps"], Json::parse(R"({"mapId":1,"isClear":true,"challengeTime":0,"star":0})"));
    EXPECT_EQ(exited["ret"]["clearRewards"], Json::array());
    // The gold is 1000 + 25, and the 2 rubies found are added to the 8 the revival left.
    EXPECT_EQ(exited["global"]["onUser"], Json::parse(R"({"gold":1025,"ruby":10})"));

    const Json login = Login(server, guestId)["ret"];
    const Json* runner = CitizenIn(login, 1);
    ASSERT_NE(runner, nullptr);
    // Back at the gate with its hand-in due ("isExplore"), so a restart before it still reaches it.
    const Json home = Json::parse(R"({"hp":40,"rp":7,"exp":3,"isExplore":true,"isInside":true,"shelterFloorId":0,
                                      "lastExploreMapId":1})");
    for (const auto& [key, value] : home.items()) EXPECT_EQ((*runner)[key], value) << key;
    // "characterSrl" tells who holds an item: 1 is the runner here, and after the hand-in it is 0,
    // the shelter's inventory.
    EXPECT_EQ(login["items"], Json::parse(R"([{"characterSrl":1,"itemId":101,"cnt":2},{"characterSrl":1,"itemId":102,"cnt":1}])"))
        << "carried home until the hand-in";
    ASSERT_NE(CitizenIn(login, 2), nullptr);
    EXPECT_EQ(*CitizenIn(login, 2), found) << "carried by its rescuer until the hand-in";
    EXPECT_EQ(login["user"]["gold"], 1025);
    EXPECT_EQ(login["user"]["ruby"], 10);
    for (const Json& map : login["maps"])
        EXPECT_EQ(map["isClear"], map["mapId"] == 1) << map.dump();

    // The hand-in at the gate puts the loot into the inventory; a recipe item teaches its recipe
    // and is used up.
    const std::string s2 = login["sessId"];
    // The report brought no recipe item, so one of item 104 is added to what citizen 1 carries,
    // for the hand-in to use up.
    server.ChangeAccount(s2, [](StoredAccount& a) { a.AddItem(104, 1, 1); });
    const auto handIn = [&](const Json& body) { return server.Play("character/reportExplore", body, s2); };
    // Serial 0 is refused as well: it marks items in the inventory and mutants without a rescuer,
    // and is no citizen.
    for (const char* bad : {R"({})", R"({"srl":"1"})", R"({"srl":7})", R"({"srl":0})"})
        EXPECT_EQ(handIn(Json::parse(bad)), Json::parse(R"({"err":1})")) << bad;
    EXPECT_EQ(handIn({{"srl", 1}}), Json::parse(R"({"onItemRecipeIds":[1]})"));
    // A citizen that exists but carries nothing gets an empty answer, not an error, so a hand-in
    // sent twice is answered without complaint.
    EXPECT_EQ(handIn({{"srl", 1}}), Json::object()) << "nothing left to hand in";
    const Json handedIn = Login(server, guestId)["ret"];
    EXPECT_EQ(handedIn["items"],
              Json::parse(R"([{"characterSrl":0,"itemId":101,"cnt":2},{"characterSrl":0,"itemId":102,"cnt":1}])"));
    EXPECT_EQ((*CitizenIn(handedIn, 1))["isExplore"], false) << "home, nothing left to hand in";
    ASSERT_NE(CitizenIn(handedIn, 2), nullptr);
    EXPECT_EQ((*CitizenIn(handedIn, 2))["ownerSrl"], 0) << "the rescued mutant waits outside";
    EXPECT_EQ((*CitizenIn(handedIn, 2))["isInside"], false);

    // HP and RP above full come home full; a challenge run keeps its best time.
    const std::string s3 = Login(server, guestId)["ret"]["sessId"];
    // This run has playType 2, the challenge, whose report carries a time; the earlier one had 1
    // and left the map's time at 0.
    ASSERT_FALSE(server.Play("explore/start", Json::parse(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":2,"ad":false})"), s3)
                     .contains("err"));
    EXPECT_EQ(server.Play("character/reportExplore", {{"srl", 1}}, s3), Json::parse(R"({"err":2})")) << "out on a run";
    // HP and RP far above what the citizen can have are accepted and cut down to its full values,
    // here 110 HP, instead of being refused as negative ones are.
    const Json second = server.Play("explore/exit", Json::parse(R"({"characterSrl":1,"hp":9999,"rp":9999,"exp":0,
        "isWatchableAd":true,"playType":2,"challengeTime":95})"), s3);
    EXPECT_EQ(second["character"]["hp"], 110);
    // A new citizen starts with full RP, so its value at registration stands for the maximum; the
    // 3 experience points so far have not raised its level.
    EXPECT_EQ(second["character"]["rp"], reg["characters"][0]["rp"]) << "level 1 still";
    EXPECT_EQ(second["maps"]["challengeTime"], 95);
    EXPECT_FALSE(second.contains("clearRewards")) << "cleared before";
}

// A game ended mid-run never reports it: the next login ends the run as a drop-out, with the
// citizen home as it left and what the run found lost, and the citizen can run again.
TEST(StoredPlayTest, ARunLeftOpenEndsAtTheNextLoginAsADropOut) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json reg = Regist(server, "Cut")["ret"];
    const std::string guestId = reg["user"]["channelRefId"];
    // Kept as one value because the same start is sent three times: accepted, refused while the
    // run is open, and accepted again once the login has ended it.
    const Json start = Json::parse(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":1,"ad":false})");
    const auto goldOf = [](const Json& login) { return login["user"]["gold"]; };
    ASSERT_FALSE(server.Play("explore/start", start, reg["sessId"]).contains("err"));
    ASSERT_EQ(server.Play("explore/start", start, reg["sessId"]), Json::parse(R"({"err":2})")) << "on its run";

    // No report came before this login, and the login itself ends the run; the state below is read
    // from its answer.
    const Json login = Login(server, guestId)["ret"];
    const Json* citizen = CitizenIn(login, 1);
    ASSERT_NE(citizen, nullptr);
    // A reported run leaves this true until the hand-in; a dropped one has nothing to hand in, so
    // it is false at once.
    EXPECT_EQ((*citizen)["isExplore"], false);
    EXPECT_EQ((*citizen)["isInside"], true);
    EXPECT_EQ((*citizen)["hp"], reg["characters"][0]["hp"]) << "as it left";
    EXPECT_EQ((*citizen)["exp"], 0);
    EXPECT_EQ(login["items"], Json::array()) << "nothing carried";
    EXPECT_EQ(goldOf(login), goldOf(reg));
    for (const Json& map : login["maps"]) EXPECT_EQ(map["isClear"], false) << map.dump();

    const std::string s = login["sessId"];
    // The report is well formed, so it is refused with 2, the same as for a citizen that never
    // left.
    EXPECT_EQ(server.Play("explore/exit", {{"characterSrl", 1}, {"hp", 1}, {"rp", 1}, {"exp", 5}, {"isWatchableAd", false},
                                           {"playType", 1}, {"pickupGold", 500}}, s),
              Json::parse(R"({"err":2})")) << "the dropped run reports nothing";
    EXPECT_FALSE(server.Play("explore/start", start, s).contains("err")) << "it runs again";
}

// A report that is not what the client sends is refused and changes nothing.
TEST(StoredPlayTest, AMalformedRunReportChangesNothing) {
    TempFolder data;
    StoredServer server(data.Path());
    const std::string s = Regist(server, "Careful")["ret"]["sessId"];
    // The run must be open for the valid report at the end to be accepted, and it has to survive
    // all the refused ones before it.
    ASSERT_FALSE(server.Play("explore/start", Json::parse(R"({"characterSrl":1,"mapId":1,"prepareBuffIds":[],"playType":1,"ad":false})"), s)
                     .contains("err"));
    // Reads the store directly, for a login would end the open run and change what is being
    // compared. The citizen is taken as a whole, so its HP, RP, experience and run state are all
    // covered.
    const auto snapshot = [&] {
        return server.Store().Write([&](stubserver::SqliteDb& db) {
            const std::optional<StoredAccount> a = StoredAccount::FindBySession(db, s);
            Json maps = Json::array();
            for (const auto& [id, m] : a->maps) maps.push_back({id, m.isClear, m.challengeTime});
            Json items = Json::array();
            for (const auto& [key, count] : a->items) items.push_back({key.first, count});
            return Json{{"citizen", a->citizens.at(1)}, {"gold", a->gold}, {"ruby", a->ruby}, {"maps", maps}, {"items", items}};
        });
    };
    const Json before = snapshot();
    // A report that would be accepted as it stands. Each case changes, adds or removes one key of
    // a fresh copy, so a refusal can only come from that key.
    const Json valid = Json::parse(R"({"characterSrl":1,"hp":40,"rp":7,"exp":3,"isWatchableAd":false,"playType":1,
        "pickupGold":25,"isClear":true,"pickupItems":[{"itemId":101,"cnt":2}],"killMonsterIds":[1]})");
    // Covers wrong types, negative numbers, a fraction, numbers above what is accepted (4000000000
    // experience, 2000000 gold) and bad elements in lists. One bad element spoils the whole
    // report: the list of a good item followed by 7 is refused although its first entry is fine.
    const struct {
        const char* key;
        const char* value;  // null: the key left out
    } cases[] = {
        {"characterSrl", "7"}, {"characterSrl", "\"1\""}, {"hp", "-1"}, {"hp", "40.5"}, {"rp", nullptr},
        {"exp", "-3"}, {"exp", "4000000000"}, {"isWatchableAd", "0"}, {"playType", "4"}, {"pickupGold", "-25"},
        {"pickupGold", "2000000"}, {"pickupRuby", "\"2\""}, {"isClear", "1"}, {"challengeTime", "-1"},
        {"pickupItems", R"([{"itemId":101,"cnt":0}])"}, {"pickupItems", R"([{"itemId":-101,"cnt":1}])"},
        {"pickupItems", R"([{"itemId":101,"cnt":2},7])"}, {"pickupItems", R"({"itemId":101,"cnt":2})"},
        {"killMonsterIds", R"(["a"])"}, {"pickupCharacters", R"([1])"},
        {"pickupCharacters", R"([{"grade":1,"rareType":1,"sexType":1,"skinColorId":1,"hairId":1,"faceId":1,"jobId":1,"pollutionLevel":1}])"},
        {"pickupCharacters", R"([{"name":"A","grade":3,"rareType":1,"sexType":1,"skinColorId":1,"hairId":1,"faceId":1,"jobId":1,"pollutionLevel":1}])"},
        {"pickupCharacters", R"([{"name":"A","grade":1,"rareType":1,"sexType":1,"skinColorId":1,"hairId":1,"faceId":1,"jobId":1,"pollutionLevel":1,"itemSuitId":-5}])"},
    };
    for (const auto& c : cases) {
        Json body = valid;
        if (c.value) body[c.key] = Json::parse(c.value); else body.erase(c.key);
        EXPECT_EQ(server.Play("explore/exit", body, s), Json::parse(R"({"err":1})")) << c.key << " " << (c.value ? c.value : "left out");
    }
    // Compared once after the whole table, and before the valid report, which does change the
    // account.
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(server.Play("explore/exit", valid, s).contains("err")) << "the report the cases start from";
}

// A deleted account is gone with its session: the next login under its channel finds none.
TEST(StoredPlayTest, ADroppedOutAccountIsGoneForTheNextLogin) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json ret = Regist(server, "Leaver")["ret"];
    const std::string guestId = ret["user"]["channelRefId"];
    const std::string session = ret["sessId"];
    // A second account, to show that only the one behind the session is deleted.
    const Json other = Regist(server, "Stayer")["ret"];
    EXPECT_EQ(server.Ask("/play/user/dropout", Json::object(), "no-such-session")["err"]["type"], 95);
    EXPECT_EQ(server.Ask("/play/user/dropout", Json::object(), session), Json::parse(R"({"ret":{}})"));
    EXPECT_EQ(Login(server, guestId)["err"]["type"], 1) << "no account under the channel";
    EXPECT_EQ(server.Ask("/play/user/dropout", Json::object(), session)["err"]["type"], 95) << "its session went too";
    EXPECT_EQ(Login(server, other["user"]["channelRefId"])["ret"]["user"]["name"], "Stayer");
}
