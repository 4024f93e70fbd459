#include "shell/WireEnvelope.h"

#include "data/SubUtill.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

platform::Result<std::string> WireEnvelope::Encode(std::string_view jsonText) {
    using R = platform::Result<std::string>;
    std::string text;
    text.reserve(jsonText.size());
    for (const char c : jsonText)
        if (c != '\t' && c != '\n' && c != '\r') text += c;
    platform::Result<SubUtill::Bytes> cipher = SubUtill::EncryptStringToBytes(text);
    if (!cipher) return R::Failure(cipher.Error());
    return R::Success(ToHex(cipher.Value()));
}

platform::Result<std::string> WireEnvelope::Decode(std::string_view hex) {
    using R = platform::Result<std::string>;
    platform::Result<Bytes> bytes = FromHex(hex);
    if (!bytes) return R::Failure(bytes.Error());
    return SubUtill::DecryptStringFromBytes(bytes.Value());
}

std::string WireEnvelope::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

platform::Result<WireEnvelope::Bytes> WireEnvelope::FromHex(std::string_view hex) {
    using R = platform::Result<Bytes>;
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]);
        const int low = DigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return R::Failure("not hexadecimal at character " + std::to_string(high < 0 ? i : i + 1));
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return R::Success(std::move(out));
}
