#pragma once
// Values of answers and request bodies read by key, converted through their text in the invariant
// culture to the width the field needs. Each reader gives nothing when the key is missing, holds
// null, or holds a value that does not convert (a fraction for an integer, a number out of range,
// a text where a map is asked for); callers decide whether that is a fault.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/json/JsonObjectCollection.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace TovikJson {

class JsonRead {
public:
    // The raw map of an object node.
    static platform::JsonMap MapOf(const JsonObjectCollection& object);

    // The value of the key, or null when the key is missing or holds null.
    static const platform::JsonValue* Find(const platform::JsonMap& map, std::string_view key);

    static std::optional<std::int32_t> Int(const platform::JsonMap& map, std::string_view key);
    static std::optional<std::int64_t> Int64(const platform::JsonMap& map, std::string_view key);
    static std::optional<float> Float(const platform::JsonMap& map, std::string_view key);
    // A JSON boolean, or a text "true"/"false" in any letter case.
    static std::optional<bool> Bool(const platform::JsonMap& map, std::string_view key);
    // The value's text (a number in decimal, a boolean "True"/"False").
    static std::optional<std::string> Text(const platform::JsonMap& map, std::string_view key);
    static std::optional<platform::JsonMap> Map(const platform::JsonMap& map, std::string_view key);
    static std::optional<platform::JsonList> List(const platform::JsonMap& map, std::string_view key);

    // One value (an array element, a member's value).
    static std::optional<std::int32_t> ToInt(const platform::JsonValue& value);
    static std::optional<std::int64_t> ToInt64(const platform::JsonValue& value);
};

}  // namespace TovikJson
