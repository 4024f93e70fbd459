// The wire envelope on any text: hex reads exactly when it is pairs of hex digits and writes back as
// the same digits in lowercase; any text decodes or fails with an error text; a text enciphered
// decodes to itself (invalid UTF-8 as U+FFFD, without tabs and line breaks).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/Utf8.h"
#include "shell/WireEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view pairs = text;
    bool allHex = size % 2 == 0;
    for (const char c : pairs) allHex &= std::isxdigit(static_cast<unsigned char>(c)) != 0;

    const auto bytes = WireEnvelope::FromHex(text);
    if (bytes.Ok() != allHex) fuzz::Fail("hex read disagrees with its digits", std::string(text));
    if (bytes) {
        std::string lower(pairs);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (WireEnvelope::ToHex(bytes.Value()) != lower) fuzz::Fail("hex round trip", std::string(text));
    } else if (bytes.Error().empty()) {
        fuzz::Fail("hex failure without an error text", "");
    }

    const auto decoded = WireEnvelope::Decode(text);
    if (decoded) {
        if (!platform::Utf8::IsValid(decoded.Value())) fuzz::Fail("decoded text is not UTF-8", "");
    } else if (decoded.Error().empty()) {
        fuzz::Fail("decode failure without an error text", "");
    }

    const auto hex = WireEnvelope::Encode(text);
    std::string kept;
    for (const char c : text)
        if (c != '\t' && c != '\n' && c != '\r') kept += c;
    if (!hex) {
        if (!kept.empty()) fuzz::Fail("encoding failed", hex.Error());
        return 0;
    }
    const auto back = WireEnvelope::Decode(hex.Value());
    if (!back) fuzz::Fail("an encoded text does not decode", back.Error());
    std::string_view expected = kept;
    if (expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
    if (back.Value() != platform::Utf8::Sanitize(expected)) fuzz::Fail("envelope round trip", std::string(text));
    return 0;
}
