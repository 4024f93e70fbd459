/*
 * Copies the collection rows of the bundle's CSV tables into one in-memory value and answers
 * lookups on it. Read gets each asset through the caller's find function and goes table by table;
 * the sets have to be in before their citizens, because a citizen row attaches itself to a set
 * already read. EventOf and SetOf return pointers into the vectors of this object, so a pointer
 * holds only while the object lives and its vectors are unchanged. An id that is not found gives
 * null or false, not a fault.
 */
#include "stubserver/CollectionTables.h"

#include <algorithm>

#include "data/CsvFault.h"
#include "data/CsvRowReader.h"

namespace stubserver {

CollectionTables CollectionTables::Read(const Find& find) {
    // Opens a table that has to be there: a null asset becomes a CsvFault naming the table, before
    // a reader is built on it.
    const auto table = [&](std::string_view name) {
        const AssetBundle::Asset* asset = find(name);
        if (!asset) throw CsvFault(std::string(name), 0, "", "the bundle has no such table");
        return CsvRowReader(*asset);
    };
    CollectionTables t;
    if (const AssetBundle::Asset* asset = find("collection_events")) {
        for (CsvRowReader row(*asset); row.Next();) {
            Event event;
            event.srl = row.Int("id");
            event.title = row.TextWithoutCr("title");
            event.eventType = row.Int("eventType");
            event.start = row.Int("eventStart");
            event.end = row.Int("eventEnd");
            event.maxCount = row.Int("maxCount");
            event.reward = {row.Int("rewardType"), row.Int("rewardRefId"), row.Int("rewardRef")};
            // Each inner list is an item id and then a count. Lists that are too short or have a
            // number below 1 are dropped, so (5, 2) and (0, 3) leave the one need (5, 2), and code
            // using needs can count on positive ids and counts.
            for (const auto& need : row.IntLists("needItems"))
                if (need.size() >= 2 && need[0] > 0 && need[1] > 0) event.needs.emplace_back(need[0], need[1]);
            t.events.push_back(std::move(event));
        }
    }
    // The two empty braces are the set's citizens and their rewards, which the next loop fills.
    for (CsvRowReader row = table("character_collection_set"); row.Next();)
        t.sets.push_back({row.Int("id"), {row.Int("rewardType"), row.Int("rewardRefId"), row.Int("rewardRef")}, {}, {}});
    for (CsvRowReader row = table("character_collection"); row.Next();) {
        const std::int32_t setId = row.Int("id");
        const auto set = std::find_if(t.sets.begin(), t.sets.end(), [&](const Set& s) { return s.id == setId; });
        // A citizen row of an unknown set is skipped without a fault.
        if (set == t.sets.end()) continue;
        const std::int32_t character = row.Int("characterId");
        // The list keeps the table order and the map finds a reward by citizen; filling both here
        // gives every listed citizen a reward entry.
        set->characters.push_back(character);
        set->characterRewards[character] = {row.Int("rewardType"), row.Int("rewardRefId"), row.Int("rewardRef")};
    }
    for (CsvRowReader row = table("character_citizen_nameds"); row.Next();) {
        Named n;
        n.id = row.Int("id");
        n.name = row.TextWithoutCr("name");
        n.sexType = row.Int("sexType");
        n.skinColorId = row.Int("skinColorId");
        n.jobId = row.Int("jobId");
        n.rareType = row.Int("rareType");
        n.faceId = row.Int("faceId");
        n.hairId = row.Int("hairId");
        n.con = row.Int("con");
        n.dex = row.Int("dex");
        n.str = row.Int("str");
        n.luck = row.Int("luck");
        n.suitItemId = row.Int("itemSuitId");
        n.maskItemId = row.Int("itemMaskId");
        n.botItemId = row.Int("itemBotId");
        t.named[n.id] = n;
    }
    for (CsvRowReader row = table("monsters"); row.Next();) t.monsters.insert(row.Int("id"));
    for (CsvRowReader row = table("items"); row.Next();) t.items[row.Int("id")] = {row.FlagOne("isEvent"), row.FlagOne("isAD")};
    return t;
}

const CollectionTables::Event* CollectionTables::EventOf(std::int32_t srl) const {
    const auto it = std::find_if(events.begin(), events.end(), [&](const Event& e) { return e.srl == srl; });
    return it == events.end() ? nullptr : &*it;
}

const CollectionTables::Set* CollectionTables::SetOf(std::int32_t id) const {
    const auto it = std::find_if(sets.begin(), sets.end(), [&](const Set& s) { return s.id == id; });
    return it == sets.end() ? nullptr : &*it;
}

// An item missing from the table counts as not flagged.
bool CollectionTables::IsEventItem(std::int32_t itemId) const {
    const auto it = items.find(itemId);
    return it != items.end() && it->second.isEvent;
}

bool CollectionTables::IsAdItem(std::int32_t itemId) const {
    const auto it = items.find(itemId);
    return it != items.end() && it->second.isAD;
}

}  // namespace stubserver
