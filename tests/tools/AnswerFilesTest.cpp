// The stand-in server's answer files (tools/stubserver/answers): each is one answer object, and the
// login answers carry every key with its type and name only rows of the sample data bundle and
// citizens of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "engine/io/AtomicFile.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionRewardManager.h"
#include "model/GuideManager.h"
#include "model/InvasionManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/MonsterManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "tools/LoginAnswerKeys.h"

namespace {

namespace fs = std::filesystem;
using platform::JsonList;
using platform::JsonMap;
using platform::JsonValue;
using Ids = std::set<std::int64_t>;

const fs::path kAnswers = fs::path(DH_FIXTURES_DIR) / "../../tools/stubserver/answers";

// Gives nullopt for a file that cannot be read, so callers test one optional for both a missing
// file and text that yields no value.
std::optional<JsonValue> ReadJson(const fs::path& file) {
    const std::optional<std::string> text = engine::AtomicFile::Read(file.string());
    return text ? platform::JsonReader::Read(*text) : std::nullopt;
}

// A fresh copy of the "ret" object of an answer file.
JsonMap RetOf(std::string_view file) {
    // The file is parsed again on every call, so changes a test makes to one answer do not reach
    // the next.
    const std::optional<JsonValue> root = ReadJson(kAnswers / file);
    if (!root || !root->IsMap() || !root->AsMap().Contains("ret")) {
        ADD_FAILURE() << file << " has no \"ret\"";
        // The empty map lets the caller go on; Problems then reports the keys of kRet as missing
        // on top of this failure.
        return {};
    }
    return root->AsMap().Find("ret")->AsMap();
}

// The OrNull kinds accept an explicit null, but the key itself must still be there, since Keys
// reports an absent one before looking at its kind.
enum class Kind { Int, Text, Bool, Map, List, IntOrNull, MapOrNull };

bool IsKind(const JsonValue& v, Kind kind) {
    switch (kind) {
        case Kind::Int: return v.IsInteger();
        case Kind::Text: return v.IsText();
        case Kind::Bool: return v.GetKind() == JsonValue::Kind::Bool;
        case Kind::Map: return v.IsMap();
        case Kind::List: return v.IsList();
        case Kind::IntOrNull: return v.IsNull() || v.IsInteger();
        case Kind::MapOrNull: return v.IsNull() || v.IsMap();
    }
    return false;
}

// Keys not named here are expected to be lists, so a new key of kRet that holds anything else
// needs its own line. The two functions below work the same way with integers as the default.
Kind RetKind(std::string_view key) {
    if (key == "serverTime") return Kind::Int;
    if (key == "sessId") return Kind::Text;
    return key == "user" ? Kind::Map : Kind::List;
}
// The user's srl is text, while the srl of a citizen is an integer under CitizenKind.
Kind UserKind(std::string_view key) {
    if (key == "srl" || key == "channelRefId" || key == "name") return Kind::Text;
    if (key == "isSkipAdMovie" || key == "isSkipAdForward" || key == "isMatchAllow") return Kind::Bool;
    if (key == "countryCode") return Kind::IntOrNull;
    return key == "prepareBuffCntPerId" ? Kind::MapOrNull : Kind::Int;
}
Kind CitizenKind(std::string_view key) {
    if (key == "name") return Kind::Text;
    return key == "isInside" || key == "isExplore" ? Kind::Bool : Kind::Int;
}

// Takes either a plain item id or an owned item's serial, whose last four digits are the id: 301
// stays 301, and 30999 gives 999.
std::int64_t ItemIdOf(std::int64_t serial) {
    return serial < 10000 ? serial : serial % 10000;
}

// A member name read as a number; -1 when it is none.
std::int64_t Number(std::string_view text) {
    // from_chars stops at the first character that does not fit, so the end is compared too: "12"
    // gives 12, while "12a" and an empty name give -1.
    std::int64_t n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : -1;
}

// What a login answer's "ret" names that the loaded tables or the answer itself do not hold, each
// problem as "where: why" ("characters[2].hairId: 9 is no row of character_hairs").
class LoginReferences {
public:
    // Copies the ids out of the managers' tables once, so the tables must be loaded before an
    // instance is made. After that one instance can check several answers.
    LoginReferences() {
        for (const auto& m : MapManager::GetInst().m_lMapDataList) m_maps.insert(m->m_iId);
        for (const auto& t : MapManager::GetInst().m_lThemaDataList) {
            // Taking the reference adds the theme even when it has no challenge rewards, so its id
            // still counts as a row.
            Ids& rewards = m_themes[t->m_iId];
            for (const auto& r : t->m_lChallengeRewardData) rewards.insert(r.m_iId);
        }
        const RoomManager& rooms = RoomManager::GetInst();
        // Two steps lead from a floor to its work slots: m_floorRoom gives the room of the floor,
        // and m_slots gives the open slots for that room at the floor's level.
        for (const auto& f : rooms.m_lRoomFloorData) m_floorRoom[f->m_iId] = f->m_iShelterRoomId;
        for (const auto& [room, levels] : rooms.m_dRoomLevelData)
            for (const auto& l : levels) m_slots[{room, l.m_iLevel}] = Ids(l.m_aSlot.begin(), l.m_aSlot.end());
        for (const auto& i : ItemManager::GetInst().m_lItemDataList) m_itemType[i->m_iId] = i->m_iType;
        for (const auto& r : ItemManager::GetInst().m_lItemRecipeDataList) m_recipes.insert(r->m_iId);
        const CharacterManager& c = CharacterManager::GetInst();
        // Hair and face rows keep their sex as the mapped value because Look checks it along with
        // the id.
        for (const auto& h : c.m_lHairDataList) m_hairSex[h.m_iId] = h.m_iSexType;
        for (const auto& f : c.m_lFaceDataList) m_faceSex[f.m_iId] = f.m_iSexType;
        for (const auto& n : c.m_lCitizenNamedDataList) m_named.insert(n->m_iId);
        for (const auto& d : c.m_lHappinessDesire) m_desires.insert(d.m_iId);
        for (const auto& r : c.m_lCitizenRareTypeDataList) m_rareTypes.insert(r.m_iRareType);
        for (const auto& p : c.m_lMutationPollutionLevelDataList) m_pollution.insert(p.m_iLevel);
        for (const auto& m : MissionManager::GetInst().m_lMissionDataList) m_missions.insert(m->m_iId);
        for (const auto& m : MonsterManager::GetInst().m_lMonsterDataList) m_monsters.insert(m.m_iId);
        for (const auto& o : InvasionManager::GetInst().m_lOccupationDataList) m_occupations.insert(o.m_iId);
        for (const auto& s : MarketManager::GetInst().m_lMarketSaleDataList) m_sales.insert(s.m_iId);
        for (const auto& s : CollectionRewardManager::Instance().list_ThemaData)
            for (const auto& member : s->list_Character) m_sets[s->id].insert(member->characterId);
        for (const auto& s : MonsterDefenceManager::Instance()->li_Stage) m_stages.insert(s.id);
        for (const auto& p : BuffManager::GetInst().m_lPrepareBuffDataList) m_prepareBuffs.insert(p.m_iId);
        for (const auto& l : InventoryManager::GetInst().m_lInventoryDataList) m_inventoryLevels.insert(l.m_iLevel);
        for (const auto& d : RewardManager::GetInst().m_lDailyRewardDataList) m_days.insert(d.m_iDay);
        for (const auto& [id, rewards] : RewardManager::GetInst().m_dPackageRewardDataList) m_packages.insert(id);
        m_guideSteps = static_cast<std::int64_t>(GuideManager::GetInst().m_lGuideStep.size());
    }

