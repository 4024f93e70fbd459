#pragma once
// How the stand-in server reads a request before it answers it: the URL's kind and path, the form
// of a protocol request, its "sessId" and the deciphered text of its "p". What a client sends is
// outside input: everything that does not read is refused with a status and a reason.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stubserver/StubGameServer.h"

namespace stubserver {

class RequestReader {
public:
    static constexpr std::size_t kMaxPayload = 8u << 20;

    // Sets r's method, content type, kind and path from the request line.
    static void Classify(std::string_view method, std::string_view urlPath, std::string_view contentType,
                         RecordedRequest& r);
    // The body of a protocol request (Open, Auth, Play; null when it was not read whole): the form
    // fields, "sessId" and the deciphered "p", which must be a JSON object. 0 when it reads;
    // otherwise the status to refuse it with (400, 413), r.error saying why.
    static int ReadBody(const std::string* body, RecordedRequest& r);
    // "name=value" pairs split at "&", each side form-decoded ("+" a space, %XX a byte; a "%"
    // without two hex digits stays as it is).
    static std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body);
    // The Content-Type is the form type (any letter case, parameters after ";" allowed).
    static bool IsForm(std::string_view contentType);
};

}  // namespace stubserver
