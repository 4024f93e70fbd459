#include "platform/JsonReader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Invariant.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr std::array<bool, 256> kBreaks = [] {
    std::array<bool, 256> t{};
    for (const unsigned char c : std::string_view(" \t\n\v\f\r{}[],:\"")) t[c] = true;
    return t;
}();

inline bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsBreak(char c) { return kBreaks[static_cast<unsigned char>(c)]; }

// True when one of the 8 bytes of x is a quotation mark or a backslash.
inline bool HasQuoteOrEscape(std::uint64_t x) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::uint64_t q = x ^ (ones * '"');
    const std::uint64_t b = x ^ (ones * '\\');
    return (((q - ones) & ~q) | ((b - ones) & ~b)) & highs;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool Value(JsonValue& out, int depth) {
        SkipSpace();
        if (m_p == m_end) return false;
        switch (*m_p) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                JsonText text;
                if (!String(text)) return false;
                out = JsonValue(std::move(text));
                return true;
            }
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Number(out);
            default: return Word(out);
        }
    }

private:
    void SkipSpace() {
        while (m_p != m_end && IsSpace(*m_p)) ++m_p;
    }

    // After a member or element: a "," goes on, the closing mark ends (done), anything else fails.
    bool AfterItem(char close, bool& done) {
        SkipSpace();
        if (m_p == m_end) return false;
        if (*m_p == ',') {
            ++m_p;
            return true;
        }
        if (*m_p != close) return false;
        ++m_p;
        done = true;
        return true;
    }

    bool Object(JsonValue& out, int depth) {
        if (depth > kJsonMaxDepth) return false;
        ++m_p;
        SkipSpace();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            out = JsonValue(JsonMap());
            return true;
        }
        const std::size_t base = m_members.size();
        for (bool done = false; !done;) {
            SkipSpace();
            if (m_p == m_end || *m_p != '"') return false;
            JsonText key;
            if (!String(key)) return false;
            SkipSpace();
            if (m_p == m_end || *m_p != ':') return false;
            ++m_p;
            JsonValue value;
            if (!Value(value, depth)) return false;
            m_members.emplace_back(std::move(key), std::move(value));
            if (!AfterItem('}', done)) return false;
        }
        JsonMap map;
        map.SetAll(m_members.data() + base, m_members.data() + m_members.size());
        m_members.resize(base);
        out = JsonValue(map);
        return true;
    }

    bool Array(JsonValue& out, int depth) {
        if (depth > kJsonMaxDepth) return false;
        ++m_p;
        SkipSpace();
        JsonList list;
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            out = JsonValue(list);
            return true;
        }
        const std::size_t base = m_items.size();
        for (bool done = false; !done;) {
            JsonValue value;
            if (!Value(value, depth)) return false;
            m_items.push_back(std::move(value));
            if (!AfterItem(']', done)) return false;
        }
        list.Reserve(m_items.size() - base);
        for (std::size_t i = base; i < m_items.size(); ++i) list.Add(std::move(m_items[i]));
        m_items.resize(base);
        out = JsonValue(list);
        return true;
    }

    // At the opening quotation mark.
    bool String(JsonText& out) {
        const char* start = ++m_p;
        for (;;) {
            while (m_end - m_p >= 8) {
                std::uint64_t chunk;
                std::memcpy(&chunk, m_p, 8);
                if (HasQuoteOrEscape(chunk)) break;
                m_p += 8;
            }
            if (m_p == m_end) return false;
            if (*m_p == '"') {
                out = JsonText(std::string_view(start, static_cast<std::size_t>(m_p - start)));
                ++m_p;
                return true;
            }
            if (*m_p == '\\') break;
            ++m_p;
        }
        m_buffer.assign(start, m_p);
        for (;;) {
            if (m_p == m_end) return false;
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                out = JsonText(m_buffer);
                return true;
            }
            if (c != '\\') {
                const char* run = m_p;
                while (m_p != m_end && *m_p != '"' && *m_p != '\\') ++m_p;
                m_buffer.append(run, m_p);
                continue;
            }
            if (++m_p == m_end) return false;
            switch (*m_p++) {
                case '"': m_buffer += '"'; break;
                case '\\': m_buffer += '\\'; break;
                case '/': m_buffer += '/'; break;
                case 'b': m_buffer += '\b'; break;
                case 'f': m_buffer += '\f'; break;
                case 'n': m_buffer += '\n'; break;
                case 'r': m_buffer += '\r'; break;
                case 't': m_buffer += '\t'; break;
                case 'u': {
                    char32_t unit;
                    if (!Hex4(unit)) return false;
                    char32_t cp = unit;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        char32_t low;
                        const char* save = m_p;
                        if (m_end - m_p >= 2 && m_p[0] == '\\' && m_p[1] == 'u' && (m_p += 2, Hex4(low)) &&
                            low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            m_p = save;  // a lone high surrogate; what follows is read on its own
                            cp = Utf8::kReplacement;
                        }
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        cp = Utf8::kReplacement;
                    }
                    Utf8::Append(m_buffer, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    bool Hex4(char32_t& unit) {
        if (m_end - m_p < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(m_p[i]);
            if (d < 0) return false;
            unit = (unit << 4) | static_cast<char32_t>(d);
        }
        m_p += 4;
        return true;
    }

    bool Number(JsonValue& out) {
        // Plain integers of up to 18 digits are read in the scan; anything else is read by the rules
        // once its word is known.
        const char* start = m_p;
        const bool negative = *m_p == '-';
        if (negative) ++m_p;
        const char* digits = m_p;
        std::uint64_t v = 0;
        while (m_p != m_end && static_cast<unsigned char>(*m_p - '0') < 10) {
            v = v * 10 + static_cast<std::uint64_t>(*m_p - '0');
            ++m_p;
        }
        const std::size_t count = static_cast<std::size_t>(m_p - digits);
        if ((m_p == m_end || IsBreak(*m_p)) && count >= 1 && count <= 18) {
            const auto value = static_cast<std::int64_t>(v);
            out = JsonValue(negative ? -value : value);
            return true;
        }
        while (m_p != m_end && !IsBreak(*m_p)) ++m_p;
        const std::string_view word(start, static_cast<std::size_t>(m_p - start));
        if (word.find('.') != std::string_view::npos)
            out = JsonValue(Invariant::ParseDouble(word).value_or(0.0));
        else
            out = JsonValue(Invariant::ParseInt64(word).value_or(std::int64_t{0}));
        return true;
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
    std::vector<JsonMap::Entry> m_members;  // members of the objects being read
    std::vector<JsonValue> m_items;                          // elements of the arrays being read
    std::string m_buffer;                                    // a text with escapes, decoded
};

}  // namespace

std::optional<JsonValue> JsonReader::Read(std::string_view text) {
    Parser parser(text);
    JsonValue value;
    if (!parser.Value(value, 0)) return std::nullopt;
    return value;
}

}  // namespace platform