    // Runs every check and gathers all problems instead of stopping at the first. The order
    // matters: Shelter fills m_floorLevel for Citizens, and Citizens fills m_inside for Progress
    // and Items. Lists left from an earlier answer are cleared on the way.
    std::vector<std::string> Problems(const JsonMap& ret) {
        m_problems.clear();
        Keys(ret, "ret", login_keys::kRet, RetKind);
        if (const JsonValue* user = ret.Find("user"); user != nullptr && user->IsMap()) User(user->AsMap());
        Shelter(ret);  // the floors before the citizens who work there
        Citizens(ret);
        Progress(ret);
        Items(ret);
        Events(ret);
        return m_problems;
    }

private:
    void Fail(const std::string& where, const std::string& why) { m_problems.push_back(where + ": " + why); }

    // Checks presence and type alone; keys of the answer that are not in the list are not
    // reported. Values are judged later, so a key such as hp, which no later check reads, is
    // covered here and nowhere else.
    template <class KeyList, class KindOf>
    void Keys(const JsonMap& m, const std::string& where, const KeyList& keys, KindOf kindOf) {
        for (const char* key : keys) {
            const JsonValue* v = m.Find(key);
            if (v == nullptr)
                Fail(where + "." + key, "missing");
            else if (!IsKind(*v, kindOf(key)))
                Fail(where + "." + key, "of the wrong type");
        }
    }
    // The integer under key; 0 and a problem when it is none.
    std::int64_t Int(const JsonMap& m, const std::string& where, std::string_view key) {
        // Returning 0 lets the caller carry on. InOr0 takes that 0 as "none" and adds nothing,
        // whereas In may report a second problem for the same key.
        const JsonValue* v = m.Find(key);
        if (v != nullptr && v->IsInteger()) return v->AsInt64();
        Fail(where + "." + std::string(key), "no integer");
        return 0;
    }
    // Each element of the list under key, as a map, with its place ("maps[2]").
    void Each(const JsonMap& m, std::string_view key,
              const std::function<void(const JsonMap&, const std::string&)>& f) {
        const JsonValue* v = m.Find(key);
        if (v == nullptr || !v->IsList()) return;  // reported by Keys
        std::size_t i = 0;
        // The index advances for elements that are not objects too, so the place in a problem
        // matches the position in the file.
        for (const JsonValue& e : v->AsList()) {
            const std::string where = std::string(key) + "[" + std::to_string(i++) + "]";
            if (e.IsMap())
                f(e.AsMap(), where);
            else
                Fail(where, "not an object");
        }
    }
    // The id must be in the table; 0 gets no special treatment here.
    void In(const std::string& where, std::int64_t id, const Ids& ids, std::string_view table) {
        if (!ids.contains(id)) Fail(where, std::to_string(id) + " is no row of " + std::string(table));
    }
    // For references that may be left out: 0 stands for none and passes without a lookup.
    void InOr0(const std::string& where, std::int64_t id, const Ids& ids, std::string_view table) {
        if (id != 0) In(where, id, ids, table);
    }
    // Looks the item up by the id within the serial and, when a type is given, compares that as
    // well. Item 301 under itemSuitId is a row, but it is a mask, so it fails with "item 301 is
    // not of type 2".
    void Item(const std::string& where, std::int64_t serial, std::optional<int> type = {}) {
        const auto it = m_itemType.find(ItemIdOf(serial));
        if (it == m_itemType.end())
            Fail(where, "item " + std::to_string(ItemIdOf(serial)) + " is no row of items");
        else if (type && it->second != *type)
            Fail(where, "item " + std::to_string(it->first) + " is not of type " + std::to_string(*type));
    }
    // An element naming a row of groups (a theme, a set) under key and, under list, ids of that row.
    void Members(const JsonMap& e, const std::string& where, const std::string& key,
                 const std::map<std::int64_t, Ids>& groups, std::string_view table, const std::string& list) {
        // Without a valid group there is nothing to compare the list with, so an unknown id ends
        // the check after one problem.
        const std::int64_t id = Int(e, where, key);
        const auto group = groups.find(id);
        if (group == groups.end())
            return Fail(where + "." + key, std::to_string(id) + " is no row of " + std::string(table));
        const JsonValue* ids = e.Find(list);
        if (ids == nullptr || !ids->IsList()) return Fail(where + "." + list, "no list");
        // An id has to belong to this very row: citizen 3 is in set 2, so it fails under another
        // set that lacks it. The integer test comes first so that AsInt64 is not asked of other
        // values. An empty list passes.
        for (const JsonValue& member : ids->AsList())
            if (!member.IsInteger() || !group->second.contains(member.AsInt64()))
                Fail(where + "." + list, (member.IsInteger() ? std::to_string(member.AsInt64()) : "a value") +
                                             " is not of " + std::string(table) + " " + std::to_string(id));
    }
    // Jobs run from 0 to 14 and are checked against this range, not a table. A member name that is
    // no number arrives as -1 from Number and fails here too.
    void Job(const std::string& where, std::int64_t job) {
        if (job < 0 || job > 14) Fail(where, "no job " + std::to_string(job));
    }
    // A look row for a sex: 3 is for both.
    void Look(const std::string& where, std::int64_t id, const std::map<std::int64_t, std::int64_t>& sexOf,
              std::int64_t sex, std::string_view table) {
        // Tells an unknown row from a row of the wrong sex. A row marked 1 fails for a citizen of
        // sex 2, while a row marked 3 passes for either.
        const auto it = sexOf.find(id);
        if (it == sexOf.end())
            Fail(where, std::to_string(id) + " is no row of " + std::string(table));
        else if (it->second != 3 && it->second != sex)
            Fail(where, std::to_string(id) + " is for the other sex");
    }

