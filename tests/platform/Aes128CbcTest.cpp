#include <gtest/gtest.h>

#include <string>

#include "platform/Aes128Cbc.h"

using platform::Aes128Cbc;

namespace {

Aes128Cbc::Bytes FromHex(std::string_view hex) {
    Aes128Cbc::Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The CBC-AES128 example of NIST SP 800-38A, F.2.1.
const Aes128Cbc::Bytes kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Aes128Cbc::Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Aes128Cbc::Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Aes128Cbc::Bytes kCipher = FromHex(
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

}  // namespace

TEST(Aes128Cbc, MatchesTheStandardExampleAndPadsAFullBlock) {
    const auto enc = Aes128Cbc::Encrypt(kKey, kIv, kPlain);
    ASSERT_TRUE(enc) << enc.Error();
    ASSERT_EQ(enc.Value().size(), kPlain.size() + 16);  // 64 bytes gain a whole block of padding
    EXPECT_EQ(Aes128Cbc::Bytes(enc.Value().begin(), enc.Value().begin() + 64), kCipher);
    const auto dec = Aes128Cbc::Decrypt(kKey, kIv, enc.Value());
    ASSERT_TRUE(dec) << dec.Error();
    EXPECT_EQ(dec.Value(), kPlain);
}

TEST(Aes128Cbc, BadInputIsAnErrorNotACrash) {
    // the standard cipher text has no padding block: its last block does not unpad
    EXPECT_FALSE(Aes128Cbc::Decrypt(kKey, kIv, kCipher));
    const auto enc = Aes128Cbc::Encrypt(kKey, kIv, kPlain).Value();
    for (const std::size_t size : {std::size_t{0}, std::size_t{15}, std::size_t{17}, enc.size() - 1}) {
        const auto r = Aes128Cbc::Decrypt(kKey, kIv, std::span(enc.data(), size));
        EXPECT_FALSE(r) << size;
        EXPECT_NE(r.Error().find("16-byte blocks"), std::string::npos) << r.Error();
    }
    auto damaged = enc;
    damaged.back() ^= 0x5A;
    const auto r = Aes128Cbc::Decrypt(kKey, kIv, damaged);
    ASSERT_FALSE(r);
    EXPECT_NE(r.Error().find("does not decrypt"), std::string::npos);
    EXPECT_FALSE(Aes128Cbc::Encrypt(std::span(kKey.data(), 15), kIv, kPlain));
    EXPECT_FALSE(Aes128Cbc::Decrypt(kKey, std::span(kIv.data(), 8), enc));
}
