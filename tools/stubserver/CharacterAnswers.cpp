/*
 * Answers requests that change one character of a stored account, or several at once. Each handler
 * looks its characters up by serial, checks their place (at home, waiting or carried), their grade
 * and the price, and only then changes the account, so an early return with a refusal has nothing
 * to undo. The handlers that take a list therefore run twice over it: once to check and gather,
 * once to apply. The changes stay in the StoredAccount passed in; nothing here writes it to the
 * database. The tables supply prices, level rows and looks, and the answer carries the new gold or
 * ruby balance where one may have changed.
 */
#include "stubserver/CharacterAnswers.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "platform/Invariant.h"
#include "stubserver/AccountAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::Field;
using stored::Flag;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

constexpr std::int32_t kMutant = 1, kCitizen = 2;
// The newest skin colour, sold at its own price.
constexpr std::int32_t kNewSkin = 4;

Json* Find(StoredAccount& account, std::optional<std::int32_t> srl) {
    const auto it = srl ? account.citizens.find(*srl) : account.citizens.end();
    return it == account.citizens.end() ? nullptr : &it->second;
}

// A nonzero ownerSrl overrides isInside: a carried character is neither at home nor waiting,
// whatever its flag says. The three tests thus exclude each other, and exactly one holds for a
// character.
bool Carried(const Json& c) { return Field(c, "ownerSrl") != 0; }
bool AtHome(const Json& c) { return Flag(c, "isInside") && !Carried(c); }
bool Waiting(const Json& c) { return !Flag(c, "isInside") && !Carried(c); }
std::int64_t Grade(const Json& c) { return Field(c, "grade"); }

// Mutants at home are left out, so they do not help to meet the rule in Remove that one citizen
// must stay.
std::int32_t CitizensAtHome(const StoredAccount& account) {
    return static_cast<std::int32_t>(std::count_if(account.citizens.begin(), account.citizens.end(), [](const auto& entry) {
        return AtHome(entry.second) && Grade(entry.second) == kCitizen;
    }));
}

// The gold an RP cure of that citizen costs, and its full RP.
struct RpCure {
    std::int64_t price = 0;
    std::int32_t maxRp = 0;
};
RpCure RpCureOf(const Json& citizen, const ShelterTables& tables) {
    const std::int64_t exp = Field(citizen, "exp");
    const ShelterTables::CitizenLevel* level = tables.CitizenLevelOf(exp);
    const std::int32_t max = tables.MaxRp(exp);
    // An RP above the maximum counts as nothing missing, which keeps the price from going
    // negative. With a maximum of 100, an RP of 70 and 5 gold a point, the price is 30 x 5 = 150.
    const std::int64_t missing = std::max<std::int64_t>(0, max - Field(citizen, "rp"));
    // Without a level row the price is 0, but the maximum still comes from the tables, so callers
    // compare the RP with maxRp to see whether a cure is due and do not rely on the price.
    return {missing * (level ? level->rpCureGold : 0), max};
}

// The removal types: who each may send away.
bool MayRemove(const Json& c, std::int32_t type) {
    // Types 1 and 5 take citizens at home who are not out exploring, 2 and 6 waiting citizens, 3
    // waiting mutants, and 4 carried characters of either grade. An unknown type may remove
    // nobody, so Remove refuses it at the first serial.
    switch (type) {
        case 1:
        case 5: return AtHome(c) && Grade(c) == kCitizen && !Flag(c, "isExplore");
        case 2:
        case 6: return Waiting(c) && Grade(c) == kCitizen;
        case 3: return Waiting(c) && Grade(c) == kMutant;
        case 4: return Carried(c);
        default: return false;
    }
}

// The range includes both ends, so a rate of 0 never succeeds in LevelUpByGold and one of 100 or
// more always does. The generator is static and seeded once, on the first call.
int Draw() {
    static std::mt19937 source{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 100)(source);
}

}  // namespace

// A waiting citizen comes in.
Json CharacterAnswers::ConvertInside(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "srl"));
    if (!citizen) return Refusal(kUnknown);
    // Only citizens can come in this way; a waiting mutant is refused, as is a citizen already at
    // home or carried.
    if (!Waiting(*citizen) || Grade(*citizen) != kCitizen) return Refusal(kNotNow);
    (*citizen)["isInside"] = true;
    return Answer(Json::object());
}