    void User(const JsonMap& user) {
        Keys(user, "user", login_keys::kUser, UserKind);
        In("user.inventoryLevel", Int(user, "user", "inventoryLevel"), m_inventoryLevels, "inventory_levels");
        const std::int64_t step = Int(user, "user", "tutorialDepth");
        // One past the last step is allowed: with five guide steps, 1 to 6 pass, and 0 and 7 fail.
        if (step < 1 || step > m_guideSteps + 1) Fail("user.tutorialDepth", "no guide step " + std::to_string(step));
        InOr0("user.lastProcDailyRewardDay", Int(user, "user", "lastProcDailyRewardDay"), m_days, "daily_rewards");
        // A null is skipped because Keys has already accepted it. The member names are the buff
        // ids written as text, so "9" is looked up as 9; the counts are not looked at.
        if (const JsonValue* buffs = user.Find("prepareBuffCntPerId"); buffs != nullptr && buffs->IsMap())
            for (const auto& [id, count] : buffs->AsMap())
                In("user.prepareBuffCntPerId." + id.Str(), Number(id), m_prepareBuffs, "prepare_buffs");
    }

    // Goes through the list twice. The first pass finds who is inside, because ownerSrl in the
    // second may name a citizen who stands further down the list.
    void Citizens(const JsonMap& ret) {
        m_inside.clear();
        Ids serials;
        Each(ret, "characters", [&](const JsonMap& c, const std::string& where) {
            const std::int64_t srl = Int(c, where, "srl");
            // insert returns false in second when the serial is already in the set, so the repeat
            // is reported and not the first one.
            if (!serials.insert(srl).second) Fail(where + ".srl", std::to_string(srl) + " twice");
            // The kind is tested before AsBool because the type check in Keys comes in the second
            // pass. A citizen without a usable isInside counts as outside.
            const JsonValue* inside = c.Find("isInside");
            if (inside != nullptr && inside->GetKind() == JsonValue::Kind::Bool && inside->AsBool())
                m_inside.insert(srl);
        });
        // Lives across all citizens of the second pass, so that two of them on the same floor and
        // slot are noticed.
        std::set<std::pair<std::int64_t, std::int64_t>> slotsTaken;
        Each(ret, "characters", [&](const JsonMap& c, const std::string& where) {
            Keys(c, where, login_keys::kCitizen, CitizenKind);
            // Read once for both looks: hair and face are each compared with the citizen's own
            // sex.
            const std::int64_t sex = Int(c, where, "sexType");
            Look(where + ".hairId", Int(c, where, "hairId"), m_hairSex, sex, "character_hairs");
            Look(where + ".faceId", Int(c, where, "faceId"), m_faceSex, sex, "character_faces");
            Job(where + ".jobId", Int(c, where, "jobId"));
            In(where + ".rareType", Int(c, where, "rareType"), m_rareTypes, "character_citizen_rare_types");
            const std::int64_t grade = Int(c, where, "grade");
            if (grade != 1 && grade != 2) Fail(where + ".grade", "neither mutant (1) nor citizen (2)");
            // The pollution level is looked up for mutants alone; for a citizen of grade 2 any
            // integer will do.
            if (grade == 1)
                In(where + ".pollutionLevel", Int(c, where, "pollutionLevel"), m_pollution,
                   "character_mutation_pollution_levels");
            InOr0(where + ".citizenNamedId", Int(c, where, "citizenNamedId"), m_named, "character_citizen_nameds");
            InOr0(where + ".desireId", Int(c, where, "desireId"), m_desires, "character_citizen_happiness_desire");
            InOr0(where + ".lastExploreMapId", Int(c, where, "lastExploreMapId"), m_maps, "maps");
            InOr0(where + ".itemRecipeId", Int(c, where, "itemRecipeId"), m_recipes, "item_recipes");
            // Pairs each equipment key with the item type it must hold, so an item that exists but
            // belongs in another place is still refused.
            static const std::pair<const char*, int> kEquipment[] = {
                {"itemSuitId", 2}, {"itemMaskId", 3}, {"itemBotId", 4}};
            // A missing key has been reported by Keys, so it is skipped here to avoid a second
            // problem. A serial of 0 means nothing is worn.
            for (const auto& [key, type] : kEquipment)
                if (c.Contains(key))
                    if (const std::int64_t serial = Int(c, where, key)) Item(where + "." + key, serial, type);
            const bool inside = m_inside.contains(Int(c, where, "srl"));
            const std::int64_t owner = Int(c, where, "ownerSrl");
            // Both sides have to fit: the owner is inside and this citizen is not. A serial of
            // nobody, such as 999, fails since it is not in m_inside, and so does an owner given
            // for a citizen who is inside.
            if (owner != 0 && (!m_inside.contains(owner) || inside))
                Fail(where + ".ownerSrl", std::to_string(owner) + " is no inside citizen carrying an outside one");
            const std::int64_t floor = Int(c, where, "shelterFloorId");
            const std::int64_t slot = Int(c, where, "shelterRoomSlot");
            // Floor 0 with slot 0 means no work place, and the return leaves the lambda for this
            // citizen alone. If just one of them is 0, the checks below still run.
            if (floor == 0 && slot == 0) return;
            // The floor must be among those the answer unlocks, not merely in the tables: floor 6
            // is locked in the login answer, so working there is a problem.
            const auto level = m_floorLevel.find(floor);
            const auto room = m_floorRoom.find(floor);
            // Shelter admits a floor only after finding its room and level in m_slots, so the
            // operator[] below looks up an existing entry. The slot is marked as taken last, once
            // it is known to be open.
            if (level == m_floorLevel.end() || room == m_floorRoom.end())
                Fail(where + ".shelterFloorId", std::to_string(floor) + " is no unlocked floor");
            else if (!m_slots[{room->second, level->second}].contains(slot))
                Fail(where + ".shelterRoomSlot", std::to_string(slot) + " is not open at the floor's level");
            else if (!slotsTaken.insert({floor, slot}).second)
                Fail(where + ".shelterRoomSlot", "taken twice");
            // Stands outside the chain above, so a citizen outside with a bad slot gets both
            // problems.
            if (!inside) Fail(where + ".shelterFloorId", "a work slot for a citizen outside");
        });
    }

