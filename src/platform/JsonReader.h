#pragma once
// JSON text reader. Objects become JsonMaps with their members in document order (a key that
// occurs twice keeps its first position and takes the later value), arrays JsonLists, strings
// texts with their escapes decoded and each byte sequence that is not UTF-8 read as U+FFFD (one per
// maximal invalid part, as JsonWriter writes it). A number is the run of characters up to the next white space or
// one of {}[],:" and the quotation mark, read in the invariant culture: with "." a double; with an
// exponent and no "." a 64-bit integer when whole ("1e3" is 1000), else a double; otherwise a
// 64-bit integer. A number that its kind cannot hold (an integer beyond 64 bits, 1e400) makes the
// whole text unreadable; a word that is no number ("-", "1x") is 0 of its kind.
// Anything after the first complete value is ignored.
#include <optional>
#include <string_view>

#include "platform/JsonValue.h"

namespace platform {

class JsonReader {
public:
    // The first complete value of the text; nullopt when the text does not begin with one (empty,
    // cut short, a missing ":", a bad escape), nests objects and arrays deeper than kJsonMaxDepth
    // or holds a number out of range.
    static std::optional<JsonValue> Read(std::string_view text);
    // The same into value, its storage taken from arena (which the caller made and finishes).
    static bool Read(std::string_view text, JsonArena& arena, JsonValue& value);

    // Bytes of arena per byte of text that typical answers take (the login's about 3, a list of
    // numbers' up to 4); a document that takes more gets more chunks.
    static constexpr std::size_t kArenaPerTextByte = 3;
};

}  // namespace platform