// Every serial must be one the type may send away; the shelter keeps one citizen at home. What
// they carried goes with them.
Json CharacterAnswers::Remove(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const auto type = IntOf(body, "type");
    const auto srls = body.find("srls");
    if (!type || srls == body.end() || !srls->is_array() || srls->empty()) return Refusal(kUnknown);
    // A set, so that a serial listed twice counts once in the check for the last citizen: with two
    // citizens at home, [7, 7] removes one and leaves one, which is allowed.
    std::set<std::int32_t> gone;
    for (const Json& value : *srls) {
        const std::optional<std::int32_t> srl = stored::ToInt32(value);
        // Find gives null for a value that is no 32-bit integer, so past the null check srl is
        // known to hold a value and may be dereferenced.
        const Json* citizen = Find(account, srl);
        if (!citizen) return Refusal(kUnknown);
        if (!MayRemove(*citizen, *type)) return Refusal(kNotNow);
        gone.insert(*srl);
    }
    // Only types 1 and 5 take citizens from home, and MayRemove has proved that each serial in the
    // set is one of them, so the plain difference is the number left. Three at home and three to
    // go gives 0 and a refusal.
    if ((*type == 1 || *type == 5) && CitizensAtHome(account) - static_cast<std::int32_t>(gone.size()) < 1)
        return Refusal(kNotNow);
    for (const std::int32_t srl : gone) account.citizens.erase(srl);
    // The second part of an item key is the serial of the character holding the stack. The loop
    // moves on with the iterator that erase returns, because the erased one is no longer valid.
    for (auto it = account.items.begin(); it != account.items.end();)
        it = gone.contains(it->first.second) ? account.items.erase(it) : std::next(it);
    return Answer(Json::object());
}

Json CharacterAnswers::CureRp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "srl"));
    // The type must be there as an integer, but its value changes nothing in the cure or its
    // price.
    if (!citizen || !IntOf(body, "type")) return Refusal(kUnknown);
    if (!AtHome(*citizen) || Grade(*citizen) != kCitizen) return Refusal(kNotNow);
    const RpCure cure = RpCureOf(*citizen, tables);
    // Tested before the gold, so a citizen with full RP gets kNotNow even when the account is also
    // short of gold.
    if (Field(*citizen, "rp") >= cure.maxRp) return Refusal(kNotNow);
    if (account.gold < cure.price) return Refusal(kShort);
    account.gold -= cure.price;
    (*citizen)["rp"] = cure.maxRp;
    return Answer(Json::object(), {{"gold", account.gold}});
}

// Every citizen at home, for the sum of their cures.
Json CharacterAnswers::CureAllRp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    if (!IntOf(body, "type")) return Refusal(kUnknown);
    std::int64_t price = 0;
    // Holds pointers into account.citizens together with the RP to set. They stay valid up to the
    // second loop because no citizen is added or removed in between.
    std::vector<std::pair<Json*, std::int32_t>> cured;
    for (auto& [srl, citizen] : account.citizens) {
        if (!AtHome(citizen) || Grade(citizen) != kCitizen) continue;
        const RpCure cure = RpCureOf(citizen, tables);
        // A citizen with full RP is passed over here, where CureRp would refuse; the request is
        // refused only when nobody is left to cure.
        if (Field(citizen, "rp") >= cure.maxRp) continue;
        price += cure.price;
        cured.emplace_back(&citizen, cure.maxRp);
    }
    if (cured.empty()) return Refusal(kNotNow);
    // The whole sum or nothing: cures of 150 and 80 gold need 230, and with 229 nobody is cured.
    if (account.gold < price) return Refusal(kShort);
    account.gold -= price;
    for (auto& [citizen, rp] : cured) (*citizen)["rp"] = rp;
    return Answer(Json::object(), {{"gold", account.gold}});
}

Json CharacterAnswers::UpdateName(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "srl"));
    const auto name = body.find("name");
    if (!citizen || name == body.end() || !name->is_string()) return Refusal(kUnknown);
    const std::string text = name->get<std::string>();
    // The length is in bytes, not characters: with the limit of 64, a name in three-byte UTF-8
    // characters can have 21 of them.
    if (text.empty() || text.size() > kMaxNameBytes || !AccountAnswers::NameShows(text)) return Refusal(kNotNow);
    (*citizen)["name"] = text;
    return Answer(Json::object());
}

// The pending wish granted for its ruby price.
Json CharacterAnswers::DesireReset(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "srl"));
    if (!citizen) return Refusal(kUnknown);
    const auto wish = tables.desireRuby.find(static_cast<std::int32_t>(Field(*citizen, "desireId")));
    // A desireId of 0 means no wish, and is refused even if the price table had a row for 0.
    if (Field(*citizen, "desireId") == 0 || wish == tables.desireRuby.end()) return Refusal(kNotNow);
    if (account.ruby < wish->second) return Refusal(kShort);
    account.ruby -= wish->second;
    (*citizen)["desireId"] = 0;
    (*citizen)["desireCnt"] = 0;
    return Answer(Json::object(), {{"ruby", account.ruby}});
}