    // Records the level of each floor that passes. A refused floor stays out of m_floorLevel, so
    // the citizens who work on it are reported as well.
    void Shelter(const JsonMap& ret) {
        m_floorLevel.clear();
        Each(ret, "shelterFloors", [&](const JsonMap& e, const std::string& where) {
            const std::int64_t id = Int(e, where, "shelterFloorId"), level = Int(e, where, "level");
            const auto room = m_floorRoom.find(id);
            if (room == m_floorRoom.end())
                return Fail(where + ".shelterFloorId", std::to_string(id) + " is no row of shelter_floors");
            // Levels belong to the room, not to the floor, hence the lookup by both: level 9 fails
            // when the floor's room has no row for it.
            if (!m_slots.contains({room->second, level}))
                return Fail(where + ".level", "the room has no level " + std::to_string(level));
            // emplace keeps the first level when a floor comes twice, and the later element is the
            // one reported.
            if (!m_floorLevel.emplace(id, level).second) Fail(where + ".shelterFloorId", std::to_string(id) + " twice");
        });
    }

    void Progress(const JsonMap& ret) {
        Each(ret, "challenge", [&](const JsonMap& e, const std::string& where) {
            Members(e, where, "themaId", m_themes, "map_themas", "challengeReward");
        });
        Each(ret, "autoExplores", [&](const JsonMap& e, const std::string& where) {
            if (!m_themes.contains(Int(e, where, "themaId"))) Fail(where + ".themaId", "no row of map_themas");
            // A serial of 0 means nobody is sent. Anyone else must be in m_inside, which is why
            // Citizens runs before this.
            const std::int64_t srl = Int(e, where, "characterSrl");
            if (srl != 0 && !m_inside.contains(srl))
                Fail(where + ".characterSrl", std::to_string(srl) + " is no inside citizen");
        });
        Each(ret, "missions", [&](const JsonMap& e, const std::string& where) {
            In(where + ".missionId", Int(e, where, "missionId"), m_missions, "missions");
        });
        Each(ret, "maps", [&](const JsonMap& e, const std::string& where) {
            In(where + ".mapId", Int(e, where, "mapId"), m_maps, "maps");
        });
        Each(ret, "occupations", [&](const JsonMap& e, const std::string& where) {
            In(where + ".areaId", Int(e, where, "areaId"), m_occupations, "occupations");
        });
        Each(ret, "monsterDefenceStage", [&](const JsonMap& e, const std::string& where) {
            In(where + ".stageId", Int(e, where, "stageId"), m_stages, "monsterdefence_stage");
        });
        Each(ret, "cureMutation", [&](const JsonMap& e, const std::string& where) {
            // cureList is an object whose member names are job numbers, so each name goes through
            // Number before the range check. The counts are not checked.
            if (const JsonValue* list = e.Find("cureList"); list != nullptr && list->IsMap())
                for (const auto& [job, count] : list->AsMap()) Job(where + ".cureList", Number(job));
            else
                Fail(where + ".cureList", "no object");
        });
    }

