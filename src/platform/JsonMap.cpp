#include "platform/JsonMap.h"

#include <string>
#include <utility>

namespace platform {

std::size_t JsonMap::Size() const noexcept { return m_rep->dict.Size(); }
const JsonValue* JsonMap::Find(std::string_view key) const noexcept { return m_rep->dict.Find(key); }
std::size_t JsonMap::IndexOf(std::string_view key) const noexcept { return m_rep->dict.IndexOf(key); }
void JsonMap::Set(JsonText key, JsonValue value) {
    BeforeChange();
    m_rep->dict.InsertOrAssign(std::move(key), std::move(value));
}
void JsonMap::Reserve(std::size_t n) { m_rep->dict.Reserve(n); }
void JsonMap::SetAll(Entry* first, Entry* last) {
    BeforeChange();
    m_rep->dict.Reserve(m_rep->dict.Size() + static_cast<std::size_t>(last - first));
    for (; first != last; ++first) m_rep->dict.InsertOrAssign(std::move(first->first), std::move(first->second));
}

void JsonMap::BeforeChange() {
    if (m_rep->arena != nullptr) m_rep->arena->BeforeChange();
}

const JsonMap::Entry& JsonMap::At(std::size_t index) const {
    if (index >= m_rep->dict.Size())
        throw JsonError("map index " + std::to_string(index) + " out of range (size " +
                        std::to_string(m_rep->dict.Size()) + ")");
    return m_rep->dict[index];
}
const JsonMap::Entry* JsonMap::begin() const noexcept { return m_rep->dict.begin(); }
const JsonMap::Entry* JsonMap::end() const noexcept { return m_rep->dict.end(); }

JsonValue JsonMap::MakeUnique(JsonArena& arena, Entry* first, std::size_t n, const std::size_t* hashes) {
    Rep* rep = new (arena.Allocate(sizeof(Rep))) Rep;
    rep->arena = &arena;
    try {
        rep->dict.AdoptUnique(arena, first, n, hashes);
    } catch (...) {
        detail::FreeShared(rep);
        throw;
    }
    return JsonValue(JsonValue::Kind::Map, rep);
}
}  // namespace platform
