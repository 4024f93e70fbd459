#pragma once
// Text to node tree: the raw values are read into the document's arena, and the root collection
// is a view of them whose child nodes, and theirs in turn, are made on first use (see
// JsonCollection). A lone scalar is a plain node.
#include <string_view>

#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonTreeBuilder {
public:
    // The tree of JsonTextParser::Parse.
    static JsonNode Parse(std::string_view text);
};

}  // namespace TovikJson
