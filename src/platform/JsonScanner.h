#pragma once
// The JSON text reader behind JsonReader and the node parser: reads the first complete value of a
// text by JsonReader's rules into values whose storage comes from a JsonArena. A Nodes policy may
// build one node per value in the same pass:
//   using Node = ...;
//   static constexpr bool kBuilds;     false: no nodes at all
//   Node Scalar(const JsonKey& name, const JsonValue& value);
//   Node Object(const JsonKey& name, const JsonValue& map, Node* children, std::size_t n);
//   Node Array(const JsonKey& name, const JsonValue& list, Node* children, std::size_t n);
// where children holds the n nodes of the members or elements of the finished map or list, in
// order, to be moved from.
// Texts and keys come out as valid UTF-8: every byte sequence that is not becomes U+FFFD, one
// per maximal invalid part, as JsonWriter reads it, so a text read and written reads back the same.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Invariant.h"
#include "platform/JsonArena.h"
#include "platform/JsonKey.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonVector.h"
#include "platform/Utf8.h"

namespace platform {

template <class Nodes>
class JsonScanner {
public:
    using Node = typename Nodes::Node;

    JsonScanner(std::string_view text, JsonArena& arena, Nodes& nodes)
        : m_p(text.data()), m_end(text.data() + text.size()), m_arena(arena), m_nodes(nodes), m_keys(arena) {}

    // The text's first complete value and its node; false when the text does not begin with one,
    // nests deeper than kJsonMaxDepth or holds an integer beyond 64 bits.
    bool Read(JsonValue& value, Node& node) {
        if (!Value(JsonKey(), 0) || m_outOfRange) return false;
        value = std::move(m_stack.back().second);
        if constexpr (Nodes::kBuilds) node = std::move(m_children.back());
        return true;
    }

private:
    using Entry = JsonMap::Entry;

    static constexpr std::array<bool, 256> kBreaks = [] {
        std::array<bool, 256> t{};
        for (const unsigned char c : std::string_view(" \t\n\v\f\r{}[],:\"")) t[c] = true;
        return t;
    }();
    static constexpr std::array<std::int8_t, 256> kHexDigits = [] {
        std::array<std::int8_t, 256> t{};
        for (auto& d : t) d = -1;
        for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<std::int8_t>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<std::int8_t>(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<std::int8_t>(c - 'A' + 10);
        return t;
    }();
    static constexpr std::uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsBreak(char c) { return kBreaks[static_cast<unsigned char>(c)]; }
    static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

    void SkipSpace() {
        // Compact documents have none: every white space character is at most ' '.
        if (m_p != m_end && static_cast<unsigned char>(*m_p) <= ' ') [[unlikely]]
            while (m_p != m_end && IsSpace(*m_p)) ++m_p;
    }

    [[gnu::always_inline]] void Push(JsonKey&& key, JsonValue&& value) {
        if constexpr (Nodes::kBuilds) m_children.push_back(m_nodes.Scalar(key, value));
        m_stack.emplace_back(std::move(key), std::move(value));
    }

    // Reads one value and pushes it, with the key it has in its object ("" in an array).
    bool Value(JsonKey&& key, int depth) {
        SkipSpace();
        if (m_p == m_end) return false;
        switch (*m_p) {
            case '{': return Object(std::move(key), depth + 1);
            case '[': return Array(std::move(key), depth + 1);
            case '"': {
                ++m_p;
                std::string_view text;
                if (!String(text)) return false;
                Push(std::move(key), JsonValue(JsonText(text, &m_arena)));
                return true;
            }
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': Push(std::move(key), Number()); return true;
            default: {
                JsonValue word;
                if (!Word(word)) return false;
                Push(std::move(key), std::move(word));
                return true;
            }
        }
    }

    // Takes the character c as the next one after white space; false when another comes.
    bool Take(char c) {
        if (m_p != m_end && *m_p == c) {  // compact documents: no white space to look at
            ++m_p;
            return true;
        }
        SkipSpace();
        if (m_p == m_end || *m_p != c) return false;
        ++m_p;
        return true;
    }

    // After a member or element: a "," goes on, the closing mark ends (done), anything else fails.
    bool AfterItem(char close, bool& done) {
        if (Take(',')) return true;
        if (m_p == m_end || *m_p != close) return false;
        ++m_p;
        done = true;
        return true;
    }

    bool Object(JsonKey&& name, int depth) {
        if (depth > kJsonMaxDepth) return false;
        ++m_p;
        SkipSpace();
        const std::size_t base = m_stack.size();
        // Keys that a 512-bit filter has not seen yet need no search for a duplicate; past 64
        // members the merge at the end looks for them instead.
        std::uint64_t seen[8] = {};
        bool merge = false;
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
        } else {
            for (bool done = false; !done;) {
                if (!Take('"')) return false;
                std::string_view keyText;
                if (!String(keyText)) return false;
                JsonKey key = m_keys.Get(keyText);
                if (!merge) merge = SeenBefore(key, base, seen);
                if (!Take(':')) return false;
                if (!Value(std::move(key), depth)) return false;
                if (!AfterItem('}', done)) return false;
            }
        }
        const std::size_t n = merge ? MergeDuplicateKeys(base) : m_stack.size() - base;
        JsonValue map = JsonMap::MakeUnique(m_arena, m_stack.data() + base, n, merge ? m_hashes.data() : nullptr);
        Finish(base, std::move(name), std::move(map), true);
        return true;
    }

