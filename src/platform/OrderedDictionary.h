#pragma once
// Text-keyed dictionary that keeps insertion order. Small dictionaries are searched in order;
// from kLinearLimit entries on, a hash table of entry positions finds keys in constant time, so
// documents with huge objects stay linear to build.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/JsonText.h"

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
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Room for n entries in all; the hash table is made at once when n passes kLinearLimit.
    void Reserve(std::size_t n) {
        m_entries.reserve(n);
        if (n > kLinearLimit && m_slots.size() < n * 2) Rehash(n * 2);
    }

    std::size_t IndexOf(std::string_view key) const noexcept {
        return m_slots.empty() ? LinearIndexOf(key) : HashedIndexOf(key, Hash(key));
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
        const std::size_t hash = m_slots.empty() && m_entries.size() < kLinearLimit ? 0 : key.Hash();
        m_entries.emplace_back(std::move(key), std::move(value));
        Indexed(m_entries.size() - 1, hash);
    }

    // Appends the member, or for a key already held replaces its value in place. True when added.
    bool InsertOrAssign(JsonText key, V value) {
        std::size_t i;
        std::size_t hash = 0;
        if (m_slots.empty()) {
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

    // Moves the members of [first, last) in, by the rule of InsertOrAssign. Up to kFilterLimit
    // members filled from empty skip the search for keys that a 256-bit filter has not yet seen,
    // and make no hash table until a later insertion needs one.
    template <class It>
    void AppendAll(It first, It last) {
        const std::size_t n = static_cast<std::size_t>(last - first);
        if (!m_entries.empty() || n > kFilterLimit) {
            Reserve(m_entries.size() + n);
            for (; first != last; ++first) InsertOrAssign(std::move(first->first), std::move(first->second));
            return;
        }
        m_entries.reserve(n);
        std::uint64_t seen[4] = {0, 0, 0, 0};
        for (; first != last; ++first) {
            const std::string_view key = first->first.View();
            const std::size_t h = first->first.Hash();
            std::uint64_t& word = seen[(h >> 6) & 3];
            const std::uint64_t bit = std::uint64_t{1} << (h & 63);
            if (word & bit) {
                const std::size_t i = LinearIndexOf(key);
                if (i != npos) {
                    m_entries[i].second = std::move(first->second);
                    continue;
                }
            }
            word |= bit;
            m_entries.emplace_back(std::move(first->first), std::move(first->second));
        }
        if (m_entries.size() > kLinearLimit) Rehash(m_entries.size() * 2);
    }

private:
    static constexpr std::size_t kLinearLimit = 16;
    static constexpr std::size_t kFilterLimit = 64;

    std::size_t LinearIndexOf(std::string_view key) const noexcept {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first.View() == key) return i;
        return npos;
    }
    std::size_t HashedIndexOf(std::string_view key, std::size_t hash) const noexcept {
        const std::size_t mask = m_slots.size() - 1;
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
        if (m_slots.empty()) {
            if (m_entries.size() > kLinearLimit) Rehash(kLinearLimit * 4);
            return;
        }
        if (m_entries.size() * 2 > m_slots.size()) {
            Rehash(m_slots.size() * 2);
            return;
        }
        Place(index, hash);
    }
    void Place(std::size_t index, std::size_t hash) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t s = hash & mask;
        while (m_slots[s] != 0) s = (s + 1) & mask;
        m_slots[s] = static_cast<std::uint32_t>(index + 1);
    }
    void Rehash(std::size_t wanted) {
        std::size_t slots = kLinearLimit * 4;
        while (slots < wanted || slots < m_entries.size() * 2) slots *= 2;
        m_slots.assign(slots, 0);
        for (std::size_t i = 0; i < m_entries.size(); ++i) Place(i, m_entries[i].first.Hash());
    }

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;  // 0 empty, else entry position + 1; a power of two in size
};

}  // namespace platform
