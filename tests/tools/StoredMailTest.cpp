// The stand-in's mail and lobby ads on stored accounts: the welcome gift of a new shelter, taken
// with its package credited in the same transaction; a raid report sent to the defender and
// deleted; store purchases kept as mail; the count of waiting posts in every answer and the login;
// the random ad box, ad-skip items and prepare buffs earned by a video. Every refusal changes
// nothing.
#include <gtest/gtest.h>

#include "stubserver/MailAnswers.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::MailAnswers;
using stubserver::StoredAccount;

namespace {

// The two parts of a registration a test needs later: the session goes with play requests, while
// the guest id is what a new login asks for and outlives the session.
struct Player {
    std::string session, guestId;
};

Player NewPlayer(StoredServer& server, const std::string& name) {
    const Json ret = Regist(server, name)["ret"];
    return {ret["sessId"], ret["user"]["channelRefId"]};
}

// Reads the account straight from the store, so a test can check values without going through an
// answer. The result is a copy that later requests do not touch, which is why it serves as the
// "before" of a comparison. The session must belong to an account, since the lookup is
// dereferenced unchecked.
StoredAccount Account(StoredServer& server, const std::string& session) {
    return server.Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, session); });
}

// A missing "global" or "postCnt" gives null, so a comparison with a number fails as an ordinary
// expectation instead of throwing.
Json PostCnt(const Json& answer) { return answer.value("global", Json::object()).value("postCnt", Json()); }

}  // namespace

TEST(StoredMailTest, ANewShelterTakesItsWelcomeGiftOnceAndTheNextLoginHasItCredited) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json regist = Regist(server, "Ada");
    EXPECT_EQ(PostCnt(regist), 1) << "the welcome gift waits";
    const Player ada{regist["ret"]["sessId"], regist["ret"]["user"]["channelRefId"]};
    const Player bob = NewPlayer(server, "Bob");

    // Ask returns the whole answer, whose "global" part holds the count; Play returns only "ret",
    // or the bare error number under "err".
    const Json gets = server.Ask("/play/post/gets", Json::object(), ada.session);
    ASSERT_EQ(gets["ret"]["posts"].size(), 1u);
    const Json gift = gets["ret"]["posts"][0];
    EXPECT_EQ(gift["type"], MailAnswers::kMessage);
    EXPECT_EQ(gift["sendUserName"], MailAnswers::kWelcomeSender);
    EXPECT_EQ(gift["memo"], MailAnswers::kWelcomeMemo);
    // The post names the package, not its contents; the rows inside appear only in the answer to
    // taking it.
    EXPECT_EQ(gift["reward"], Json::parse(R"({"type":4,"refId":7601,"ref":"0"})"));
    EXPECT_FALSE(gift.contains("ref"));
    EXPECT_EQ(PostCnt(gets), 1);
    // A real serial of another account, so the refusal below depends on who owns the post and not
    // on whether it exists.
    const Json bobsGift = server.Play("post/gets", Json::object(), bob.session)["posts"][0];

    const StoredAccount before = Account(server, ada.session);
    // The request that works is the gift's serial with storageType 1, and each row departs from it
    // in one respect. All of them end in the same refusal, so another player's post looks no
    // different from a missing one.
    const struct {
        const char* why;
        Json body;
        int refusal;
    } refused[] = {
        {"no serial", {{"storageType", 1}}, MailAnswers::kNoPost},
        {"a serial of text", {{"srl", "1"}, {"storageType", 1}}, MailAnswers::kNoPost},
        {"another kind", {{"srl", gift["srl"]}, {"storageType", 4}}, MailAnswers::kNoPost},
        {"another player's post", {{"srl", bobsGift["srl"]}, {"storageType", 1}}, MailAnswers::kNoPost},
        {"no such post", {{"srl", 999}, {"storageType", 1}}, MailAnswers::kNoPost},
    };
    for (const auto& c : refused) EXPECT_EQ(server.Play("post/reward", c.body, ada.session), Json({{"err", c.refusal}})) << c.why;
    EXPECT_EQ(Account(server, ada.session).gold, before.gold);

    // Taken: the package's rows are given and listed, the post is gone, and the count says so.
    const Json taken = server.Ask("/play/post/reward", {{"srl", gift["srl"]}, {"storageType", 1}}, ada.session);
    EXPECT_EQ(taken["ret"]["rewards"], Json::parse(R"([{"type":1,"refId":0,"ref":"2000"},{"type":2,"refId":0,"ref":"30"},
                                                       {"type":7,"refId":101,"ref":"3"}])"));
    EXPECT_EQ(taken["global"]["onUser"]["gold"], before.gold + 2000);
    EXPECT_EQ(PostCnt(taken), 0);
    // The post was removed when it was taken, so the same serial now answers like an unknown one.
    EXPECT_EQ(server.Play("post/reward", {{"srl", gift["srl"]}, {"storageType", 1}}, ada.session), Json({{"err", MailAnswers::kNoPost}}))
        << "taken once";
    const Json login = Login(server, ada.guestId);
    EXPECT_EQ(login["ret"]["user"]["gold"], before.gold + 2000);
    EXPECT_EQ(login["ret"]["user"]["ruby"], before.ruby + 30);
    EXPECT_EQ(PostCnt(login), 0);
    // The login gave Ada a new session, and only the latest one is accepted, so the account is
    // looked up by that one.
    EXPECT_EQ(Account(server, login["ret"]["sessId"]).ItemCount(101), before.ItemCount(101) + 3);
    EXPECT_EQ(PostCnt(Login(server, bob.guestId)), 1) << "the other shelter's gift is its own";
}

