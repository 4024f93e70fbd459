// The stand-in's character rules on an account in memory: every refusal by table (bad values,
// wrong characters, nothing to do, short of gold or rubies) leaves the account as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stubserver/CharacterAnswers.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"

namespace {

using stubserver::CharacterAnswers;
using stubserver::StoredAccount;
using Json = CharacterAnswers::Json;
using Rule = Json (*)(StoredAccount&, const stubserver::ShelterTables&, const Json&, std::int64_t);

// Builds one character as the account stores it. The cases rest on three of the fields: grade 1
// makes it a mutant and grade 2 a citizen, inside says whether it lives in the shelter or waits,
// and a nonzero owner is the serial of the character that carries it. It has no itemSuitId or
// itemMaskId key, which stands for wearing nothing.
Json Citizen(std::int32_t srl, std::int32_t grade, bool inside, std::int32_t owner = 0) {
    return Json{{"srl", srl},   {"ownerSrl", owner}, {"name", "A"},      {"grade", grade}, {"con", 1},
                {"exp", 0},     {"hp", 10},          {"rp", 1},          {"isInside", inside},
                {"isExplore", false}, {"desireId", 0}, {"desireCnt", 0}};
}

// Sets up an account where each character plays one part: 1 is a citizen at home, 2 a citizen
// waiting outside, 3 a mutant, and 4 is carried by 1 and holds two of item 10001. Serial 1 must
// stay the only one inside, since the case of removing the last citizen at home depends on it.
// Gold and rubies are plentiful, so a type 3 refusal comes up only where a case takes them away.
StoredAccount Account() {
    StoredAccount a;
    a.gold = 1000000;
    a.ruby = 1000;
    a.citizens[1] = Citizen(1, 2, true);
    a.citizens[2] = Citizen(2, 2, false);
    a.citizens[3] = Citizen(3, 1, false);
    a.citizens[4] = Citizen(4, 1, false, 1);
    a.AddItem(10001, 2, 4);
    return a;
}

// Turns the account into text, so that two states can be compared at once and a failure prints
// both. Only citizens, items, gold and rubies go in; a rule that changes any other part of the
// account needs that part added here, or the comparison can't notice it.
std::string Dump(const StoredAccount& a) {
    Json out = Json::object();
    for (const auto& [srl, c] : a.citizens) out[std::to_string(srl)] = c;
    // Items are keyed by id and owner, so the carried stack becomes "item 10001/4". The prefix
    // keeps item keys apart from the bare serials used for the citizens.
    for (const auto& [key, count] : a.items) out["item " + std::to_string(key.first) + "/" + std::to_string(key.second)] = count;
    out["gold"] = a.gold;
    out["ruby"] = a.ruby;
    return out.dump();
}

// In the rows, type 1 goes with a body that is malformed or names something unknown, type 2 with a
// request that the character's state or the rule forbids (an unknown removal type and a name of
// bad length are here too), and type 3 with too little gold or too few rubies. A list with one bad
// entry is refused as a whole, so its good entries must not have been applied either.
TEST(CharacterAnswers, RefusalsLeaveTheAccountAsItWas) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    // Stops the test here on a failed load, because every row below takes tables.Value().
    ASSERT_TRUE(tables) << tables.Error();
    struct Case {
        const char* what;
        Rule rule;
        Json body;
        int type;
        // Optional last step of the setup. A row that leaves it out gets an empty function, which
        // tests false in the loop and isn't called.
        std::function<void(StoredAccount&)> before = {};
    };
    // The braces decide the JSON type of a value: {1, 1} becomes a list, while {{"1", 1}} becomes
    // an object with the key "1". That is how the "not a map" rows differ from the valid shape.
    const Case cases[] = {
        {"convert: no such citizen", &CharacterAnswers::ConvertInside, {{"srl", 99}}, 1},
        {"convert: a serial as text", &CharacterAnswers::ConvertInside, {{"srl", "2"}}, 1},
        {"convert: already at home", &CharacterAnswers::ConvertInside, {{"srl", 1}}, 2},
        {"convert: a mutant", &CharacterAnswers::ConvertInside, {{"srl", 3}}, 2},
        {"remove: srls not a list", &CharacterAnswers::Remove, {{"srls", 2}, {"type", 2}}, 1},
        {"remove: an empty list", &CharacterAnswers::Remove, {{"srls", Json::array()}, {"type", 2}}, 1},
        {"remove: one unknown among them", &CharacterAnswers::Remove, {{"srls", {2, 99}}, {"type", 2}}, 1},
        {"remove: a mutant as a citizen", &CharacterAnswers::Remove, {{"srls", {3}}, {"type", 2}}, 2},
        {"remove: an unknown type", &CharacterAnswers::Remove, {{"srls", {2}}, {"type", 7}}, 2},
        {"remove: the last citizen at home", &CharacterAnswers::Remove, {{"srls", {1}}, {"type", 1}}, 2},
        {"remove: one not carried as carried", &CharacterAnswers::Remove, {{"srls", {3}}, {"type", 4}}, 2},
        {"cure: no type", &CharacterAnswers::CureRp, {{"srl", 1}}, 1},
        {"cure: a waiting citizen", &CharacterAnswers::CureRp, {{"srl", 2}, {"type", 1}}, 2},
        {"cure: short of gold", &CharacterAnswers::CureRp, {{"srl", 1}, {"type", 1}}, 3, [](StoredAccount& a) { a.gold = 0; }},
        {"cure all: nothing to cure", &CharacterAnswers::CureAllRp, {{"type", 1}}, 2,
         [&](StoredAccount& a) { a.citizens[1]["rp"] = 1000; }},
        {"rename: a number", &CharacterAnswers::UpdateName, {{"srl", 1}, {"name", 5}}, 1},
        {"rename: empty", &CharacterAnswers::UpdateName, {{"srl", 1}, {"name", ""}}, 2},
        {"rename: too long", &CharacterAnswers::UpdateName, {{"srl", 1}, {"name", std::string(65, 'a')}}, 2},
        {"wish: none pending", &CharacterAnswers::DesireReset, {{"srl", 1}}, 2},
        {"wish: short of rubies", &CharacterAnswers::DesireReset, {{"srl", 1}}, 3,
         [](StoredAccount& a) {
             // The wish has to be pending, or the rule would answer type 2 as in the row above and
             // never get to the rubies.
             a.citizens[1]["desireId"] = 1;
             a.ruby = 0;
         }},
        {"wishes: not a map", &CharacterAnswers::DesireSets, {{"idPerSrl", {1, 1}}}, 1},
        {"wishes: an unknown desire", &CharacterAnswers::DesireSets, {{"idPerSrl", {{"1", 999}}}}, 1},
        {"wishes: one unknown citizen among them", &CharacterAnswers::DesireSets, {{"idPerSrl", {{"1", 1}, {"98", 1}}}}, 1},
        {"wishes: a mutant", &CharacterAnswers::DesireSets, {{"idPerSrl", {{"1", 1}, {"3", 1}}}}, 2},
        {"wishes: one already wishing", &CharacterAnswers::DesireSets, {{"idPerSrl", {{"1", 1}}}}, 2,
         [](StoredAccount& a) { a.citizens[1]["desireId"] = 2; }},
        {"wish counts: not a map", &CharacterAnswers::DesireIncrs, {{"desireCntPerSrl", {1, 1}}}, 1},
        {"wish counts: zero", &CharacterAnswers::DesireIncrs, {{"desireCntPerSrl", {{"1", 0}}}}, 1,
         [](StoredAccount& a) { a.citizens[1]["desireId"] = 2; }},
        {"wish counts: one unknown citizen among them", &CharacterAnswers::DesireIncrs,
         {{"desireCntPerSrl", {{"1", 1}, {"98", 1}}}}, 1, [](StoredAccount& a) { a.citizens[1]["desireId"] = 2; }},
        {"wish counts: no wish", &CharacterAnswers::DesireIncrs, {{"desireCntPerSrl", {{"1", 1}}}}, 2},
        {"level: a negative count", &CharacterAnswers::LevelUpByGold, {{"characterSrl", 1}, {"failCount", -1}}, 1},
        {"level: a mutant", &CharacterAnswers::LevelUpByGold, {{"characterSrl", 3}, {"failCount", 0}}, 2},
        {"level: the last level", &CharacterAnswers::LevelUpByGold, {{"characterSrl", 1}, {"failCount", 0}}, 2,
         [](StoredAccount& a) { a.citizens[1]["exp"] = 100000; }},
        {"level: short of gold", &CharacterAnswers::LevelUpByGold, {{"characterSrl", 1}, {"failCount", 0}}, 3,
         [](StoredAccount& a) { a.gold = 0; }},
        {"equip: no flag", &CharacterAnswers::EquipItem, {{"srl", 1}, {"itemType", 2}, {"itemId", 202}}, 1},
        {"equip: a suit as a mask", &CharacterAnswers::EquipItem,
         {{"srl", 1}, {"itemType", 3}, {"itemId", 202}, {"isUnequip", false}}, 2, [](StoredAccount& a) { a.AddItem(202, 1); }},
        {"equip: not in the inventory", &CharacterAnswers::EquipItem,
         {{"srl", 1}, {"itemType", 2}, {"itemId", 201}, {"isUnequip", false}}, 2},
        {"equip: a mutant's suit on a citizen", &CharacterAnswers::EquipItem,
         {{"srl", 1}, {"itemType", 2}, {"itemId", 202}, {"isUnequip", false}}, 2, [](StoredAccount& a) { a.AddItem(202, 1); }},
        {"unequip: short of rubies", &CharacterAnswers::EquipItem, {{"srl", 1}, {"itemType", 2}, {"itemId", 0}, {"isUnequip", true}}, 3,
         [](StoredAccount& a) {
             // The suit must be worn for the price to matter, as taking off nothing is type 2.
             // Four rubies are one short of the 5 that taking off suit 201 costs.
             a.citizens[1]["itemSuitId"] = 201;
             a.ruby = 4;
         }},
        {"equip: no such item", &CharacterAnswers::EquipItem, {{"srl", 1}, {"itemType", 2}, {"itemId", 9999}, {"isUnequip", false}}, 1},
        {"unequip: nothing worn", &CharacterAnswers::EquipItem, {{"srl", 1}, {"itemType", 4}, {"itemId", 0}, {"isUnequip", true}}, 2},
        {"look: skin out of range", &CharacterAnswers::SkinChange, {{"characterSrl", 1}, {"skinColorId", 5}, {"ad", 0}}, 1},
        {"look: no such hair", &CharacterAnswers::SkinChange, {{"characterSrl", 1}, {"hairId", 99}, {"ad", 0}}, 1},
        {"look: nothing to change", &CharacterAnswers::SkinChange, {{"characterSrl", 1}, {"ad", 1}}, 2},
        {"look: ad as a flag", &CharacterAnswers::SkinChange, {{"characterSrl", 1}, {"hairId", 1}, {"ad", true}}, 1},
        {"look: short of rubies", &CharacterAnswers::SkinChange, {{"characterSrl", 1}, {"sexType", 2}, {"ad", 0}}, 3,
         [](StoredAccount& a) { a.ruby = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a new account, so neither a row's setup nor a change made by a rule
        // can reach the next one.
        StoredAccount account = Account();
        if (c.before) c.before(account);
        // Taken after the row's own setup, so that only what the rule does can make a difference.
        // In the "short of gold" rows the account has to stay at 0 gold, not at the million it was
        // built with.
        const std::string before = Dump(account);
        const Json answer = c.rule(account, tables.Value(), c.body, 0);
        // Compares the whole answer: a refusal that also carried a "ret" or "global" part would
        // fail.
        EXPECT_EQ(answer, (Json{{"err", {{"type", c.type}}}}));
        EXPECT_EQ(Dump(account), before);
    }
}

// The calls build on each other, so their order matters. Two suits 201 go down to one and then to
// none as the second is put on over the first, which doesn't come back. Taking the suit off
// returns one and brings the rubies from 5 to 0, which leaves the mask stuck on.
TEST(CharacterAnswers, EquippingUsesUpTheWornItemAndTakingOffCostsItsClearRuby) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(tables) << tables.Error();
    StoredAccount a = Account();
    a.ruby = 5;
    a.AddItem(201, 2);
    a.AddItem(50301, 1);  // a cloth mask of 5 experience
    // Works on the one account by reference, so each call sees what the calls before it left. For
    // taking off, the item id is sent as 0 and the item type alone picks the slot.
    const auto equip = [&](std::int32_t type, std::int64_t item, bool off) {
        return CharacterAnswers::EquipItem(a, tables.Value(), {{"srl", 1}, {"itemType", type}, {"itemId", item}, {"isUnequip", off}}, 0);
    };
    // Putting an item on is free: the answer still reports all 5 rubies.
    EXPECT_EQ(equip(2, 201, false)["global"]["onUser"]["ruby"], 5);
    EXPECT_EQ(equip(2, 201, false)["ret"]["updateCharacter"]["rp"], 1) << "the second worker's suit over the first";
    EXPECT_EQ(a.ItemCount(201), 0) << "the suit worn before is used up";
    EXPECT_EQ(a.citizens[1]["itemSuitId"], 201);
    ASSERT_TRUE(equip(3, 50301, false).contains("ret"));
    EXPECT_EQ(equip(2, 0, true)["global"]["onUser"]["ruby"], 0) << "the suit's grade row asks 5 rubies";
    EXPECT_EQ(a.ItemCount(201), 1);
    // An emptied slot loses its key instead of holding 0, the same shape as a character that never
    // wore anything.
    EXPECT_FALSE(a.citizens[1].contains("itemSuitId"));
    EXPECT_EQ(equip(3, 0, true)["err"]["type"], 3) << "nothing left for the mask";
    // The refused call must leave the mask where it was.
    EXPECT_EQ(a.citizens[1]["itemMaskId"], 50301);
}

// The serials come as text because they are JSON object keys. One of the two citizens is at home
// and the other waits outside, and both may be given a wish.
TEST(CharacterAnswers, WishesAreStoredForEachListedCitizen) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(tables);
    StoredAccount account = Account();
    // Progress left from before, which a new wish must bring back to 0.
    account.citizens[1]["desireCnt"] = 3;
    const Json answer = CharacterAnswers::DesireSets(account, tables.Value(), {{"idPerSrl", {{"1", 2}, {"2", 1}}}}, 0);
    EXPECT_FALSE(answer.contains("err")) << answer.dump();
    EXPECT_EQ(account.citizens[1]["desireId"], 2);
    EXPECT_EQ(account.citizens[1]["desireCnt"], 0);
    EXPECT_EQ(account.citizens[2]["desireId"], 1);
}

