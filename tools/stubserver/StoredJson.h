#pragma once
// JSON helpers of the stored answers: request values read as outside input, and the answer shapes.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace stubserver::stored {

using Json = nlohmann::ordered_json;

// The body text as an object; anything else (not JSON, not an object) as an empty one.
inline Json BodyOf(std::string_view text) {
    Json body = Json::parse(text, nullptr, false);
    return body.is_object() ? body : Json::object();
}

// The value as a whole number of 32 bits, when it is one.
inline std::optional<std::int32_t> ToInt32(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

// A whole number above 0 of 64 bits (an item serial), when it is one.
inline std::optional<std::int64_t> SerialOf(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    const auto n = value.get<std::int64_t>();
    return n > 0 ? std::optional(n) : std::nullopt;
}

// A whole number of 32 bits under key, when it is one.
inline std::optional<std::int32_t> IntOf(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? std::nullopt : ToInt32(*it);
}

// A number a stored citizen holds under key (0 when absent).
inline std::int64_t Field(const Json& citizen, std::string_view key) {
    const auto it = citizen.find(key);
    return it != citizen.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// A boolean under key, when it is one.
inline std::optional<bool> BoolOf(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? std::optional<bool>(it->get<bool>()) : std::nullopt;
}

inline bool Flag(const Json& citizen, std::string_view key) {
    const auto it = citizen.find(key);
    return it != citizen.end() && it->is_boolean() && it->get<bool>();
}

// {"err":{"type":type}}
inline Json Refusal(int type) { return Json{{"err", Json{{"type", type}}}}; }

// {"ret":ret}, with "global"."onUser" when it is not empty.
inline Json Answer(Json ret, Json onUser = Json::object()) {
    Json answer{{"ret", std::move(ret)}};
    if (!onUser.empty()) answer["global"] = Json{{"onUser", std::move(onUser)}};
    return answer;
}

inline bool Refused(const Json& answer) { return answer.contains("err"); }

// The answer as compact JSON text; text that is not UTF-8 is replaced, never thrown on.
inline std::string Text(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace stubserver::stored
