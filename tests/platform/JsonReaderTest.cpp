/*
 * Checks the JSON reader, for the most part by reading a text, writing the value back and
 * comparing the result, so a table row states both what was understood and how it is written.
 * Texts that do not read show up as a marker that is no JSON. Other tests look at the value itself
 * where the written form would hide a difference, such as a number's kind or the bytes of a
 * string. The last ones cover nesting depth, duplicate keys in objects of many sizes, and parts of
 * a document that are changed and then used after the document is gone.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Invariant.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Utf8.h"

using platform::JsonReader;
using platform::JsonValue;
using platform::JsonWriter;

namespace {

// The text read and written back, or "<none>" when it does not read.
std::string Reread(std::string_view text) {
    // An unreadable text gives an empty optional, which is kept apart from the JSON value null:
    // the text null reads and comes back as null.
    const auto value = JsonReader::Read(text);
    return value ? JsonWriter::Write(*value) : "<none>";
}

// Puts the opening parts first and then as many closing ones, so a depth of 2 with brackets gives
// [[]].
std::string Nested(int depth, std::string_view open, std::string_view close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

}  // namespace

TEST(JsonReader, ReadsDocumentsByTheRules) {
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {"{}", "{}"},
        {"[]", "[]"},
        {"null", "null"},
        {"5", "5"},
        {"\t\n {\"a\" : [ 1 , true,false, null ] } ", "{\"a\":[1,true,false,null]}"},
        {"{\"x\":1.50}", "{\"x\":1.5}"},
        // numbers: the run up to white space or {}[],:" ; without "." an integer, with "." a double;
        // an exponent without "." is an integer when whole
        {"1e3", "1000"},
        {"[5e1,1E2,1e+2,2e-1,-3e0,0e0]", "[50,100,100,0.2,-3,0]"},
        {"1.0e3", "1000"},
        {"-", "0"},
        {"--1", "0"},
        {"1.5abc", "0"},
        {"1.2.3", "0"},
        {"[1x,2]", "[0,2]"},
        {"1e", "0"},
        {"[1e+,2]", "[0,2]"},
        // a number its kind cannot hold makes the text unreadable
        {"12345678901234567890", "<none>"},
        {"{\"gold\":18446744073709551616}", "<none>"},
        {"[9223372036854775808]", "<none>"},
        {"-9223372036854775809", "<none>"},
        {"1e19", "<none>"},
        {"[1,-1E300]", "<none>"},
        {"1e400", "<none>"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775807", "9223372036854775807"},
        {"5.", "5"},
        {"-0.25", "-0.25"},
        {"1.0e400", "<none>"},
        {"007", "7"},
        // a key given twice keeps its first place and takes the later value
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        // anything after the first complete value is ignored
        {"[1,2] trailing", "[1,2]"},
        {"{} {", "{}"},
        {"5 6", "5"},
        // escapes
        {R"("\"\\\/\b\f\n\r\t")", R"("\"\\/\b\f\n\r\t")"},
        {R"("\u00E9\uD55C")", R"("\u00e9\ud55c")"},
        {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
        {R"("\ud83dx")", R"("\ufffdx")"},
        {R"("\ude00")", R"("\ufffd")"},
        // no complete value
        {"", "<none>"},
        {"   ", "<none>"},
        {"{", "<none>"},
        {"{\"a\" 1}", "<none>"},
        {"{\"a\":}", "<none>"},
        {"{\"a\":1,}", "<none>"},
        {"{\"a\":1 \"b\":2}", "<none>"},
        {"{1:2}", "<none>"},
        {"[1,2", "<none>"},
        {"[1,]", "<none>"},
        {"\"abc", "<none>"},
        {"\"a\\", "<none>"},
        {R"("\x")", "<none>"},
        {R"("\u12g4")", "<none>"},
        {R"("\u12")", "<none>"},
        {"tru", "<none>"},
        {"truex", "<none>"},
        {"+1", "<none>"},
        {"}", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reread(c.text), c.expected) << "text: " << c.text;
}

TEST(JsonReader, NumberKinds) {
    EXPECT_EQ(JsonReader::Read("7")->GetKind(), JsonValue::Kind::Int64);
    EXPECT_EQ(JsonReader::Read("1e3")->GetKind(), JsonValue::Kind::Int64);
    EXPECT_EQ(JsonReader::Read("1e3")->AsInt64(), 1000);
    // 25e-1 is 2.5, which is not whole, so it becomes a double although it has no decimal point.
    EXPECT_EQ(JsonReader::Read("25e-1")->GetKind(), JsonValue::Kind::Double);
    EXPECT_EQ(JsonReader::Read("2.0")->GetKind(), JsonValue::Kind::Double);
    // The decimal point alone picks the kind: this malformed number reads as zero, but as a double
    // zero.
    EXPECT_EQ(JsonReader::Read("1.5x")->GetKind(), JsonValue::Kind::Double);
    EXPECT_DOUBLE_EQ(JsonReader::Read("1.0e3")->AsDouble(), 1000.0);
}

TEST(JsonReader, InvalidUtf8ReadsAsReplacementCharacters) {
    // What is read is what the writer writes: each maximal invalid part one U+FFFD.
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {"\"\xFF\"", R"("\ufffd")"},
        {"\"a\xE2\x82\"", R"("a\ufffd")"},                  // cut short by the closing mark
        {"\"\xC0\xAF\"", R"("\ufffd\ufffd")"},              // overlong
        {"\"\xED\xA0\x80\"", R"("\ufffd\ufffd\ufffd")"},     // a surrogate
        {"\"\xF4\x90\x80\x80!\"", R"("\ufffd\ufffd\ufffd\ufffd!")"},
        {"\"\xFF\\n\xE2\x82\xAC\"", R"("\ufffd\n\u20ac")"},  // beside an escape and a valid sequence
        {"\"abcdefghijklmnopq\xFFrstuvwxyz 0123456789 \xED\x95\x9C\"", R"("abcdefghijklmnopq\ufffdrstuvwxyz 0123456789 \ud55c")"},
        {"{\"\xF2\":0,\"\xF0\":1}", R"({"\ufffd":1})"},  // two keys that write the same are one
        {"{\"k\xFF\":\"\xFFv\"}", R"({"k\ufffd":"\ufffdv"})"},
    };
    for (const auto& c : cases) {
        const std::string once = Reread(c.text);
        EXPECT_EQ(once, c.expected) << c.expected;
        // The repaired text must be stable: reading and writing it once more changes nothing.
        EXPECT_EQ(Reread(once), once);
        // Looks at the read value directly, because the written text alone would not show whether
        // the reader or the writer put in the replacement characters.
        const auto value = JsonReader::Read(c.text);
        ASSERT_TRUE(value);
        if (value->IsText()) {
            EXPECT_TRUE(platform::Utf8::IsValid(value->AsText())) << c.expected;
        } else {
            // Text is used here rather than AsText because one of the rows has numbers as its
            // members, and AsText throws for those.
            for (const auto& [key, member] : value->AsMap())
                EXPECT_TRUE(platform::Utf8::IsValid(key.View()) && platform::Utf8::IsValid(member.Text())) << c.expected;
        }
    }
}

TEST(JsonReader, NumbersReadAsTheRulesReadTheirWords) {
    // Integers and decimals of every length, against the invariant conversions of their words.
    std::mt19937_64 random(7);
    // Captures the generator by reference so that each call moves it on; a copy would give the
    // same digits again and again. Leading zeros can occur and are wanted, since the reader
    // accepts them.
    const auto digits = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string sign = random() % 3 == 0 ? "-" : "";
        // Lengths run from 1 to 20 digits. The 64-bit maximum has 19, so the longest ones mostly
        // overflow, and then the reader has to refuse exactly the texts that the conversion
        // refuses.
        const std::string integer = sign + digits(1 + random() % 20);
        const auto asInteger = JsonReader::Read(integer);
        const auto expected = platform::Invariant::ParseInt64(integer);
        ASSERT_EQ(asInteger.has_value(), expected.has_value()) << integer;
        if (expected) {
            EXPECT_EQ(asInteger->AsInt64(), *expected) << integer;
        }

        // Up to 17 digits before the point and 18 after it give more digits than a double can
        // hold, so the rounding of the last bit is put to the test.
        const std::string decimal = sign + digits(1 + random() % 17) + "." + digits(1 + random() % 18);
        // Inside a list the number is ended by the bracket, whereas the integers above are ended
        // by the end of the text.
        const auto asDouble = JsonReader::Read("[" + decimal + "]");
        ASSERT_TRUE(asDouble) << decimal;
        // Compared for exact equality, not nearness: reader and conversion must arrive at the same
        // double.
        EXPECT_EQ(asDouble->AsList()[0].AsDouble(), platform::Invariant::ParseDouble(decimal).value_or(0.0)) << decimal;
    }
}

TEST(JsonReader, TextsKeepRawBytesAndDecodeEscapes) {
    const auto v = JsonReader::Read("[\"\xED\x95\x9C\", \"a\\u0000b\", \"\\ud83d\\ude00\", \"line\\nbreak\"]");
    ASSERT_TRUE(v);
    const auto list = v->AsList();
    EXPECT_EQ(list[0].AsText(), "\xED\x95\x9C");
    // The length is passed because the decoded text has a NUL in the middle; without it the
    // expected view would stop after the first letter.
    EXPECT_EQ(list[1].AsText(), std::string_view("a\0b", 3));
    // The two escapes form a surrogate pair and join into a single character of four UTF-8 bytes.
    EXPECT_EQ(list[2].AsText(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(list[3].AsText(), "line\nbreak");
}

TEST(JsonReader, NestingIsBounded) {
    // The bound is inclusive: a document of exactly the maximum depth reads, and one level more
    // does not.
    EXPECT_NE(Reread(Nested(platform::kJsonMaxDepth, "[", "]")), "<none>");
    EXPECT_EQ(Reread(Nested(platform::kJsonMaxDepth + 1, "[", "]")), "<none>");
    // Each step opens an object and a list, so it counts as two levels. That is why half the
    // maximum still reads and half plus one goes over it.
    const auto deepObject = [](int depth) { return Nested(depth, "{\"k\":[", "]}"); };
    EXPECT_NE(Reread(deepObject(platform::kJsonMaxDepth / 2)), "<none>");
    EXPECT_EQ(Reread(deepObject(platform::kJsonMaxDepth / 2 + 1)), "<none>");
    // far deeper than the stack would take, unterminated too
    EXPECT_EQ(Reread(std::string(200000, '[')), "<none>");
    EXPECT_EQ(Reread(Nested(200000, "{\"a\":", "}")), "<none>");
}

// Short keys (held inline) and long ones (one block per document), linear and hashed maps.
TEST(JsonReader, ObjectsOfEverySizeFindDuplicateKeys) {
    // The first prefix keeps keys short enough to be held inline, while the second makes them long
    // enough to need a block of their own.
    for (const std::string prefix : {"k", "a_long_member_name_"}) {
        for (int n = 1; n <= 140; ++n) {
            std::string text = "{";
            for (int i = 0; i < n; ++i) text += "\"" + prefix + std::to_string(i) + "\":" + std::to_string(i) + ",";
            // Repeats the middle key at the end with -1. For n = 5 the members k0 to k4 are
            // followed by k2 again, so the map must keep five members, with -1 in the third place
            // and the others untouched.
            text += "\"" + prefix + std::to_string(n / 2) + "\":-1}";
            const auto v = JsonReader::Read(text);
            ASSERT_TRUE(v) << n;
            platform::JsonMap map = v->AsMap();
            ASSERT_EQ(map.Size(), static_cast<std::size_t>(n));
            EXPECT_EQ(map.At(static_cast<std::size_t>(n / 2)).second.AsInt64(), -1) << n;
            for (int i = 0; i < n; ++i) {
                const JsonValue* v = map.Find(prefix + std::to_string(i));
                ASSERT_NE(v, nullptr) << n << " " << i;
                EXPECT_EQ(v->AsInt64(), i == n / 2 ? -1 : i);
                // Access by position must agree with the lookup by key, which shows that the
                // duplicate did not shift the members after it.
                EXPECT_EQ(map.At(static_cast<std::size_t>(i)).first, prefix + std::to_string(i));
            }
            EXPECT_EQ(map.Find(prefix + std::to_string(n)), nullptr);
            map.Set("added", 1);  // grows past the filled-in-bulk state
            map.Set(prefix + "added", 2);
            EXPECT_EQ(map.Find("added")->AsInt64(), 1);
            EXPECT_EQ(map.Find(prefix + "added")->AsInt64(), 2);
            // The first key is looked up again after the additions, since growing the map must not
            // lose members that were there before.
            ASSERT_NE(map.Find(prefix + "0"), nullptr) << n;
            // The duplicate adds nothing to the n members, so the two added keys bring the size to
            // n + 2.
            EXPECT_EQ(map.Size(), static_cast<std::size_t>(n) + 2);
        }
    }
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Here the later value is a text while the earlier one was a number, so the member must take
    // over the new kind as well.
    text += "\"k3\":\"again\"}";
    const auto v = JsonReader::Read(text);
    ASSERT_TRUE(v);
    const auto map = v->AsMap();
    EXPECT_EQ(map.Size(), 100u);
    EXPECT_EQ(map.At(3).first, "k3");
    EXPECT_EQ(map.At(3).second.AsText(), "again");
    ASSERT_NE(map.Find("k99"), nullptr);
    EXPECT_EQ(map.Find("k99")->AsInt64(), 99);
    EXPECT_EQ(map.Find("k100"), nullptr);
}

// Records that repeat long keys share them; maps and lists of a document change (growing onto
// the heap) without touching the rest of it, and keys and parts taken out outlive it.
TEST(JsonReader, PartsOfADocumentChangeAndOutliveIt) {
    std::string text = "[";
    for (int i = 0; i < 50; ++i)
        text += std::string(i ? "," : "") + "{\"characterSrl\":" + std::to_string(i) + ",\"hp\":[1,2,3],\"empty\":[]}";
    text += "]";
    // Declared outside the block that holds the document, so the checks after it use parts whose
    // document has been destroyed.
    platform::JsonKey key;
    JsonValue record, hp, empty;
    {
        const auto v = JsonReader::Read(text);
        ASSERT_TRUE(v);
        const platform::JsonList records = v->AsList();
        ASSERT_EQ(records.Size(), 50u);
        key = records[7].AsMap().At(0).first;
        record = records[0];
        hp = *records[49].AsMap().Find("hp");
        empty = *records[3].AsMap().Find("empty");

        // The map works on the same members as the record it was taken from: the changes made
        // through it are expected in the record when it is written after the block. The same holds
        // for the list taken from hp.
        platform::JsonMap map = record.AsMap();
        map.Set("characterSrl", 99);                           // in place
        map.Set("workSlotStartTime", "2024-03-01 12:34:56");  // grows onto the heap
        platform::JsonList list = hp.AsList();
        list.RemoveAt(0);
        // Starting from [1,2,3], removing the first leaves [2,3], and the nine numbers 0 to 8 make
        // eleven elements, well past the three that were read.
        for (int i = 0; i < 9; ++i) list.Add(i);
        // Grows a list that was read with no elements at all, through a temporary whose change
        // still shows in the value it came from.
        empty.AsList().Add("x");
        // The neighbours of the changed records, 1 beside 0 and 48 beside 49, must still have
        // their own values; an element written past the room of a changed part could show up here.
        EXPECT_EQ(JsonWriter::Write(records[1]), "{\"characterSrl\":1,\"hp\":[1,2,3],\"empty\":[]}");
        EXPECT_EQ(JsonWriter::Write(records[48]), "{\"characterSrl\":48,\"hp\":[1,2,3],\"empty\":[]}");
    }
    EXPECT_EQ(key, "characterSrl");
    EXPECT_EQ(JsonWriter::Write(record),
              "{\"characterSrl\":99,\"hp\":[1,2,3],\"empty\":[],\"workSlotStartTime\":\"2024-03-01 12:34:56\"}");
    EXPECT_EQ(JsonWriter::Write(hp), "[2,3,0,1,2,3,4,5,6,7,8]");
    EXPECT_EQ(JsonWriter::Write(empty), "[\"x\"]");
}
