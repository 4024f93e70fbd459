/*
 * Converts number and boolean texts to values and back through std::from_chars, std::to_chars and
 * plain character tests, so the process locale has no part in it. Integer parsing goes through one
 * sign-and-magnitude reader, and the callers then fit the magnitude to their own type.
 * Floating-point parsing checks the grammar first and converts afterwards. A text that does not
 * parse gives an empty optional, not an exception. No state is kept between calls, so they may
 * come in any order.
 */
#include "platform/Invariant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

// Sign and magnitude of an integer text; false when it is not one.
bool ParseInteger(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = Invariant::Trim(text);
    negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::uint64_t m = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, because unsigned arithmetic would wrap silently. With m =
        // 1844674407370955161 a digit 5 still fits (the result is the 64-bit maximum), while for a
        // digit 6 the bound drops to 1844674407370955160 and the text is refused.
        if (m > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        m = m * 10 + digit;
    }
    // Written only on success, so callers must not read the magnitude after a false return.
    magnitude = m;
    return true;
}

// T must be a signed type no wider than 64 bits, so that max + 1 still fits the unsigned
// magnitude.
template <class T>
std::optional<T> ParseSigned(std::string_view text) {
    bool negative;
    std::uint64_t m;
    if (!ParseInteger(text, negative, m)) return std::nullopt;
    const std::uint64_t max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        if (m > max + 1) return std::nullopt;
        // The minimum has no positive counterpart in T: for 32 bits, "-2147483648" gives m =
        // 2147483648, one more than max, so it is returned directly instead of being negated.
        return m == max + 1 ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(m));
    }
    if (m > max) return std::nullopt;
    return static_cast<T>(m);
}

// Checks the decimal grammar and leaves the part from_chars reads (no leading "+").
bool DecimalText(std::string_view& text) {
    text = Invariant::Trim(text);
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and a lone
    // sign fail.
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    if (text.front() == '+') text.remove_prefix(1);
    return true;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    // The grammar check comes first because from_chars by itself would also accept words such as
    // "inf" and "nan".
    if (!DecimalText(text)) return std::nullopt;
    T value{};
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Folds only a, so b must be given in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

// The result is a view into the caller's characters and lives no longer than they do; a text of
// white space alone gives an empty view.
std::string_view Invariant::Trim(std::string_view text) noexcept {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> Invariant::ParseInt32(std::string_view text) { return ParseSigned<std::int32_t>(text); }
std::optional<std::int64_t> Invariant::ParseInt64(std::string_view text) { return ParseSigned<std::int64_t>(text); }

std::optional<std::uint32_t> Invariant::ParseUInt32(std::string_view text) {
    bool negative;
    std::uint64_t m;
    if (!ParseInteger(text, negative, m)) return std::nullopt;
    if (negative) {
        if (m != 0) return std::nullopt;  // "-0" is zero
        return 0u;
    }
    if (m > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(m);
}

std::optional<double> Invariant::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
// Converts straight to float, so the range is float's own: "1e39" is refused here but accepted by
// ParseDouble.
std::optional<float> Invariant::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

bool Invariant::IsJsonNumber(std::string_view w) noexcept {
    std::size_t i = !w.empty() && w.front() == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
        return i > from;
    };
    if (!digits()) return false;
    // Steps past the point, then requires a digit after it: "1." fails here although ParseDouble
    // takes it.
    if (i < w.size() && w[i] == '.' && (++i, !digits())) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == w.size();
}

std::optional<bool> Invariant::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

std::string Invariant::FormatInt(std::int64_t value) {
    // The longest value, the 64-bit minimum, takes 20 characters. to_chars writes no terminator,
    // so the end comes from res.ptr.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string Invariant::FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    // d.dddddddddddddde±X, rounded to 15 significant digits.
    char buf[40];
    // One digit before the point and 14 after make the 15. Rounding here, before the layout is
    // chosen, lets a carry reach the exponent: 999.9999999999999 becomes digits "1" with exponent
    // 3 and prints as "1000".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // from_chars does not accept a leading plus sign, which to_chars writes for exponents of zero
    // and up.
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            // For 0.00123 the digits are "123" and the exponent is -3, so two zeros go between the
            // point and the digits.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
            // The trimmed zeros are put back when they hold integer places: 1200 has digits "12"
            // and four integer places, so two zeros follow. 1234.5 has five digits for four places
            // and is split by a point instead.
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, intDigits);
                out += '.';
                out.append(digits, intDigits, std::string::npos);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const std::string mag = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads the exponent to at least two digits; longer ones stay whole, as in "1E+100".
    if (mag.size() < 2) out += '0';
    out += mag;
    return out;
}

}  // namespace platform