TEST(CharacterAnswers, ALookCostsThePriceOfItsKindAndTheNewestSkinItsOwn) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(tables);
    const auto& t = tables.Value();
    // With equal prices the rows for skins 3 and 4 would pass even if the rule charged the wrong
    // one of the two.
    ASSERT_NE(t.newSkinPrice, t.skinPrice) << "the sample prices tell the two apart";
    struct Case {
        Json change;
        std::int32_t ad;
        std::int64_t price;
    };
    // Skin 4 is the newest and the last one valid, as 5 is refused in the table of refusals. The
    // same skin with ad 1 costs nothing.
    const Case cases[] = {
        {{{"skinColorId", 3}}, 0, t.skinPrice},
        {{{"skinColorId", 4}}, 0, t.newSkinPrice},
        {{{"skinColorId", 4}}, 1, 0},
        {{{"hairId", 1}}, 0, t.hairPrice},
        {{{"sexType", 2}}, 0, t.genderPrice},
    };
    for (const Case& c : cases) {
        StoredAccount account = Account();
        Json body = c.change;
        body["characterSrl"] = 1;
        body["ad"] = c.ad;
        const Json answer = CharacterAnswers::SkinChange(account, t, body, 0);
        EXPECT_FALSE(answer.contains("err")) << answer.dump();
        // 1000 is the ruby count that Account() sets, and each row has its own account, so the
        // prices don't add up over the rows.
        EXPECT_EQ(account.ruby, 1000 - c.price) << body.dump();
    }
}

