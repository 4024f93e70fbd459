#pragma once
// The server's running bonus events, which multiply what the player earns (run experience and gold,
// the shelter's production, the fuel value of items), and what an amount becomes under them. The
// service object on the kept object "MultipleBonusEventManager", alive for the whole run.
// So far the events and their multipliers; the login's list and the once-a-second expiry come
// with the events' own work.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"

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

    // The first event of that kind; none while the tutorial runs.
    std::optional<EventItem> FindEventItem(BonusEventType type) const;
    // The amount times the first event of that kind's value, rounded up (single precision); the
    // amount itself without one. No tutorial test.
    std::int32_t CalcEventApplyValue(BonusEventType type, std::int32_t amount) const;

    std::vector<EventItem> list_EventItem;  // in the order the login lists them
};
