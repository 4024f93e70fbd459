/*
 * Turns a value into JSON text by walking it recursively and appending to one string. AppendValue
 * picks the form by kind and hands maps and lists to AppendMap and AppendList, which call it back
 * for their members one level deeper. Texts and map keys share one escaper, which copies runs of
 * plain ASCII whole. Write collects the result in a per-thread buffer and returns a copy; Append
 * works straight on the caller's string, which keeps the part already written if the nesting check
 * throws.
 */
#include "platform/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// True when one of the 8 bytes of x needs an escape: below 32, above 126, '"' or '\\'.
inline bool NeedsEscape(std::uint64_t x) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // Sets the top bit of a zero byte: 0x00 - 0x01 borrows to 0xFF, while 0x05 gives 0x04. A
    // borrow can also mark the byte above, but only next to a real hit, so the yes-or-no answer
    // holds.
    const auto zeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t below32 = (x - ones * 32) & ~x & highs;
    // The XOR turns the byte looked for into zero; 0x7F needs its own test because its top bit is
    // clear.
    return below32 | (x & highs) | zeroByte(x ^ (ones * 0x7F)) | zeroByte(x ^ (ones * '"')) |
           zeroByte(x ^ (ones * '\\'));
}

void AppendUnit(std::string& out, char32_t unit) {
    const char esc[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                         kHex[unit & 0xF]};
    out.append(esc, 6);
}

void AppendValue(std::string& out, const JsonValue& value, int depth);

void AppendMap(std::string& out, const JsonMap& map, int depth) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : map) {
        if (!first) out += ',';
        first = false;
        JsonWriter::AppendText(out, key.View());
        out += ':';
        AppendValue(out, member, depth);
    }
    out += '}';
}

void AppendList(std::string& out, const JsonList& list, int depth) {
    out += '[';
    bool first = true;
    for (const JsonValue& item : list) {
        if (!first) out += ',';
        first = false;
        AppendValue(out, item, depth);
    }
    out += ']';
}

void AppendValue(std::string& out, const JsonValue& value, int depth) {
    // The longest integer, -9223372036854775808, takes 20 characters, so to_chars cannot run out
    // of room.
    char buf[24];
    switch (value.GetKind()) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
        case JsonValue::Kind::Int32:
        case JsonValue::Kind::Int64: {
            const auto res = std::to_chars(buf, buf + sizeof buf, value.AsInt64());
            out.append(buf, res.ptr);
            break;
        }
        case JsonValue::Kind::Double: JsonWriter::AppendDouble(out, value.AsDouble()); break;
        case JsonValue::Kind::Text: JsonWriter::AppendText(out, value.AsText()); break;
        case JsonValue::Kind::Map:
        case JsonValue::Kind::List:
            // The outermost map or list has depth 0, so kJsonMaxDepth nested levels pass and one
            // more throws.
            if (depth >= kJsonMaxDepth) throw JsonError("JSON value nests deeper than " + std::to_string(kJsonMaxDepth));
            if (value.IsMap())
                AppendMap(out, value.AsMap(), depth + 1);
            else
                AppendList(out, value.AsList(), depth + 1);
            break;
    }
}

}  // namespace

std::string JsonWriter::Write(const JsonValue& value) {
    // Written into a buffer kept per thread, so that large documents do not regrow a new string.
    thread_local std::string buffer;
    // Keeps the capacity, and drops what an earlier call left behind if it threw midway.
    buffer.clear();
    Append(buffer, value);
    std::string out(buffer);
    // Above 4 MiB the storage is given back, which clear would not do.
    if (buffer.capacity() > (std::size_t{1} << 22)) std::string().swap(buffer);
    return out;
}

void JsonWriter::Append(std::string& out, const JsonValue& value) { AppendValue(out, value, 0); }

void JsonWriter::AppendText(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const std::size_t run = i;
        // Skips eight plain bytes at a time; the byte loop below finds the exact stop and handles
        // a tail shorter than eight. Both must test for the same set of bytes.
        while (n - i >= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, text.data() + i, 8);
            if (NeedsEscape(chunk)) break;
            i += 8;
        }
        while (i < n) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++i;
        }
        out.append(text.data() + run, i - run);
        if (i == n) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Each continue goes on with the outer loop; the default break leaves only the switch.
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x80) {
            AppendUnit(out, c);
            ++i;
            continue;
        }
        char32_t cp;
        i += Utf8::Decode(text, i, cp);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out += '"';
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool hasDot = text.find('.') != std::string_view::npos;
    const bool hasExp = text.find('e') != std::string_view::npos;
    // The reader takes a number without "." for a 64-bit integer: keep plain digits only where
    // they fit one, and give an exponent form its ".0".
    if (!hasDot && !hasExp && std::fabs(value) >= 1e18) {
        // For example, 1234567890123456768 becomes 1.2345678901234568e+18, while 123456 stays as
        // it is.
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        text = std::string_view(buf, static_cast<std::size_t>(res.ptr - buf));
    }
    const std::size_t e = text.find('e');
    // Only the digits before the exponent count: "1e+20" becomes "1.0e+20", and "1.5e+20" passes
    // unchanged.
    if (e != std::string_view::npos && text.substr(0, e).find('.') == std::string_view::npos) {
        out.append(text.substr(0, e));
        out += ".0";
        out.append(text.substr(e));
        return;
    }
    out.append(text);
}

}  // namespace platform
