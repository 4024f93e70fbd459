#pragma once
// Shared checks of the fuzz targets: a parsed tree is walked through every read operation, and
// its compact text must parse again to the same text.
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/json/JsonCollection.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonRead.h"
#include "data/json/JsonTextParser.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

inline void Walk(const TovikJson::JsonNode& node) {
    if (!node) return;
    const platform::JsonValue& v = node->GetValue();
    const auto attempt = [](auto read) {
        try {
            (void)read();
        } catch (const platform::JsonError&) {
        }
    };
    attempt([&] { return v.Text(); });
    attempt([&] { return v.ToInt32(); });
    attempt([&] { return v.ToInt64(); });
    attempt([&] { return v.ToUInt32(); });
    attempt([&] { return v.ToDouble(); });
    attempt([&] { return v.ToFloat(); });
    attempt([&] { return v.ToBool(); });
    auto collection = std::dynamic_pointer_cast<TovikJson::JsonCollection>(node);
    if (!collection) return;
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(node);
    for (const TovikJson::JsonNode& child : *collection) {
        if (object && child && (*object)[child->GetName()] != child)
            Fail("key index misses a member", std::string(child->GetName()));
        Walk(child);
    }
}

// Parses text; when it parses, walks it and checks the round trip.
inline void CheckParse(std::string_view text) {
    const TovikJson::JsonTextParser parser;
    const TovikJson::JsonNode root = parser.Parse(text);
    if (!root) return;
    Walk(root);
    const std::string once = root->ToString();
    const TovikJson::JsonNode again = parser.Parse(once);
    if (!again) Fail("written text does not parse", once);
    const std::string twice = again->ToString();
    if (once != twice) Fail("round trip changed the text", once + "\n" + twice);
}

// The answer targets' input: an object as the answer, its "request" member (or itself) as the
// request, its "list" as the arrays. Null when the input is no JSON object.
struct AnswerInput {
    std::shared_ptr<TovikJson::JsonObjectCollection> answer;
    platform::JsonMap object;
    platform::JsonMap request;
    platform::JsonList list;
};

inline std::optional<AnswerInput> ReadAnswerInput(const std::uint8_t* data, std::size_t size) {
    const auto root = TovikJson::JsonTextParser().Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    auto answer = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(root);
    if (!answer) return std::nullopt;
    AnswerInput input{answer, TovikJson::JsonRead::MapOf(*answer), {}, {}};
    input.request = TovikJson::JsonRead::Map(input.object, "request").value_or(input.object);
    input.list = TovikJson::JsonRead::List(input.object, "list").value_or(platform::JsonList());
    return input;
}

}  // namespace fuzz
