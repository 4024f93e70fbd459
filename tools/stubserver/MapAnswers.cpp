/*
 * Opens maps and moves a citizen's expedition through its states. The expedition is a JSON object
 * under the citizen's kExpedition key: Start creates it, and End, FastReturn and GiveUp erase it.
 * In between, Return and ReExplore switch it between kExploring and kReturning, and the times they
 * store decide when End is accepted. Return, ReExplore, FastReturn, Resurrection and GiveUp run
 * through OnExpedition, which checks the state before they change anything; Check and End call
 * Expedition directly.
 */
#include "stubserver/MapAnswers.h"

#include <algorithm>

namespace stubserver {
namespace {

using stored::Answer;
using stored::Field;
using stored::Flag;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

// The grade a citizen must have before Start sends it out.
constexpr std::int32_t kCitizen = 2;
// Stored as characterState and sent to the client as numbers, so a changed value would misread
// expeditions already kept.
constexpr std::int32_t kExploring = 1, kReturning = 2, kDead = 3, kHurt = 4;

// Each type picks a count, which must reach c.ref. With type 1, refId 0 and ref 5, the account
// needs five floors of any room. A type not listed here counts as unmet, so the map stays locked.
bool Condition(const StoredAccount& a, const ShelterTables& t, const ShelterTables::Condition& c) {
    std::int64_t count = 0;
    switch (c.type) {
        case 1:
            for (const auto& [floorId, level] : a.floors) {
                const ShelterTables::Floor* floor = t.FloorOf(floorId);
                // A floor the tables do not know is not counted, even when refId 0 accepts any
                // room.
                if (floor && (c.refId == 0 || floor->roomId == c.refId)) ++count;
            }
            break;
        case 2: count = a.shelterUpgradeCnt; break;
        case 3: count = 0; break;  // the stand-in counts no cleared missions
        case 4: {
            const auto cured = a.cures.find(c.refId);
            count = cured == a.cures.end() ? 0 : cured->second;
            break;
        }
        default: return false;
    }
    return count >= c.ref;
}

// Every boss map of the theme cleared (a theme without boss maps too).
bool ThemaClear(const StoredAccount& a, const ShelterTables& t, std::int32_t themaId) {
    // Rows with bossRate 0 are passed over: of three maps with rates 0, 0 and 5, only the third
    // has to be cleared. A boss map the account has not opened is missing from a.maps and so
    // counts as not cleared.
    return std::all_of(t.mapRows.begin(), t.mapRows.end(), [&](const auto& entry) {
        const auto& [id, row] = entry;
        if (row.themaId != themaId || row.bossRate == 0) return true;
        const auto map = a.maps.find(id);
        return map != a.maps.end() && map->second.isClear;
    });
}

// The citizen of the body's "characterSrl" with an expedition to the body's "themaId".
Json* Expedition(StoredAccount& a, const Json& body, Json** citizen) {
    const auto srl = IntOf(body, "characterSrl");
    const auto thema = IntOf(body, "themaId");
    const auto it = srl ? a.citizens.find(*srl) : a.citizens.end();
    if (it == a.citizens.end() || !thema) return nullptr;
    const auto expedition = it->second.find(MapAnswers::kExpedition);
    // Comparing the theme keeps a request about an earlier expedition from acting on the one the
    // citizen is on now.
    if (expedition == it->second.end() || !expedition->is_object() || Field(*expedition, "themaId") != *thema) return nullptr;
    *citizen = &it->second;
    // Both pointers lead into the account's own JSON, so callers change the stored state through
    // them. This one must not be used once kExpedition is erased from the citizen.
    return &*expedition;
}

// The answers' "autoExplore" of a citizen's expedition.
Json Shown(const Json& citizen, const Json& expedition) {
    // The expedition does not store its citizen's serial, so it is added here. themaId and srl are
    // read without a check and must be present; the keys of the loop fall back to 0.
    Json shown{{"themaId", expedition["themaId"]}, {"characterSrl", citizen["srl"]}};
    for (const char* key : {"characterState", "autoExploreStartTs", "autoExploreRefreshTs", "autoExploreReturnCompleteTs",
                            "autoExploreTotalTs"})
        shown[key] = expedition.contains(key) ? expedition[key] : Json(0);
    return shown;
}

// The citizen must have all three keys, as they are read from a const object without a check.
Json CharacterOf(const Json& c) { return Json{{"hp", c["hp"]}, {"rp", c["rp"]}, {"exp", c["exp"]}}; }

// A step on one expedition in one of the states allowed: the step changes it; the answer shows it.
template <class Step>
Json OnExpedition(StoredAccount& a, const Json& body, std::initializer_list<std::int32_t> states, Step step) {
    Json* citizen = nullptr;
    Json* expedition = Expedition(a, body, &citizen);
    if (!expedition) return Refusal(MapAnswers::kUnknown);
    const auto state = static_cast<std::int32_t>(Field(*expedition, "characterState"));
    // An expedition in another state gives kNotNow, an absent one kUnknown above. The step runs
    // after both checks, so it can change the citizen and the expedition straight away.
    if (std::find(states.begin(), states.end(), state) == states.end()) return Refusal(MapAnswers::kNotNow);
    return step(*citizen, *expedition);
}

}  // namespace

Json MapAnswers::UnlockMap(StoredAccount& a, const ShelterTables& t, const Json& body, std::int64_t) {
    const auto id = IntOf(body, "mapId");
    const auto row = id ? t.mapRows.find(*id) : t.mapRows.end();
    if (row == t.mapRows.end()) return Refusal(kUnknown);
    if (a.maps.contains(*id)) return Refusal(kNotNow);
    // A map can be opened when the nextId of an open map names it: if map 3 has nextId 4, having 3
    // in a.maps is enough for 4, and whether 3 is cleared is not asked. The first map of a chain
    // therefore has to be in the account already.
    const bool afterOpen = std::any_of(t.mapRows.begin(), t.mapRows.end(),
                                       [&](const auto& e) { return e.second.nextId == *id && a.maps.contains(e.first); });
    if (!afterOpen) return Refusal(kNotNow);
    for (const std::int32_t conditionId : row->second.conditionIds) {
        const auto condition = t.mapConditions.find(conditionId);
        // A condition id without a row in the tables refuses the unlock instead of being ignored.
        if (condition == t.mapConditions.end() || !Condition(a, t, condition->second)) return Refusal(kCondition);
    }
    // This is the last refusal, so gold is taken when nothing else can stop the unlock. Gold equal
    // to the price is enough and leaves 0.
    if (a.gold < row->second.unlockGold) return Refusal(kNoGold);
    a.gold -= row->second.unlockGold;
    // Being in a.maps is what marks a map as open, for the tests above and for the next map of the
    // chain.
    a.maps[*id] = {};
    return Answer(Json::object(), {{"gold", a.gold}});
}

Json MapAnswers::Start(StoredAccount& a, const ShelterTables& t, const Json& body, std::int64_t now) {
    const auto srl = IntOf(body, "characterSrl");
    const auto thema = IntOf(body, "themaId");
    const auto type = IntOf(body, "type");
    const auto it = srl ? a.citizens.find(*srl) : a.citizens.end();
    if (it == a.citizens.end() || !thema || std::find(t.themaIds.begin(), t.themaIds.end(), *thema) == t.themaIds.end() ||
        !type || (*type != 1 && *type != 2))
        return Refusal(kUnknown);
    Json& c = it->second;
    // A theme takes one expedition at a time, so every citizen is searched, not just the one being
    // sent.
    const bool taken = std::any_of(a.citizens.begin(), a.citizens.end(), [&](const auto& e) {
        const auto ex = e.second.find(kExpedition);
        return ex != e.second.end() && Field(*ex, "themaId") == *thema;
    });
    // All of these are tested before the first write below, so a refused citizen keeps its room
    // and its task.
    if (Field(c, "grade") != kCitizen || !Flag(c, "isInside") || Flag(c, "isExplore") || c.contains(kExpedition) ||
        Field(c, "hp") <= 0 || taken || !ThemaClear(a, t, *thema))
        return Refusal(kNotNow);
    // The citizen gives up its room and task for the trip. Ending the expedition does not put them
    // back.
    c["shelterFloorId"] = 0;
    c["shelterRoomSlot"] = 0;
    c["shelterRoomTaskStartTs"] = 0;
    // The presence of this key is what marks the citizen as away; isInside and isExplore are not
    // changed here.
    c[kExpedition] = Json{{"themaId", *thema}, {"characterState", kExploring}, {"autoExploreStartTs", now},
                          {"autoExploreRefreshTs", now}, {"autoExploreReturnCompleteTs", 0}, {"autoExploreTotalTs", 0}};
    return Answer({{"character", CharacterOf(c)}, {"autoExplore", Shown(c, c[kExpedition])}});
}

Json MapAnswers::Check(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t now) {
    const auto list = body.find("autoExploreDatas");
    const auto type = IntOf(body, "type");
    if (list == body.end() || !list->is_array() || !type || *type < 1 || *type > 5) return Refusal(kUnknown);
    Json shown = Json::array();
    for (const Json& entry : *list) {
        Json* citizen = nullptr;
        Json* expedition = entry.is_object() ? Expedition(a, entry, &citizen) : nullptr;
        if (!expedition) return Refusal(kUnknown);
        // The total grows while the citizen is exploring: started at 1000 and checked at 1600, it
        // is 600. On the way home it keeps the value Return gave it.
        if (Field(*expedition, "characterState") == kExploring)
            (*expedition)["autoExploreTotalTs"] = now - Field(*expedition, "autoExploreStartTs");
        (*expedition)["autoExploreRefreshTs"] = now;
        Json character = CharacterOf(*citizen);
        character["items"] = Json::array();
        shown.push_back({{"autoExplore", Shown(*citizen, *expedition)}, {"character", std::move(character)}});
    }
    return Answer({{"autoExplores", std::move(shown)}});
}

Json MapAnswers::Return(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t now) {
    return OnExpedition(a, body, {kExploring}, [&](Json& c, Json& e) {
        // Started at 1000 and called back at 1600, the citizen has been out for 600 and is home at
        // 2200.
        const std::int64_t out = now - Field(e, "autoExploreStartTs");
        e["characterState"] = kReturning;
        e["autoExploreTotalTs"] = out;
        e["autoExploreReturnCompleteTs"] = now + out;
        return Answer({{"autoExplore", Shown(c, e)}});
    });
}

Json MapAnswers::ReExplore(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t now) {
    return OnExpedition(a, body, {kReturning}, [&](Json& c, Json& e) {
        e["characterState"] = kExploring;
        // The trip starts afresh and the earlier time out is dropped. Turned round at 1700 and
        // called back at 1800, the citizen needs 100 to get home, not 800.
        e["autoExploreStartTs"] = now;
        e["autoExploreRefreshTs"] = now;
        e["autoExploreReturnCompleteTs"] = 0;
        e["autoExploreTotalTs"] = 0;
        return Answer({{"autoExplore", Shown(c, e)}});
    });
}

Json MapAnswers::End(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t now) {
    Json* citizen = nullptr;
    Json* expedition = Expedition(a, body, &citizen);
    if (!expedition) return Refusal(kUnknown);
    // The arrival time itself is accepted: with a return complete at 2200, End succeeds from 2200
    // on.
    if (Field(*expedition, "characterState") != kReturning || Field(*expedition, "autoExploreReturnCompleteTs") > now)
        return Refusal(kNotNow);
    citizen->erase(kExpedition);
    return Answer(Json::object());
}

Json MapAnswers::FastReturn(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t) {
    // Works on the way out and on the way home, without waiting for autoExploreReturnCompleteTs.
    return OnExpedition(a, body, {kExploring, kReturning}, [](Json& c, Json&) {
        c.erase(kExpedition);
        return Answer(Json::object());
    });
}

Json MapAnswers::Resurrection(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t now) {
    return OnExpedition(a, body, {kDead, kHurt}, [&](Json& c, Json& e) {
        e["characterState"] = kExploring;
        // Return measures from this start, so the way home will not include the time before the
        // resurrection.
        e["autoExploreStartTs"] = now;
        e["autoExploreRefreshTs"] = now;
        return Answer({{"character", CharacterOf(c)}, {"autoExplore", Shown(c, e)}});
    });
}

Json MapAnswers::GiveUp(StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t) {
    // The fallback 0 is never used to drop items: without a serial OnExpedition refuses, and the
    // items below are left alone.
    const auto srl = IntOf(body, "characterSrl").value_or(0);
    Json answer = OnExpedition(a, body, {kExploring, kReturning, kDead, kHurt}, [](Json& c, Json&) {
        c.erase(kExpedition);
        // One point is left because Start refuses a citizen whose hp is 0 or less.
        c["hp"] = 1;
        return Answer(Json::object());
    });
    if (!stored::Refused(answer))
        std::erase_if(a.items, [&](const auto& item) { return item.first.second == srl; });
    return answer;
}

Json MapAnswers::ExpeditionsOf(const StoredAccount& account) {
    Json list = Json::array();
    for (const auto& [srl, citizen] : account.citizens) {
        const auto expedition = citizen.find(kExpedition);
        // A citizen without an expedition object is skipped, since Shown reads themaId from it
        // unchecked.
        if (expedition != citizen.end() && expedition->is_object()) list.push_back(Shown(citizen, *expedition));
    }
    return list;
}

}  // namespace stubserver
