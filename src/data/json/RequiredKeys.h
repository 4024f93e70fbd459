#pragma once
// Reads the keys of one answer object (through JsonRead), remembering the first key that is missing
// or not of its kind, so that a parser reads everything first and changes nothing when the answer
// does not read. A missing key reads as the type's empty value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/json/JsonRead.h"

namespace TovikJson {

class RequiredKeys {
public:
    explicit RequiredKeys(platform::JsonMap map) : m_map(std::move(map)) {}

    std::int32_t Int(std::string_view key) { return Check(JsonRead::Int(m_map, key), key); }
    std::int64_t Int64(std::string_view key) { return Check(JsonRead::Int64(m_map, key), key); }
    bool Bool(std::string_view key) { return Check(JsonRead::Bool(m_map, key), key); }
    std::string Text(std::string_view key) { return Check(JsonRead::Text(m_map, key), key); }
    platform::JsonMap Map(std::string_view key) { return Check(JsonRead::Map(m_map, key), key); }
    platform::JsonList List(std::string_view key) { return Check(JsonRead::List(m_map, key), key); }

    // Optional keys: none when missing or null; a value that is not of its kind is a fault.
    std::optional<std::int32_t> OptionalInt(std::string_view key) { return Optional(key, &RequiredKeys::Int); }
    std::optional<platform::JsonMap> OptionalMap(std::string_view key) { return Optional(key, &RequiredKeys::Map); }
    std::optional<platform::JsonList> OptionalList(std::string_view key) { return Optional(key, &RequiredKeys::List); }
    // An optional worn-item serial: missing or null reads as 0, anything else must be a number.
    std::int64_t OptionalSerial(std::string_view key) { return JsonRead::Find(m_map, key) ? Int64(key) : 0; }

    // A fault of the caller's own (an element that is not an object): the first one counts.
    void Fail(std::string_view key) {
        if (m_missing.empty()) m_missing = key;
    }

    // True when every key read so far was there; otherwise logs which was not.
    bool Complete(std::string_view what) const;

private:
    template <class T>
    T Check(std::optional<T> value, std::string_view key) {
        if (!value) Fail(key);
        return value ? std::move(*value) : T{};
    }
    template <class T>
    std::optional<T> Optional(std::string_view key, T (RequiredKeys::*read)(std::string_view)) {
        if (!JsonRead::Find(m_map, key)) return std::nullopt;
        return (this->*read)(key);
    }

    platform::JsonMap m_map;
    std::string m_missing;
};

}  // namespace TovikJson