TEST(StoredMailTest, ARaidReportReachesTheDefenderAndTheDeletionsSpareWhatHoldsAnAttachment) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player defender = NewPlayer(server, "Defender");
    const Player striker = NewPlayer(server, "Striker");
    const Json report = Json::parse(R"({"randomSeed":77,"isWin":true,"striker":[],"strikerName":"Striker","enemy":{"gateHp":9}})");
    // No raid is played: the report is written through the mail code directly, with both accounts
    // read in the same transaction. Write hands back its callback's result; none is wanted here,
    // so it is 0.
    server.Store().Write([&](stubserver::SqliteDb& db) {
        const StoredAccount attacker = *StoredAccount::FindBySession(db, striker.session);
        const StoredAccount target = *StoredAccount::FindBySession(db, defender.session);
        MailAnswers::SendRaidReport(db, target.srl, attacker, report, 1800000000);
        return 0;
    });
    const Json posts = server.Play("post/gets", Json::object(), defender.session)["posts"];
    ASSERT_EQ(posts.size(), 2u);
    const Json raid = posts[0];  // the newest first
    EXPECT_EQ(raid["type"], MailAnswers::kRaidReport);
    EXPECT_EQ(raid["sendUserSrl"], Account(server, striker.session).srl);
    EXPECT_EQ(raid["sendUserName"], "Striker");
    EXPECT_EQ(raid["ref"], report);
    EXPECT_FALSE(raid.contains("reward"));
    // The serial and the kind both match here, so the post is found and the refusal is the one for
    // a post without a reward, not kNoPost.
    EXPECT_EQ(server.Play("post/reward", {{"srl", raid["srl"]}, {"storageType", 3}}, defender.session),
              Json({{"err", MailAnswers::kNothingToTake}}))
        << "a report is replayed, not taken";

    // A list that is missing, is no array or holds a text serial is refused outright, unlike the
    // well-formed list below, where an unknown serial is merely passed over.
    for (const char* bad : {R"({})", R"({"srls":3})", R"({"srls":[1,"2"]})"})
        EXPECT_EQ(server.Play("post/removes", Json::parse(bad), defender.session), Json({{"err", MailAnswers::kNoPost}})) << bad;
    // The report goes; the gift, which holds an attachment, and a serial of no post stay as they are;
    // the same list sent again is answered the same.
    const Json removes{{"srls", {raid["srl"], posts[1]["srl"], 999}}};
    // On the second pass the report's serial is already unknown, as 999 is on both; the count
    // stays 1 for the gift.
    for (int time = 0; time < 2; ++time) {
        const Json answer = server.Ask("/play/post/removes", removes, defender.session);
        EXPECT_EQ(answer["ret"], Json::object());
        EXPECT_EQ(PostCnt(answer), 1);
    }
    EXPECT_EQ(server.Play("post/gets", Json::object(), defender.session)["posts"].size(), 1u);
    EXPECT_EQ(PostCnt(Login(server, defender.guestId)), 1);
}

