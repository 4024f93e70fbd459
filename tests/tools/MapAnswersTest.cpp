// The stand-in's map unlock and expedition rules on a new account of the sample bundle: what each
// accepts, charges and refuses (a refusal changes nothing), an expedition's whole way out and
// home, and the login answer's list of expeditions.
#include <gtest/gtest.h>

#include <string>

#include "stubserver/AccountAnswers.h"
#include "stubserver/MapAnswers.h"

namespace {

using stubserver::MapAnswers;
using stubserver::ShelterTables;
using stubserver::StoredAccount;
using Json = stubserver::stored::Json;

// Each test gets its own new account and calls the rules as plain functions on it, with no server
// or store between. The tests set gold, floors and maps straight on the account to bring about the
// state that the next rule judges.
class MapAnswersTest : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = ShelterTables::Load(DH_SAMPLE_BUNDLE);
        // A fatal failure in SetUp keeps the test body from running, so no test works on tables
        // that failed to load.
        ASSERT_TRUE(loaded) << loaded.Error();
        tables = std::move(loaded).Value();
        account = stubserver::AccountAnswers::NewAccount(tables, Json::object(), kNow);
        // Set by hand so that the sums do not hang on what a new account is given; 5000 covers map
        // 2's price of 1000, so the early refusals are not for want of gold.
        account.gold = 5000;
    }
    // The rule's answer; a refusal must leave the account as it was.
    Json Ask(MapAnswers::Rule rule, const Json& body, std::int64_t now = kNow) {
        // The rule gets the account itself and changes it in place, so a full copy has to be taken
        // before the call.
        const StoredAccount before = account;
        Json answer = rule(account, tables, body, now);
        if (answer.contains("err")) {
            EXPECT_EQ(account.gold, before.gold);
            EXPECT_EQ(account.maps.size(), before.maps.size());
            // Comparing the citizens as text catches a change in any of their fields, not just in
            // their number.
            EXPECT_EQ(Json(account.citizens).dump(), Json(before.citizens).dump()) << "a refusal changed a citizen";
        }
        return answer;
    }
    // The refusal's type, or 0 for an accepted request; the check for "err" comes first because a
    // const Json must not be indexed by a key it lacks.
    static int Refused(const Json& answer) { return answer.contains("err") ? answer["err"]["type"].get<int>() : 0; }
    // Names an expedition by its citizen and theme, enough for the rules that act on a running
    // one; Start also wants a "type", so its bodies are written out.
    static Json Body(std::int32_t srl, std::int32_t thema) { return Json{{"characterSrl", srl}, {"themaId", thema}}; }

    // A fixed time in seconds in place of the clock, so that due times can be checked to the
    // second as offsets from it.
    static constexpr std::int64_t kNow = 1767225600;
    ShelterTables tables;
    StoredAccount account;
};

}  // namespace

TEST_F(MapAnswersTest, AMapUnlocksNextInTheChainWithItsConditionsAndGold) {
    ASSERT_TRUE(account.maps.contains(1));
    ASSERT_FALSE(account.maps.contains(2));
    // Map 2: one open floor of room 2 and 1000 gold; map 3 is not next; map 1 is open.
    struct Case {
        const char* name;
        Json body;
        int refused;
    };
    // A map id sent as text is refused as unknown rather than converted, although map 2 exists.
    const Case cases[] = {
        {"no map", Json{{"mapId", 77}}, MapAnswers::kUnknown},
        {"not a number", Json{{"mapId", "2"}}, MapAnswers::kUnknown},
        {"open already", Json{{"mapId", 1}}, MapAnswers::kNotNow},
        {"not next", Json{{"mapId", 3}}, MapAnswers::kNotNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refused(Ask(&MapAnswers::UnlockMap, c.body)), c.refused);
    }
    // The account still holds 5000 gold here, so the closed room is what the refusal is about.
    account.floors.erase(2);  // the gold room closed: its condition unmet
    EXPECT_EQ(Refused(Ask(&MapAnswers::UnlockMap, Json{{"mapId", 2}})), MapAnswers::kCondition);
    account.floors[2] = 1;
    // One short of the price is refused; below, exactly 1000 is enough and leaves 0.
    account.gold = 999;
    EXPECT_EQ(Refused(Ask(&MapAnswers::UnlockMap, Json{{"mapId", 2}})), MapAnswers::kNoGold);
    account.gold = 1000;
    const Json answer = Ask(&MapAnswers::UnlockMap, Json{{"mapId", 2}});
    EXPECT_EQ(Refused(answer), 0);
    EXPECT_EQ(account.gold, 0);
    // The answer carries the gold left after the charge (1000 - 1000 = 0), not the amount charged.
    EXPECT_EQ(answer["global"]["onUser"]["gold"], 0);
    EXPECT_TRUE(account.maps.contains(2));
}

