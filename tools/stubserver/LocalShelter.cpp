/*
 * Answers the floor requests by editing the loaded answers and keeps the few values that change
 * from one request to the next in memory. Install reads the starting state from the login answer
 * and gives each loaded path a handler with its rule. All handlers share one Shelter, so a floor
 * unlocked on one path can then be upgraded on another. For each request the handler parses the
 * file's answer afresh, lets the rule edit it and writes the result, or an error when the rule
 * returns false.
 */
#include "stubserver/LocalShelter.h"

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace stubserver {
namespace {

using platform::JsonList;
using platform::JsonMap;
using platform::JsonValue;

struct Shelter {
    std::map<std::int32_t, std::int32_t> levels;  // floor id -> level
    std::map<std::int32_t, std::int32_t> cures;   // mutant serial -> cure steps done
    std::int64_t gold = 0;
    std::int32_t productions = 0;
};

std::optional<std::int32_t> IntOf(const JsonMap& map, std::string_view key) {
    const JsonValue* value = map.Find(key);
    if (value == nullptr || !value->IsInteger()) return std::nullopt;
    const std::int64_t n = value->AsInt64();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::optional<JsonMap> MapOf(const JsonMap& map, std::string_view key) {
    const JsonValue* value = map.Find(key);
    return value != nullptr && value->IsMap() ? std::optional(value->AsMap()) : std::nullopt;
}

std::optional<JsonList> ListOf(const JsonMap& map, std::string_view key) {
    const JsonValue* value = map.Find(key);
    return value != nullptr && value->IsList() ? std::optional(value->AsList()) : std::nullopt;
}

// Text that is not a JSON object becomes an empty map, so a rule finds no values to copy and needs
// no error path of its own.
JsonMap Parsed(std::string_view text) {
    const std::optional<JsonValue> root = platform::JsonReader::Read(text);
    return root && root->IsMap() ? root->AsMap() : JsonMap();
}

// The map under key, made when absent.
JsonMap Child(JsonMap& parent, std::string_view key) {
    // A value that is not a map is replaced too. The new map is added before the caller fills it,
    // which works because copies of a JsonMap share their content.
    if (auto found = MapOf(parent, key)) return *found;
    JsonMap made;
    parent.Set(key, made);
    return made;
}

// The task times are in seconds, unlike the "serverTime" of the login answers, which is in
// milliseconds.
std::int32_t NowSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Copies the body's int under key into target (as targetKey), when it is one.
void CopyInt(const JsonMap& body, std::string_view key, JsonMap& target, std::string_view targetKey) {
    if (const auto value = IntOf(body, key)) target.Set(targetKey, *value);
}

// Entries without an id or serial are skipped, a floor without a level starts at 1 and a character
// without a cure count at 0. If an id appears twice, the later entry wins. Without a "ret" object
// the state stays empty, and then an upgrade is refused until its floor has been unlocked.
Shelter FromLogin(std::string_view login) {
    Shelter shelter;
    const auto ret = MapOf(Parsed(login), "ret");
    if (!ret) return shelter;
    if (const auto floors = ListOf(*ret, "shelterFloors"))
        for (const JsonValue& floor : *floors)
            if (floor.IsMap())
                if (const auto id = IntOf(floor.AsMap(), "shelterFloorId"))
                    shelter.levels[*id] = IntOf(floor.AsMap(), "level").value_or(1);
    if (const auto characters = ListOf(*ret, "characters"))
        for (const JsonValue& own : *characters)
            if (own.IsMap())
                if (const auto srl = IntOf(own.AsMap(), "srl")) shelter.cures[*srl] = IntOf(own.AsMap(), "cureCnt").value_or(0);
    if (const auto user = MapOf(*ret, "user")) {
        shelter.gold = IntOf(*user, "gold").value_or(0);
        shelter.productions = IntOf(*user, "productCnt").value_or(0);
    }
    return shelter;
}

// One path's rule: edits the answer's root and "ret" from the body; false refuses the request.
using Rule = bool (*)(Shelter&, const JsonMap& body, JsonMap& root, JsonMap& ret);

bool Upgrade(Shelter& shelter, const JsonMap& body, JsonMap&, JsonMap& ret) {
    const auto id = IntOf(body, "id");
    // A missing id ends up at the end iterator like an unknown floor, so both are refused by the
    // same test.
    const auto level = id ? shelter.levels.find(*id) : shelter.levels.end();
    if (level == shelter.levels.end()) return false;
    // The stored level is raised first and then sent: a floor at level 3 answers 4, and the next
    // request 5.
    ret.Set("level", ++level->second);
    return true;
}

bool Unlock(Shelter& shelter, const JsonMap& body, JsonMap&, JsonMap& ret) {
    const auto id = IntOf(body, "id");
    // A missing id is not refused here; the file's answer goes out as it is.
    if (!id) return true;
    // A floor already known keeps its level, so unlocking a floor at level 4 again does not set it
    // back to 1.
    shelter.levels.try_emplace(*id, 1);
    ret.Set("unlockId", *id);
    return true;
}

bool Entry(Shelter&, const JsonMap& body, JsonMap&, JsonMap& ret) {
    JsonMap entry = Child(ret, "onEntryCharacter");
    CopyInt(body, "characterSrl", entry, "srl");
    // The floor, the slot and the start time belong in the nested "data", while the serial stays
    // on the entry itself.
    JsonMap data = Child(entry, "data");
    CopyInt(body, "id", data, "shelterFloorId");
    CopyInt(body, "slot", data, "shelterRoomSlot");
    data.Set("shelterRoomTaskStartTs", NowSeconds());
    return true;
}

// The answer's "character" (or the key given) starts its task now.
bool StartsNow(JsonMap& ret, std::string_view key) {
    Child(ret, key).Set("shelterRoomTaskStartTs", NowSeconds());
    return true;
}

bool Exit(Shelter&, const JsonMap&, JsonMap&, JsonMap& ret) { return StartsNow(ret, "onCharacter"); }
bool ExpUp(Shelter&, const JsonMap&, JsonMap&, JsonMap& ret) { return StartsNow(ret, "character"); }
bool CreateItem(Shelter&, const JsonMap&, JsonMap&, JsonMap& ret) { return StartsNow(ret, "character"); }

bool SetRecipe(Shelter&, const JsonMap& body, JsonMap&, JsonMap& ret) {
    // StartsNow looks up the same "character" map again, so the recipe and the start time end up
    // in one object.
    JsonMap character = Child(ret, "character");
    CopyInt(body, "itemRecipeId", character, "itemRecipeId");
    return StartsNow(ret, "character");
}

bool Production(Shelter& shelter, const JsonMap&, JsonMap& root, JsonMap&) {
    // The running total is sent, not the gain: from 1000 gold the first production answers 1450
    // and the second 1900. The values go to the root's "global", not to "ret".
    shelter.gold += LocalShelter::kProductionGold;
    JsonMap global = Child(root, "global");
    JsonMap user = Child(global, "onUser");
    user.Set("gold", shelter.gold);
    user.Set("lastProductTs", NowSeconds());
    user.Set("productCnt", ++shelter.productions);
    return true;
}

// Every serial asked for gets the values of the file's first entry.
bool ExpUpAll(Shelter&, const JsonMap& body, JsonMap&, JsonMap& ret) {
    const auto asked = ListOf(body, "characterSrls");
    const auto file = ListOf(ret, "characters");
    // If the file has no usable first entry the shape is empty, and each serial gets just its
    // "srl" and start time.
    const JsonMap shape = file && file->Size() > 0 && (*file)[0].IsMap() ? (*file)[0].AsMap() : JsonMap();
    JsonList characters;
    if (asked) {
        for (const JsonValue& srl : *asked) {
            // Values that are not integers are passed over, so [7, "x", 9] gives two entries, for
            // 7 and 9.
            if (!srl.IsInteger()) continue;
            // Writing and parsing again makes a separate map. Adding shape itself would put the
            // same shared map in the list several times, and every entry would show the last
            // serial.
            JsonMap edited = Parsed(platform::JsonWriter::Write(JsonValue(shape)));  // a copy
            edited.Set("srl", srl.AsInt64());
            edited.Set("shelterRoomTaskStartTs", NowSeconds());
            characters.Add(edited);
        }
    }
    // This replaces the file's list even when the body held no serials; the answer then has an
    // empty list.
    ret.Set("characters", characters);
    return true;
}

bool Cure(Shelter& shelter, const JsonMap& body, JsonMap&, JsonMap& ret) {
    JsonMap character = Child(ret, "character");
    // A serial not seen before starts at 0, so its first cure answers 1. Without a serial nothing
    // is counted and the file's "cureCnt" stays.
    if (const auto srl = IntOf(body, "characterSrl")) character.Set("cureCnt", ++shelter.cures[*srl]);
    return StartsNow(ret, "character");
}

// This step only puts the serial in the answer; the cure count in the shelter stays as it is.
bool CureDone(Shelter&, const JsonMap& body, JsonMap&, JsonMap& ret) {
    JsonMap character = Child(ret, "character");
    CopyInt(body, "characterSrl", character, "srl");
    return true;
}

// The order must match LocalShelter::kPaths, since Install pairs the two by index: entry 4,
// Production, serves "procProduction". The assertion below compares only the sizes, so two swapped
// rules would still compile.
constexpr Rule kRules[] = {&Upgrade,    &Unlock,    &Entry,      &Exit, &Production, &ExpUp,
                           &ExpUpAll,   &SetRecipe, &CreateItem, &Cure, &CureDone};
static_assert(std::size(kRules) == std::size(LocalShelter::kPaths));

}  // namespace

void LocalShelter::Install(StubGameServer& server) {
    // The login answer must be loaded before this runs. Without it the shelter starts with no
    // floors, no gold and no counts.
    const std::optional<Script> login = server.ScriptOf("auth/login");
    auto shelter = std::make_shared<Shelter>(FromLogin(login ? login->answer : std::string()));
    for (std::size_t i = 0; i < std::size(kPaths); ++i) {
        const std::string key = "play/shelterFloor/" + std::string(kPaths[i]);
        std::optional<Script> script = server.ScriptOf(key);
        if (!script) continue;
        // The shared pointer is captured by value and keeps the shelter alive after Install
        // returns. The rule is taken from the table now, so the handler does not depend on the
        // loop index.
        script->handler = [answer = script->answer, rule = kRules[i], shelter](const RecordedRequest& request) {
            JsonMap root = Parsed(answer);
            JsonMap ret = Child(root, "ret");
            // On a refusal the edited root is dropped and only the error is sent.
            if (!rule(*shelter, Parsed(request.body), root, ret)) return StubGameServer::ErrAnswer(kNoFloor);
            return platform::JsonWriter::Write(JsonValue(root));
        };
        server.SetScript(key, std::move(*script));
    }
}

}  // namespace stubserver
