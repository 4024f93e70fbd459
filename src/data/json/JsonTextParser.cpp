/*
 * Parses JSON text by forwarding to JsonTreeBuilder, with no state kept between calls.
 */
#include "data/json/JsonTextParser.h"

#include "data/json/JsonTreeBuilder.h"

namespace TovikJson {

JsonNode JsonTextParser::Parse(std::string_view text) const { return JsonTreeBuilder::Parse(text); }

}  // namespace TovikJson
