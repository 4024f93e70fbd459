#pragma once
// Text-keyed dictionary that keeps insertion order. Small dictionaries are searched in order;
// from kLinearLimit entries on, a hash table of entry positions finds keys in constant time, so
// documents with huge objects stay linear to build.
#include <cstddef>
#include <cstdint>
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

    void Reserve(std::size_t n) { m_entries.reserve(n); }

    std::size_t IndexOf(std::string_view key) const noexcept {
        if (m_slots.empty()) {
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].first.View() == key) return i;
            return npos;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const std::uint32_t slot = m_slots[s];
            if (slot == 0) return npos;
            if (m_entries[slot - 1].first.View() == key) return slot - 1;
        }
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
        m_entries.emplace_back(std::move(key), std::move(value));
        Indexed(m_entries.size() - 1);
    }

    // Appends the member, or for a key already held replaces its value in place. True when added.
    bool InsertOrAssign(JsonText key, V value) {
        const std::size_t i = IndexOf(key.View());
        if (i != npos) {
            m_entries[i].second = std::move(value);
            return false;
        }
        AppendUnique(std::move(key), std::move(value));
        return true;
    }

private:
    static constexpr std::size_t kLinearLimit = 16;

    static std::size_t Hash(std::string_view key) noexcept {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : key) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    void Indexed(std::size_t index) {
        if (m_slots.empty()) {
            if (m_entries.size() > kLinearLimit) Rehash(kLinearLimit * 4);
            return;
        }
        if ((m_entries.size()) * 2 > m_slots.size()) {
            Rehash(m_slots.size() * 2);
            return;
        }
        Place(index);
    }
    void Place(std::size_t index) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t s = Hash(m_entries[index].first.View()) & mask;
        while (m_slots[s] != 0) s = (s + 1) & mask;
        m_slots[s] = static_cast<std::uint32_t>(index + 1);
    }
    void Rehash(std::size_t slots) {
        while (slots < m_entries.size() * 2) slots *= 2;
        m_slots.assign(slots, 0);
        for (std::size_t i = 0; i < m_entries.size(); ++i) Place(i);
    }

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;  // 0 empty, else entry position + 1; a power of two in size
};

}  // namespace platform
