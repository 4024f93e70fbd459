#pragma once
// A JSON array as a list of values. JsonList is a handle: copies refer to the same list, as do
// values made from it.
#include <cstddef>
#include <vector>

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

    std::vector<JsonValue>::const_iterator begin() const;
    std::vector<JsonValue>::const_iterator end() const;

    bool SameAs(const JsonList& other) const noexcept { return m_rep.Get() == other.m_rep.Get(); }

private:
    friend class JsonValue;
    struct Rep : detail::JsonShared {
        std::vector<JsonValue> items;
    };
    explicit JsonList(Rep* counted) noexcept : m_rep(counted) {}
    detail::SharedRef<Rep> m_rep;
};

}  // namespace platform
