// The stand-in's collections on stored accounts: the book takes what the account holds and what a
// run killed, and the login lists it; collection events run from the bundle, their claims counted
// per cycle, an ended cycle settled (its event items taken) at the next claim, ad item or login;
// the citizen sets' claims; each credited in the request's transaction, each refusal changing
// nothing.
#include <gtest/gtest.h>

#include <ctime>

#include "stubserver/AccountAnswers.h"
#include "stubserver/CollectionAnswers.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::CollectionAnswers;
using stubserver::StoredAccount;

namespace {

// Serials of events, sent as "eventSrl": the first pays up to a fixed cap, the second counts its
// claims anew each cycle.
constexpr std::int32_t kScrapDrive = 7701, kDailyTickets = 7702;  // the bundle's events
// Item ids. The ticket's id equals kScrapDrive's serial, but they are separate numberings: 7701 as
// "eventItem" is the ticket, as "eventSrl" the scrap event.
constexpr std::int32_t kScrap = 101, kTicket = 7701;

// What a test needs to act as a registered player: the guest id to log in again, the session for
// play requests (replaced at a login) and the account's serial for direct work on the store.
struct Player {
    std::string session, guestId;
    std::int64_t srl = 0;
};

// Requests go through a real server on a store in a temporary folder, while the helpers read and
// edit that store between requests. This lets a test give items or age a cycle without waiting,
// then see through the next answer how the server takes it.
class StoredCollectionTest : public testing::Test {
protected:
    void SetUp() override {
        const Json ret = Regist(server, "Ada")["ret"];
        // The answer gives the serial as text, hence the conversion.
        ada = {ret["sessId"], ret["user"]["channelRefId"], std::stoll(ret["user"]["srl"].get<std::string>())};
    }
    // A copy read afresh from the store at each call, so it shows what the last request saved;
    // editing it changes nothing stored, which is what Change is for. The session must be a stored
    // one, as the result is dereferenced.
    StoredAccount Account() {
        return server.Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, ada.session); });
    }
    template <class Edit>
    void Change(Edit change) {
        server.ChangeAccount(ada.session, change);
    }
    // A fresh login of Ada; its "ret" (the session follows it).
    Json LogIn() {
        const Json ret = Login(server, ada.guestId)["ret"];
        ada.session = ret["sessId"];
        return ret;
    }
    // For states that requests cannot bring about at once, such as claims of a past cycle. The
    // updates below have no WHERE, which works because a single event has been claimed in that
    // test.
    void Sql(const std::string& sql) {
        server.Store().Write([&](stubserver::SqliteDb& db) {
            db.Exec(sql);
            return 0;
        });
    }
    // Whole days since the events' start, counted from 0 by integer division: 90000 seconds after
    // it gives 1. It reads the real clock, as the server runs on real time.
    std::int64_t CycleNow() const { return (std::time(nullptr) - 1767225600) / 86400; }

    // Declared before the server, whose initialiser needs the path; members are destroyed in
    // reverse, so the folder also outlives the server.
    TempFolder data;
    StoredServer server{data.Path()};
    Player ada;
};

}  // namespace

