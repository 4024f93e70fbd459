#pragma once
// A JSON object: child nodes in member order and a key index from key to child node.
#include <memory>
#include <string_view>

#include "data/json/JsonCollection.h"
#include "platform/OrderedDictionary.h"

namespace TovikJson {

class JsonObjectCollection : public JsonCollection {
public:
    JsonObjectCollection() : JsonObjectCollection(platform::JsonText()) {}
    explicit JsonObjectCollection(platform::JsonText name);  // a new empty map
    JsonObjectCollection(platform::JsonText name, const platform::JsonMap& map);
    // A parsed map value of the arena's document (its child list made on first use).
    JsonObjectCollection(Parsed tag, platform::JsonText name, const platform::JsonValue& map, platform::JsonArena& arena)
        : JsonCollection(tag, std::move(name), map, arena), m_map(map.AsMap()), m_attachedCount(m_map.Size()) {}

    using JsonCollection::operator[];
    // The node of that key, or null when the object has no such key.
    JsonNode operator[](std::string_view key) const;

    // Appends the node to the child list, its (name, value) to the raw map and (name, node) to the
    // key index. JsonError for a null node or a key the object already holds; nothing changes then.
    void Add(JsonNode node);

protected:
    void ChildListChanging() override { Detach(); }

private:
    using KeyIndex = platform::OrderedDictionary<JsonNode>;
    void Detach();

    // The raw map's own key index serves while the first m_attachedCount raw members and the
    // child list correspond one to one (as parsing and Add keep them). A change of the child list
    // by the base operations, or a raw map grown through another node, gives the object a key
    // index of its own, which then stays as it is.
    platform::JsonMap m_map;
    std::size_t m_attachedCount = 0;
    std::unique_ptr<KeyIndex> m_kObjDic;  // null while attached
};

}  // namespace TovikJson
