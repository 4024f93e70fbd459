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
void JsonList::Add(JsonValue value) { m_rep->items.push_back(std::move(value)); }
void JsonList::RemoveAt(std::size_t index) {
    if (index >= m_rep->items.size()) OutOfRange(index, m_rep->items.size());
    m_rep->items.erase(m_rep->items.begin() + static_cast<std::ptrdiff_t>(index));
}
void JsonList::Reserve(std::size_t n) { m_rep->items.reserve(n); }
std::vector<JsonValue>::const_iterator JsonList::begin() const { return m_rep->items.begin(); }
std::vector<JsonValue>::const_iterator JsonList::end() const { return m_rep->items.end(); }

}  // namespace platform