// A citizen out on a run counts toward its wish as well (its exploring time).
TEST(CharacterAnswers, WishCountsAddUpForEachListedCitizen) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(tables);
    StoredAccount account = Account();
    // Both citizens need a wish first, since a count for one without a wish is refused with type
    // 2.
    account.citizens[1]["desireId"] = 2;
    account.citizens[1]["desireCnt"] = 3;
    account.citizens[1]["isExplore"] = true;
    account.citizens[2]["desireId"] = 1;
    const Json answer = CharacterAnswers::DesireIncrs(account, tables.Value(), {{"desireCntPerSrl", {{"1", 2}, {"2", 1}}}}, 0);
    EXPECT_FALSE(answer.contains("err")) << answer.dump();
    // The count sent is added to the stored one and doesn't replace it: 3 + 2 = 5 here, and 0 + 1
    // = 1 for the second citizen.
    EXPECT_EQ(account.citizens[1]["desireCnt"], 5);
    EXPECT_EQ(account.citizens[2]["desireCnt"], 1);
}

TEST(CharacterAnswers, ARemovedCarrierTakesItsItemsAlong) {
    auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(tables);
    StoredAccount account = Account();
    // Type 4 removes carried characters. Serial 4 qualifies through its owner 1, where serial 3,
    // with owner 0, is refused for the same type.
    const Json answer = CharacterAnswers::Remove(account, tables.Value(), {{"srls", {4}}, {"type", 4}}, 0);
    EXPECT_FALSE(answer.contains("err")) << answer.dump();
    EXPECT_FALSE(account.citizens.contains(4));
    // Items are stored under their holder's serial, so the two of 10001 would otherwise stay
    // behind under a serial that no character has.
    EXPECT_EQ(account.ItemCount(10001, 4), 0);
}

}  // namespace
