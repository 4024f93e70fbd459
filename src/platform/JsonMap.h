#pragma once
// A JSON object as a map from text key to value that keeps insertion order; keys are unique and
// compared exactly. JsonMap is a handle: copies refer to the same map, as do values made from it.
// Request bodies are JsonMaps, written by JsonWriter.
#include <cstddef>
#include <string_view>

#include <utility>

#include "platform/JsonKey.h"
#include "platform/JsonValue.h"

namespace platform {

class JsonMap {
public:
    using Entry = std::pair<JsonKey, JsonValue>;

    JsonMap() = default;  // a new empty map

    std::size_t Size() const noexcept;
    bool Empty() const noexcept { return Size() == 0; }
    const JsonValue* Find(std::string_view key) const noexcept;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t IndexOf(std::string_view key) const noexcept;  // npos when absent
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    // Adds the member at the end; a key already held keeps its position and takes the new value.
    void Set(JsonKey key, JsonValue value);
    void Reserve(std::size_t n);
    // Set for every member of [first, last), moved out of the range.
    void SetAll(Entry* first, Entry* last);

    const Entry& At(std::size_t index) const;  // JsonError when out of range
    const Entry* begin() const noexcept;
    const Entry* end() const noexcept;

    // True when both handles refer to the same map.
    bool SameAs(const JsonMap& other) const noexcept { return m_rep.Get() == other.m_rep.Get(); }

    // A map value of the n members from first on, moved out; their keys must be unique. hashes,
    // when not null, holds their Hash()es. Its storage is taken from the arena.
    static JsonValue MakeUnique(JsonArena& arena, Entry* first, std::size_t n, const std::size_t* hashes);

private:
    friend class JsonValue;
    using Rep = detail::JsonSharedArray<Entry, true>;
    static_assert(sizeof(Rep) == 24 && sizeof(Entry) == 24);
    explicit JsonMap(Rep* counted) noexcept : m_rep(counted) {}
    void BeforeChange();  // a parsed document's views are made first
    std::size_t LinearIndexOf(std::string_view key) const noexcept;
    std::size_t HashedIndexOf(std::string_view key, std::size_t hash) const noexcept;
    void Grow(std::size_t capacity);     // the hash table made again for the new capacity
    static void Place(Rep& rep, std::size_t index, std::size_t hash) noexcept;
    detail::SharedRef<Rep> m_rep;
};

}  // namespace platform
