/*
 * Keeps the collection events, in which items are gathered for a reward, together with the
 * player's progress in them. ParseEvent builds the list and has to run before ParseEventCount_Json
 * and ParseCollectionReward, which look events up by serial and update them in place. Events come
 * in two kinds: a cyclic one starts its count anew each cycle, while the others run to a fixed
 * end. Cycles are worked out from the server time, and when the stored cycle is no longer the
 * current one, leftover event items are taken from the inventory.
 */
#include "model/CollectionEventManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/FirstOf.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/InventoryManager.h"

namespace {

using TovikJson::JsonRead;
using EventItem = CollectionEventManager::EventItem;

std::vector<CollectionEventManager::NeedItem> ReadNeedItems(const platform::JsonMap& event) {
    std::vector<CollectionEventManager::NeedItem> items;
    const auto list = JsonRead::List(event, "eventItem");
    if (!list) return items;
    for (const platform::JsonValue& element : *list) {
        // An element that is not a map becomes an empty one, so it fails the id and count test
        // below and is logged like any other bad entry.
        const platform::JsonMap item = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto id = JsonRead::Int(item, "id");
        const auto count = JsonRead::Int(item, "cnt");
        if (!id || !count) {
            engine::Log::Warning("collectionEvent: skipped a needed item without an id and count");
            continue;
        }
        items.push_back({*id, *count});
    }
    return items;
}

std::optional<EventItem> ReadEvent(const platform::JsonValue& element) {
    if (!element.IsMap()) return std::nullopt;
    const platform::JsonMap map = element.AsMap();
    const auto srl = JsonRead::Int(map, "eventSrl");
    const auto type = JsonRead::Int(map, "eventType");
    const auto start = JsonRead::Int(map, "eventStart");
    const auto end = JsonRead::Int(map, "eventEnd");
    // These four values are required, since without them the event could be neither found nor
    // timed. Everything read after this has a default, so a missing title or reward does not cost
    // the event.
    if (!srl || !type || !start || !end) return std::nullopt;
    EventItem event;
    event.srl = *srl;
    event.title = JsonRead::Text(map, "eventTitle").value_or("");
    event.eventType = *type;
    event.startTime = *start;
    event.endTime = *end;
    event.maxCount = JsonRead::Int(map, "eventCounter").value_or(0);
    const platform::JsonMap reward = JsonRead::Map(map, "eventReward").value_or(platform::JsonMap());
    event.rewardType = JsonRead::Int(reward, "type").value_or(0);
    event.rewardRefID = JsonRead::Int(reward, "refId").value_or(0);
    event.rewardRef = JsonRead::Int(reward, "ref").value_or(0);
    event.li_NeedItem = ReadNeedItems(map);
    return event;
}

// Whole cycles since the start (truncated); 0 for an event without cycles.
std::int64_t CurrentCycle(const EventItem& event, std::int64_t now) {
    // For a cyclic event endTime is the length of a cycle, not a point in time. With a start of
    // 1000, a length of 100 and a time of 1250, this is 250 / 100 = 2.
    return event.IsCyclic() ? (now - event.startTime) / event.endTime : 0;
}

}  // namespace

CollectionEventManager::EventItem* CollectionEventManager::FindEvent(std::int32_t srl) {
    return FirstOf(list_EventItem, [&](const EventItem& event) { return event.srl == srl; });
}

void CollectionEventManager::ParseEvent(const platform::JsonList& events) {
    for (const platform::JsonValue& element : events) {
        if (auto event = ReadEvent(element)) {
            // Events are added behind those already held; one that cannot be read is skipped
            // without stopping the rest.
            list_EventItem.push_back(std::move(*event));
        } else {
            engine::Log::Warning("collectionEvent: skipped an event that does not read");
        }
    }
}

void CollectionEventManager::ParseEventCount_Json(const platform::JsonList& counters) {
    for (const platform::JsonValue& element : counters) {
        const platform::JsonMap map = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto srl = JsonRead::Int(map, "eventSrl");
        EventItem* event = srl ? FindEvent(*srl) : nullptr;
        // A counter without a readable serial, or for an event not in the list, is passed over
        // without a log entry.
        if (!event) continue;
        const std::int32_t count = JsonRead::Int(map, "eventCounter").value_or(0);
        if (event->IsCyclic()) {
            // The flag has to be set before the call, because CheckEventCycle removes leftover
            // items only for a played event.
            event->isPlayEvent = true;
            CheckEventCycle(*event, JsonRead::Int(map, "eventCycle").value_or(0), count);
        } else {
            event->currentCount = count;
            event->eventCycle = 0;
        }
    }
}

void CollectionEventManager::ParseCollectionReward(std::int32_t srl, std::int32_t count, std::int32_t cycle) {
    EventItem* event = FindEvent(srl);
    if (!event) {
        engine::Log::Warning("lobby/rewardCollection: no collection event " + std::to_string(srl));
        return;
    }
    // Count and cycle are taken over as given, without comparing the cycle to the server time.
    event->currentCount = count;
    event->eventCycle = cycle;
    event->isPlayEvent = true;
    InventoryManager& inventory = InventoryManager::GetInst();
    for (const NeedItem& need : event->li_NeedItem) inventory.MinusItem(need.id, need.count);
}

void CollectionEventManager::CheckEventCycle(EventItem& event, std::int32_t cycle, std::int32_t count) {
    const auto current = static_cast<std::int32_t>(CurrentCycle(event, SubUtill::GetServerTime()));
    // The count is valid only for the cycle it was made in: a count of 4 from cycle 2 is kept
    // during cycle 2 and becomes 0 in cycle 3.
    if (current == cycle) {
        event.currentCount = count;
    } else {
        event.currentCount = 0;
        if (event.isPlayEvent) {
            InventoryManager& inventory = InventoryManager::GetInst();
            for (const NeedItem& need : event.li_NeedItem) {
                const auto stack = inventory.GetItem(need.id);
                // The whole stack goes, but only if its table row marks it as an event item, so
                // ordinary items that the event also needs stay with the player.
                if (stack && stack->tableData && stack->tableData->m_isEvent) inventory.MinusItem(stack->m_iSrl, stack->m_iCount);
            }
        }
    }
    // Storing the current cycle also after a reset ties the new count of 0 to the running cycle.
    event.eventCycle = current;
}

std::int32_t CollectionEventManager::CheckEventCycleRemain(const EventItem& event) {
    if (!event.IsCyclic()) return 0;
    const std::int64_t now = SubUtill::GetServerTime();
    // With a start of 1000, a length of 100 and a time of 1250, 50 of the cycle has passed and 50
    // remains. Exactly on a boundary the full length is returned, not 0.
    return static_cast<std::int32_t>(event.endTime - (now - event.startTime) % event.endTime);
}

std::int32_t CollectionEventManager::RemainEventCount() const {
    const std::int64_t now = SubUtill::GetServerTime();
    const auto closed = std::count_if(list_EventItem.begin(), list_EventItem.end(), [&](const EventItem& event) {
        // A cyclic event never counts as closed, even when its count for this cycle is used up.
        if (event.IsCyclic()) return false;
        const bool over = event.endTime - now <= 0;
        // A maxCount of 0 means no limit, so such an event closes only by time; its end counts as
        // over from the very moment it is reached.
        const bool usedUp = event.maxCount != 0 && event.currentCount >= event.maxCount;
        return over || usedUp;
    });
    return static_cast<std::int32_t>(list_EventItem.size() - closed);
}
