/*
 * Turns a JSON text into the hex body that goes over the wire, and such a body back into text.
 * Encode drops stray tabs and line breaks, enciphers through SubUtill and spells the bytes with
 * ToHex; Decode runs FromHex first and deciphers what it gives. A failure at either step is
 * returned with its own message. With SSE2 the scan and the hex writing take sixteen bytes at a
 * time, and plain loops finish the rest.
 */
#include "shell/WireEnvelope.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/SubUtill.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsStripped(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// The position of the first tab, line feed or carriage return from pos on, or the size.
std::size_t NextStripped(std::string_view text, std::size_t pos) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    // Needs pos <= text.size(), or the unsigned difference would wrap; Encode's at + 1 reaches the
    // size at most.
    for (; text.size() - pos >= 16; pos += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
        const int mask = _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr)));
        // Bit n of the mask stands for byte n, so the lowest set bit is the first match: mask
        // 0b10100 gives pos + 2. The zero check matters because __builtin_ctz(0) is undefined.
        if (mask != 0) return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    while (pos < text.size() && !IsStripped(text[pos])) ++pos;
    return pos;
}

// The two lowercase digits of every byte value.
constexpr std::array<char, 512> kPairs = [] {
    constexpr char digits[] = "0123456789abcdef";
    std::array<char, 512> t{};
    for (int b = 0; b < 256; ++b) {
        t[2 * b] = digits[b >> 4];
        t[2 * b + 1] = digits[b & 15];
    }
    return t;
}();

}  // namespace

platform::Result<std::string> WireEnvelope::Encode(std::string_view jsonText) {
    using R = platform::Result<std::string>;
    // The writer escapes these inside texts, so a body seldom has any: then it goes as it is.
    std::size_t at = NextStripped(jsonText, 0);
    // Declared outside the branch because jsonText may become a view of it, which must stay valid
    // until the encryption below.
    std::string stripped;
    if (at != jsonText.size()) {
        stripped.reserve(jsonText.size());
        std::size_t from = 0;
        while (at != jsonText.size()) {
            stripped.append(jsonText, from, at - from);
            from = at + 1;
            at = NextStripped(jsonText, from);
        }
        // The tail after the last stripped character. For "a\n\tb" the loop appends "a" and then
        // nothing, and this adds "b".
        stripped.append(jsonText, from, at - from);
        jsonText = stripped;
    }
    platform::Result<SubUtill::Bytes> cipher = SubUtill::EncryptStringToBytes(jsonText);
    if (!cipher) return R::Failure(cipher.Error());
    return R::Success(ToHex(cipher.Value()));
}

platform::Result<std::string> WireEnvelope::Decode(std::string_view hex) {
    using R = platform::Result<std::string>;
    platform::Result<Bytes> bytes = FromHex(hex);
    if (!bytes) return R::Failure(bytes.Error());
    return SubUtill::DecryptStringFromBytes(bytes.Value());
}

std::string WireEnvelope::ToHex(std::span<const std::uint8_t> bytes) {
    std::string out(bytes.size() * 2, '\0');
    char* p = out.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: split into nibbles, interleave high and low, add '0' or 'a' - 10.
    const __m128i low4 = _mm_set1_epi8(0x0F), nine = _mm_set1_epi8(9), zero = _mm_set1_epi8('0'),
                  letters = _mm_set1_epi8('a' - '0' - 10);
    const auto digits = [&](__m128i nibbles) {
        // Nibble 11 becomes 11 + 48 = 59, and being above 9 gets 39 more: 98, 'b'.
        return _mm_add_epi8(_mm_add_epi8(nibbles, zero), _mm_and_si128(_mm_cmpgt_epi8(nibbles, nine), letters));
    };
    for (; bytes.size() - i >= 16; i += 16, p += 32) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // The shift works on 16-bit lanes, so bits of the neighbouring byte slide in; the mask
        // clears them.
        const __m128i high = _mm_and_si128(_mm_srli_epi16(v, 4), low4);
        const __m128i low = _mm_and_si128(v, low4);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), digits(_mm_unpacklo_epi8(high, low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), digits(_mm_unpackhi_epi8(high, low)));
    }
#endif
    for (; i < bytes.size(); ++i, p += 2) std::memcpy(p, &kPairs[2 * bytes[i]], 2);
    return out;
}

platform::Result<WireEnvelope::Bytes> WireEnvelope::FromHex(std::string_view hex) {
    using R = platform::Result<Bytes>;
    if (hex.size() % 2 != 0) {
        // An odd size is at least 1, so this cannot wrap. "ab\n" reports character 2, "abc" the
        // odd count.
        const std::size_t last = hex.size() - 1;
        return R::Failure(DigitValue(hex[last]) < 0 ? "not hexadecimal at character " + std::to_string(last)
                                                    : "an odd number of hexadecimal digits");
    }
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]);
        const int low = DigitValue(hex[i + 1]);
        // The high digit is checked first, so the earlier bad character is named: "0g" reports 1.
        if (high < 0 || low < 0)
            return R::Failure("not hexadecimal at character " + std::to_string(high < 0 ? i : i + 1));
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return R::Success(std::move(out));
}
