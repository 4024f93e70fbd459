/*
 * Compares the writer's output with exact JSON text, then feeds doubles back through JsonReader to
 * show that value and sign survive. The expected strings fix several contracts: non-ASCII text is
 * escaped, maps keep insertion order, and numbers take a short form that the reader can tell apart
 * as integer or double. The remaining tests cover containers that behave as shared handles, and
 * the nesting limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

using platform::JsonList;
using platform::JsonMap;
using platform::JsonValue;
using platform::JsonWriter;

TEST(JsonWriter, EscapesTexts) {
    // The control-byte row passes its length, 4, because a view made from the literal alone would
    // end at the leading zero byte.
    const struct {
        std::string_view text, json;
    } cases[] = {
        {"plain text 0-9 ~", "\"plain text 0-9 ~\""},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string_view("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
        {"\xC3\xA9", R"("\u00e9")"},                      // é
        {"\xED\x95\x9C\xEA\xB8\x80", R"("\ud55c\uae00")"},  // Korean, lowercase hex
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},          // one escape per UTF-16 unit
        {"\xFF", R"("\ufffd")"},                            // not UTF-8
        {"a\xE2\x82", R"("a\ufffd")"},                      // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Write(JsonValue(c.text)), c.json) << c.json;
}

TEST(JsonWriter, WritesNumbersInvariantAndShortest) {
    // A whole double such as 2.0 is written as 2, but -0.0 keeps its point because an integer has
    // no negative zero.
    const struct {
        JsonValue value;
        std::string_view json;
    } cases[] = {
        {JsonValue(0), "0"},
        {JsonValue(-42), "-42"},
        {JsonValue(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {JsonValue(4000000000u), "4000000000"},
        {JsonValue(1.5), "1.5"},
        {JsonValue(2.0), "2"},
        {JsonValue(0.1), "0.1"},
        {JsonValue(-0.0), "-0.0"},
        {JsonValue(1.0 / 3), "0.3333333333333333"},
        {JsonValue(123456789012345680.0), "123456789012345680"},
        // forms the reader would take for an integer get a "."
        {JsonValue(1e20), "1.0e+20"},
        {JsonValue(1e-5), "1.0e-05"},
        {JsonValue(1.2345678901234567e19), "1.2345678901234567e+19"},
        {JsonValue(5e-324), "5.0e-324"},
        {JsonValue(std::nan("")), "null"},
        {JsonValue(true), "true"},
        {JsonValue(nullptr), "null"},
        {JsonValue('x'), "\"x\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Write(c.value), c.json) << c.json;
}

TEST(JsonWriter, DoublesReadBackAsTheSameNumber) {
    std::mt19937_64 rng(7);
    std::vector<double> values = {-0.0, 1e20, 1e-5, 1.2345678901234567e19, 5e-324, 1.7976931348623157e308, 0.1, 2.0, 1e18};
    for (int i = 0; i < 2000; ++i) {
        double d;
        const std::uint64_t bits = rng();
        // Random bit patterns spread over the whole exponent range. NaN and infinities are
        // filtered out below; NaN, for one, is written as null and could not come back as a
        // number.
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
    }
    for (const double d : values) {
        const std::string text = JsonWriter::Write(JsonValue(d));
        const auto back = platform::JsonReader::Read(text);
        ASSERT_TRUE(back) << text;
        // 2.0 is written as 2 and comes back as an integer, so it is converted before comparing.
        const double read = back->IsInteger() ? static_cast<double>(back->AsInt64()) : back->AsDouble();
        EXPECT_EQ(read, d) << text;
        // -0.0 == 0.0 holds, so the sign needs its own check.
        EXPECT_EQ(std::signbit(read), std::signbit(d)) << text;
        EXPECT_EQ(JsonWriter::Write(*back), text);
    }
}

TEST(JsonWriter, BodyMapKeepsInsertionOrder) {
    JsonMap body;
    body.Set("id", 7);
    body.Set("slot", 2);
    body.Set("characterSrl", std::int64_t{123456789012});
    JsonList ids;
    ids.Add(1);
    ids.Add(2);
    JsonList nested;
    nested.Add(ids);
    nested.Add(JsonList());
    JsonMap inner;
    inner.Set("name", "\xEB\x8B\x89");  // 닉
    body.Set("lists", nested);
    body.Set("inner", inner);
    body.Set("flag", false);
    body.Set("none", nullptr);
    body.Set("slot", 3);  // keeps its place
    EXPECT_EQ(JsonWriter::Write(body),
              R"({"id":7,"slot":3,"characterSrl":123456789012,"lists":[[1,2],[]],"inner":{"name":"\ub2c9"},)"
              R"("flag":false,"none":null})");
}

TEST(JsonWriter, MapsAndListsAreShared) {
    JsonMap body;
    JsonList list;
    body.Set("l", list);
    list.Add(1);  // seen through the body
    // Copying a map copies the handle, so a key set through alias also appears in body.
    JsonMap alias = body;
    alias.Set("x", 2);
    EXPECT_TRUE(alias.SameAs(body));
    EXPECT_EQ(JsonWriter::Write(body), R"({"l":[1],"x":2})");
}

TEST(JsonWriter, RefusesNestingPastTheLimit) {
    JsonList outer;
    JsonList inner = outer;
    // Each turn puts a new list inside the innermost one and moves inner on to it, so outer ends
    // up kJsonMaxDepth + 1 levels deep, one too many.
    for (int i = 0; i < platform::kJsonMaxDepth; ++i) {
        JsonList next;
        inner.Add(next);
        inner = next;
    }
    EXPECT_THROW(JsonWriter::Write(outer), platform::JsonError);
    // Dropping the outermost list leaves exactly the limit, and each level writes two brackets:
    // three levels would give [[[]]], six characters.
    EXPECT_EQ(JsonWriter::Write(outer.begin()->AsList()).size(), 2u * platform::kJsonMaxDepth);
}
