#pragma once
// The rows of the data bundle that the stand-in's collection rules read: the server's own
// "collection_events" (the collection events it runs; a bundle without the table runs none), the
// citizen-collection sets and their citizens, the named citizens, the monsters and the items'
// event and ad flags. Part of ShelterTables, read with it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetBundle.h"

namespace stubserver {

struct CollectionTables {
    struct Reward {
        std::int32_t type = 0, refId = 0, ref = 0;
    };
    // One collection event as the login announces it: a dated one (type 1) runs from its start to
    // its end; any other type runs in cycles of "end" seconds from its start, its claims counted
    // per cycle. maxCount 0 allows any number of claims.
    struct Event {
        std::int32_t srl = 0, eventType = 0;
        std::string title;  // a text key
        std::int64_t start = 0, end = 0;
        std::int32_t maxCount = 0;
        Reward reward;
        std::vector<std::pair<std::int32_t, std::int32_t>> needs;  // item id, count per claim

        bool IsCyclic() const { return eventType != 1 && end > 0; }
        // The cycle now is in: whole cycles since the start; 0 for a dated event.
        std::int64_t CycleAt(std::int64_t now) const { return IsCyclic() && now >= start ? (now - start) / end : 0; }
        bool Started(std::int64_t now) const { return now >= start; }
        // Started, and a dated one not over.
        bool Running(std::int64_t now) const { return Started(now) && (IsCyclic() || end > now); }
    };
    struct Set {
        std::int32_t id = 0;
        Reward reward;
        std::vector<std::int32_t> characters;  // named citizen ids in table order
        std::map<std::int32_t, Reward> characterRewards;
    };
    // A named citizen's looks, as a citizen record of the login carries them.
    struct Named {
        std::int32_t id = 0, sexType = 1, skinColorId = 1, jobId = 1, rareType = 1, faceId = 0, hairId = 0;
        std::int32_t con = 1, dex = 1, str = 1, luck = 1, suitItemId = 0, maskItemId = 0, botItemId = 0;
        std::string name;
    };
    struct ItemFlags {
        bool isEvent = false, isAD = false;
    };

    std::vector<Event> events;  // in table order
    std::vector<Set> sets;      // in table order
    std::map<std::int32_t, Named> named;
    std::set<std::int32_t> monsters;
    std::map<std::int32_t, ItemFlags> items;

    // The asset of a table of the bundle, or null.
    using Find = std::function<const AssetBundle::Asset*(std::string_view)>;
    // The tables through find; a table of the client's that is missing is a CsvFault.
    static CollectionTables Read(const Find& find);

    const Event* EventOf(std::int32_t srl) const;
    const Set* SetOf(std::int32_t id) const;
    bool IsEventItem(std::int32_t itemId) const;
    bool IsAdItem(std::int32_t itemId) const;
};

}  // namespace stubserver
