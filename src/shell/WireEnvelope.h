#pragma once
// The envelope of the game-server protocol, the same in both directions: a JSON text is
// enciphered with SubUtill's request cipher and travels as lowercase hexadecimal. The client
// uses it for its request field "p" and for answers; the loopback stand-in server for the reverse.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

class WireEnvelope {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Tabs, line feeds and carriage returns are removed from the text first; the rest is
    // enciphered and written as hex. Fails when nothing is left to encipher or the cipher
    // settings are unusable.
    static platform::Result<std::string> Encode(std::string_view jsonText);
    // Hex to bytes to the deciphered UTF-8 text. Fails on a non-hex character, on an empty body
    // and on bytes that do not decipher (not whole blocks, bad padding: a wrong key or damage).
    static platform::Result<std::string> Decode(std::string_view hex);

    // Two lowercase digits per byte, no separators.
    static std::string ToHex(std::span<const std::uint8_t> bytes);
    // Pairs of digits in either letter case. A character that is not a hex digit fails, naming
    // its position; so does an odd count of digits.
    static platform::Result<Bytes> FromHex(std::string_view hex);
};
