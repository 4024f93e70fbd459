#include <gtest/gtest.h>

#include <string>

#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "platform/Aes128Cbc.h"
#include "support/GameReset.h"

namespace {

std::string Hex(const SubUtill::Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (const auto b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::string RoundTrip(std::string_view text) {
    const auto enc = SubUtill::EncryptStringToBytes(text);
    EXPECT_TRUE(enc) << enc.Error();
    const auto dec = SubUtill::DecryptStringFromBytes(enc.Value());
    EXPECT_TRUE(dec) << dec.Error();
    return dec ? dec.Value() : "<failed>";
}

class SubUtillCipher : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

}  // namespace

TEST_F(SubUtillCipher, LengthsFollowThePadding) {
    const struct {
        std::string text;
        std::size_t bytes;
    } cases[] = {
        {"a", 16},
        {std::string(15, 'a'), 16},
        {std::string(16, 'a'), 32},
        {"\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C", 16},  // 5 syllables, 15 bytes
        {"\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C", 32},
    };
    for (const auto& c : cases) {
        const auto enc = SubUtill::EncryptStringToBytes(c.text);
        ASSERT_TRUE(enc) << enc.Error();
        EXPECT_EQ(enc.Value().size(), c.bytes) << c.text;
    }
}

TEST_F(SubUtillCipher, DefaultSettingsMatchTheServersCipher) {
    // Reference values from the openssl command line with the default key and vector.
    EXPECT_EQ(Hex(SubUtill::EncryptStringToBytes(R"({"id":1})").Value()), "88526361793ce40e4d9738c381032be8");
    EXPECT_EQ(Hex(SubUtill::EncryptStringToBytes("\xEB\x8B\x89\xEB\x84\xA4\xEC\x9E\x84").Value()),
              "130225d60ffa8efdc97afed56271509d");
    EXPECT_EQ(SubUtill::EncryptStringToBytes("same").Value(), SubUtill::EncryptStringToBytes("same").Value());
}

TEST_F(SubUtillCipher, RoundTripsTextExactly) {
    for (const std::string_view text : {"{\"a\":1}", "line\r\nbreak\ttab", "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80",
                                        "0123456789abcdef"})
        EXPECT_EQ(RoundTrip(text), text);
}

TEST_F(SubUtillCipher, FailuresAreReportedWithoutKeyMaterial) {
    const auto empty = SubUtill::EncryptStringToBytes("");
    ASSERT_FALSE(empty);
    EXPECT_NE(empty.Error().find("plainText"), std::string::npos);
    EXPECT_NE(SubUtill::DecryptStringFromBytes({}).Error().find("cipherText"), std::string::npos);

    const auto enc = SubUtill::EncryptStringToBytes("{\"ret\":{\"gold\":100}}").Value();
    for (const std::size_t size : {std::size_t{15}, std::size_t{17}, enc.size() - 1})
        EXPECT_FALSE(SubUtill::DecryptStringFromBytes(std::span(enc.data(), size))) << size;
    auto damaged = enc;
    damaged.back() ^= 1;
    EXPECT_FALSE(SubUtill::DecryptStringFromBytes(damaged));

    engine::Config::Set("cipher.key", "AnotherKey123456");
    const auto wrongKey = SubUtill::DecryptStringFromBytes(enc);
    ASSERT_FALSE(wrongKey);
    EXPECT_EQ(wrongKey.Error().find("AnotherKey"), std::string::npos);

    engine::Config::Set("cipher.key", "short-secret");
    const auto badSetting = SubUtill::EncryptStringToBytes("x");
    ASSERT_FALSE(badSetting);
    EXPECT_NE(badSetting.Error().find("cipher.key"), std::string::npos);
    EXPECT_EQ(badSetting.Error().find("short-secret"), std::string::npos);
}

TEST_F(SubUtillCipher, SettingsOverrideTheDefaults) {
    const auto withDefaults = SubUtill::EncryptStringToBytes("x").Value();
    engine::Config::Set("cipher.iv", "0000000000000000");
    const auto withOtherVector = SubUtill::EncryptStringToBytes("x").Value();
    EXPECT_NE(withDefaults, withOtherVector);
    EXPECT_EQ(SubUtill::DecryptStringFromBytes(withOtherVector).Value(), "x");
}

TEST_F(SubUtillCipher, DecryptedTextDropsTheByteOrderMarkAndReplacesBadUtf8) {
    const std::string key = "PastelQuinoa&*()", iv = "5064018256401825";
    const auto span = [](std::string_view s) { return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); };
    const auto withBom = platform::Aes128Cbc::Encrypt(span(key), span(iv), span("\xEF\xBB\xBF{}")).Value();
    EXPECT_EQ(SubUtill::DecryptStringFromBytes(withBom).Value(), "{}");
    const auto badUtf8 = platform::Aes128Cbc::Encrypt(span(key), span(iv), span("a\xFF" "b")).Value();
    EXPECT_EQ(SubUtill::DecryptStringFromBytes(badUtf8).Value(), "a\xEF\xBF\xBD" "b");
}

TEST(SubUtillBase64, EncodesAndDecodes) {
    const struct {
        std::string_view text, base64;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {"\xED\x95\x9C\xEA\xB8\x80", "7ZWc6riA"}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubUtill::Base64Encoding(c.text), c.base64);
        if (c.text != "\xFB\xFF") {
            EXPECT_EQ(SubUtill::Base64Decoding(c.base64), c.text);
        }
    }
    EXPECT_EQ(SubUtill::Base64Decoding(" Zm9v\r\nYmFy\t"), "foobar");
    EXPECT_EQ(SubUtill::Base64Decoding("+/8="), "\xEF\xBF\xBD\xEF\xBF\xBD");  // bytes that are not UTF-8
    for (const std::string_view bad : {"%%%", "Zm9", "Zg=", "Z===", "Zg==Zg==", "Zm9v!"})
        EXPECT_EQ(SubUtill::Base64Decoding(bad), "") << bad;
}
