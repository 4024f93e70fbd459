/*
 * Converts between raw text, bytes and numbers and the values the game data layer works with:
 * encrypted requests, Base64, clock and duration texts, checked player input, weighted picks,
 * colours and table cells. The functions are static and can be called in any order. The state they
 * lean on is the server time offset, which is added to the device clock, and a buffer per thread
 * in which list and grid cells are gathered. Integer cells first go through a tight loop that
 * accepts only the plainest form; what it turns down is read again from the start by a tolerant
 * scanner, which also words the errors. Faults in a cell come back as results with a text, not as
 * exceptions thrown here.
 */
#include "data/SubUtill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "data/Globals.h"
#include "data/LanguageManager.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "platform/ServiceKeys.h"
#include "platform/Aes128Cbc.h"
#include "platform/Invariant.h"
#include "platform/JsonReader.h"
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
    // Each object fetches the settings for itself, so one is built per cipher call and nothing is
    // kept between calls.
    CipherSettings()
        : m_key(engine::Config::Get(kKeySetting, kDefaultKey)), m_vector(engine::Config::Get(kVectorSetting, kDefaultVector)) {}
    // Runs on every way out of the caller, the early failure returns included.
    ~CipherSettings() {
        Wipe(m_key);
        Wipe(m_vector);
    }
    // A copy would put the key bytes in a second place with a lifetime of its own.
    CipherSettings(const CipherSettings&) = delete;
    CipherSettings& operator=(const CipherSettings&) = delete;

    // Empty when both are usable.
    std::string Problem() const {
        // Has to be asked before Key() and Vector() are used, since those hand out whatever length
        // the setting has. The text gives the setting's name and length, not its content.
        if (m_key.size() != platform::Aes128Cbc::kKeySize)
            return "setting " + std::string(kKeySetting) + " must be 16 bytes, is " + std::to_string(m_key.size());
        if (m_vector.size() != platform::Aes128Cbc::kBlockSize)
            return "setting " + std::string(kVectorSetting) + " must be 16 bytes, is " + std::to_string(m_vector.size());
        return {};
    }
    // The span points into this object's string, so the object must outlive the cipher call that
    // uses it.
    std::span<const std::uint8_t> Key() const { return Span(m_key); }
    std::span<const std::uint8_t> Vector() const { return Span(m_vector); }

private:
    static std::span<const std::uint8_t> Span(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
    static void Wipe(std::string& s) {
        // Writes through a volatile pointer count as observable, so the compiler may not drop them
        // although the string is about to be destroyed.
        volatile char* p = s.data();
        for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
    }
    std::string m_key;
    std::string m_vector;
};

// ---- Base64 ----

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time. Every byte outside the alphabet, "=" included, maps to -1, while "A"
// gives 0 and "/" gives 63. The loop stops at 64 so that the terminating zero of kBase64 gets no
// value.
constexpr std::array<int, 256> kBase64Values = [] {
    std::array<int, 256> t{};
    for (int& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kBase64[i])] = i;
    return t;
}();

}  // namespace

platform::Result<SubUtill::Bytes> SubUtill::EncryptStringToBytes(std::string_view plainText) {
    if (plainText.empty()) return platform::Result<Bytes>::Failure("plainText is empty");
    const CipherSettings settings;
    // The length check comes first, so a badly set key is reported by the setting's name instead
    // of reaching the cipher.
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
    // The view borrows the bytes of plain, which therefore has to stay alive until the text has
    // been built in the return.
    std::string_view text(reinterpret_cast<const char*>(plain.Value().data()), plain.Value().size());
    // The mark is removed as raw bytes before the text is sanitized; only one is dropped, and only
    // at the very start.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return R::Success(platform::Utf8::Sanitize(text));
}