    void Items(const JsonMap& ret) {
        Each(ret, "items", [&](const JsonMap& e, const std::string& where) {
            // The value may be a serial, so no type is asked for: any row of items will do.
            Item(where + ".itemId", Int(e, where, "itemId"));
            // Items may be held by nobody (0) or by a citizen inside; serial 201 exists but is
            // outside, so it is refused.
            const std::int64_t srl = Int(e, where, "characterSrl");
            if (srl != 0 && !m_inside.contains(srl))
                Fail(where + ".characterSrl", std::to_string(srl) + " is no inside citizen");
        });
        // Each cannot be used here because the elements are bare integers, not objects. Anything
        // that is no integer is looked up as 0.
        if (const JsonValue* ids = ret.Find("itemRecipeIds"); ids != nullptr && ids->IsList())
            for (const JsonValue& id : ids->AsList())
                In("itemRecipeIds", id.IsInteger() ? id.AsInt64() : 0, m_recipes, "item_recipes");
        Each(ret, "collections", [&](const JsonMap& e, const std::string& where) {
            // The type chooses the table in which refId is looked up: 1 for items, 2 for monsters
            // and 3 for named citizens.
            const std::int64_t type = Int(e, where, "type"), ref = Int(e, where, "refId");
            if (type == 1)
                Item(where + ".refId", ref);
            else if (type == 2)
                In(where + ".refId", ref, m_monsters, "monsters");
            else if (type == 3)
                In(where + ".refId", ref, m_named, "character_citizen_nameds");
            else
                Fail(where + ".type", "no collection type " + std::to_string(type));
        });
        // Both lists hold elements of the same shape, so one check serves them.
        for (const char* key : {"onceMarketSales", "onceMarketView"})
            Each(ret, key, [&](const JsonMap& e, const std::string& where) {
                In(where + ".marketSaleId", Int(e, where, "marketSaleId"), m_sales, "market_sales");
            });
    }

