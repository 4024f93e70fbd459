/*
 * Checks WireEnvelope from the bottom up: first the hex conversion in both directions, then Encode
 * and Decode, which add the cipher around it. One known plaintext and cipher text pair anchors
 * both directions, so an error that Encode and Decode share can't cancel out in a round trip.
 * Failures are expected as results that test false, not as exceptions.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "engine/core/Config.h"
#include "shell/WireEnvelope.h"
#include "support/GameReset.h"

namespace {

// The reference text holds only under the default key and one test replaces cipher.key, so game
// state is reset on both sides of every test.
class WireEnvelopeTest : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

// Reference cipher text of {"id":1} under the default key and vector (openssl command line).
constexpr const char* kIdOneHex = "88526361793ce40e4d9738c381032be8";

}  // namespace

TEST_F(WireEnvelopeTest, HexReadsPairsInEitherCaseAndRefusesOtherCharacters) {
    const struct {
        std::string hex;
        bool ok;
        WireEnvelope::Bytes bytes;
    } cases[] = {
        {"", true, {}},
        {"00ff7f", true, {0x00, 0xff, 0x7f}},
        {"00FFaB", true, {0x00, 0xff, 0xab}},
        {"abc", false, {}},  // an odd digit at the end
        {"ab!", false, {}},
        {"0g", false, {}},
        {"zz00", false, {}},
        {" 0ab", false, {}},
        {"ab\n0", false, {}},
        {"ab-cd", false, {}},
    };
    for (const auto& c : cases) {
        const auto r = WireEnvelope::FromHex(c.hex);
        // Must stop the test on a mismatch, because Value is read next and a refused input has
        // none to compare.
        ASSERT_EQ(r.Ok(), c.ok) << '"' << c.hex << '"';
        if (c.ok) {
            EXPECT_EQ(r.Value(), c.bytes) << c.hex;
        }
    }
    // The position is zero-based and names the start of the bad pair: in both inputs "00" is fine
    // and the trouble begins at index 2.
    EXPECT_NE(WireEnvelope::FromHex("00zz").Error().find("character 2"), std::string::npos);
    EXPECT_NE(WireEnvelope::FromHex("00z").Error().find("character 2"), std::string::npos);
    EXPECT_FALSE(WireEnvelope::Decode(std::string(kIdOneHex) + "0")) << "a whole answer and one digit more";
    EXPECT_EQ(WireEnvelope::ToHex(WireEnvelope::Bytes{0x00, 0x0a, 0xf0, 0xff}), "000af0ff");

    // every byte value, at every place of the sixteen-byte steps and the rest after them
    WireEnvelope::Bytes bytes;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        // 167 is odd, so the low byte takes all 256 values before repeating: 13, 180, 91 and so
        // on.
        const auto b = static_cast<std::uint8_t>(i * 167 + 13);
        bytes.push_back(b);
        expected += "0123456789abcdef"[b >> 4];
        expected += "0123456789abcdef"[b & 15];
        ASSERT_EQ(WireEnvelope::ToHex(bytes), expected) << i;
        ASSERT_EQ(WireEnvelope::FromHex(expected).Value(), bytes) << i;
    }
}

TEST_F(WireEnvelopeTest, EncodeDropsLineBreaksAndTabsAndWritesLowercaseHex) {
    EXPECT_EQ(WireEnvelope::Encode(R"({"id":1})").Value(), kIdOneHex);
    EXPECT_EQ(WireEnvelope::Encode("{\r\n\t\"id\":1\n}\n").Value(), kIdOneHex);
    EXPECT_FALSE(WireEnvelope::Encode("\r\n\t"));
    EXPECT_FALSE(WireEnvelope::Encode(""));

    // a break anywhere in a longer body, and runs of them
    const std::string body = R"({"api":"shelterFloor/upgrade","floorId":12,"userSrl":1234567890123})";
    const std::string plain = WireEnvelope::Encode(body).Value();
    // The break also lands inside quoted strings, so stripping must ignore JSON structure; at
    // equal to the size puts it after the last character.
    for (std::size_t at = 0; at <= body.size(); ++at) {
        const std::string broken = body.substr(0, at) + "\r\n" + body.substr(at) + (at % 3 == 0 ? "\t" : "");
        ASSERT_EQ(WireEnvelope::Encode(broken).Value(), plain) << at;
    }
    EXPECT_EQ(WireEnvelope::Encode(std::string(40, '\n') + body + std::string(17, '\t')).Value(), plain);
}

TEST_F(WireEnvelopeTest, DecodeGivesTheTextBack) {
    EXPECT_EQ(WireEnvelope::Decode(kIdOneHex).Value(), R"({"id":1})");
    std::string upper = kIdOneHex;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(WireEnvelope::Decode(upper).Value(), R"({"id":1})");

    // Sixteen bytes of text gain a whole block; escapes and non-ASCII text survive.
    for (const std::string& text : {std::string(R"({"name":"abcdef"})").substr(0, 16),
                                   std::string(R"({"name":"\ub2c9","k":"한글 / \\"})")}) {
        const auto hex = WireEnvelope::Encode(text);
        ASSERT_TRUE(hex) << hex.Error();
        // A cipher block is 16 bytes, or 32 hex digits: the 16-byte text gives 64.
        EXPECT_EQ(hex.Value().size() % 32, 0u);
        EXPECT_EQ(WireEnvelope::Decode(hex.Value()).Value(), text);
    }
}

TEST_F(WireEnvelopeTest, DecodeFailsOnBodiesThatAreNoEnvelope) {
    const std::string good = kIdOneHex;
    // In order: empty, half a pair, not hex, 15 bytes, 17 bytes, and a bad pair inside a full
    // block.
    for (const std::string& bad : {std::string(), std::string("7"), std::string("<html>"), good.substr(0, 30),
                                  good + "00", good.substr(0, 10) + "zz" + good.substr(12)}) {
        EXPECT_FALSE(WireEnvelope::Decode(bad)) << '"' << bad << '"';
    }
    engine::Config::Set("cipher.key", "0123456789abcdef");
    EXPECT_FALSE(WireEnvelope::Decode(good)) << "another key";
}
