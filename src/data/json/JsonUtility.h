#pragma once
// Nodes for raw values: a map gives a JsonObjectCollection, a list a JsonArrayCollection, null
// under the name "" no node at all, and anything else (null with a name too) a plain JsonObject.
#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonUtility {
public:
    static JsonNode GetTypeValue(const platform::JsonValue& value) { return GetTypeValue(platform::JsonText(), value); }
    static JsonNode GetTypeValue(platform::JsonText name, const platform::JsonValue& value);
};

}  // namespace TovikJson
