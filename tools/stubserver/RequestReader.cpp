/*
 * Turns a raw request into a RecordedRequest in two steps. Classify has to run first, because
 * ReadBody relies on the content type and kind it sets. ReadBody then splits the form, takes out
 * the session and decodes the payload, stopping at the first failure; what it had stored in the
 * record by then stays there.
 */
#include "stubserver/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "platform/JsonReader.h"
#include "platform/JsonValue.h"
#include "shell/WireEnvelope.h"

namespace stubserver {
namespace {

// Form decoding: "+" is a space, %XX a byte; a "%" without two hex digits stays as it is.
std::string FormDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text, so "%4" at the end is copied as it is. Output is
        // not scanned again: "%2B" gives a plus, not a space.
        if (s[i] == '%' && i + 2 < s.size()) {
            const platform::Result<WireEnvelope::Bytes> byte = WireEnvelope::FromHex(s.substr(i + 1, 2));
            if (byte) {
                out += static_cast<char>(byte.Value()[0]);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

// Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Only the first
// "=" divides a piece: "a=1&&b=x=y&c" gives a "1", b "x=y" and c an empty value.
std::vector<std::pair<std::string, std::string>> RequestReader::ParseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view piece = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (piece.empty()) continue;
        const std::size_t eq = piece.find('=');
        fields.emplace_back(FormDecode(piece.substr(0, eq)),
                            eq == std::string_view::npos ? std::string() : FormDecode(piece.substr(eq + 1)));
    }
    return fields;
}

bool RequestReader::IsForm(std::string_view contentType) {
    const std::string_view type = contentType.substr(0, contentType.find(';'));
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    // Only the incoming side is lowered, as kForm is lower case already. The cast matters because
    // tolower is undefined for negative char values.
    return type.size() == kForm.size() && std::equal(type.begin(), type.end(), kForm.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The kind and path of a URL path.
void RequestReader::Classify(std::string_view method, std::string_view urlPath, std::string_view contentType,
                             RecordedRequest& r) {
    r.method = method;
    r.contentType = contentType;
    static const std::regex kBundle(R"(/global/Android/server1/AssetBundles/csv_[0-9]{1,10}\.duskhollow)");
    static const std::pair<const char*, UrlKind> kSegments[] = {
        {"/open/", UrlKind::Open}, {"/auth/", UrlKind::Auth}, {"/play/", UrlKind::Play}};
    if (method == "POST") {
        for (const auto& [segment, kind] : kSegments) {
            const std::string_view s(segment);
            // Something must follow the segment: a POST to "/play/" alone falls through to Other,
            // while "/play/user/x" becomes Play with path "user/x".
            if (urlPath.size() > s.size() && urlPath.starts_with(s)) {
                r.kind = kind;
                r.path = urlPath.substr(s.size());
                return;
            }
        }
    }
    r.kind = method == "GET" && std::regex_match(urlPath.begin(), urlPath.end(), kBundle) ? UrlKind::Bundle : UrlKind::Other;
    r.path = urlPath.empty() ? urlPath : urlPath.substr(1);
}

int RequestReader::ReadBody(const std::string* body, RecordedRequest& r) {
    const auto refuse = [&r](int status, std::string why) {
        r.error = std::move(why);
        return status;
    };
    // The type is checked before the body, so a request failing both gets 400, not 413.
    if (!IsForm(r.contentType)) return refuse(400, "not a form (Content-Type \"" + r.contentType + "\")");
    if (!body) return refuse(413, "the body is larger than " + std::to_string(kMaxPayload) + " bytes, cut short or too slow");
    r.fields = ParseForm(*body);
    // The first field of a name wins when it is repeated; the pointer leads into r.fields, which
    // must not change while it is in use.
    const auto field = [&r](std::string_view name) -> const std::string* {
        for (const auto& [key, value] : r.fields)
            if (key == name) return &value;
        return nullptr;
    };
    if (const std::string* s = field("sessId")) r.sessId = *s;
    const std::string* p = field("p");
    if (p == nullptr) return refuse(400, "no field \"p\"");
    // The session is recorded for every kind but required for Play alone.
    if (r.kind == UrlKind::Play && !r.sessId) return refuse(400, "no field \"sessId\"");
    platform::Result<std::string> text = WireEnvelope::Decode(*p);
    if (!text) return refuse(400, "field \"p\" does not decode: " + text.Error());
    // Stored before the JSON check, so a refused request still shows its decoded text.
    r.body = std::move(text).Value();
    const std::optional<platform::JsonValue> json = platform::JsonReader::Read(r.body);
    if (!json || !json->IsMap()) return refuse(400, "the body is not a JSON object");
    return 0;
}

}  // namespace stubserver
