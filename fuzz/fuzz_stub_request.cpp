// The stand-in server's reading of a request on any request line and body: the first byte picks
// the method and Content-Type, the rest is the URL path, a line feed, and the body. No crash; a
// refusal has its status and reason; a body that reads deciphers to a JSON object, and the same
// text sent again as a form reads back to itself; the form has no more fields than pieces.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/JsonReader.h"
#include "shell/WireEnvelope.h"
#include "stubserver/RequestReader.h"

using stubserver::RecordedRequest;
using stubserver::RequestReader;
using stubserver::UrlKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kMethods[] = {"POST", "GET", "PUT", "post"};
    static const char* const kTypes[] = {"application/x-www-form-urlencoded", "Application/X-WWW-Form-Urlencoded; charset=UTF-8",
                                         "text/plain", ""};
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t line = rest.find('\n');
    const std::string_view url = rest.substr(0, line);
    const std::string body(line == std::string_view::npos ? std::string_view() : rest.substr(line + 1));

    RecordedRequest r;
    RequestReader::Classify(kMethods[data[0] & 3], url, kTypes[(data[0] >> 2) & 3], r);
    if ((r.kind == UrlKind::Open || r.kind == UrlKind::Auth || r.kind == UrlKind::Play) && r.path.empty())
        fuzz::Fail("a protocol request without a path", std::string(url));
    if (r.kind == UrlKind::Bundle || r.kind == UrlKind::Other) return 0;

    const int status = RequestReader::ReadBody((data[0] & 0x80) ? nullptr : &body, r);
    if (status != 0 && status != 400 && status != 413) fuzz::Fail("an unknown refusal status", std::to_string(status));
    if ((status != 0) == r.error.empty()) fuzz::Fail("a refusal without its reason, or a reason without one", r.error);
    if (status == 413 && !(data[0] & 0x80)) fuzz::Fail("a whole body refused as too large", "");
    if (status != 0) return 0;

    const std::size_t pieces = static_cast<std::size_t>(std::count(body.begin(), body.end(), '&')) + 1;
    if (r.fields.size() > pieces) fuzz::Fail("more form fields than pieces", std::to_string(r.fields.size()));
    const auto json = platform::JsonReader::Read(r.body);
    if (!json || !json->IsMap()) fuzz::Fail("a body that reads is no JSON object", r.body);
    const auto hex = WireEnvelope::Encode(r.body);
    if (!hex) return 0;  // only tabs and line breaks are lost on the way: nothing left
    RecordedRequest again;
    again.kind = r.kind;
    again.contentType = kTypes[0];
    const std::string form = "p=" + hex.Value() + (r.sessId ? "&sessId=s" : "");
    if (RequestReader::ReadBody(&form, again) != 0) fuzz::Fail("a body sent again is refused", again.error);
    std::string kept;
    for (const char c : r.body)
        if (c != '\t' && c != '\n' && c != '\r') kept += c;
    if (again.body != kept) fuzz::Fail("a body sent again reads otherwise", again.body);
    return 0;
}
