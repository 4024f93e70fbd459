#pragma once
// The server's running bonus events, which multiply what the player earns (run experience and gold,
// the shelter's production, the fuel value of items), and what an amount becomes under them. The
// service object on the kept object "MultipleBonusEventManager", alive for the whole run.
//
// The login answer lists the events; a check every second of game time drops the ended ones (an
// event ending at second T still runs during T) and refreshes the registered badges. The start
// time plays no part: an event counts from the moment it is listed.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "engine/core/Tasks.h"
#include "platform/JsonList.h"

enum class BonusEventType : std::int32_t {
    NONE = 0,
    EXPLORE_EXP = 1,
    EXPLORE_GOLD = 2,
    PRODUCTION_COIN = 3,
    FUEL_NORMAL = 4,
    FUEL_RARE = 5,
    FUEL_UNIQUE = 6,
};

class BonusEventManager : public KeptInstance<BonusEventManager> {
public:
    static constexpr std::string_view kObjectName = "MultipleBonusEventManager";

    // One running event.
    struct EventItem {
        std::int32_t srl = 0;
        BonusEventType eventType = BonusEventType::NONE;
        float value = 1;             // multiplier
        std::int64_t startTime = 0;  // server seconds
        std::int64_t endTime = 0;
    };

    // A badge on screen that shows a running event (the shell's UI_EventObject). It leaves the
    // manager's list when it is destroyed; a copy is not registered until it registers itself.
    class EventObject {
    public:
        // Shows or hides the badge; the event that decided it, or none.
        virtual std::optional<EventItem> SetActive() = 0;

    protected:
        EventObject() = default;
        EventObject(const EventObject&) = default;
        EventObject& operator=(const EventObject&) = default;
        virtual ~EventObject();
    };

    // The login scene's reset: stops the check, empties the events and starts the check again,
    // the first one at once, then every second.
    void Init();
    // The login answer's "event" array, appended in order; an element that does not read is
    // skipped with a warning.
    void ParseEvent(const platform::JsonList& events);
    // One check: drops the events whose end is before the server's current second, then refreshes
    // every badge in registration order.
    void UpdateEventCheck();

    // The first event of that kind; none while the tutorial runs.
    std::optional<EventItem> FindEventItem(BonusEventType type) const;
    // The amount times the first event of that kind's value, rounded up (single precision) and
    // held within 32 bits; the amount itself without one. No tutorial test.
    std::int32_t CalcEventApplyValue(BonusEventType type, std::int32_t amount) const;
    // CalcEventApplyValue with the fuel kind of an item's rarity: FUEL_RARE for 2, FUEL_UNIQUE for
    // 3, FUEL_NORMAL for any other.
    std::int32_t CalcEventApplyValue_Grade(std::int32_t rarity, std::int32_t amount) const;

    // Registers a badge once; unregisters it when registered.
    void AddEventObject(EventObject* badge);
    void RemoveEventObject(EventObject* badge);
    // SetActive of every registered badge, in registration order.
    void SetAllActiveEventObject();

    std::vector<EventItem> list_EventItem;      // in the order the login lists them
    std::vector<EventObject*> list_EventObject;  // registered badges
    std::int64_t currentTime = 0;               // server second of the last check
    std::int32_t timer = 0;                     // checks since start-up

private:
    engine::TaskHandle m_check;
};
