#pragma once
// A JSON array as a list of values. JsonList is a handle: copies refer to the same list, as do
// values made from it.
#include <cstddef>
#include <utility>

#include "platform/JsonKey.h"
#include "platform/JsonValue.h"

namespace platform {

class JsonList {
public:
    JsonList() = default;  // a new empty list

    std::size_t Size() const noexcept;
    bool Empty() const noexcept { return Size() == 0; }
    const JsonValue& operator[](std::size_t index) const;  // JsonError when out of range
    void Add(JsonValue value);
    void RemoveAt(std::size_t index);  // JsonError when out of range
    void Reserve(std::size_t n);

    const JsonValue* begin() const noexcept;
    const JsonValue* end() const noexcept;

    bool SameAs(const JsonList& other) const noexcept { return m_rep.Get() == other.m_rep.Get(); }

    // A list value of the values of the n pairs from first on (their keys are left), moved out;
    // its storage is taken from the arena.
    static JsonValue Make(JsonArena& arena, std::pair<JsonKey, JsonValue>* first, std::size_t n);

private:
    friend class JsonValue;
    using Rep = detail::JsonSharedArray<JsonValue, false>;
    static_assert(sizeof(Rep) == 24);
    explicit JsonList(Rep* counted) noexcept : m_rep(counted) {}
    void BeforeChange();  // a parsed document's views are made first
    detail::SharedRef<Rep> m_rep;
};

}  // namespace platform
