/*
 * Pins down how texts become numbers and booleans, how doubles become text, and how a JSON value
 * converts between its kinds. The parsers answer with an empty optional for a text they do not
 * accept, while the conversions of a JSON value throw JsonError instead. The same strictness shows
 * on both sides: surrounding white space is allowed, but a decimal comma, a fraction in an integer
 * text or a value out of range is refused.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Invariant.h"
#include "platform/JsonMap.h"
#include "platform/JsonValue.h"

using platform::Invariant;
using platform::JsonError;
using platform::JsonValue;

TEST(Invariant, ParsesIntegers) {
    // One text is read at three widths, and an empty optional marks a width that cannot hold it.
    // For example 2147483648 is one above the largest signed 32-bit value, so it reads as 64-bit
    // and as unsigned 32-bit but not as signed 32-bit. Minus zero is accepted even as unsigned,
    // since its value is 0.
    const struct {
        std::string_view text;
        std::optional<std::int64_t> i64;
        std::optional<std::int32_t> i32;
        std::optional<std::uint32_t> u32;
    } cases[] = {
        {"12", 12, 12, 12u},
        {" \t-12 \r\n", -12, -12, std::nullopt},
        {"+7", 7, 7, 7u},
        {"-0", 0, 0, 0u},
        {"2147483648", 2147483648, std::nullopt, 2147483648u},
        {"-2147483648", -2147483648LL, std::numeric_limits<std::int32_t>::min(), std::nullopt},
        {"4294967296", 4294967296, std::nullopt, std::nullopt},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt, std::nullopt},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt, std::nullopt},
        {"12.0", std::nullopt, std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Invariant::ParseInt64(c.text), c.i64) << c.text;
        EXPECT_EQ(Invariant::ParseInt32(c.text), c.i32) << c.text;
        EXPECT_EQ(Invariant::ParseUInt32(c.text), c.u32) << c.text;
    }
}

TEST(Invariant, ParsesDecimalsAndBooleans) {
    const struct {
        std::string_view text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5}, {" -1.5 ", -1.5}, {"+2", 2.0}, {"1e3", 1000.0}, {"1.0E-2", 0.01}, {".5", 0.5}, {"5.", 5.0},
        {"1,5", std::nullopt}, {"1.5.", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt},
        {"1e999", std::nullopt}, {"inf", std::nullopt}, {"NaN", std::nullopt}, {"0x10", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant::ParseDouble(c.text), c.value) << c.text;
    EXPECT_EQ(Invariant::ParseFloat("0.1"), 0.1f);
    // The limit is that of the target type: 1e39 would fit a double but lies above the largest
    // float, about 3.4e38, and is refused rather than turned into infinity.
    EXPECT_EQ(Invariant::ParseFloat("1e39"), std::nullopt);

    EXPECT_EQ(Invariant::ParseBool(" TRUE "), true);
    EXPECT_EQ(Invariant::ParseBool("False"), false);
    EXPECT_EQ(Invariant::ParseBool("1"), std::nullopt);
    EXPECT_EQ(Invariant::ParseBool("truee"), std::nullopt);
}

TEST(Invariant, FormatsDoublesInGeneralForm) {
    // At most 15 significant digits are kept, so 0.1 + 0.2 loses its tail and gives 0.3, and
    // 999999999999999.9, which has 16, rounds up to 1E+15. Exponents appear from 1e15 upward and
    // for 1e-5 downward, with a sign and at least two digits.
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        {2.0, "2"},           {1.5, "1.5"},         {-2.5, "-2.5"},        {0.0001, "0.0001"},
        {1e-5, "1E-05"},      {1e15, "1E+15"},      {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"},   {1.0 / 3, "0.333333333333333"},             {1e300, "1E+300"},
        {1.25e-7, "1.25E-07"}, {999999999999999.9, "1E+15"},              {0.0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant::FormatDouble(c.value), c.text) << c.text;
}

TEST(JsonValue, TextAndConversions) {
    EXPECT_EQ(JsonValue(std::int64_t{7}).Text(), "7");
    EXPECT_EQ(JsonValue(2.0).Text(), "2");
    EXPECT_EQ(JsonValue(1.5).Text(), "1.5");
    EXPECT_EQ(JsonValue(true).Text(), "True");
    EXPECT_EQ(JsonValue("abc").Text(), "abc");
    EXPECT_THROW(JsonValue().Text(), JsonError);

    EXPECT_EQ(JsonValue("12").ToInt32(), 12);
    EXPECT_EQ(JsonValue(" 12 ").ToInt32(), 12);
    // A double converts to an integer when its text is an integer: 2.0 has the text 2 and passes,
    // 1.5 does not. The text 12.0 is refused, since texts are taken as written.
    EXPECT_EQ(JsonValue(2.0).ToInt32(), 2);
    EXPECT_THROW(JsonValue(1.5).ToInt32(), JsonError);
    EXPECT_THROW(JsonValue("12.0").ToInt32(), JsonError);
    EXPECT_THROW(JsonValue(1e20).ToInt64(), JsonError);  // "1E+20"
    // 3000000000 lies between the largest signed and the largest unsigned 32-bit value, so the
    // first conversion throws and the next one succeeds.
    EXPECT_THROW(JsonValue(std::int64_t{3000000000}).ToInt32(), JsonError);
    EXPECT_EQ(JsonValue(std::int64_t{3000000000}).ToUInt32(), 3000000000u);
    EXPECT_EQ(JsonValue(std::int64_t{123456789012}).ToInt64(), 123456789012);
    EXPECT_THROW(JsonValue("-1").ToUInt32(), JsonError);
    EXPECT_THROW(JsonValue().ToInt32(), JsonError);
    EXPECT_THROW(JsonValue(true).ToInt32(), JsonError);

    EXPECT_TRUE(JsonValue(true).ToBool());
    EXPECT_FALSE(JsonValue(" false").ToBool());
    EXPECT_THROW(JsonValue(1).ToBool(), JsonError);

    EXPECT_DOUBLE_EQ(JsonValue("1.5").ToDouble(), 1.5);
    EXPECT_FLOAT_EQ(JsonValue(std::int64_t{3}).ToFloat(), 3.0f);
    EXPECT_THROW(JsonValue("1,5").ToDouble(), JsonError);

    // The As accessors demand the stored kind and do not convert, whereas Text would turn this
    // number into a string.
    EXPECT_THROW(JsonValue(1).AsText(), JsonError);
    EXPECT_THROW(JsonValue("x").AsMap(), JsonError);
}
