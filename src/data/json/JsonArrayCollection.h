#pragma once
// A JSON array: one child node per element of its raw list.
#include "data/json/JsonCollection.h"

namespace TovikJson {

class JsonArrayCollection : public JsonCollection {
public:
    JsonArrayCollection();  // a new empty list
    JsonArrayCollection(platform::JsonText name, const platform::JsonList& list) : JsonCollection(std::move(name), list) {}
    // A parsed list value of the arena's document (its child list made on first use).
    JsonArrayCollection(Parsed tag, platform::JsonText name, const platform::JsonValue& list, platform::JsonArena& arena)
        : JsonCollection(tag, std::move(name), list, arena) {}

    // Appends the node to the child list and its value to the raw list; JsonError for a null node.
    void Add(JsonNode node);
    // Removes that position from both; JsonError when it is outside either.
    void RemoveAt(int index);
};

}  // namespace TovikJson