std::string SubUtill::Base64Encoding(std::string_view encodingText) {
    std::string out;
    // The exact output size, as each started group of 3 bytes takes 4 characters: 4 bytes give (4
    // + 2) / 3 * 4 = 8.
    out.reserve((encodingText.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Goes through unsigned char because a plain char may be signed; a byte such as 0xE9 would
    // otherwise widen with all its upper bits set and spoil its neighbours in v.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(encodingText[k])); };
    for (; i + 3 <= encodingText.size(); i += 3) {
        // Three bytes form one 24-bit number that is cut into four 6-bit indexes. "Man" is
        // 0x4D616E, which splits into 19, 22, 5 and 46 and so gives "TWFu".
        const std::uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    const std::size_t rest = encodingText.size() - i;
    if (rest > 0) {
        // One or two bytes are left over and the missing ones count as zero bits. "M" gives "TQ=="
        // and "Ma" gives "TWE=".
        const std::uint32_t v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += rest == 2 ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string SubUtill::Base64Decoding(std::string_view decodingText) {
    // White space is taken out first so that the length and padding tests below count only real
    // symbols; wrapped Base64 lines therefore decode as one text.
    std::string symbols;
    symbols.reserve(decodingText.size());
    for (const char c : decodingText)
        if (!platform::Invariant::IsSpace(c)) symbols += c;
    // Unpadded input is refused here unless its length happens to be a multiple of 4. Empty input
    // passes and ends as an empty text, so a caller can't tell it from a fault by the result.
    if (symbols.size() % 4 != 0) return {};
    // At most two "=" count as padding. A third one stays among the data and is refused by the
    // table lookup.
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    const std::size_t data = symbols.size() - padding;
    std::string bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    // Bits enter at the low end, and a byte is taken out whenever at least 8 are waiting. For
    // "TQ==", T is 19 and Q is 16, so acc is 19 * 64 + 16 = 1232 with 12 bits; shifted right by 4
    // that is 77, the letter "M". The 4 bits left over are ignored. Older bits run off the top of
    // the unsigned value, which is well defined and harmless because only the lowest 12 are ever
    // read.
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < data; ++i) {
        const int v = kBase64Values[static_cast<unsigned char>(symbols[i])];
        if (v < 0) return {};  // outside the alphabet, or "=" before the end
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return platform::Utf8::Sanitize(bytes);
}

// ---- Server time ----

namespace {

// Saturates instead of wrapping, so a time beyond the 32-bit range stays at the nearest limit and
// does not change its sign.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Whole seconds of a non-negative float, the fraction dropped; NaN and negatives give 0.
std::int32_t WholeSeconds(float time) {
    // Written as a negated comparison because every comparison with NaN is false; "time <= 0"
    // would let NaN through to the cast.
    if (!(time > 0.0f)) return 0;
    // The limit is 2^31, which a float holds exactly, whereas the largest int32 has no exact
    // float. Casting a value from here up to int32 would be undefined.
    if (time >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(time);
}

// At least two digits.
std::string TwoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The word is looked up anew for each duration text and not kept here.
std::string Word(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

std::string DayPart(std::int32_t days) { return days > 0 ? std::to_string(days) + Word("DAY") + " " : std::string(); }

}  // namespace

std::int32_t SubUtill::GetServerTime() {
    // The sum is formed in 64 bits, because the seconds and the offset can together exceed 32
    // bits, and is then clamped.
    return ClampToInt32(std::int64_t{DateTimeToSecondTime(UtcNow())} + m_iServerTimeStamp);
}

std::int32_t SubUtill::DateTimeToSecondTime(DateTime dateTime) {
    // floor is used because a duration_cast truncates towards zero and would put -500 ms into
    // second 0 instead of second -1.
    return ClampToInt32(std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count());
}

SubUtill::DateTime SubUtill::SecondTimeToDateTime(std::int32_t nowTime) {
    return DateTime(std::chrono::seconds(nowTime));
}

SubUtill::DateTime SubUtill::UtcNow() { return DateTime(std::chrono::milliseconds(engine::WallClock::NowMilliseconds())); }

std::string SubUtill::GetStringTimeBySecond(std::int32_t time) {
    // Clamped before the divisions, since / and % on a negative number would give negative parts.
    // As an example, 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, because 90061
    // / 3600 is 25 and 25 % 24 is 1.
    const std::int32_t t = std::max(time, 0);
    return DayPart(t / 86400) + TwoDigits(t / 3600 % 24) + Word("HOUR") + " " + TwoDigits(t / 60 % 60) + Word("MIN") +
           " " + TwoDigits(t % 60) + Word("SEC");
}

std::string SubUtill::GetTimeBySecond(float time) {
    // A float holds every whole number only up to 16777216, about 194 days, so longer durations
    // may already be off by a second or more when they arrive.
    const std::int32_t t = WholeSeconds(time);
    return DayPart(t / 86400) + TwoDigits(t / 3600 % 24) + ":" + TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}

std::string SubUtill::GetMinLimitTimeBySecond(float time) {
    const std::int32_t t = WholeSeconds(time);
    // Whole hours are cut off without a trace: 3725 seconds are 62 minutes and 5 seconds and show
    // as "02:05". It suits only durations below an hour.
    return TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}

// ---- Input checks ----

namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first, last;
};

// Hangul, CJK ideographs and Japanese kana.
constexpr CodeRange kEastAsian[] = {
    {0x1100, 0x11FF}, {0x3131, 0x318F}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0x3040, 0x309F}, {0x30A0, 0x30FF},
};

bool IsEastAsian(char32_t c) {
    return std::any_of(std::begin(kEastAsian), std::end(kEastAsian),
                       [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

// Compares code points with fixed ASCII ranges, so neither the locale nor accented or full-width
// letters have an influence.
bool IsAsciiLetterOrDigit(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether the text is valid UTF-8 and every character passes.
template <class Allowed>
bool EveryCharacter(std::string_view text, Allowed allowed) {
    // Checked for the whole text before the loop, so that Decode only meets well-formed sequences
    // and each returned length moves pos to the start of the next character.
    if (!platform::Utf8::IsValid(text)) return false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        pos += platform::Utf8::Decode(text, pos, c);
        if (!allowed(c)) return false;
    }
    return true;
}

}  // namespace

bool SubUtill::NickNameCheck(std::string_view str) {
    return EveryCharacter(str, [](char32_t c) { return IsAsciiLetterOrDigit(c) || c == ' ' || IsEastAsian(c); });
}

bool SubUtill::MappingIdCheck(std::string_view str) { return EveryCharacter(str, IsAsciiLetterOrDigit); }

bool SubUtill::MappingPasswordCheck(std::string_view str) {
    // This check only excludes, while the two above list what they allow: spaces, punctuation and
    // other scripts pass here.
    return EveryCharacter(str, [](char32_t c) { return !IsEastAsian(c); });
}

// ---- Random picks ----

namespace {

// Returned as 64 bits so that running totals over many rows can't overflow.
std::int64_t Weight(std::span<const std::int32_t> row) { return row.size() > 1 ? row[1] : 0; }

}  // namespace

std::int32_t SubUtill::GetTwoArrayRandomValue(const IntTwoArray& array) {
    std::int64_t sum = 0;
    for (const auto& row : array) sum += Weight(row);
    // r in [1, sum]; 1 when the sum is 0 or less.
    const int top = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max() - 1));
    // Range leaves out its upper bound, hence top + 1, and top is capped one below the int maximum
    // so that this addition can't overflow. If the weights sum to more than the cap, the rolls
    // above it are never drawn.
    return GetTwoArrayValueByRoll(array, engine::Random::Range(1, top + 1));
}

std::int32_t SubUtill::GetTwoArrayValueByRoll(const IntTwoArray& array, std::int64_t roll) {
    for (const auto& row : array) {
        // Each row uses up its weight from the roll, so a row of weight w is hit by exactly w
        // rolls. With weights 30 and 70, roll 30 falls to 0 in the first row and picks it; roll 31
        // leaves 1, then -69, and picks the second. A row of weight 0 leaves a roll from 1 up
        // unchanged and is passed over, but a roll of 0 or less picks the first row whose weight
        // isn't negative enough to lift it above 0.
        roll -= Weight(row);
        if (roll <= 0) return row.empty() ? 0 : row[0];
    }
    return 0;
}

engine::Vector2 SubUtill::GetRandomMoveDir() {
    // The degrees run from 0 to 360 with both ends possible, and both ends are the same direction,
    // straight up.
    const double radians = engine::Random::Range(0, 361) * std::numbers::pi / 180.0;
    // The up vector rotated by the angle: 90 degrees give (-1, 0), which points left.
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// ---- Colours, version, store link, log, quit ----

engine::ColorF SubUtill::GetColor(ColorPreset preset) {
    // There is no default case, so that compilers which check enum switches can point out a preset
    // added without a colour.
    switch (preset) {
        case ColorPreset::Green: return {0.075f, 0.957f, 0.0f, 1.0f};
        case ColorPreset::Sky: return {0.0f, 0.835f, 1.0f, 1.0f};
        case ColorPreset::Orange: return {1.0f, 0.647f, 0.0f, 1.0f};
        case ColorPreset::Yellow: return {1.0f, 0.929f, 0.0f, 1.0f};
        case ColorPreset::Red: return {0.973f, 0.0f, 0.0f, 1.0f};
        case ColorPreset::White: return {1.0f, 1.0f, 1.0f, 1.0f};
        case ColorPreset::Brown: return {0.392f, 0.196f, 0.0f, 1.0f};
    }
    // Reached only by a value cast from outside the listed presets.
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

std::string SubUtill::GetHexColor(ColorPreset preset) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Taken from GetColor so that the markup and the drawn colour can't drift apart. Green is
    // 0.075, 0.957 and 0, which times 255 round to 19, 244 and 0 and give "[13F400]". Alpha is not
    // part of the markup.
    const engine::ColorF color = GetColor(preset);
    std::string markup = "[";
    for (const float channel : {color.r, color.g, color.b}) {
        // nearbyint rounds a half to the even neighbour.
        const int v = static_cast<int>(std::clamp(std::nearbyint(channel * 255.0f), 0.0f, 255.0f));
        markup += kDigits[v >> 4];
        markup += kDigits[v & 15];
    }
    return markup + "]";
}

// Channels are not clamped, so a value outside 0 to 255 gives a channel outside 0 to 1.
engine::ColorF SubUtill::GetFloatColor(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

std::string SubUtill::GetClientVer() {
    // A version text that is no integer counts as 0 and shows as "1.0.0".
    const auto version = platform::Invariant::ParseInt32(Globals::CLIENT_VERSION);
    const std::string digits = std::to_string(std::int64_t{version.value_or(0)} + 100);
    std::string text;
    // Only the first three digits are shown: version 1234 becomes 1334 and reads "1.3.3".
    for (std::size_t i = 0; i < digits.size() && i < 3; ++i) {
        if (i > 0) text += '.';
        text += digits[i];
    }
    return text;
}

std::string SubUtill::GetGameMarketLink() { return platform::ServiceKeys::StorePage(); }

void SubUtill::ShowLog(bool value) { ShowLog(std::string_view(value ? "True" : "False")); }
// This overload is needed for string literals: a pointer converts to bool by a built-in
// conversion, which C++ prefers to building a string_view, so a literal would otherwise print
// "True". Null is logged as an empty line.
void SubUtill::ShowLog(const char* value) { ShowLog(std::string_view(value ? value : "")); }
void SubUtill::ShowLog(std::int32_t value) { ShowLog(std::int64_t{value}); }
void SubUtill::ShowLog(std::int64_t value) {
    // The test stands here as well so that the number isn't even formatted when logging is off.
    if constexpr (Globals::SHOW_LOG) ShowLog(std::string_view(platform::Invariant::FormatInt(value)));
}
void SubUtill::ShowLog(std::string_view value) {
    if constexpr (Globals::SHOW_LOG) engine::Log::Info(value);
}

void SubUtill::Quit() { engine::Application::RequestQuit(); }

// ---- Table cells ----

namespace {

using platform::Invariant;

// The characters that end an unquoted word. The string_view leaves out the literal's terminating
// zero, so a zero byte does not end a word.
constexpr std::array<bool, 256> kWordBreaks = [] {
    std::array<bool, 256> t{};
    for (const unsigned char c : std::string_view(" \t\n\v\f\r{}[],:\"")) t[c] = true;
    return t;
}();

// Reads one JSON array (or array of arrays) of numbers the way the document model reads it, without
// building nodes: the same syntax, the same number words and the same value texts.
class ArrayScanner {
public:
    // Only pointers into the text are kept, so the text must outlive the scanner and its use of
    // ZeroNote.
    explicit ArrayScanner(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    // Calls element(index) for every element of the array at the cursor, with the cursor on the
    // element's first character; element consumes it and returns false (error set) to stop.
    template <class Element>
    bool Array(Element&& element) {
        SkipSpace();
        if (m_p == m_end || *m_p != '[') return Fail("not a JSON array");
        ++m_p;
        SkipSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        // An element is expected after every comma, so a trailing comma as in "[1,]" makes the
        // element reader meet "]" and fail. Reading stops right behind the matching "]", which
        // lets a nested call hand the cursor back to the outer one.
        for (int i = 0;; ++i) {
            SkipSpace();
            if (!element(i)) return false;
            SkipSpace();
            if (m_p == m_end) return Fail("the array is not closed");
            if (*m_p == ',') {
                ++m_p;
            } else if (*m_p == ']') {
                ++m_p;
                return true;
            } else {
                return Fail("\",\" or \"]\" expected after element " + std::to_string(i + 1));
            }
        }
    }

    // Lets the caller name the offending element before Array would fail with its general text.
    bool AtArray() const { return m_p != m_end && *m_p == '['; }

    // One number element into an int32 or a float, by its value's text. Null, or what is wrong.
    template <class T>
    const char* Number(T& out) {
        // The result is inverted compared with the bool methods: null means success. The returned
        // texts are sentence ends, to which the caller adds the element's name.
        if (m_p == m_end) return "is missing";
        if (*m_p == '"') return Quoted(out);
        if (*m_p != '-' && (*m_p < '0' || *m_p > '9')) return "is not a number";
        if constexpr (std::is_same_v<T, std::int32_t>) {
            // On false the cursor has not moved, so the general path below reads the same word
            // from its first character.
            if (ShortInteger(out)) return nullptr;
        }
        const char* start = m_p;
        bool dot = false;
        while (m_p != m_end && !kWordBreaks[static_cast<unsigned char>(*m_p)]) {
            dot |= *m_p == '.';
            ++m_p;
        }
        const std::string_view word(start, static_cast<std::size_t>(m_p - start));
        if (dot) {
            const auto d = Invariant::ParseDouble(word);
            if (!d) return Zero(word, out);
            // Goes back through text so that the value and not its spelling decides: 2.0 becomes
            // "2" and is accepted as an integer, whereas 2.5 stays a fraction and is refused.
            return FromText(Invariant::FormatDouble(*d), out);
        }
        std::int64_t v = 0;
        if (!Integer(word, v)) return Zero(word, out);
        if constexpr (std::is_same_v<T, std::int32_t>) {
            // A number that is well formed but too large is an error and must not pass as 0 the
            // way a malformed word does.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return "is out of the 32-bit range";
            out = static_cast<std::int32_t>(v);
            return nullptr;
        } else {
            return FromText(Invariant::FormatInt(v), out);
        }
    }

    const std::string& Error() const { return m_error; }

    // What read as 0 for being no number of its kind, for the caller's note; empty when nothing.
    std::string ZeroNote() const {
        // Only the first such word is quoted and the others are counted, which keeps the note
        // short for a cell full of them.
        if (m_zeroCount == 0) return {};
        std::string note = "the number word \"" + std::string(m_zeroWord) + "\"";
        if (m_zeroCount > 1) note += " and " + std::to_string(m_zeroCount - 1) + " more";
        return note + (m_zeroCount > 1 ? " read as 0" : " reads as 0");
    }

    // Always returns false, so that a caller can record the error and leave in one statement.
    bool Fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

private:
    void SkipSpace() {
        while (m_p != m_end && Invariant::IsSpace(*m_p)) ++m_p;
    }

    // The common case in one pass: up to 9 digits, optionally signed, ending the word.
    bool ShortInteger(std::int32_t& out) {
        // Nine digits reach at most 999999999, which fits an int32, so the sum needs no overflow
        // check. The unsigned cast folds the two digit bounds into one comparison, as characters
        // below "0" wrap to large numbers.
        const char* p = m_p;
        const bool negative = *p == '-';
        p += negative;
        const char* digits = p;
        std::int32_t v = 0;
        while (p != m_end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 9) v = v * 10 + (*p++ - '0');
        // Refuses a word that goes on after the digits, such as "12.5" or one with ten digits. The
        // output and the cursor are set only after this test.
        if (p == digits || (p != m_end && !kWordBreaks[static_cast<unsigned char>(*p)])) return false;
        out = negative ? -v : v;
        m_p = p;
        return true;
    }

    static bool Integer(std::string_view word, std::int64_t& v) {
        // The word is never empty here, because Number has already seen a "-" or a digit at its
        // start.
        const bool negative = word.front() == '-';
        const std::size_t first = negative ? 1 : 0;
        // 18 digits always fit an int64, so they are added up without an overflow check; longer
        // words and a lone "-" go to the library parser.
        if (word.size() > first && word.size() - first <= 18) {
            std::int64_t m = 0;
            for (std::size_t i = first; i < word.size(); ++i) {
                const char c = word[i];
                if (c < '0' || c > '9') return false;
                m = m * 10 + (c - '0');
            }
            v = negative ? -m : m;
            return true;
        }
        const auto parsed = Invariant::ParseInt64(word);
        if (!parsed) return false;
        v = *parsed;
        return true;
    }

    template <class T>
    static const char* FromText(std::string_view text, T& out) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            const auto v = Invariant::ParseInt32(text);
            if (!v) return "is not a 32-bit integer";
            out = *v;
        } else {
            const auto v = Invariant::ParseFloat(text);
            if (!v) return "is not a 32-bit float";
            out = *v;
        }
        return nullptr;
    }

    // A word that does not read as its kind of number reads as 0 of that kind, as in the document model.
    template <class T>
    const char* Zero(std::string_view word, T& out) {
        out = 0;
        // Counted as a success, with only the first word kept for the note.
        if (m_zeroCount++ == 0) m_zeroWord = word;
        return nullptr;
    }

    // A JSON text element: its text is converted.
    template <class T>
    const char* Quoted(T& out) {
        const char* start = m_p++;
        bool escaped = false;
        // The character after a backslash is skipped together with it, so an escaped quote does
        // not end the text.
        while (m_p != m_end && *m_p != '"') {
            if (*m_p == '\\') {
                escaped = true;
                if (++m_p == m_end) break;
            }
            ++m_p;
        }
        if (m_p == m_end) return "is a text that is not closed";
        ++m_p;
        // The span from start to the cursor includes both quotes, hence the 2 taken off. Only a
        // text with escapes needs the full JSON reader below.
        if (!escaped) return FromText(std::string_view(start + 1, static_cast<std::size_t>(m_p - start - 2)), out);
        const auto value = platform::JsonReader::Read(std::string_view(start, static_cast<std::size_t>(m_p - start)));
        if (!value) return "is a text with a bad escape";
        return FromText(value->AsText(), out);
    }

    const char* m_p;
    const char* m_end;
    std::string m_error;
    std::string_view m_zeroWord;
    int m_zeroCount = 0;
};

// Indexes count from 0 but messages count from 1.
std::string ElementName(int index) { return "element " + std::to_string(index + 1); }

// The usual cell in one tight loop: "[" plain integers of up to 9 digits joined by "," "]" with no
// white space; rows is null for a list, else the grid's column count is size and rows counts its
// rows. Anything else gives false and the scanner reads the cell instead.
bool PlainIntegers(std::string_view text, std::vector<std::int32_t>& values, int size, int* rows) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Reads one list behind its "[" and moves p past the "]". In a grid, values are stored by
    // position into the row already filled with zeros, so a short row keeps zeros at its end.
    const auto list = [&](std::size_t base, bool grid) {
        if (p != end && *p == ']') return ++p, true;
        for (std::size_t j = 0;; ++j) {
            const bool negative = p != end && *p == '-';
            p += negative;
            const char* digits = p;
            std::int32_t v = 0;
            while (p != end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 9) v = v * 10 + (*p++ - '0');
            if (p == digits || p == end) return false;
            if (grid) {
                // Too many columns are also left to the scanner, which can say which inner array
                // is too long.
                if (j >= static_cast<std::size_t>(size)) return false;
                values[base + j] = negative ? -v : v;
            } else {
                values.push_back(negative ? -v : v);
            }
            if (*p == ']') return ++p, true;
            if (*p++ != ',') return false;
        }
    };
    if (p == end || *p++ != '[') return false;
    if (!rows) return list(0, false);
    if (p != end && *p == ']') return true;
    for (;;) {
        if (p == end || *p++ != '[') return false;
        const std::size_t base = values.size();
        values.resize(base + static_cast<std::size_t>(size), 0);
        ++*rows;
        if (!list(base, true) || p == end) return false;
        if (*p == ']') return true;
        if (*p++ != ',') return false;
    }
}

// Values are gathered in a reused buffer, so each result takes one allocation of its exact size.
template <class T>
std::vector<T>& Scratch() {
    // One buffer for each thread and element type. The reference is good only until the next call
    // for the same type on that thread, which clears it, so results must be copied out before
    // that. Clearing keeps the capacity for later cells.
    thread_local std::vector<T> values;
    values.clear();
    return values;
}

template <class T>
platform::Result<std::vector<T>> OneArray(std::string_view text, std::string* note) {
    if (note) note->clear();
    std::vector<T>& values = Scratch<T>();
    if constexpr (std::is_same_v<T, std::int32_t>) {
        // The values are passed without std::move so that the buffer stays here for reuse. The
        // note was cleared above and stays empty, because plain integers can't contain a malformed
        // word.
        if (PlainIntegers(text, values, 0, nullptr)) return platform::Result<std::vector<T>>::Success(values);
        // The fast loop may have added some values before it gave up.
        values.clear();
    }
    ArrayScanner scan(text);
    const bool ok = scan.Array([&](int i) {
        T v{};
        if (const char* wrong = scan.Number(v)) return scan.Fail(ElementName(i) + " " + wrong);
        values.push_back(v);
        return true;
    });
    if (!ok) return platform::Result<std::vector<T>>::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return platform::Result<std::vector<T>>::Success(values);
}

// Calls row(index) for each inner array of an array of arrays, then value(row, column, v) for each
// of its elements.
template <class Row, class Value>
bool ArrayOfArrays(ArrayScanner& scan, Row&& row, Value&& value) {
    // Outer and inner arrays share one scanner and therefore one cursor; the inner call has to
    // consume its array up to "]" before the outer one looks for a comma.
    return scan.Array([&](int i) {
        if (!scan.AtArray()) return scan.Fail(ElementName(i) + " is not an array");
        if (!row(i)) return false;
        return scan.Array([&](int j) {
            std::int32_t v = 0;
            if (const char* wrong = scan.Number(v))
                return scan.Fail("inner array " + std::to_string(i + 1) + ", " + ElementName(j) + " " + wrong);
            return value(i, j, v);
        });
    });
}

}  // namespace

platform::Result<SubUtill::ColumnMap> SubUtill::SplitField(std::string_view strFields) {
    ColumnMap columns;
    int index = 0;
    for (;;) {
        const std::size_t semi = strFields.find(';');
        if (semi == std::string_view::npos) break;
        // The position advances for every name, also for a repeated one: "A;A;B" followed by a
        // carriage return gives A position 1 and B position 2.
        columns.insert_or_assign(platform::JsonText(strFields.substr(0, semi)), index++);
        strFields.remove_prefix(semi + 1);
    }
    // This also guards the next step, since removing a character from an empty view is undefined.
    if (strFields.empty()) return platform::Result<ColumnMap>::Failure("the header's last column name is empty");
    strFields.remove_suffix(1);
    columns.insert_or_assign(platform::JsonText(strFields), index);
    return platform::Result<ColumnMap>::Success(std::move(columns));
}

platform::Result<std::vector<std::int32_t>> SubUtill::GetIntOneArrayStr(std::string_view strArray, std::string* note) {
    return OneArray<std::int32_t>(strArray, note);
}

platform::Result<std::vector<float>> SubUtill::GetFloatOneArrayStr(std::string_view strArray, std::string* note) {
    return OneArray<float>(strArray, note);
}

platform::Result<std::vector<std::int32_t>> SubUtill::GetOneIntArrayList(std::string_view strArray, std::string* note) {
    return OneArray<std::int32_t>(strArray, note);
}

platform::Result<IntGrid> SubUtill::GetIntTwoArrayStr(std::string_view strArray, int size, std::string* note) {
    using R = platform::Result<IntGrid>;
    if (note) note->clear();
    // Must come before the casts to size_t, which would turn a negative count into a huge one.
    if (size < 0) return R::Failure("negative column count");
    std::vector<std::int32_t>& values = Scratch<std::int32_t>();
    int rows = 0;
    if (PlainIntegers(strArray, values, size, &rows)) return R::Success(IntGrid(rows, size, values));
    // The fast loop may have left half a grid behind, and both the values and the row count must
    // start again from nothing.
    values.clear();
    rows = 0;
    ArrayScanner scan(strArray);
    const bool ok = ArrayOfArrays(
        scan,
        [&](int) {
            ++rows;
            // The whole row is added as zeros as soon as its inner array begins. With size 3,
            // "[[1,2],[3]]" ends as 1, 2, 0, 3, 0, 0 in 2 rows, and an empty inner array still
            // makes a row.
            values.resize(values.size() + static_cast<std::size_t>(size), 0);
            return true;
        },
        [&](int i, int j, std::int32_t v) {
            if (j >= size)
                return scan.Fail("inner array " + std::to_string(i + 1) + " has more than " + std::to_string(size) + " values");
            values[static_cast<std::size_t>(i) * static_cast<std::size_t>(size) + static_cast<std::size_t>(j)] = v;
            return true;
        });
    if (!ok) return R::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return R::Success(IntGrid(rows, size, values));
}

platform::Result<std::vector<std::vector<std::int32_t>>> SubUtill::GetTwoArrayList(std::string_view strArray, std::string* note) {
    using R = platform::Result<std::vector<std::vector<std::int32_t>>>;
    if (note) note->clear();
    ArrayScanner scan(strArray);
    std::vector<std::vector<std::int32_t>> lists;
    const bool ok = ArrayOfArrays(
        scan,
        [&](int) {
            // The list is added before its elements are read, so an empty inner array remains as
            // an empty list and back() is always valid below.
            lists.emplace_back();
            return true;
        },
        [&](int, int, std::int32_t v) {
            lists.back().push_back(v);
            return true;
        });
    if (!ok) return R::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return R::Success(std::move(lists));
}

platform::Result<std::int32_t> SubUtill::GetIntCell(std::string_view strCell) {
    // Most cells are a few plain digits.
    if (!strCell.empty() && strCell.size() <= 9) {
        // With at most 9 digits the sum can't overflow. A sign or white space stops the loop early
        // and sends the cell to the general parser.
        std::int32_t v = 0;
        std::size_t i = 0;
        while (i < strCell.size() && static_cast<unsigned>(strCell[i] - '0') < 10) v = v * 10 + (strCell[i++] - '0');
        if (i == strCell.size()) return platform::Result<std::int32_t>::Success(v);
    }
    const auto v = Invariant::ParseInt32(strCell);
    if (!v) return platform::Result<std::int32_t>::Failure("not a 32-bit integer");
    return platform::Result<std::int32_t>::Success(*v);
}

platform::Result<std::int32_t> SubUtill::GetOptionalIntCell(std::string_view strCell) {
    // Only a cell without any characters counts as missing; one holding just spaces is passed to
    // GetIntCell.
    if (strCell.empty()) return platform::Result<std::int32_t>::Success(0);
    return GetIntCell(strCell);
}

platform::Result<float> SubUtill::GetFloatCell(std::string_view strCell) {
    const auto v = Invariant::ParseFloat(strCell);
    if (!v) return platform::Result<float>::Failure("not a number");
    return platform::Result<float>::Success(*v);
}

platform::Result<bool> SubUtill::GetFlagOneCell(std::string_view strCell) {
    const auto v = GetIntCell(strCell);
    if (!v) return platform::Result<bool>::Failure("not an integer flag");
    // Any integer other than 1 is false without an error, so 2 is false here but true in
    // GetFlagNonZeroCell.
    return platform::Result<bool>::Success(v.Value() == 1);
}

platform::Result<bool> SubUtill::GetFlagNonZeroCell(std::string_view strCell) {
    const auto v = GetIntCell(strCell);
    if (!v) return platform::Result<bool>::Failure("not an integer flag");
    return platform::Result<bool>::Success(v.Value() != 0);
}

platform::Result<bool> SubUtill::GetBoolWordCell(std::string_view strCell) {
    const auto v = Invariant::ParseBool(strCell);
    if (!v) return platform::Result<bool>::Failure("not True or False");
    return platform::Result<bool>::Success(*v);
}
