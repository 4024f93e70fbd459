/*
 * Runs well-formed and broken byte strings from one table through Utf8::Sanitize and Utf8::IsValid
 * and checks that the two agree.
 */
#include <gtest/gtest.h>

#include "platform/Utf8.h"

using platform::Utf8;

TEST(Utf8, SanitizeReplacesEachMaximalInvalidPart) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string_view in;
        std::string out;
    } cases[] = {
        {"abc \xED\x95\x9C \xF0\x9F\x98\x80", "abc \xED\x95\x9C \xF0\x9F\x98\x80"},
        {"\xFF", r},
        {"a\xE2\x82", "a" + r},                    // cut short: one replacement
        {"\xE2\x82x", r + "x"},
        {"\xC0\xAF", r + r},                       // overlong
        {"\xED\xA0\x80", r + r + r},               // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // above U+10FFFF
        {"\x80", r},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Sanitize(c.in), c.out);
        // IsValid needs no column of its own: an input counts as valid exactly when its expected
        // output equals it.
        EXPECT_EQ(Utf8::IsValid(c.in), c.in == c.out);
    }
}
