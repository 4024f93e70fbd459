#pragma once
// Collection events: the server's events in which the player hands in items for a reward, a
// limited number of times, either once within a date range or again in every cycle of fixed
// length counted from the start. The events of the login, the player's claims in the current
// cycle, and the settlement of a cycle that ended: its count starts again at 0 and, once the
// player took part, the event items the event asks for leave the inventory.
//
// An event whose cycle length is not above 0 has no cycles: it is treated as a one-off event.
// A service kept for the whole run; the login scene's start empties it (Init).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/SingleInstance.h"
#include "platform/JsonList.h"

class CollectionEventManager : public SingleInstance<CollectionEventManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    static constexpr std::int32_t kOneOffEvent = 1;  // eventType; any other is cyclic

    // An item to hand in per claim (id: an item of experience 0, compared with stack serials).
    struct NeedItem {
        std::int32_t id = 0;
        std::int32_t count = 0;
    };

    // One event.
    struct EventItem {
        std::int32_t srl = 0;
        std::string title;
        std::int32_t eventType = 0;
        std::int32_t startTime = 0;  // server seconds
        std::int32_t endTime = 0;    // one-off: the end, server seconds; cyclic: the cycle length
        std::int32_t maxCount = 0;   // claims allowed (per cycle); 0 no limit
        std::int32_t rewardType = 0;  // RewardManager::Type
        std::int32_t rewardRefID = 0;
        std::int32_t rewardRef = 0;
        std::vector<NeedItem> li_NeedItem;
        std::int32_t currentCount = 0;  // claims in the current cycle
        std::int32_t eventCycle = 0;    // the cycle the count belongs to; 0 for one-off events
        bool isPlayEvent = false;       // the player has taken part

        // Cyclic, with a cycle length above 0.
        bool IsCyclic() const { return eventType != kOneOffEvent && endTime > 0; }
    };

    static CollectionEventManager& Instance() { return GetInst(); }

    // The login scene's start: no events.
    void Init() { list_EventItem.clear(); }
    // The login's "collectionEvent": one event per element, counts at 0; an element that does not
    // read is skipped with a warning.
    void ParseEvent(const platform::JsonList& events);
    // The claim counters {"eventSrl", "eventCounter", "eventCycle"} of the login's and of
    // "mission/updates"' "collectionReward": a one-off event takes the count; a cyclic one is
    // marked played and settled with CheckEventCycle. Unknown events are skipped.
    void ParseEventCount_Json(const platform::JsonList& counters);
    // A claim of "lobby/rewardCollection" (after its rewards): the event's new count and cycle,
    // played, and the needed items leave the inventory. An unknown event is a warning.
    void ParseCollectionReward(std::int32_t srl, std::int32_t count, std::int32_t cycle);

    // Settles the event's cycle against the server's now: the count holds when the cycle is
    // still the given one, else it is 0 and, when the player took part, the event's needed event
    // items leave the inventory as whole stacks.
    void CheckEventCycle(EventItem& event, std::int32_t cycle, std::int32_t count);
    // Seconds left in the current cycle of a cyclic event; 0 for an event without cycles.
    static std::int32_t CheckEventCycleRemain(const EventItem& event);
    // The events still open: all but the one-off events that are over or used up.
    std::int32_t RemainEventCount() const;

    // The event of that serial, or null.
    EventItem* FindEvent(std::int32_t srl);

    std::vector<EventItem> list_EventItem;  // in login order

private:
    friend class SingleInstance<CollectionEventManager>;
    CollectionEventManager() = default;
};
