#pragma once
// Number and boolean texts in the invariant culture: "." is the decimal point whatever the process
// locale, and nothing here reads or writes through the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Invariant {
public:
    // Optional white space around an optional sign and decimal digits; nothing else, and nothing
    // outside the type's range.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::uint32_t> ParseUInt32(std::string_view text);
    // Optional white space around [sign] digits [. digits] [e [sign] digits], with at least one
    // digit before the exponent; no thousands separators; nothing out of the type's range.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // A number word of JSON: [-] digits [. digits] [e [sign] digits], leading zeros allowed, no
    // white space; says nothing of its range.
    static bool IsJsonNumber(std::string_view word) noexcept;
    // "true" or "false" in any letter case, with optional white space around.
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string FormatInt(std::int64_t value);
    // General form with up to 15 significant digits and no trailing zeros: 2.0 gives "2", 1.5
    // "1.5", 0.0001 "0.0001", 1e-05 "1E-05", 1e15 "1E+15".
    static std::string FormatDouble(double value);

    static bool IsSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text) noexcept;
};

}  // namespace platform