TEST_F(StoredCollectionTest, TheBookTakesTheItemsHeldNamedCitizensAndARunsKillsAndTheLoginListsIt) {
    Json login = LogIn();
    EXPECT_EQ(login["collections"], Json::array());
    ASSERT_EQ(login["collectionEvent"].size(), 2u) << "the bundle's running events";
    EXPECT_EQ(login["collectionEvent"][0], Json::parse(R"({"eventSrl":7701,"eventTitle":"COLLECTION_EVENT_7701","eventType":1,
        "eventStart":1767225600,"eventEnd":2082758400,"eventCounter":3,"eventReward":{"type":2,"refId":0,"ref":10},
        "eventItem":[{"id":101,"cnt":3}]})"));
    // For this event the field holds a duration in seconds, not a moment as in the event above; it
    // is the 86400 that CycleNow divides by.
    EXPECT_EQ(login["collectionEvent"][1]["eventEnd"], 86400) << "a cyclic event's length";
    EXPECT_EQ(login["collectionReward"], Json::array());
    EXPECT_EQ(login["collectionCharacter"], Json::array());

    // The welcome gift's scrap; a named citizen of the account; a run that killed monster 11 (and
    // reports one that is no monster of the bundle).
    const Json gift = server.Play("post/gets", Json::object(), ada.session)["posts"][0];
    server.Play("post/reward", {{"srl", gift["srl"]}, {"storageType", 1}}, ada.session);
    Change([](StoredAccount& a) {
        // Copied from the first citizen so that no field is missing; its serial must match the key
        // 2 it is stored under.
        Json named = a.citizens.at(1);
        named["srl"] = 2;
        named["citizenNamedId"] = 3;
        a.citizens[2] = named;
    });
    ASSERT_FALSE(server.Play("explore/start", {{"characterSrl", 1}, {"mapId", 100}, {"playType", 1}, {"prepareBuffIds", Json::array()},
                                              {"ad", false}}, ada.session)
                     .contains("err"));
    // Monster 11 is reported twice and must give one entry in the book; 999 must give none.
    ASSERT_FALSE(server.Play("explore/exit", {{"characterSrl", 1}, {"hp", 10}, {"rp", 10}, {"exp", 0}, {"isWatchableAd", false},
                                             {"playType", 1}, {"killMonsterIds", {11, 11, 999}}}, ada.session)
                     .contains("err"));
    login = LogIn();
    // Types 1, 2 and 3 are items, monsters and named citizens. The last is listed by its
    // citizenNamedId, 3, not by its serial, 2.
    EXPECT_EQ(login["collections"], Json::parse(R"([{"type":1,"refId":101},{"type":2,"refId":11},{"type":3,"refId":3}])"));
}

TEST_F(StoredCollectionTest, AnEventClaimTakesItsItemsAndPaysUpToItsCapAndTheNextLoginCountsIt) {
    // Ask gives the whole answer, needed here for "global" beside "ret"; Play gives the inner
    // part, with a refusal as a bare {"err": code}.
    const auto claim = [&](std::int32_t srl) { return server.Ask("/play/lobby/rewardCollection", {{"eventSrl", srl}}, ada.session); };
    // A malformed or unknown serial is kUnknown; a known event whose items are missing is kNotNow.
    const struct {
        const char* why;
        Json body;
        int refusal;
    } refused[] = {
        {"no serial", Json::object(), CollectionAnswers::kUnknown},
        {"a serial of text", {{"eventSrl", "7701"}}, CollectionAnswers::kUnknown},
        {"no such event", {{"eventSrl", 99}}, CollectionAnswers::kUnknown},
        {"the scrap not held", {{"eventSrl", kScrapDrive}}, CollectionAnswers::kNotNow},
    };
    for (const auto& c : refused) EXPECT_EQ(server.Play("lobby/rewardCollection", c.body, ada.session), Json({{"err", c.refusal}})) << c.why;

    const std::int64_t ruby = Account().ruby;
    // Each claim takes 3 scrap, so 10 become 7 after the first and 1 after the third.
    Change([](StoredAccount& a) { a.AddItem(kScrap, 10); });
    const Json first = claim(kScrapDrive);
    // The reward's amount is text here, "10", while the login's event list has it as a number. An
    // event without cycles reports cycle 0.
    EXPECT_EQ(first["ret"], Json::parse(R"({"rewards":[{"type":2,"refId":0,"ref":"10"}],"eventCounter":1,"eventCycle":0})"));
    EXPECT_EQ(first["global"]["onUser"]["ruby"], ruby + 10);
    EXPECT_EQ(Account().ItemCount(kScrap), 7);
    EXPECT_EQ(claim(kScrapDrive)["ret"]["eventCounter"], 2);
    EXPECT_EQ(claim(kScrapDrive)["ret"]["eventCounter"], 3);
    EXPECT_EQ(server.Play("lobby/rewardCollection", {{"eventSrl", kScrapDrive}}, ada.session), Json({{"err", CollectionAnswers::kNotNow}}))
        << "claimed to its cap of 3";
    EXPECT_EQ(Account().ItemCount(kScrap), 1);
    EXPECT_EQ(Account().ruby, ruby + 30);

    const Json login = LogIn();
    // The count is kept with the account, not the session, so a fresh login still shows 3.
    EXPECT_EQ(login["collectionReward"], Json::parse(R"([{"eventSrl":7701,"eventCounter":3,"eventCycle":0}])"));
    EXPECT_EQ(login["user"]["ruby"], ruby + 30);
}

