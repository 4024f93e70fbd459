#pragma once
// A JSON object as a map from text key to value that keeps insertion order; keys are unique and
// compared exactly. JsonMap is a handle: copies refer to the same map, as do values made from it.
// Request bodies are JsonMaps, written by JsonWriter.
#include <cstddef>
#include <string_view>

#include "platform/JsonValue.h"
#include "platform/OrderedDictionary.h"

namespace platform {

class JsonMap {
public:
    using Entry = OrderedDictionary<JsonValue>::Entry;

    JsonMap() = default;  // a new empty map

    std::size_t Size() const noexcept;
    bool Empty() const noexcept { return Size() == 0; }
    const JsonValue* Find(std::string_view key) const noexcept;
    static constexpr std::size_t npos = OrderedDictionary<JsonValue>::npos;
    std::size_t IndexOf(std::string_view key) const noexcept;  // npos when absent
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    // Adds the member at the end; a key already held keeps its position and takes the new value.
    void Set(JsonText key, JsonValue value);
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
    struct Rep : detail::JsonShared {
        OrderedDictionary<JsonValue> dict;
    };
    explicit JsonMap(Rep* counted) noexcept : m_rep(counted) {}
    void BeforeChange();  // a parsed document's views are made first
    detail::SharedRef<Rep> m_rep;
};

}  // namespace platform
