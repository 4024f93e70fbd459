#include "data/json/JsonObjectCollection.h"

#include <string>

namespace TovikJson {

JsonObjectCollection::JsonObjectCollection(platform::JsonText name) : JsonCollection(std::move(name)) {
    m_pObj = platform::JsonMap();
}

JsonObjectCollection::JsonObjectCollection(platform::JsonText name, const platform::JsonMap& map)
    : JsonCollection(std::move(name)) {
    m_pObj = map;
    FillFrom(map, &m_kObjDic);
}

JsonNode JsonObjectCollection::operator[](std::string_view key) const {
    const JsonNode* node = m_kObjDic.Find(key);
    return node ? *node : nullptr;
}

void JsonObjectCollection::Add(JsonNode node) {
    if (!node) throw platform::JsonError("cannot add a null node to a JSON object");
    platform::JsonMap map = m_pObj.AsMap();
    const std::string_view key = node->GetName();
    if (m_kObjDic.Find(key) || map.Contains(key))
        throw platform::JsonError("JSON object already holds the key \"" + std::string(key) + "\"");
    const platform::JsonText name(key);
    map.Set(name, node->GetValue());
    m_kObjDic.AppendUnique(name, node);
    m_kObjList.push_back(std::move(node));
}

}  // namespace TovikJson
