#pragma once
// Compact JSON writer, the form request bodies reach the server in: no white space; members in
// insertion order; texts with \" \\ \b \f \n \r \t and every other character below 32 or above
// 126 as \u and four lowercase hex digits per UTF-16 unit (bytes that are not UTF-8 as \ufffd);
// integers in decimal; doubles in their shortest round-trip form with "." (given a ".0" where they
// would otherwise read back as another number: "1.0e+20", "-0.0"); non-finite doubles as null.
#include <string>

#include "platform/JsonValue.h"

namespace platform {

class JsonWriter {
public:
    // JsonError when the value nests deeper than kJsonMaxDepth (a map that holds itself, say).
    static std::string Write(const JsonValue& value);
    static void Append(std::string& out, const JsonValue& value);
    static void AppendText(std::string& out, std::string_view text);
    static void AppendDouble(std::string& out, double value);
};

}  // namespace platform
