#pragma once
// AES with a 128-bit key in CBC mode with PKCS7 padding. Each call sets up its own cipher context;
// the cipher itself is fetched once. Failures come back as errors, never as partial output.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Result.h"

namespace platform {

class Aes128Cbc {
public:
    static constexpr std::size_t kKeySize = 16;
    static constexpr std::size_t kBlockSize = 16;
    using Bytes = std::vector<std::uint8_t>;

    // 16 × (n / 16 + 1) bytes for n bytes of plain text.
    static Result<Bytes> Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> plain);
    // Fails when the length is not a positive multiple of 16 or the padding does not check out
    // (a wrong key or vector, damaged data).
    static Result<Bytes> Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> cipher);
};

}  // namespace platform
