// SubUtill's text encodings: the request cipher and Base64.
#include "data/SubUtill.h"

#include <array>

#include "engine/core/Config.h"
#include "platform/Aes128Cbc.h"
#include "platform/Invariant.h"
#include "platform/Utf8.h"

namespace {

// ---- Request cipher ----

constexpr std::string_view kKeySetting = "cipher.key";
constexpr std::string_view kVectorSetting = "cipher.iv";
constexpr std::string_view kDefaultKey = "PastelQuinoa&*()";
constexpr std::string_view kDefaultVector = "5064018256401825";

// Key and vector from the settings; wiped when the call is done.
class CipherSettings {
public:
    // The defaults go to Config::Get along with the setting names; lengths are not checked here
    // but in Problem(), which callers run before using Key() or Vector().
    CipherSettings()
        : m_key(engine::Config::Get(kKeySetting, kDefaultKey)), m_vector(engine::Config::Get(kVectorSetting, kDefaultVector)) {}
    ~CipherSettings() {
        Wipe(m_key);
        Wipe(m_vector);
    }
    // Not copyable, so no second object holds the key and vector beyond the one that wipes them.
    CipherSettings(const CipherSettings&) = delete;
    CipherSettings& operator=(const CipherSettings&) = delete;

    // Empty when both are usable.
    std::string Problem() const {
        if (m_key.size() != platform::Aes128Cbc::kKeySize)
            return "setting " + std::string(kKeySetting) + " must be 16 bytes, is " + std::to_string(m_key.size());
        if (m_vector.size() != platform::Aes128Cbc::kBlockSize)
            return "setting " + std::string(kVectorSetting) + " must be 16 bytes, is " + std::to_string(m_vector.size());
        return {};
    }
    std::span<const std::uint8_t> Key() const { return Span(m_key); }
    std::span<const std::uint8_t> Vector() const { return Span(m_vector); }

private:
    // The span borrows the member string, so it is valid only while this CipherSettings lives.
    static std::span<const std::uint8_t> Span(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
    static void Wipe(std::string& s) {
        // Writing through volatile keeps the compiler from dropping the zeroing as dead stores
        // just before the strings are destroyed.
        volatile char* p = s.data();
        for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
    }
    std::string m_key;
    std::string m_vector;
};

// ---- Base64 ----

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kBase64: 'A' maps to 0 and '/' to 63. Bytes outside the alphabet, "=" included, stay
// -1, which the decoder takes as an error.
constexpr std::array<int, 256> kBase64Values = [] {
    std::array<int, 256> t{};
    for (int& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kBase64[i])] = i;
    return t;
}();

}  // namespace

platform::Result<SubUtill::Bytes> SubUtill::EncryptStringToBytes(std::string_view plainText) {
    if (plainText.empty()) return platform::Result<Bytes>::Failure("plainText is empty");
    // Lives until the function returns, so the spans handed to the cipher stay valid during the
    // call and the wipe comes after it.
    const CipherSettings settings;
    if (const std::string problem = settings.Problem(); !problem.empty())
        return platform::Result<Bytes>::Failure(problem);
    const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size());
    return platform::Aes128Cbc::Encrypt(settings.Key(), settings.Vector(), plain);
}

platform::Result<std::string> SubUtill::DecryptStringFromBytes(std::span<const std::uint8_t> cipherText) {
    using R = platform::Result<std::string>;
    if (cipherText.empty()) return R::Failure("cipherText is empty");
    const CipherSettings settings;
    if (const std::string problem = settings.Problem(); !problem.empty()) return R::Failure(problem);
    platform::Result<Bytes> plain = platform::Aes128Cbc::Decrypt(settings.Key(), settings.Vector(), cipherText);
    if (!plain) return R::Failure(plain.Error());
    std::string_view text(reinterpret_cast<const char*>(plain.Value().data()), plain.Value().size());
    // Drops a leading UTF-8 byte order mark, three bytes long, so it does not end up in the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return R::Success(platform::Utf8::Sanitize(text));
}

std::string SubUtill::Base64Encoding(std::string_view encodingText) {
    std::string out;
    // Each started group of three bytes takes four symbols: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((encodingText.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from sign-extending into the
    // neighbouring bits of v.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(encodingText[k])); };
    for (; i + 3 <= encodingText.size(); i += 3) {
        const std::uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    const std::size_t rest = encodingText.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the absent ones count as zero bits. "M" (0x4D) becomes
        // 0x4D0000, whose top two sextets are 19 and 16, giving "TQ==".
        const std::uint32_t v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += rest == 2 ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string SubUtill::Base64Decoding(std::string_view decodingText) {
    std::string symbols;
    symbols.reserve(decodingText.size());
    for (const char c : decodingText)
        if (!platform::Invariant::IsSpace(c)) symbols += c;
    // Once white space is gone, the padding must be present: "TQ" without its "==" gives an empty
    // string. Empty input gives the same result, so callers cannot tell the two apart.
    if (symbols.size() % 4 != 0) return {};
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    const std::size_t data = symbols.size() - padding;
    std::string bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    // acc is never cleared: older bits shift out at the top, which is well defined for an unsigned
    // type, and bits counts the low ones not yet written, at most 12 after a symbol is added.
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < data; ++i) {
        const int v = kBase64Values[static_cast<unsigned char>(symbols[i])];
        if (v < 0) return {};  // outside the alphabet, or "=" before the end
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "TQ==" the two symbols make 19 * 64 + 16 = 1232 with 12 bits waiting; shifting
            // by 4 gives 77, "M". The 4 bits left over are dropped without a check that they are
            // zero.
            bytes += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return platform::Utf8::Sanitize(bytes);
}
