/*
 * Reads and changes the shared array behind a list handle, so a change made through one handle
 * shows in its copies. Add and RemoveAt first have the arena make its waiting views and only then
 * touch the items; a list without an arena skips that step.
 */
#include "platform/JsonList.h"

#include <string>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void OutOfRange(std::size_t index, std::size_t size) {
    throw JsonError("list index " + std::to_string(index) + " out of range (size " + std::to_string(size) + ")");
}

}  // namespace

std::size_t JsonList::Size() const noexcept { return m_rep->size; }
const JsonValue& JsonList::operator[](std::size_t index) const {
    if (index >= m_rep->size) OutOfRange(index, m_rep->size);
    return m_rep->Data()[index];
}
void JsonList::BeforeChange() {
    if (m_rep->arena != nullptr) m_rep->arena->BeforeChange();
}
// The value arrives as an object of its own, so an item of this same list can be added even when
// Regrow moves the storage.
void JsonList::Add(JsonValue value) {
    BeforeChange();
    Rep& rep = *m_rep;
    if (rep.size == rep.capacity) rep.Regrow(rep.Grown());
    new (rep.Data() + rep.size) JsonValue(std::move(value));
    ++rep.size;
}
// With four items and index 1, items 2 and 3 move down one place and slot 3 is destroyed. A bad
// index throws before any view is made or item moved.
void JsonList::RemoveAt(std::size_t index) {
    if (index >= m_rep->size) OutOfRange(index, m_rep->size);
    BeforeChange();
    Rep& rep = *m_rep;
    JsonValue* items = rep.Data();
    for (std::size_t i = index; i + 1 < rep.size; ++i) items[i] = std::move(items[i + 1]);
    items[--rep.size].~JsonValue();
}
void JsonList::Reserve(std::size_t n) {
    if (n > m_rep->capacity) m_rep->Regrow(n);
}
const JsonValue* JsonList::begin() const noexcept { return m_rep->begin(); }
const JsonValue* JsonList::end() const noexcept { return m_rep->end(); }

JsonValue JsonList::Make(JsonArena& arena, std::pair<JsonKey, JsonValue>* first, std::size_t n) {
    Rep* rep = Rep::New(arena, n);
    JsonValue* items = rep->Data();
    for (std::size_t i = 0; i < n; ++i) new (items + i) JsonValue(std::move(first[i].second));
    rep->size = static_cast<std::uint32_t>(n);
    return JsonValue(JsonValue::Kind::List, rep);
}

}  // namespace platform