    void Events(const JsonMap& ret) {
        Each(ret, "event", [&](const JsonMap& e, const std::string& where) {
            const std::int64_t type = Int(e, where, "eventType");
            if (type < 1 || type > 6) Fail(where + ".eventType", "no bonus kind " + std::to_string(type));
        });
        // Filled from collectionEvent before collectionReward is read, because a reward may name
        // only an event of this same answer.
        Ids events;
        Each(ret, "collectionEvent", [&](const JsonMap& e, const std::string& where) {
            events.insert(Int(e, where, "eventSrl"));
            // The inner place is relative to its event, so it is joined to the outer one:
            // "collectionEvent[0]" and "eventItem[0]" give "collectionEvent[0].eventItem[0].id".
            Each(e, "eventItem",
                 [&](const JsonMap& i, const std::string& at) { Item(where + "." + at + ".id", Int(i, at, "id")); });
            const JsonValue* reward = e.Find("eventReward");
            if (reward == nullptr || !reward->IsMap()) return Fail(where + ".eventReward", "no object");
            Reward(where + ".eventReward", reward->AsMap());
        });
        Each(ret, "collectionReward", [&](const JsonMap& e, const std::string& where) {
            if (!events.contains(Int(e, where, "eventSrl"))) Fail(where + ".eventSrl", "no event of collectionEvent");
        });
        Each(ret, "collectionCharacter", [&](const JsonMap& e, const std::string& where) {
            Members(e, where, "id", m_sets, "character_collection_set", "characterReward");
        });
    }

