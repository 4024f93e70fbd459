// The answer path: bytes decrypted and then parsed. The first byte picks the case:
//   even: the rest is taken as cipher text as it came (wrong length, bad padding, any bytes);
//   odd:  the rest is a plain text, encrypted, optionally damaged (second byte: 0 none, else the
//         position of a flipped byte or a cut), decrypted and parsed.
// Base64 decoding runs on the rest too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "data/SubUtill.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    const std::uint8_t damage = data[1];
    const std::span<const std::uint8_t> rest(data + 2, size - 2);
    const std::string_view restText(reinterpret_cast<const char*>(rest.data()), rest.size());

    if ((mode & 1) == 0) {
        const auto plain = SubUtill::DecryptStringFromBytes(rest);
        if (plain) {
            fuzz::CheckParse(plain.Value());
        } else if (plain.Error().empty()) {
            fuzz::Fail("failure without an error text", "");
        }
    } else {
        const auto enc = SubUtill::EncryptStringToBytes(restText);
        if (!enc) {
            if (!rest.empty()) fuzz::Fail("encryption failed", enc.Error());
            return 0;
        }
        std::vector<std::uint8_t> bytes = enc.Value();
        if (bytes.size() % 16 != 0 || bytes.size() < rest.size() + 1) fuzz::Fail("cipher text length", "");
        if (damage != 0) {
            const std::size_t at = damage % bytes.size();
            if (mode & 2)
                bytes.resize(at);
            else
                bytes[at] ^= static_cast<std::uint8_t>(mode | 1);
        }
        const auto plain = SubUtill::DecryptStringFromBytes(bytes);
        if (damage == 0) {
            if (!plain) fuzz::Fail("undamaged cipher text does not decrypt", plain.Error());
            std::string_view expected = restText;
            if (expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
            if (plain.Value() != platform::Utf8::Sanitize(expected)) fuzz::Fail("decryption changed the text", "");
        }
        if (plain) fuzz::CheckParse(plain.Value());
    }

    const std::string decoded = SubUtill::Base64Decoding(restText);
    if (!platform::Utf8::IsValid(decoded)) fuzz::Fail("Base64 decoding gave invalid UTF-8", "");
    const std::string sane = platform::Utf8::Sanitize(restText);
    if (SubUtill::Base64Decoding(SubUtill::Base64Encoding(sane)) != sane) fuzz::Fail("Base64 round trip", sane);
    return 0;
}