TEST_F(StoredCollectionTest, ACyclicEventCountsPerCycleAndAnEndedCycleTakesItsEventItems) {
    const auto claim = [&] { return server.Ask("/play/lobby/rewardCollection", {{"eventSrl", kDailyTickets}}, ada.session); };
    // The ticket comes by the event's ad; another item is no ad item.
    EXPECT_EQ(server.Play("lobby/rewardAdCollection", {{"eventItem", kScrap}}, ada.session), Json({{"err", CollectionAnswers::kUnknown}}));
    EXPECT_EQ(server.Play("lobby/rewardAdCollection", Json::object(), ada.session), Json({{"err", CollectionAnswers::kUnknown}}));
    EXPECT_EQ(server.Play("lobby/rewardAdCollection", {{"eventItem", kTicket}}, ada.session)["rewards"],
              Json::parse(R"([{"type":7,"refId":7701,"ref":"1"}])"));
    EXPECT_EQ(Account().ItemCount(kTicket), 1);
    const std::int64_t gold = Account().gold;
    // Taken once and used for the later expectations too: the test moves the stored claims back,
    // while the current cycle stays the same.
    const std::int64_t cycle = CycleNow();
    EXPECT_EQ(claim()["ret"], Json({{"rewards", Json::parse(R"([{"type":1,"refId":0,"ref":"300"}])")}, {"eventCounter", 1}, {"eventCycle", cycle}}));
    EXPECT_EQ(Account().gold, gold + 300);

    // The cycle of the claims ends (the store's count is of the cycle before): a held ticket goes at
    // the next claim, which answers the serial taken instead of the reward.
    Sql("UPDATE collection_events SET cycle = cycle - 1, cnt = 2");
    Change([](StoredAccount& a) { a.AddItem(kTicket, 2); });
    const Json changed = claim();
    // This request just settles the old cycle: both tickets go and no gold is paid, so the player
    // has to claim again.
    EXPECT_EQ(changed["ret"], Json({{"eventCycleChange", kTicket}}));
    EXPECT_EQ(Account().ItemCount(kTicket), 0);
    EXPECT_EQ(Account().gold, gold + 300);
    EXPECT_EQ(LogIn()["collectionReward"], Json::parse(R"([{"eventSrl":7702,"eventCounter":0,"eventCycle":)" + std::to_string(cycle) + "}]"))
        << "the new cycle counts from 0";

    // An ad item fetched in a new cycle finds the old one gone first; so does a login.
    Sql("UPDATE collection_events SET cycle = cycle - 1");
    Change([](StoredAccount& a) { a.AddItem(kTicket, 1); });
    server.Play("lobby/rewardAdCollection", {{"eventItem", kTicket}}, ada.session);
    // Had the old cycle not been settled first, the old ticket and the new one would make 2.
    EXPECT_EQ(Account().ItemCount(kTicket), 1) << "the old ticket went, the new one came";
    // The ticket from the ad is still held, so this login has both a count to reset and an item to
    // take.
    Sql("UPDATE collection_events SET cycle = cycle - 1, cnt = 1");
    const Json login = LogIn();
    EXPECT_EQ(login["collectionReward"][0]["eventCounter"], 0);
    EXPECT_EQ(login["collectionReward"][0]["eventCycle"], cycle);
    for (const Json& item : login["items"]) EXPECT_NE(item["itemId"], kTicket) << "the login settled the ended cycle";
    EXPECT_EQ(Account().ItemCount(kTicket), 0);

    // Two claims a cycle.
    Change([](StoredAccount& a) { a.AddItem(kTicket, 3); });
    // Three tickets for two claims at one each: a ticket is left, so the third claim is refused
    // for the cap and not for want of one.
    EXPECT_EQ(claim()["ret"]["eventCounter"], 1);
    EXPECT_EQ(claim()["ret"]["eventCounter"], 2);
    EXPECT_EQ(server.Play("lobby/rewardCollection", {{"eventSrl", kDailyTickets}}, ada.session), Json({{"err", CollectionAnswers::kNotNow}}));
    EXPECT_EQ(Account().ItemCount(kTicket), 1);

    // A completed mission's answer carries the counters.
    Change([](StoredAccount& a) { a.missions = {{10000, 1}}; });
    // Mission 10000 was put on the account as ready to complete. The answer must show the 2 claims
    // just made, since the counters travel with it and no login comes between.
    const Json updates = server.Play("mission/updates", {{"completeIds", {10000}}, {"openIds", {721}}}, ada.session);
    ASSERT_FALSE(updates.contains("err")) << updates.dump();
    EXPECT_EQ(updates["collectionReward"], Json::parse(R"([{"eventSrl":7702,"eventCounter":2,"eventCycle":)" + std::to_string(cycle) + "}]"));
}

