#pragma once
// Text-keyed dictionary that keeps insertion order. Small dictionaries are searched in order;
// from kLinearLimit entries on, a hash table of entry positions finds keys in constant time, so
// documents with huge objects stay linear to build.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/JsonText.h"
#include "platform/JsonVector.h"

namespace platform {

template <class V>
class OrderedDictionary {
public:
    using Entry = std::pair<JsonText, V>;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t Size() const noexcept { return m_entries.size(); }
    bool Empty() const noexcept { return m_entries.empty(); }
    const Entry& operator[](std::size_t i) const { return m_entries[i]; }
    Entry& operator[](std::size_t i) { return m_entries[i]; }
    const Entry* begin() const noexcept { return m_entries.begin(); }
    const Entry* end() const noexcept { return m_entries.end(); }

    // Room for n entries in all; the hash table is made at once when n passes kLinearLimit.
    void Reserve(std::size_t n) {
        m_entries.reserve(n);
        if (n > kLinearLimit && m_slotCount < n * 2) Rehash(n * 2);
    }

    std::size_t IndexOf(std::string_view key) const noexcept {
        return m_slotCount == 0 ? LinearIndexOf(key) : HashedIndexOf(key, Hash(key));
    }
    const V* Find(std::string_view key) const noexcept {
        const std::size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_entries[i].second;
    }
    V* Find(std::string_view key) noexcept {
        const std::size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_entries[i].second;
    }

    // Appends a key the caller knows to be absent.
    void AppendUnique(JsonText key, V value) {
        const std::size_t hash = m_slotCount == 0 && m_entries.size() < kLinearLimit ? 0 : key.Hash();
        m_entries.emplace_back(std::move(key), std::move(value));
        Indexed(m_entries.size() - 1, hash);
    }

    // Appends the member, or for a key already held replaces its value in place. True when added.
    bool InsertOrAssign(JsonText key, V value) {
        std::size_t i;
        std::size_t hash = 0;
        if (m_slotCount == 0) {
            i = LinearIndexOf(key.View());
            if (i == npos && m_entries.size() >= kLinearLimit) hash = key.Hash();
        } else {
            hash = key.Hash();
            i = HashedIndexOf(key.View(), hash);
        }
        if (i != npos) {
            m_entries[i].second = std::move(value);
            return false;
        }
        m_entries.emplace_back(std::move(key), std::move(value));
        Indexed(m_entries.size() - 1, hash);
        return true;
    }

    // Fills an empty dictionary with the n entries from first on, moved out; their keys must be
    // unique. hashes, when not null, holds their Hash()es. The entries' storage comes from the arena.
    void AdoptUnique(JsonArena& arena, Entry* first, std::size_t n, const std::size_t* hashes) {
        m_entries = JsonVector<Entry>(&arena, n);
        for (std::size_t i = 0; i < n; ++i) m_entries.emplace_back(std::move(first[i]));
        if (n <= kLinearLimit) return;
        NewSlots(SlotCount(n * 2));
        for (std::size_t i = 0; i < n; ++i) Place(i, hashes != nullptr ? hashes[i] : m_entries[i].first.Hash());
    }

    // Up to this many entries are searched in order, with no hash table.
    static constexpr std::size_t kLinearLimit = 64;

private:
    std::size_t LinearIndexOf(std::string_view key) const noexcept {
        if (key.size() <= JsonText::kInline) {
            const JsonText probe(key, nullptr);  // held inline: two words to compare per entry
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].first == probe) return i;
            return npos;
        }
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first.View() == key) return i;
        return npos;
    }
    std::size_t HashedIndexOf(std::string_view key, std::size_t hash) const noexcept {
        const std::size_t mask = m_slotCount - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint32_t slot = m_slots[s];
            if (slot == 0) return npos;
            if (m_entries[slot - 1].first.View() == key) return slot - 1;
        }
    }

    static std::size_t Hash(std::string_view key) noexcept { return JsonText::HashOf(key); }

    // Enters the entry just appended; hash is its key's hash once the dictionary holds
    // kLinearLimit entries or has a table.
    void Indexed(std::size_t index, std::size_t hash) {
        if (m_slotCount == 0) {
            if (m_entries.size() > kLinearLimit) Rehash(kLinearLimit * 4);
            return;
        }
        if (m_entries.size() * 2 > m_slotCount) {
            Rehash(std::size_t{m_slotCount} * 2);
            return;
        }
        Place(index, hash);
    }
    void Place(std::size_t index, std::size_t hash) {
        const std::size_t mask = m_slotCount - 1;
        std::size_t s = hash & mask;
        while (m_slots[s] != 0) s = (s + 1) & mask;
        m_slots[s] = static_cast<std::uint32_t>(index + 1);
    }
    std::size_t SlotCount(std::size_t wanted) const {
        std::size_t slots = kLinearLimit * 4;
        while (slots < wanted || slots < m_entries.size() * 2) slots *= 2;
        return slots;
    }
    void NewSlots(std::size_t count) {
        if (count > UINT32_MAX) throw std::length_error("JSON object too large");
        m_slots.reset(new std::uint32_t[count]());
        m_slotCount = static_cast<std::uint32_t>(count);
    }
    void Rehash(std::size_t wanted) {
        NewSlots(SlotCount(wanted));
        for (std::size_t i = 0; i < m_entries.size(); ++i) Place(i, m_entries[i].first.Hash());
    }

    JsonVector<Entry> m_entries;
    // The hash table from kLinearLimit entries on: 0 empty, else entry position + 1; a power of
    // two in size.
    std::unique_ptr<std::uint32_t[]> m_slots;
    std::uint32_t m_slotCount = 0;
};

}  // namespace platform
