#include "data/json/JsonTextParser.h"

#include "data/json/JsonUtility.h"
#include "platform/JsonReader.h"

namespace TovikJson {

JsonNode JsonTextParser::Parse(std::string_view text) const {
    const std::optional<platform::JsonValue> value = platform::JsonReader::Read(text);
    if (!value) return nullptr;
    return JsonUtility::GetTypeValue(*value);
}

}  // namespace TovikJson