Json CharacterAnswers::DesireSets(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto wishes = body.find("idPerSrl");
    if (wishes == body.end() || !wishes->is_object() || wishes->empty()) return Refusal(kUnknown);
    // Gathered first and written after the loop, so that a bad entry late in the object cannot
    // leave earlier citizens with a new wish.
    std::vector<std::pair<Json*, std::int64_t>> given;
    for (const auto& [key, desire] : wishes->items()) {
        // JSON object keys are strings, so the serial has to be parsed from the key; a key that is
        // no 32-bit integer refuses the request as an unknown citizen does.
        const auto srl = platform::Invariant::ParseInt32(key);
        Json* citizen = srl ? Find(account, srl) : nullptr;
        if (!citizen || !desire.is_number_integer() || !tables.desireRuby.contains(desire.get<std::int32_t>()))
            return Refusal(kUnknown);
        if (Grade(*citizen) != kCitizen || Field(*citizen, "desireId") != 0) return Refusal(kNotNow);
        given.emplace_back(citizen, desire.get<std::int64_t>());
    }
    for (auto& [citizen, desire] : given) {
        (*citizen)["desireId"] = desire;
        (*citizen)["desireCnt"] = 0;
    }
    return Answer(Json::object());
}

Json CharacterAnswers::DesireIncrs(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const auto counts = body.find("desireCntPerSrl");
    if (counts == body.end() || !counts->is_object() || counts->empty()) return Refusal(kUnknown);
    std::vector<std::pair<Json*, std::int64_t>> counted;
    for (const auto& [key, count] : counts->items()) {
        const auto srl = platform::Invariant::ParseInt32(key);
        Json* citizen = srl ? Find(account, srl) : nullptr;
        if (!citizen || !count.is_number_integer() || count.get<std::int64_t>() < 1 || count.get<std::int64_t>() > kMaxDesireCount)
            return Refusal(kUnknown);
        if (Grade(*citizen) != kCitizen || Field(*citizen, "desireId") == 0) return Refusal(kNotNow);
        counted.emplace_back(citizen, count.get<std::int64_t>());
    }
    // The report is an increase, not a total: a count of 4 and a report of 3 make 7. DesireSets
    // and DesireReset put the count back to 0.
    for (auto& [citizen, count] : counted) (*citizen)["desireCnt"] = Field(*citizen, "desireCnt") + count;
    return Answer(Json::object());
}

Json CharacterAnswers::LevelUpByGold(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "characterSrl"));
    const auto failCount = IntOf(body, "failCount");
    if (!citizen || !failCount || *failCount < 0) return Refusal(kUnknown);
    if (!AtHome(*citizen) || Grade(*citizen) != kCitizen) return Refusal(kNotNow);
    const std::int64_t exp = Field(*citizen, "exp");
    const ShelterTables::CitizenLevel* level = tables.CitizenLevelOf(exp);
    // The last row has no next level to reach. The test compares addresses, so CitizenLevelOf has
    // to return a pointer into citizenLevels itself; a pointer to a copy would never match.
    if (!level || &*level == &tables.citizenLevels.back()) return Refusal(kNotNow);
    if (account.gold < level->levelUpGold) return Refusal(kShort);
    // The gold is spent before the draw and is not given back when the try fails.
    account.gold -= level->levelUpGold;
    // Widened to 64 bits before the multiplication, since failCount may be any non-negative 32-bit
    // value. With a basic rate of 30, a plus rate of 10 and 3 failures the rate is 60, so draws of
    // 1 to 60 succeed.
    const std::int64_t rate = tables.levelUpBasicRate + std::int64_t{*failCount} * tables.levelUpPlusRate;
    if (Draw() <= rate) {
        const std::int64_t next = level->nextExp;
        (*citizen)["exp"] = next;
        (*citizen)["hp"] = tables.MaxHp(next, static_cast<std::int32_t>(Field(*citizen, "con")));
        (*citizen)["rp"] = tables.MaxRp(next);
    }
    return Answer({{"exp", (*citizen)["exp"]}}, {{"gold", account.gold}});
}

}  // namespace stubserver

