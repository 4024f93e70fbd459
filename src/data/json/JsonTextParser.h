#pragma once
// Text to node tree: an object or array becomes the root collection, a lone scalar a plain node,
// all under the name "". Text that does not parse, nests deeper than the reader allows, holds a
// number out of range (an integer beyond 64 bits), or is "null" gives null. The reading rules are JsonReader's.
#include <string_view>

#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonTextParser {
public:
    JsonNode Parse(std::string_view text) const;
};

}  // namespace TovikJson