TEST_F(MapAnswersTest, AnExpeditionGoesOutComesHomeAndShowsAtTheLogin) {
    // Theme 1 holds boss map 2: not cleared, no expedition yet.
    account.maps[2] = {};
    EXPECT_EQ(Refused(Ask(&MapAnswers::Start, Json{{"characterSrl", 1}, {"themaId", 1}, {"type", 1}})), MapAnswers::kNotNow);
    // Cleared before the refusals below, so that they come from the body and not from the map.
    account.maps[2].isClear = true;
    struct Case {
        const char* name;
        Json body;
        int refused;
    };
    const Case refusals[] = {
        {"no citizen", Json{{"characterSrl", 9}, {"themaId", 1}, {"type", 1}}, MapAnswers::kUnknown},
        {"no theme", Json{{"characterSrl", 1}, {"themaId", 9}, {"type", 1}}, MapAnswers::kUnknown},
        {"no type", Json{{"characterSrl", 1}, {"themaId", 1}}, MapAnswers::kUnknown},
        {"type 3", Json{{"characterSrl", 1}, {"themaId", 1}, {"type", 3}}, MapAnswers::kUnknown},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refused(Ask(&MapAnswers::Start, c.body)), c.refused);
    }
    const Json started = Ask(&MapAnswers::Start, Json{{"characterSrl", 1}, {"themaId", 1}, {"type", 2}});
    ASSERT_EQ(Refused(started), 0);
    EXPECT_EQ(started["ret"]["autoExplore"]["characterSrl"], 1);
    EXPECT_EQ(started["ret"]["autoExplore"]["characterState"], 1);
    // Another type makes no difference: the running expedition has type 2, this request type 1.
    EXPECT_EQ(Refused(Ask(&MapAnswers::Start, Json{{"characterSrl", 1}, {"themaId", 1}, {"type", 1}})), MapAnswers::kNotNow)
        << "one expedition a citizen and a theme";

    // Not home yet, nor on the way; then the way home takes as long as the way out.
    EXPECT_EQ(Refused(Ask(&MapAnswers::End, Body(1, 1), kNow + 100)), MapAnswers::kNotNow);
    EXPECT_EQ(Refused(Ask(&MapAnswers::ReExplore, Body(1, 1))), MapAnswers::kNotNow);
    EXPECT_EQ(Refused(Ask(&MapAnswers::Return, Body(1, 2))), MapAnswers::kUnknown) << "another theme";
    // Check takes a list of expeditions and answers for each in a list; asked 60 seconds after the
    // start, it reports a total of 60.
    const Json check = Ask(&MapAnswers::Check, Json{{"autoExploreDatas", Json::array({Body(1, 1)})}, {"type", 3}}, kNow + 60);
    EXPECT_EQ(check["ret"]["autoExplores"][0]["autoExplore"]["autoExploreTotalTs"], 60);
    const Json back = Ask(&MapAnswers::Return, Body(1, 1), kNow + 100);
    EXPECT_EQ(back["ret"]["autoExplore"]["characterState"], 2);
    // Called back 100 seconds after the start, the citizen needs another 100: kNow + 100 + 100.
    EXPECT_EQ(back["ret"]["autoExplore"]["autoExploreReturnCompleteTs"], kNow + 200);
    // The login answer takes its time in milliseconds, the rules in seconds. The expedition is on
    // its way home at this point and is still listed.
    const Json login = stubserver::AccountAnswers::LoginAnswer(account, Json::object(), kNow * 1000);
    ASSERT_EQ(login["ret"]["autoExplores"].size(), 1u);
    EXPECT_EQ(login["ret"]["autoExplores"][0]["themaId"], 1);
    EXPECT_FALSE(login["ret"]["characters"][0].contains("autoExplore")) << "the citizens go out as the client knows them";
    // The second of arrival counts as home: 199 is refused and 200 accepted, and the accepted End
    // removes the expedition.
    EXPECT_EQ(Refused(Ask(&MapAnswers::End, Body(1, 1), kNow + 199)), MapAnswers::kNotNow);
    EXPECT_EQ(Refused(Ask(&MapAnswers::End, Body(1, 1), kNow + 200)), 0);
    EXPECT_TRUE(MapAnswers::ExpeditionsOf(account).empty());
}

TEST_F(MapAnswersTest, AGiveUpBringsTheCitizenHomeHurtAndEmptyHanded) {
    account.maps[2] = {true, 0, 0};
    ASSERT_EQ(Refused(Ask(&MapAnswers::Start, Json{{"characterSrl", 1}, {"themaId", 1}, {"type", 1}})), 0);
    // The same item id is put in two places, so the give-up has to tell the items apart by where
    // they are kept: the three go, the five stay.
    account.AddItem(101, 3, 1);
    account.AddItem(101, 5);
    EXPECT_EQ(Refused(Ask(&MapAnswers::Resurrection, Body(1, 1))), MapAnswers::kNotNow) << "alive";
    // Citizen 2 has no expedition, and one such entry in the list refuses the check.
    EXPECT_EQ(Refused(Ask(&MapAnswers::Check, Json{{"autoExploreDatas", Json::array({Body(2, 1)})}, {"type", 1}})),
              MapAnswers::kUnknown);
    EXPECT_EQ(Refused(Ask(&MapAnswers::GiveUp, Body(1, 1))), 0);
    // Hurt means 1 hp, not 0.
    EXPECT_EQ(account.citizens[1]["hp"], 1);
    EXPECT_EQ(account.ItemCount(101, 1), 0);
    EXPECT_EQ(account.ItemCount(101), 5) << "the inventory keeps its own";
    // The give-up removed the expedition, so a later request finds none and gets kUnknown, not
    // kNotNow.
    EXPECT_EQ(Refused(Ask(&MapAnswers::FastReturn, Body(1, 1))), MapAnswers::kUnknown) << "home already";
}