namespace stubserver {
namespace {

// Null stands for a type that cannot be worn; EquipItem turns it into a refusal before the key is
// used.
const char* ItemKey(std::int32_t type) {
    switch (type) {
        case 2: return "itemSuitId";
        case 3: return "itemMaskId";
        case 4: return "itemBotId";
        default: return nullptr;
    }
}

// A row with sexType 3 fits both sexes; any other fits only its own.
bool Fits(const std::vector<ShelterTables::Look>& looks, std::int32_t id, std::int32_t sex) {
    return std::any_of(looks.begin(), looks.end(), [&](const auto& l) { return l.id == id && (l.sexType == sex || l.sexType == 3); });
}

}  // namespace

Json CharacterAnswers::EquipItem(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "srl"));
    const auto type = IntOf(body, "itemType");
    const auto item = body.find("itemId");
    const auto off = body.find("isUnequip");
    if (!citizen || !type || item == body.end() || !item->is_number_integer() || off == body.end() || !off->is_boolean())
        return Refusal(kUnknown);
    const char* key = ItemKey(*type);
    if (!key || !AtHome(*citizen)) return Refusal(kNotNow);
    const std::int64_t serial = item->get<std::int64_t>();
    if (off->get<bool>()) {
        // Taking off names no item: the serial must be 0, and what is worn is read from the
        // citizen. The presence of the key marks the slot as filled, which is why the key is
        // erased below and not set to 0.
        if (serial != 0 || !citizen->contains(key)) return Refusal(kNotNow);
        const std::int64_t worn = Field(*citizen, key);
        const ShelterTables::ItemGrade* grade = tables.GradeOf(worn);
        // An item without a grade row comes off for free.
        const std::int64_t price = grade ? grade->clearRuby : 0;
        if (account.ruby < price) return Refusal(kShort);
        account.ruby -= price;
        account.AddItem(worn, 1);
        citizen->erase(key);
    } else {
        const ShelterTables::Item* row = serial > 0 ? tables.ItemOf(serial) : nullptr;
        if (!row) return Refusal(kUnknown);
        // The useGrade of the item must equal the character's grade, so citizens and mutants each
        // wear only items made for their grade.
        if (row->type != *type || row->useGrade != Grade(*citizen) || account.ItemCount(serial) < 1) return Refusal(kNotNow);
        account.AddItem(serial, -1);
        (*citizen)[key] = serial;
    }
    return Answer({{"updateCharacter", {{"rp", (*citizen)["rp"]}}}}, {{"ruby", account.ruby}});
}

Json CharacterAnswers::SkinChange(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    Json* citizen = Find(account, IntOf(body, "characterSrl"));
    const auto ad = IntOf(body, "ad");
    if (!citizen || !ad || (*ad != 0 && *ad != 1)) return Refusal(kUnknown);
    if (!AtHome(*citizen) || Grade(*citizen) != kCitizen) return Refusal(kNotNow);
    // Collects the changes without touching the citizen, as a later part of the body can still
    // refuse the request. It also serves as the answer, which thus lists just the changed parts.
    Json look = Json::object();
    std::int64_t price = 0;
    // Starts as the citizen's present sex, so that the face check below also works when the body
    // asks for no sex change.
    std::int32_t sex = static_cast<std::int32_t>(Field(*citizen, "sexType"));
    // A key that is present with a bad value refuses the request, while a missing key leaves that
    // part as it is; hence the contains test before IntOf.
    if (body.contains("sexType")) {
        const auto value = IntOf(body, "sexType");
        if (!value || (*value != 1 && *value != 2)) return Refusal(kUnknown);
        sex = *value;
        look["sexType"] = sex;
        price += tables.genderPrice;
    }
    if (body.contains("skinColorId")) {
        const auto value = IntOf(body, "skinColorId");
        if (!value || *value < 1 || *value > 4) return Refusal(kUnknown);
        look["skinColorId"] = *value;
        price += *value == kNewSkin ? tables.newSkinPrice : tables.skinPrice;
    }
    if (body.contains("hairId")) {
        const auto value = IntOf(body, "hairId");
        const bool known = value && std::any_of(tables.hairs.begin(), tables.hairs.end(), [&](const auto& h) { return h.id == *value; });
        if (!known) return Refusal(kUnknown);
        look["hairId"] = *value;
        price += tables.hairPrice;
    }
    // Tested before the face is looked at, so a replaced face alone never counts as a requested
    // change. Prices add up: a sex change at 100 and hair at 50 cost 150, or 0 with ad 1.
    if (look.empty()) return Refusal(kNotNow);
    if (*ad == 1) price = 0;
    if (account.ruby < price) return Refusal(kShort);
    const std::int32_t face = static_cast<std::int32_t>(Field(*citizen, "faceId"));
    if (!Fits(tables.faces, face, sex)) {
        const auto first = std::find_if(tables.faces.begin(), tables.faces.end(),
                                        [&](const auto& f) { return f.sexType == sex || f.sexType == 3; });
        // If no face fits the sex, the citizen keeps the old one. The replacement adds nothing to
        // the price.
        if (first != tables.faces.end()) look["faceId"] = first->id;
    }
    account.ruby -= price;
    for (const auto& [key, value] : look.items()) (*citizen)[key] = value;
    return Answer({{"character", look}}, {{"ruby", account.ruby}});
}

}  // namespace stubserver
