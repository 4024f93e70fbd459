#pragma once
// Shared static helpers of the game data layer.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

class SubUtill {
public:
    using Bytes = std::vector<std::uint8_t>;

    // ---- Request cipher ----
    // AES-128-CBC with PKCS7 padding; key and vector are the settings "cipher.key" and "cipher.iv"
    // (16 characters each, equal to the server's). Failures come back as error texts that name no
    // key material: an empty text or byte string, a setting of the wrong length, a cipher text that
    // is not whole 16-byte blocks or whose padding does not check out.
    static platform::Result<Bytes> EncryptStringToBytes(std::string_view plainText);
    // The UTF-8 text, a leading byte-order mark dropped and invalid sequences read as U+FFFD.
    static platform::Result<std::string> DecryptStringFromBytes(std::span<const std::uint8_t> cipherText);

    // ---- Base64 ----
    // Standard alphabet with "=" padding and no line breaks.
    static std::string Base64Encoding(std::string_view encodingText);
    // White space is skipped; any other fault gives "". Invalid UTF-8 reads as U+FFFD.
    static std::string Base64Decoding(std::string_view decodingText);
};
