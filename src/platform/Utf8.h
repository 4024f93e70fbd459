#pragma once
// UTF-8 decoding with replacement: a byte sequence that is not valid UTF-8 reads as U+FFFD, one
// replacement per maximal invalid part (the Unicode recommendation).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point that starts at text[pos] (pos < size) into cp and returns the bytes it
    // takes, at least 1. An invalid sequence gives kReplacement.
    static std::size_t Decode(std::string_view text, std::size_t pos, char32_t& cp) noexcept;
    // The length of the valid sequence of two to four bytes that starts at p (p < end), or 0 when
    // none starts there.
    static std::size_t ValidLength(const char* p, const char* end) noexcept {
        const unsigned char b0 = static_cast<unsigned char>(*p);
        const Lead& lead = kLeads[b0];
        if (lead.length == 0 || end - p < lead.length) return 0;
        const unsigned char b1 = static_cast<unsigned char>(p[1]);
        if (b1 < lead.low || b1 > lead.high) return 0;
        for (int k = 2; k < lead.length; ++k)
            if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80) return 0;
        return lead.length;
    }
    static void Append(std::string& out, char32_t cp);
    static bool IsValid(std::string_view text) noexcept;
    // The text with every invalid sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);

private:
    // A lead byte's sequence length (0: not a lead byte) and the range of the byte after it.
    struct Lead {
        std::uint8_t length, low, high;
    };
    static constexpr std::array<Lead, 256> kLeads = [] {
        std::array<Lead, 256> t{};
        for (int b = 0xC2; b <= 0xDF; ++b) t[b] = {2, 0x80, 0xBF};
        for (int b = 0xE0; b <= 0xEF; ++b) t[b] = {3, 0x80, 0xBF};
        t[0xE0].low = 0xA0;   // no overlong forms
        t[0xED].high = 0x9F;  // no surrogates
        for (int b = 0xF0; b <= 0xF4; ++b) t[b] = {4, 0x80, 0xBF};
        t[0xF0].low = 0x90;
        t[0xF4].high = 0x8F;  // nothing above U+10FFFF
        return t;
    }();
};

}  // namespace platform