TEST_F(StoredCollectionTest, ASetsCitizensAreRewardedOnceCollectedAndTheSetOnceAllAre) {
    // In the request "characterId" is the named citizen and "id" the set; the helper takes them in
    // that order.
    const auto character = [&](std::int32_t id, std::int32_t set) {
        return server.Play("lobby/rewardCharacter", {{"characterId", id}, {"id", set}}, ada.session);
    };
    const auto setReward = [&](std::int32_t set) { return server.Play("lobby/rewardSetCharacter", {{"id", set}}, ada.session); };
    // A citizen of the set who is not collected yet is kNotNow, as that can change; a citizen of
    // another set or a set that does not exist is kUnknown.
    EXPECT_EQ(character(1, 1), Json({{"err", CollectionAnswers::kNotNow}})) << "Mara is not collected";
    EXPECT_EQ(character(3, 1), Json({{"err", CollectionAnswers::kUnknown}})) << "Ivo is in set 2";
    EXPECT_EQ(character(1, 99), Json({{"err", CollectionAnswers::kUnknown}}));
    EXPECT_EQ(setReward(99), Json({{"err", CollectionAnswers::kUnknown}}));
    // Mara (1) and Bram (2) are entered in the book directly, by the account's serial, so the
    // account need not hold the citizens themselves.
    server.Store().Write([&](stubserver::SqliteDb& db) {
        for (const std::int32_t named : {1, 2}) CollectionAnswers::Collect(db, ada.srl, CollectionAnswers::kNamedCitizen, named);
        return 0;
    });
    // Both are collected by now, yet the set refuses: it goes by the citizens already rewarded,
    // not by those collected.
    EXPECT_EQ(setReward(1), Json({{"err", CollectionAnswers::kNotNow}})) << "no citizen rewarded yet";

    const std::int64_t ruby = Account().ruby, gold = Account().gold;
    const Json mara = character(1, 1);
    EXPECT_EQ(mara["rewards"], Json::parse(R"([{"type":2,"refId":0,"ref":"10"}])"));
    EXPECT_EQ(mara["collection"]["id"], 1);
    // Still open after one of two citizens; it turns 1 with the set's own reward, not with the
    // last citizen's.
    EXPECT_EQ(mara["collection"]["rewardComplete"], 0);
    EXPECT_EQ(mara["collection"]["characterReward"], Json({1}));
    EXPECT_EQ(character(1, 1), Json({{"err", CollectionAnswers::kNotNow}})) << "once";
    EXPECT_EQ(setReward(1), Json({{"err", CollectionAnswers::kNotNow}})) << "Bram is not rewarded";
    // The list grows with each claim and holds the citizens rewarded so far, 1 and then 2.
    EXPECT_EQ(character(2, 1)["collection"]["characterReward"], Json({1, 2}));
    const Json set = setReward(1);
    // The serial is the one Mara's claim answered: a set has one record, which later claims
    // update.
    EXPECT_EQ(set["collection"], Json({{"srl", mara["collection"]["srl"]}, {"id", 1}, {"rewardComplete", 1}, {"characterReward", {1, 2}}}));
    EXPECT_FALSE(set["rewards"].empty()) << "the package's rows";
    EXPECT_EQ(setReward(1), Json({{"err", CollectionAnswers::kNotNow}})) << "once";

    const Json login = LogIn();
    EXPECT_EQ(login["collectionCharacter"], Json::array({set["collection"]}));
    EXPECT_EQ(login["user"]["ruby"], ruby + 10);
    // Mara's reward was 10 ruby; Bram's and the set's add 1500 gold together. The refused repeats
    // in between must have paid nothing, or these sums would be higher.
    EXPECT_EQ(login["user"]["gold"], gold + 1000 + 500) << "Bram's gold and the set's package";
}
