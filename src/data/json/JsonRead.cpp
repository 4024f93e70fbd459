/*
 * Reads typed values out of raw JSON maps and turns absence and failed conversion alike into an
 * empty optional. The keyed readers go through Find, which filters out missing keys and nulls.
 * Scalars then pass through Convert_, which catches the conversion error, while Map and List test
 * the value's kind instead. A caller that must tell a missing key from an unreadable value has to
 * ask Find itself.
 */
#include "data/json/JsonRead.h"

#include "platform/JsonError.h"

namespace TovikJson {

namespace {

// convert points to a JsonValue member function, so one wrapper serves each scalar type. T has to
// be named by the caller, as no argument reveals it.
template <class T, class Convert>
std::optional<T> Convert_(const platform::JsonValue& value, Convert convert) {
    try {
        return (value.*convert)();
    } catch (const platform::JsonError&) {
        // Only JsonError means "no value"; other exceptions, such as a failed allocation, pass on
        // to the caller.
        return std::nullopt;
    }
}

}  // namespace

platform::JsonMap JsonRead::MapOf(const JsonObjectCollection& object) {
    const platform::JsonValue& value = object.GetValue();
    // A value of another kind gives an empty map, so the caller can look up keys without a test of
    // its own.
    return value.IsMap() ? value.AsMap() : platform::JsonMap();
}

const platform::JsonValue* JsonRead::Find(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = map.Find(key);
    // The pointer refers to a value held by the map, so use it before the map changes or goes
    // away.
    return value && !value->IsNull() ? value : nullptr;
}

std::optional<std::int32_t> JsonRead::ToInt(const platform::JsonValue& value) {
    return Convert_<std::int32_t>(value, &platform::JsonValue::ToInt32);
}

std::optional<std::int64_t> JsonRead::ToInt64(const platform::JsonValue& value) {
    return Convert_<std::int64_t>(value, &platform::JsonValue::ToInt64);
}

std::optional<std::int32_t> JsonRead::Int(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    return value ? ToInt(*value) : std::nullopt;
}

std::optional<std::int64_t> JsonRead::Int64(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    return value ? ToInt64(*value) : std::nullopt;
}

std::optional<float> JsonRead::Float(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    return value ? Convert_<float>(*value, &platform::JsonValue::ToFloat) : std::nullopt;
}

std::optional<bool> JsonRead::Bool(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    // The pointer is tested, not the value: a stored false gives an optional that holds false, so
    // check has_value() before using the answer.
    return value ? Convert_<bool>(*value, &platform::JsonValue::ToBool) : std::nullopt;
}

std::optional<std::string> JsonRead::Text(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    return value ? Convert_<std::string>(*value, &platform::JsonValue::Text) : std::nullopt;
}

std::optional<platform::JsonMap> JsonRead::Map(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    if (!value || !value->IsMap()) return std::nullopt;
    return value->AsMap();
}

std::optional<platform::JsonList> JsonRead::List(const platform::JsonMap& map, std::string_view key) {
    const platform::JsonValue* value = Find(map, key);
    // An empty list still gives an optional holding it; only a missing key, a null or another kind
    // gives nothing.
    if (!value || !value->IsList()) return std::nullopt;
    return value->AsList();
}

}  // namespace TovikJson
