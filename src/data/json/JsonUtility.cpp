/*
 * Picks the node class for a raw value by its kind.
 */
#include "data/json/JsonUtility.h"

#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonObjectCollection.h"

namespace TovikJson {

JsonNode JsonUtility::GetTypeValue(platform::JsonText name, const platform::JsonValue& value) {
    if (value.IsMap()) return std::make_shared<JsonObjectCollection>(std::move(name), value.AsMap());
    if (value.IsList()) return std::make_shared<JsonArrayCollection>(std::move(name), value.AsList());
    // The name decides here: an unnamed null gives nullptr, while a null named "a" falls through
    // to a JsonObject.
    if (value.IsNull() && name.Empty()) return nullptr;
    return std::make_shared<JsonObject>(std::move(name), value);
}

}  // namespace TovikJson
