#include "platform/JsonMap.h"

#include <string>
#include <utility>

namespace platform {

std::size_t JsonMap::Size() const noexcept { return m_rep->dict.Size(); }
const JsonValue* JsonMap::Find(std::string_view key) const noexcept { return m_rep->dict.Find(key); }
std::size_t JsonMap::IndexOf(std::string_view key) const noexcept { return m_rep->dict.IndexOf(key); }
void JsonMap::Set(JsonText key, JsonValue value) { m_rep->dict.InsertOrAssign(std::move(key), std::move(value)); }
void JsonMap::Reserve(std::size_t n) { m_rep->dict.Reserve(n); }
void JsonMap::SetAll(Entry* first, Entry* last) { m_rep->dict.AppendAll(first, last); }

const JsonMap::Entry& JsonMap::At(std::size_t index) const {
    if (index >= m_rep->dict.Size())
        throw JsonError("map index " + std::to_string(index) + " out of range (size " +
                        std::to_string(m_rep->dict.Size()) + ")");
    return m_rep->dict[index];
}
std::vector<JsonMap::Entry>::const_iterator JsonMap::begin() const { return m_rep->dict.begin(); }
std::vector<JsonMap::Entry>::const_iterator JsonMap::end() const { return m_rep->dict.end(); }

}  // namespace platform
