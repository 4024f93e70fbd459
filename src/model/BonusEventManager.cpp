#include "model/BonusEventManager.h"

#include <algorithm>
#include <cmath>

#include "model/TutorialManager.h"

namespace {

const BonusEventManager::EventItem* FirstOfKind(const std::vector<BonusEventManager::EventItem>& events, BonusEventType type) {
    const auto it = std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.eventType == type; });
    return it == events.end() ? nullptr : &*it;
}

}  // namespace

std::optional<BonusEventManager::EventItem> BonusEventManager::FindEventItem(BonusEventType type) const {
    const TutorialManager* tutorial = TutorialManager::Existing();
    if (tutorial && tutorial->isEnable()) return std::nullopt;
    const EventItem* event = FirstOfKind(list_EventItem, type);
    return event ? std::optional<EventItem>(*event) : std::nullopt;
}

std::int32_t BonusEventManager::CalcEventApplyValue(BonusEventType type, std::int32_t amount) const {
    const EventItem* event = FirstOfKind(list_EventItem, type);
    if (!event) return amount;
    return static_cast<std::int32_t>(std::ceil(event->value * static_cast<float>(amount)));
}
