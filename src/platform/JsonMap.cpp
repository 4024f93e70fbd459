/*
 * Keeps members in one array in insertion order and finds them by a plain scan or, once the
 * storage has slots, through a hash table of positions in that array. Set looks the key up first
 * and then replaces the value or appends a member. The table holds no keys, so it must be rebuilt
 * whenever the storage is regrown, which Grow does.
 */
#include "platform/JsonMap.h"

#include <cstring>
#include <string>
#include <utility>

namespace platform {

std::size_t JsonMap::Size() const noexcept { return m_rep->size; }
const JsonValue* JsonMap::Find(std::string_view key) const noexcept {
    const std::size_t i = IndexOf(key);
    return i == npos ? nullptr : &m_rep->Data()[i].second;
}
std::size_t JsonMap::IndexOf(std::string_view key) const noexcept {
    return m_rep->Slots() == 0 ? LinearIndexOf(key) : HashedIndexOf(key, JsonText::HashOf(key));
}

std::size_t JsonMap::LinearIndexOf(std::string_view key) const noexcept {
    const Entry* e = m_rep->Data();
    const std::size_t n = m_rep->size;
    // A short key is never held in a block, so equal words mean equal keys and unequal words rule
    // a member out.
    if (key.size() <= JsonKey::kInline) {  // one word to compare per member
        const std::uint64_t word = JsonKey::InlineWord(key.data(), key.size());
        for (std::size_t i = 0; i < n; ++i)
            if (e[i].first.Word() == word) return i;
        return npos;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (e[i].first.HasBlock() && e[i].first.View() == key) return i;
    return npos;
}

// Needs Slots() to be a power of two for the mask, and at least one empty slot, since an absent
// key ends the search only there.
std::size_t JsonMap::HashedIndexOf(std::string_view key, std::size_t hash) const noexcept {
    const Entry* e = m_rep->Data();
    const std::uint32_t* slots = m_rep->SlotData();
    const std::size_t mask = m_rep->Slots() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
        const std::uint32_t slot = slots[s];
        if (slot == 0) return npos;
        if (e[slot - 1].first.View() == key) return slot - 1;
    }
}

void JsonMap::Place(Rep& rep, std::size_t index, std::size_t hash) noexcept {
    std::uint32_t* slots = rep.SlotData();
    const std::size_t mask = rep.Slots() - 1;
    std::size_t s = hash & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    // Slots hold the index plus one, because zero marks an empty slot: member 0 is stored as 1.
    slots[s] = static_cast<std::uint32_t>(index + 1);
}

// A slot depends on the mask, so old positions mean nothing after the table changes size; it is
// cleared and every member placed again.
void JsonMap::Grow(std::size_t capacity) {
    Rep& rep = *m_rep;
    rep.Regrow(capacity);
    if (rep.Slots() == 0) return;
    std::memset(rep.SlotData(), 0, rep.Slots() * sizeof(std::uint32_t));
    const Entry* e = rep.Data();
    for (std::size_t i = 0; i < rep.size; ++i) Place(rep, i, e[i].first.Hash());
}

void JsonMap::Set(JsonKey key, JsonValue value) {
    BeforeChange();
    Rep& rep = *m_rep;
    const std::string_view view = key.View();
    std::size_t hash = 0;
    std::size_t i;
    if (rep.Slots() == 0) {
        i = LinearIndexOf(view);
    } else {
        hash = key.Hash();
        i = HashedIndexOf(view, hash);
    }
    if (i != npos) {
        rep.Data()[i].second = std::move(value);
        return;
    }
    if (rep.size == rep.capacity) Grow(rep.Grown());
    new (rep.Data() + rep.size) Entry(std::move(key), std::move(value));
    ++rep.size;
    // Grow has placed only the members before this one. The hash is still zero if the lookup was a
    // scan and Grow has just brought in the table; it is then taken from the stored key, as the
    // parameter has been moved from.
    if (rep.Slots() != 0) Place(rep, rep.size - 1, hash != 0 ? hash : rep.Data()[rep.size - 1].first.Hash());
}

void JsonMap::Reserve(std::size_t n) {
    if (n > m_rep->capacity) Grow(n);
}
// Reserves as if every key were new, so repeated keys leave spare room. Setting a=3, c=4 on a=1,
// b=2 reserves four places and gives a=3, b=2, c=4.
void JsonMap::SetAll(Entry* first, Entry* last) {
    BeforeChange();
    Reserve(Size() + static_cast<std::size_t>(last - first));
    for (; first != last; ++first) Set(std::move(first->first), std::move(first->second));
}

void JsonMap::BeforeChange() {
    if (m_rep->arena != nullptr) m_rep->arena->BeforeChange();
}

const JsonMap::Entry& JsonMap::At(std::size_t index) const {
    if (index >= m_rep->size)
        throw JsonError("map index " + std::to_string(index) + " out of range (size " + std::to_string(m_rep->size) + ")");
    return m_rep->Data()[index];
}
const JsonMap::Entry* JsonMap::begin() const noexcept { return m_rep->begin(); }
const JsonMap::Entry* JsonMap::end() const noexcept { return m_rep->end(); }

// No lookup is made, so a repeated key would stay as a second member that Find never reaches.
// Given hashes must equal JsonKey::Hash, since later searches start from that value.
JsonValue JsonMap::MakeUnique(JsonArena& arena, Entry* first, std::size_t n, const std::size_t* hashes) {
    Rep* rep = Rep::New(arena, n);
    Entry* e = rep->Data();
    for (std::size_t i = 0; i < n; ++i) new (e + i) Entry(std::move(first[i]));
    rep->size = static_cast<std::uint32_t>(n);
    if (rep->Slots() != 0) {
        std::memset(rep->SlotData(), 0, rep->Slots() * sizeof(std::uint32_t));
        for (std::size_t i = 0; i < n; ++i) Place(*rep, i, hashes != nullptr ? hashes[i] : e[i].first.Hash());
    }
    return JsonValue(JsonValue::Kind::Map, rep);
}
}  // namespace platform
