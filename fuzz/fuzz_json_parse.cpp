// JsonTextParser::Parse on any text: no crash, no unbounded stack, and what parses writes a text
// that parses back to the same text. A text that the reference reader (nlohmann-json) takes whole
// reads to the same values, or is refused only for a number out of range (an integer beyond 64
// bits, a number no double holds) or for nesting deeper than the reader allows; a number is never
// read as a silent 0.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace {

using Json = nlohmann::json;

// What the reference's reading says of a text beside its values: whether it holds a number this
// reader may not hold, and how deep it nests.
struct Reference : nlohmann::json_sax<Json> {
    bool outOfRange = false;
    int depth = 0, maxDepth = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) outOfRange = true;
        return true;
    }
    bool number_float(number_float_t value, const string_t& word) override {
        double read = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), read);
        if (ec != std::errc() || end != word.data() + word.size()) outOfRange = true;  // too large or too small
        const bool whole = word.find('.') == std::string::npos && value == std::trunc(value);
        if (whole && !(value >= -0x1p63 && value < 0x1p63)) outOfRange = true;
        return true;
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Open() {
        maxDepth = std::max(maxDepth, ++depth);
        return true;
    }
};

void Same(const platform::JsonValue& ours, const Json& ref, const std::string& text) {
    using Kind = platform::JsonValue::Kind;
    const Kind kind = ours.GetKind();
    const auto differ = [&] { fuzz::Fail("a value reads otherwise than the reference reads it", text + "\nreference: " + ref.dump()); };
    const bool integer = kind == Kind::Int32 || kind == Kind::Int64;
    switch (ref.type()) {
        case Json::value_t::null:
            if (kind != Kind::Null) differ();
            return;
        case Json::value_t::boolean:
            if (kind != Kind::Bool || ours.AsBool() != ref.get<bool>()) differ();
            return;
        case Json::value_t::number_integer:
            if (!integer || ours.AsInt64() != ref.get<std::int64_t>()) differ();
            return;
        case Json::value_t::number_unsigned:
            if (!integer || ours.AsInt64() < 0 || static_cast<std::uint64_t>(ours.AsInt64()) != ref.get<std::uint64_t>()) differ();
            return;
        case Json::value_t::number_float: {
            const double value = ref.get<double>();
            if (kind == Kind::Double ? ours.AsDouble() != value : !integer || static_cast<double>(ours.AsInt64()) != value) differ();
            return;
        }
        case Json::value_t::string:
            if (kind != Kind::Text || ours.AsText() != ref.get_ref<const std::string&>()) differ();
            return;
        case Json::value_t::array: {
            if (kind != Kind::List || ours.AsList().Size() != ref.size()) differ();
            const platform::JsonList list = ours.AsList();
            for (std::size_t i = 0; i < ref.size(); ++i) Same(list[i], ref[i], text);
            return;
        }
        case Json::value_t::object: {
            if (kind != Kind::Map || ours.AsMap().Size() != ref.size()) differ();
            const platform::JsonMap map = ours.AsMap();
            for (const auto& [key, member] : ref.items()) {
                const platform::JsonValue* found = map.Find(key);
                if (!found) differ();
                Same(*found, member, text);
            }
            return;
        }
        default: differ();
    }
}

void CheckAgainstReference(std::string_view text) {
    // The reference ends its input at a NUL byte, which no JSON text holds.
    if (text.find('\0') != std::string_view::npos) return;
    Reference sax;
    if (!Json::sax_parse(text, &sax)) return;  // not a JSON text as a whole, or not UTF-8
    const Json ref = Json::parse(text);
    const TovikJson::JsonNode root = TovikJson::JsonTextParser().Parse(text);
    const bool mayRefuse = sax.outOfRange || sax.maxDepth > platform::kJsonMaxDepth;
    if (!root) {
        if (!ref.is_null() && !mayRefuse) fuzz::Fail("a text the reference reads is refused", std::string(text));
        return;
    }
    if (sax.outOfRange) fuzz::Fail("a number out of range is read", std::string(text));
    Same(root->GetValue(), ref, std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckParse(text);
    CheckAgainstReference(text);
    return 0;
}