    // refId is looked up for items, prepare buffs and packages. For the other types from 1 to 13
    // it need only be an integer, and a type outside that range is itself the problem.
    void Reward(const std::string& where, const JsonMap& reward) {
        using Type = RewardManager::Type;
        const std::int64_t type = Int(reward, where, "type"), ref = Int(reward, where, "refId");
        if (type == static_cast<int>(Type::Item))
            Item(where + ".refId", ref);
        else if (type == static_cast<int>(Type::PrepareBuff))
            In(where + ".refId", ref, m_prepareBuffs, "prepare_buffs");
        else if (type == static_cast<int>(Type::Package))
            In(where + ".refId", ref, m_packages, "reward_packages");
        else if (type < 1 || type > 13)
            Fail(where + ".type", "no reward type " + std::to_string(type));
    }

    // Plain sets of ids, or of levels, days and rare types, for the tables where being a row is
    // all that is asked.
    Ids m_maps, m_recipes, m_named, m_desires, m_rareTypes, m_pollution, m_missions, m_monsters, m_occupations, m_sales,
        m_stages, m_prepareBuffs, m_inventoryLevels, m_days, m_packages;
    std::map<std::int64_t, Ids> m_themes;  // theme id to its challenge reward ids
    std::map<std::int64_t, Ids> m_sets;    // citizen-collection set id to its named citizens
    // In order: floor to its room, item to its type, and hair and face to the sex they are for.
    std::map<std::int64_t, std::int64_t> m_floorRoom, m_itemType, m_hairSex, m_faceSex;
    std::map<std::pair<std::int64_t, std::int64_t>, Ids> m_slots;  // (room, level) to its open slots
    std::int64_t m_guideSteps = 0;
    // Of the answer being checked.
    Ids m_inside;                                       // serials of the inside citizens
    std::map<std::int64_t, std::int64_t> m_floorLevel;  // unlocked floor to its level
    std::vector<std::string> m_problems;
};

class AnswerFiles : public SampleBundleFixture {};

// The element at index of the list under key, sharing its storage, so that a Set changes the answer.
JsonMap Element(const JsonMap& ret, std::string_view key, std::size_t index) {
    // Checks nothing itself: the list must exist and be longer than index, which ties the cases
    // below to the contents of auth/login.json.
    return ret.Find(key)->AsList()[index].AsMap();
}

}  // namespace

TEST(AnswerFilesTest, EachFileIsOneAnswerObject) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAnswers)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Relative and with forward slashes, so that it compares equal to the names listed at the
        // end of the test.
        const std::string name = entry.path().lexically_relative(kAnswers).generic_string();
        files.insert(name);
        SCOPED_TRACE(name);
        const std::optional<JsonValue> root = ReadJson(entry.path());
        ASSERT_TRUE(root && root->IsMap()) << "one JSON object";
        const JsonMap answer = root->AsMap();
        // Compares two booleans, so it fails both when neither key is there and when both are.
        ASSERT_NE(answer.Contains("ret"), answer.Contains("err")) << "either \"ret\" or \"err\"";
        for (const auto& [key, value] : answer) {
            EXPECT_TRUE(key.View() == "ret" || key.View() == "err" || key.View() == "global") << key.View();
            EXPECT_TRUE(value.IsMap()) << key.View() << " is an object";
        }
        // The kind is tested again because a failed EXPECT above does not stop the test, and AsMap
        // needs an object.
        if (const JsonValue* err = answer.Find("err"); err != nullptr && err->IsMap()) {
            const JsonValue* type = err->AsMap().Find("type");
            EXPECT_TRUE(type != nullptr && type->IsInteger()) << "\"err\" has an integer \"type\"";
        }
    }
    // Without these names the loop would pass over an empty folder and the test would succeed
    // having checked nothing.
    for (const char* file :
         {"open/getClientSync.json", "auth/login.json", "auth/regist.json", "play/user/updateCountryCode.json"})
        EXPECT_TRUE(files.contains(file)) << file;
}

TEST_F(AnswerFiles, LoginAnswersHoldEveryKeyAndNameOnlyRowsOfTheBundle) {
    // The tables must be loaded before LoginReferences is constructed on the next line, and a
    // fatal failure inside LoadAll would otherwise not end this test.
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    LoginReferences references;
    for (const char* file : {"auth/login.json", "auth/regist.json"}) {
        SCOPED_TRACE(file);
        // Comparing with an empty list, not asking whether it is empty, makes a failure print the
        // problems themselves.
        EXPECT_EQ(references.Problems(RetOf(file)), std::vector<std::string>{});
    }
}

