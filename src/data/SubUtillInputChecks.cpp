// SubUtill's checks of typed text (nick names, account mapping id and password).
#include "data/SubUtill.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/UiMarkup.h"
#include "platform/Utf8.h"

namespace {

// Both ends belong to the range, since the lookup compares with >= and <=.
struct CodeRange {
    char32_t first, last;
};

// Hangul, CJK ideographs and Japanese kana.
constexpr CodeRange kEastAsian[] = {
    {0x1100, 0x11FF}, {0x3131, 0x318F}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0x3040, 0x309F}, {0x30A0, 0x30FF},
};

bool IsEastAsian(char32_t c) {
    return std::any_of(std::begin(kEastAsian), std::end(kEastAsian),
                       [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

bool IsAsciiLetterOrDigit(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether the text is valid UTF-8 and every character passes.
template <class Allowed>
bool EveryCharacter(std::string_view text, Allowed allowed) {
    // The whole text is validated before decoding starts, so one malformed byte rejects it
    // whatever the characters before it are.
    if (!platform::Utf8::IsValid(text)) return false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        pos += platform::Utf8::Decode(text, pos, c);
        if (!allowed(c)) return false;
    }
    // Length is not judged here: the loop has nothing to refuse in a text without characters, so a
    // minimum length is the caller's to test.
    return true;
}

}  // namespace

bool SubUtill::NickNameCheck(std::string_view str) {
    // The ASCII space is the one blank that passes; a tab, punctuation and accented Latin letters
    // such as U+00E9 are refused.
    return EveryCharacter(str, [](char32_t c) { return IsAsciiLetterOrDigit(c) || c == ' ' || IsEastAsian(c); });
}

bool SubUtill::MappingIdCheck(std::string_view str) { return EveryCharacter(str, IsAsciiLetterOrDigit); }

bool SubUtill::MappingPasswordCheck(std::string_view str) {
    // A deny list, unlike the two checks above: spaces, punctuation and accented letters pass,
    // while characters of kEastAsian and malformed UTF-8 are refused.
    return EveryCharacter(str, [](char32_t c) { return !IsEastAsian(c); });
}

std::string SubUtill::ShownName(std::string_view name) {
    // The positions below index this sanitized copy, not name.
    const std::string text = platform::Utf8::Sanitize(name);
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        const std::size_t n = platform::Utf8::Decode(text, pos, cp);
        // C0 controls, DEL and the C1 block. They are dropped, not replaced, so "a", tab, "b"
        // becomes "ab".
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        // Bidirectional embeddings, overrides and isolates with their terminators; left in, one
        // could reorder text drawn after the name.
        const bool bidi = (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
        if (!control && !bidi) out.append(text, pos, n);
        pos += n;
    }
    return out;
}

// Filtering comes before escaping, so nothing is removed from the escaped result.
std::string SubUtill::NameMarkup(std::string_view name) { return engine::UiMarkup::Escape(ShownName(name)); }