    bool Array(JsonKey&& name, int depth) {
        if (depth > kJsonMaxDepth) return false;
        ++m_p;
        SkipSpace();
        const std::size_t base = m_stack.size();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
        } else {
            for (bool done = false; !done;) {
                if (!Value(JsonKey(), depth)) return false;
                if (!AfterItem(']', done)) return false;
            }
        }
        JsonValue list = JsonList::Make(m_arena, m_stack.data() + base, m_stack.size() - base);
        Finish(base, std::move(name), std::move(list), false);
        return true;
    }

    // Replaces the members or elements from base on by the finished map or list and its node.
    void Finish(std::size_t base, JsonKey&& name, JsonValue&& value, bool object) {
        Node node{};
        if constexpr (Nodes::kBuilds) {
            const std::size_t n = m_children.size() - base;
            node = object ? m_nodes.Object(name, value, m_children.data() + base, n)
                          : m_nodes.Array(name, value, m_children.data() + base, n);
            m_children.forget_moved_from(base);
        }
        m_stack.forget_moved_from(base);  // moved into the map or list
        m_stack.emplace_back(std::move(name), std::move(value));
        if constexpr (Nodes::kBuilds) m_children.push_back(std::move(node));
    }

    // True when key may repeat one of the members from base on: it does, or there are too many to
    // tell.
    bool SeenBefore(const JsonKey& key, std::size_t base, std::uint64_t seen[8]) {
        const std::size_t members = m_stack.size() - base;
        if (members >= kFilterLimit) return true;
        const std::uint64_t h = key.QuickHash() >> 55;  // 9 bits
        std::uint64_t& word = seen[h >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (h & 63);
        if (word & bit)
            for (std::size_t i = base; i < m_stack.size(); ++i)
                if (m_stack[i].first == key) return true;
        word |= bit;
        return false;
    }

    // Objects up to this size that have no duplicate key are checked as they are read; for them
    // the dictionary needs no hashes.
    static constexpr std::size_t kFilterLimit = 64;
    static_assert(detail::JsonSharedArray<JsonMap::Entry, true>::kLinearLimit >= kFilterLimit);

    // A key that occurs twice keeps its first position and takes the later value (and node).
    // Returns how many members are left from base on, with their keys' hashes in m_hashes.
    std::size_t MergeDuplicateKeys(std::size_t base) {
        const std::size_t n = m_stack.size() - base;
        Entry* const e = m_stack.data() + base;
        m_hashes.resize(n);
        std::size_t size = 16;
        while (size < n * 2) size *= 2;
        m_slots.assign(size, 0);  // 0 empty, else a kept member's position + 1
        const std::size_t mask = size - 1;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t h = e[i].first.Hash();
            std::size_t s = h & mask;
            while (m_slots[s] != 0 && !(m_hashes[m_slots[s] - 1] == h && e[m_slots[s] - 1].first == e[i].first))
                s = (s + 1) & mask;
            if (m_slots[s] != 0) {
                const std::size_t into = m_slots[s] - 1;
                e[into].second = std::move(e[i].second);
                if constexpr (Nodes::kBuilds) m_children[base + into] = std::move(m_children[base + i]);
                e[i].first = JsonKey();
                continue;
            }
            if (kept != i) {
                e[kept] = std::move(e[i]);
                if constexpr (Nodes::kBuilds) m_children[base + kept] = std::move(m_children[base + i]);
            }
            m_hashes[kept] = h;
            m_slots[s] = static_cast<std::uint32_t>(++kept);
        }
        m_stack.forget_moved_from(base + kept);  // what is left past kept was moved
        if constexpr (Nodes::kBuilds) m_children.forget_moved_from(base + kept);
        return kept;
    }

    // The next quotation mark, backslash or byte above 127 from p on, or the end.
    const char* NextSpecial(const char* p) const {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        while (m_end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i marks = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash));
            const int mask = _mm_movemask_epi8(_mm_or_si128(marks, v));  // v: the bytes above 127
            if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
            p += 16;
        }
