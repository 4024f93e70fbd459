/*
 * Keeps the list of running bonus events, drops those that have ended and applies their
 * multipliers to amounts. Init empties the list and starts the repeating check, so ParseEvent has
 * to come after it or its events are lost. Each check takes the server time, prunes the list and
 * then refreshes the badges, which therefore see only events still running. Where two events share
 * a kind, the earlier in the list wins and their values are not combined.
 */
#include "model/BonusEventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/TutorialManager.h"

namespace {

using TovikJson::JsonRead;

constexpr float kCheckInterval = 1;

// The pointer leads into the vector itself, so it holds only until the list is next changed;
// callers copy or use it at once.
const BonusEventManager::EventItem* FirstOfKind(const std::vector<BonusEventManager::EventItem>& events, BonusEventType type) {
    const auto it = std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.eventType == type; });
    return it == events.end() ? nullptr : &*it;
}

// All five keys must read or the element is refused. The type number is cast without a range test,
// so an unknown kind is listed but matches none of the named types.
std::optional<BonusEventManager::EventItem> ReadEvent(const platform::JsonValue& element) {
    if (!element.IsMap()) return std::nullopt;
    const platform::JsonMap map = element.AsMap();
    const auto srl = JsonRead::Int(map, "srl");
    const auto type = JsonRead::Int(map, "eventType");
    const auto value = JsonRead::Float(map, "value");
    const auto start = JsonRead::Int64(map, "eventStart");
    const auto end = JsonRead::Int64(map, "eventEnd");
    if (!srl || !type || !value || !start || !end) return std::nullopt;
    return BonusEventManager::EventItem{*srl, static_cast<BonusEventType>(*type), *value, *start, *end};
}

// A float held within 32 bits (a product past the range, or not a number, would be undefined).
std::int32_t ToInt32(float value, std::int32_t fallback) {
    // Not-a-number fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(value)) return fallback;
    constexpr float kTop = 2147483648.0f;  // 2^31, exact in a float
    // The bounds differ on purpose of range: 2^31 itself does not fit and is capped, while -2^31
    // fits and passes to the cast.
    if (value >= kTop) return std::numeric_limits<std::int32_t>::max();
    if (value < -kTop) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Uses Existing because a badge may outlive the manager; with none left there is no list to leave.
BonusEventManager::EventObject::~EventObject() {
    if (BonusEventManager* manager = BonusEventManager::Existing()) manager->RemoveEventObject(this);
}

void BonusEventManager::Init() {
    // The old repeat is stopped first, so a second login does not leave two checks running.
    engine::Tasks::Stop(m_check);
    list_EventItem.clear();
    UpdateEventCheck();
    m_check = engine::Tasks::Repeat(Owner(), kCheckInterval, kCheckInterval, [this] { UpdateEventCheck(); });
}

void BonusEventManager::ParseEvent(const platform::JsonList& events) {
    for (const platform::JsonValue& element : events) {
        if (const auto event = ReadEvent(element)) {
            list_EventItem.push_back(*event);
        } else {
            engine::Log::Warning("event: skipped a bonus event that does not read");
        }
    }
}

void BonusEventManager::UpdateEventCheck() {
    ++timer;
    currentTime = SubUtill::GetServerTime();
    std::erase_if(list_EventItem, [&](const EventItem& event) { return event.endTime < currentTime; });
    SetAllActiveEventObject();
}

std::optional<BonusEventManager::EventItem> BonusEventManager::FindEventItem(BonusEventType type) const {
    const TutorialManager* tutorial = TutorialManager::Existing();
    if (tutorial && tutorial->isEnable()) return std::nullopt;
    const EventItem* event = FirstOfKind(list_EventItem, type);
    return event ? std::optional<EventItem>(*event) : std::nullopt;
}

std::int32_t BonusEventManager::CalcEventApplyValue(BonusEventType type, std::int32_t amount) const {
    const EventItem* event = FirstOfKind(list_EventItem, type);
    if (!event) return amount;
    // A value of 1.5 on 5 gives 7.5, rounded up to 8. A result that is not a number returns the
    // amount unchanged.
    return ToInt32(std::ceil(event->value * static_cast<float>(amount)), amount);
}

std::int32_t BonusEventManager::CalcEventApplyValue_Grade(std::int32_t rarity, std::int32_t amount) const {
    const BonusEventType type = rarity == 2   ? BonusEventType::FUEL_RARE
                                : rarity == 3 ? BonusEventType::FUEL_UNIQUE
                                              : BonusEventType::FUEL_NORMAL;
    return CalcEventApplyValue(type, amount);
}

// Null is ignored, and so is a badge already listed, which would otherwise be refreshed twice per
// check.
void BonusEventManager::AddEventObject(EventObject* badge) {
    if (badge && std::find(list_EventObject.begin(), list_EventObject.end(), badge) == list_EventObject.end())
        list_EventObject.push_back(badge);
}

void BonusEventManager::RemoveEventObject(EventObject* badge) { std::erase(list_EventObject, badge); }

void BonusEventManager::SetAllActiveEventObject() {
    // A badge's refresh may destroy another badge: each is asked only while it is still registered.
    const std::vector<EventObject*> badges = list_EventObject;
    // Walks the copy, so a badge registered during this pass waits for the next one.
    for (EventObject* badge : badges) {
        if (std::find(list_EventObject.begin(), list_EventObject.end(), badge) != list_EventObject.end()) badge->SetActive();
    }
}
