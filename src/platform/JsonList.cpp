#include "platform/JsonList.h"

#include <string>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void OutOfRange(std::size_t index, std::size_t size) {
    throw JsonError("list index " + std::to_string(index) + " out of range (size " + std::to_string(size) + ")");
}

}  // namespace

std::size_t JsonList::Size() const noexcept { return m_rep->items.size(); }
const JsonValue& JsonList::operator[](std::size_t index) const {
    if (index >= m_rep->items.size()) OutOfRange(index, m_rep->items.size());
    return m_rep->items[index];
}
void JsonList::BeforeChange() {
    if (m_rep->arena != nullptr) m_rep->arena->BeforeChange();
}
void JsonList::Add(JsonValue value) {
    BeforeChange();
    m_rep->items.push_back(std::move(value));
}
void JsonList::RemoveAt(std::size_t index) {
    if (index >= m_rep->items.size()) OutOfRange(index, m_rep->items.size());
    BeforeChange();
    m_rep->items.erase(m_rep->items.begin() + index);
}
void JsonList::Reserve(std::size_t n) { m_rep->items.reserve(n); }
const JsonValue* JsonList::begin() const noexcept { return m_rep->items.begin(); }
const JsonValue* JsonList::end() const noexcept { return m_rep->items.end(); }

JsonValue JsonList::Make(JsonArena& arena, std::pair<JsonText, JsonValue>* first, std::size_t n) {
    Rep* rep = new (arena.Allocate(sizeof(Rep))) Rep;
    rep->arena = &arena;
    try {
        rep->items = JsonVector<JsonValue>(&arena, n);
    } catch (...) {
        detail::FreeShared(rep);
        throw;
    }
    for (std::size_t i = 0; i < n; ++i) rep->items.emplace_back(std::move(first[i].second));
    return JsonValue(JsonValue::Kind::List, rep);
}

}  // namespace platform