#endif
        while (p != m_end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) < 0x80) ++p;
        return p;
    }

    // Just after the opening quotation mark. text views the decoded characters: the document's
    // own bytes when they need no change, else a buffer kept until the next string.
    bool String(std::string_view& text) {
        const char* start = m_p;
        m_p = NextSpecial(m_p);
        if (m_p != m_end && *m_p == '"') [[likely]] {
            text = std::string_view(start, static_cast<std::size_t>(m_p - start));
            ++m_p;
            return true;
        }
        return RestOfString(start, text);
    }

    // A string with a character above 127 or an escape: m_p is at the first one.
    [[gnu::noinline]] bool RestOfString(const char* start, std::string_view& text) {
        for (;;) {
            if (m_p == m_end) return false;
            if (*m_p == '"') {
                text = std::string_view(start, static_cast<std::size_t>(m_p - start));
                ++m_p;
                return true;
            }
            if (*m_p == '\\') break;
            if (ValidRun() == 0) break;
            m_p = NextSpecial(m_p);
        }
        return DecodedString(start, text);
    }

    // Skips the valid multi-byte sequences at m_p; 0 when the first is not valid.
    std::size_t ValidRun() {
        const char* from = m_p;
        while (m_p != m_end && static_cast<unsigned char>(*m_p) >= 0x80) {
            const std::size_t n = Utf8::ValidLength(m_p, m_end);
            if (n == 0) break;
            m_p += n;
        }
        return static_cast<std::size_t>(m_p - from);
    }

    // The rest of a string that has escapes or invalid UTF-8, from start (its first character)
    // with m_p at the first such place.
    bool DecodedString(const char* start, std::string_view& text) {
        m_buffer.clear();
        m_buffer.append(start, m_p);
        for (;;) {
            if (m_p == m_end) return false;
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                text = m_buffer;
                return true;
            }
            if (c == '\\') {
                if (!Escape()) return false;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x80) {
                const char* run = m_p;
                m_p = NextSpecial(m_p);
                m_buffer.append(run, m_p);
                continue;
            }
            const char* run = m_p;
            if (ValidRun() != 0) {
                m_buffer.append(run, m_p);
                continue;
            }
            char32_t cp;
            m_p += Utf8::Decode(std::string_view(m_p, static_cast<std::size_t>(m_end - m_p)), 0, cp);
            Utf8::Append(m_buffer, Utf8::kReplacement);
        }
    }

    // At a backslash: appends what the escape stands for.
    bool Escape() {
        if (++m_p == m_end) return false;
        switch (*m_p++) {
            case '"': m_buffer += '"'; return true;
            case '\\': m_buffer += '\\'; return true;
            case '/': m_buffer += '/'; return true;
            case 'b': m_buffer += '\b'; return true;
            case 'f': m_buffer += '\f'; return true;
            case 'n': m_buffer += '\n'; return true;
            case 'r': m_buffer += '\r'; return true;
            case 't': m_buffer += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        char32_t unit;
        if (!Hex4(unit)) return false;
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low;
            const char* save = m_p;
            if (m_end - m_p >= 2 && m_p[0] == '\\' && m_p[1] == 'u' && (m_p += 2, Hex4(low)) && low >= 0xDC00 &&
                low <= 0xDFFF) {
                cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else {
                m_p = save;  // a lone high surrogate; what follows is read on its own
                cp = Utf8::kReplacement;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            cp = Utf8::kReplacement;
        }
        Utf8::Append(m_buffer, cp);
        return true;
    }

    bool Hex4(char32_t& unit) {
        if (m_end - m_p < 4) return false;
        const int a = kHexDigits[static_cast<unsigned char>(m_p[0])], b = kHexDigits[static_cast<unsigned char>(m_p[1])],
                  c = kHexDigits[static_cast<unsigned char>(m_p[2])], d = kHexDigits[static_cast<unsigned char>(m_p[3])];
        if ((a | b | c | d) < 0) return false;
        unit = static_cast<char32_t>(a << 12 | b << 8 | c << 4 | d);
        m_p += 4;
        return true;
    }

    // Reads the digits at m_p into v (v * 10 per digit plus the digit), up to limit digits in
    // all; returns how many it read. Eight at a time where the text has room.
    std::size_t Digits(std::uint64_t& v, std::size_t limit) {
        const char* const from = m_p;
        while (m_end - m_p >= 8 && static_cast<std::size_t>(m_p - from) + 8 <= limit) {
            std::uint64_t w;
            std::memcpy(&w, m_p, 8);
            // Per byte: zero for '0' to '9' (high nibble 3 both before and after adding 6).
            const std::uint64_t other = ((w & 0xF0F0F0F0F0F0F0F0ull) | (((w + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) ^
                                        0x3333333333333333ull;
            const unsigned count = other == 0 ? 8 : static_cast<unsigned>(__builtin_ctzll(other)) / 8;
            if (count == 0) break;
            // The digits as eight, behind leading zeros, summed pairwise.
            std::uint64_t d = (w & 0x0F0F0F0F0F0F0F0Full) << (8 * (8 - count) & 63);
            d = (d * 2561) >> 8 & 0x00FF00FF00FF00FFull;
            d = (d * 6553601) >> 16 & 0x0000FFFF0000FFFFull;
            d = (d * 42949672960001ull) >> 32;
            v = v * kPow10Int[count] + d;
            m_p += count;
            if (count < 8) return static_cast<std::size_t>(m_p - from);
        }
        while (m_p != m_end && IsDigit(*m_p) && static_cast<std::size_t>(m_p - from) < limit)
            v = v * 10 + static_cast<std::uint64_t>(*m_p++ - '0');
        return static_cast<std::size_t>(m_p - from);
    }

    JsonValue Number() {
        // Plain integers of up to 18 digits, and decimals of up to 15 digits (exact in a double
        // divided by an exact power of ten), are read in the scan; anything else is read by the
        // rules once its word is known.
        const char* start = m_p;
        const bool negative = *m_p == '-';
        if (negative) ++m_p;
        std::uint64_t v = 0;
        const std::size_t count = Digits(v, 19);
        if ((m_p == m_end || IsBreak(*m_p)) && count >= 1 && count <= 18) {
            const auto value = static_cast<std::int64_t>(v);
            return JsonValue(negative ? -value : value);
        }
        if (m_p != m_end && *m_p == '.' && count >= 1 && count <= 15) {
            ++m_p;
            const std::size_t places = Digits(v, 16 - count);
            if ((m_p == m_end || IsBreak(*m_p)) && places >= 1 && count + places <= 15) {
                const double value = static_cast<double>(v) / kPow10[places];
                return JsonValue(negative ? -value : value);
            }
        }
        while (m_p != m_end && !IsBreak(*m_p)) ++m_p;
        return NumberWord(std::string_view(start, static_cast<std::size_t>(m_p - start)));
    }

    // A number the scan did not read. Without "." or an exponent a 64-bit integer; with "." a
    // double; with an exponent and no "." an integer when whole ("1e3"), else a double. A number
    // of the grammar that its kind cannot hold (an integer beyond 64 bits, 1e400) marks the text
    // out of range; a word that is no number is 0 of its kind.
    [[gnu::noinline]] JsonValue NumberWord(std::string_view word) {
        const bool point = word.find('.') != std::string_view::npos;
        if (!point && word.find_first_of("eE") == std::string_view::npos) {
            if (const auto value = Invariant::ParseInt64(word)) return JsonValue(*value);
            m_outOfRange = Invariant::IsJsonNumber(word);
            return JsonValue(std::int64_t{0});
        }
        const std::optional<double> value = Invariant::ParseDouble(word);
        if (value && (point || *value != std::trunc(*value))) return JsonValue(*value);
        if (value && *value >= -0x1p63 && *value < 0x1p63) return JsonValue(static_cast<std::int64_t>(*value));
        m_outOfRange = Invariant::IsJsonNumber(word);
        return point ? JsonValue(0.0) : JsonValue(std::int64_t{0});
    }

    bool Word(JsonValue& out) {
        const char* start = m_p;
        while (m_p != m_end && !IsBreak(*m_p)) ++m_p;
        const std::string_view word(start, static_cast<std::size_t>(m_p - start));
        if (word == "true") {
            out = JsonValue(true);
        } else if (word == "false") {
            out = JsonValue(false);
        } else if (word == "null") {
            out = JsonValue();
        } else {
            return false;
        }
        return true;
    }

    const char* m_p;
    const char* m_end;
    JsonArena& m_arena;
    Nodes& m_nodes;
    JsonVector<Entry> m_stack;      // values read, with their keys, of the objects and arrays open
    JsonVector<Node> m_children;    // their nodes, when the policy builds them
    std::vector<std::uint32_t> m_slots;  // the key table of a large object being finished
    std::vector<std::size_t> m_hashes;   // the hashes of its keys
    std::string m_buffer;            // the decoded text of a string with escapes
    JsonKey::Pool m_keys;            // the document's long keys, one block each
    bool m_outOfRange = false;       // a whole number beyond 64 bits was read
};

}  // namespace platform