// Tests the checker itself: each case spoils one value of the login answer and expects a problem
// at that place. If a check stopped working, the test above would still pass, but this one would
// not.
TEST_F(AnswerFiles, ABrokenReferenceOfTheLoginAnswerIsFound) {
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    LoginReferences references;
    struct Case {
        const char* where;  // the start of the problem expected
        std::function<void(const JsonMap& ret)> breakIt;
    };
    // Builds a function that sets one key of one list element. The captures are copies because the
    // function runs after set has returned; the string views remain good since they point at
    // literals.
    const auto set = [](std::string_view list, std::size_t i, std::string_view key, JsonValue value) {
        return [=](const JsonMap& ret) { Element(ret, list, i).Set(key, value); };
    };
    // The indices rely on the order of elements in auth/login.json, so moving a citizen or an item
    // there means changing the cases here.
    const Case cases[] = {
        {"maps[1].mapId", set("maps", 1, "mapId", 999)},
        {"challenge[0].challengeReward",
         [](const JsonMap& ret) {
             JsonList ids;
             ids.Add(99);
             Element(ret, "challenge", 0).Set("challengeReward", ids);
         }},
        {"autoExplores[0].characterSrl", set("autoExplores", 0, "characterSrl", 999)},
        {"shelterFloors[0].shelterFloorId", set("shelterFloors", 0, "shelterFloorId", 99)},
        {"shelterFloors[1].level", set("shelterFloors", 1, "level", 9)},
        {"characters[0].hairId", set("characters", 0, "hairId", 99)},
        {"characters[0].faceId", set("characters", 0, "faceId", 1)},  // a man's face on a woman
        {"characters[0].jobId", set("characters", 0, "jobId", 15)},
        {"characters[0].itemSuitId", set("characters", 0, "itemSuitId", 301)},  // a mask
        {"characters[0].hp", set("characters", 0, "hp", "100")},
        {"characters[2].citizenNamedId", set("characters", 2, "citizenNamedId", 9)},
        {"characters[3].shelterRoomSlot", set("characters", 3, "shelterRoomSlot", 2)},  // closed at level 1
        {"characters[4].shelterFloorId", set("characters", 4, "shelterFloorId", 6)},    // a locked floor
        {"characters[11].ownerSrl", set("characters", 11, "ownerSrl", 999)},
        {"missions[0].missionId", set("missions", 0, "missionId", 999)},
        {"items[0].itemId", set("items", 0, "itemId", 30999)},
        {"items[7].characterSrl", set("items", 7, "characterSrl", 201)},  // a citizen outside
        {"collections[4].refId", set("collections", 4, "refId", 99)},
        {"occupations[0].areaId", set("occupations", 0, "areaId", 99)},
        {"onceMarketSales[0].marketSaleId", set("onceMarketSales", 0, "marketSaleId", 99)},
        {"collectionEvent[0].eventItem[0].id",
         [](const JsonMap& ret) {
             // Reaches two lists deep; the Set takes effect in the answer because the maps and
             // lists on the way share their storage.
             Element(ret, "collectionEvent", 0).Find("eventItem")->AsList()[0].AsMap().Set("id", 999);
         }},
        {"collectionCharacter[0].characterReward",
         [](const JsonMap& ret) {
             JsonList ids;
             ids.Add(3);  // a citizen of set 2
             Element(ret, "collectionCharacter", 0).Set("characterReward", ids);
         }},
        {"monsterDefenceStage[0].stageId", set("monsterDefenceStage", 0, "stageId", 9)},
        {"user.prepareBuffCntPerId.9",
         [](const JsonMap& ret) {
             // Gives the user a new map, so the case works even where the file holds null under
             // this key.
             JsonMap buffs;
             buffs.Set("9", 1);
             ret.Find("user")->AsMap().Set("prepareBuffCntPerId", buffs);
         }},
        {"user.inventoryLevel", [](const JsonMap& ret) { ret.Find("user")->AsMap().Set("inventoryLevel", 9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const JsonMap ret = RetOf("auth/login.json");
        // ret is const, yet its contents change: the functions write through the storage it
        // shares. Problems must therefore run after this.
        c.breakIt(ret);
        const std::vector<std::string> problems = references.Problems(ret);
        // Looks for one problem with the expected start instead of an exact list, since a single
        // change can cause several: a floor that is no longer unlocked also affects the citizens
        // who work there.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.starts_with(c.where);
        })) << testing::PrintToString(problems);
    }
}
