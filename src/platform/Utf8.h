#pragma once
// UTF-8 decoding with replacement: a byte sequence that is not valid UTF-8 reads as U+FFFD, one
// replacement per maximal invalid part (the Unicode recommendation).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point that starts at text[pos] (pos < size) into cp and returns the bytes it
    // takes, at least 1. An invalid sequence gives kReplacement.
    static std::size_t Decode(std::string_view text, std::size_t pos, char32_t& cp) noexcept;
    static void Append(std::string& out, char32_t cp);
    static bool IsValid(std::string_view text) noexcept;
    // The text with every invalid sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
};

}  // namespace platform