TEST(StoredMailTest, UndeliveredStorePurchasesAreKeptAsMailAllOrNone) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player p = NewPlayer(server, "Buyer");
    const Json one{{"id", 2}, {"inAppPaidObj", "r1"}, {"platformType", 1}};
    const Json none{{"id", 3}, {"inAppPaidObj", "r2"}, {"platformType", 1}};  // a ruby product
    // Sale 2 is valid and comes first, so it would be in the mailbox now if purchases were kept
    // one by one.
    EXPECT_EQ(server.Play("lobby/rePayment", {{"products", {one, none}}}, p.session), Json({{"err", 1}}));
    EXPECT_EQ(server.Play("post/gets", Json::object(), p.session)["posts"].size(), 1u) << "none kept";

    const StoredAccount before = Account(server, p.session);
    // Receipt "r1" is used again: had the refused request recorded it, this purchase would count
    // as delivered and "changed" would have one entry.
    const Json kept = server.Ask("/play/lobby/rePayment", {{"products", {one, {{"id", 1}, {"inAppPaidObj", "r3"}, {"platformType", 1}}}}},
                                 p.session);
    ASSERT_EQ(kept["ret"]["changed"].size(), 2u) << "each purchase counted";
    EXPECT_EQ(kept["ret"]["changed"][0]["id"], 2);
    EXPECT_EQ(kept["ret"]["changed"][1]["id"], 1);
    EXPECT_EQ(PostCnt(kept), 3);
    EXPECT_EQ(Account(server, p.session).ruby, before.ruby) << "delivered by mail, not at once";
    const Json posts = server.Play("post/gets", Json::object(), p.session)["posts"];
    ASSERT_EQ(posts.size(), 3u);
    for (const Json& post : {posts[0], posts[1]}) EXPECT_EQ(post["type"], MailAnswers::kKeptPurchase);
    // The two purchases may come in either order, so the ruby one is found by its "ref", the id of
    // the sale.
    const Json ruby = posts[0]["ref"] == 2 ? posts[0] : posts[1];
    EXPECT_EQ(ruby["ref"], 2) << "the sale";
    EXPECT_EQ(ruby["reward"], Json::parse(R"({"type":2,"refId":0,"ref":"100"})"));
    // A kept purchase is taken with storageType 5, where the gift takes 1. Only now do the 100
    // rubies reach the account.
    EXPECT_EQ(server.Play("post/reward", {{"srl", ruby["srl"]}, {"storageType", 5}}, p.session)["rewards"],
              Json::parse(R"([{"type":2,"refId":0,"ref":"100"}])"));
    EXPECT_EQ(Account(server, p.session).ruby, before.ruby + 100);
}

TEST(StoredMailTest, TheLobbysAdsAnswerFromTheStore) {
    TempFolder data;
    StoredServer server(data.Path());
    const Player p = NewPlayer(server, "Viewer");
    const auto play = [&](const char* path, const Json& body = Json::object()) { return server.Ask(std::string("/play/") + path, body, p.session); };
    // Gives 0 when there is no error, so a request accepted by mistake shows up as a plain
    // mismatch.
    const auto err = [](const Json& answer) { return answer.value("err", Json::object()).value("type", 0); };

    // The random ad box: placed when due, opened once after its video.
    EXPECT_EQ(err(play("lobby/rewardAd", {{"adType", 1}})), 2) << "no box placed";
    const Json placed = play("lobby/refreshRandomAdTs");
    ASSERT_TRUE(placed.contains("ret")) << placed.dump();
    const auto placedAt = placed["global"]["onUser"]["lastLobbyRandomAdTs"];
    EXPECT_GT(placedAt, 0);
    EXPECT_EQ(err(play("lobby/refreshRandomAdTs")), 2) << "not due again yet";
    // Refused with the box in place, and the box must not be used up by it: the next request still
    // opens it.
    EXPECT_EQ(err(play("lobby/rewardAd", {{"adType", 2}})), 1);
    const std::int64_t gold = Account(server, p.session).gold;
    const Json opened = play("lobby/rewardAd", {{"adType", 1}});
    EXPECT_EQ(opened["ret"]["rewards"], Json::parse(R"([{"type":1,"refId":0,"ref":"500"},{"type":7,"refId":102,"ref":"1"},
                                                        {"type":3,"refId":1,"ref":"1"}])"));
    EXPECT_EQ(Account(server, p.session).gold, gold + 500);
    EXPECT_EQ(err(play("lobby/rewardAd", {{"adType", 1}})), 2) << "opened once";

    // Ad-skip items: none at first; those held are spent one at a time.
    EXPECT_EQ(err(play("lobby/skipAd")), 2);
    // Written to the store directly because no request in this test earns such items; one use
    // leaves 1, and the login at the end must show the same.
    server.ChangeAccount(p.session, [](StoredAccount& a) { a.skipAdCount = 2; });
    EXPECT_EQ(play("lobby/skipAd")["global"]["onUser"]["skipAdCount"], 1);

    // A prepare buff by video: one more of a buff of the bundle, with the box's buff 1 kept.
    EXPECT_EQ(err(play("lobby/rewardAdPick", {{"id", 99}})), 1);
    EXPECT_EQ(err(play("lobby/rewardAdPick", {{"id", "3"}})), 1);
    EXPECT_EQ(play("lobby/rewardAdPick", {{"id", 3}})["global"]["onUser"]["prepareBuffCntPerId"], Json::parse(R"({"1":1,"3":1})"));

    const Json user = Login(server, p.guestId)["ret"]["user"];
    EXPECT_EQ(user["skipAdCount"], 1);
    EXPECT_EQ(user["lastLobbyRandomAdTs"], placedAt);
    EXPECT_EQ(user["prepareBuffCntPerId"], Json::parse(R"({"1":1,"3":1})"));
}
