/*
 * Looks children up by key and adds members while keeping raw map, child list and key lookup in
 * step. While attached, position i of m_map is position i of m_kObjList, so the map's own index
 * serves. Detach copies those pairs into m_kObjDic, which answers lookups from then on; nothing
 * returns the object to the attached state.
 */
#include "data/json/JsonObjectCollection.h"

#include <string>

namespace TovikJson {

// Both stand for the same map: Add writes through m_map, and ToString reads m_pObj.
JsonObjectCollection::JsonObjectCollection(platform::JsonText name) : JsonCollection(std::move(name)) { m_pObj = m_map; }

JsonObjectCollection::JsonObjectCollection(platform::JsonText name, const platform::JsonMap& map)
    : JsonCollection(std::move(name)), m_map(map) {
    m_pObj = map;
    FillFrom(map);
    m_attachedCount = map.Size();
}

JsonNode JsonObjectCollection::operator[](std::string_view key) const {
    Ready();
    if (!m_kObjDic) {
        const std::size_t i = m_map.IndexOf(key);
        // The bound turns away a missing key and also a raw member added elsewhere, which has no
        // child node here.
        return i < m_attachedCount ? m_kObjList[i] : nullptr;
    }
    const JsonNode* node = m_kObjDic->Find(key);
    return node ? *node : nullptr;
}

void JsonObjectCollection::Detach() {
    Ready();
    if (m_kObjDic) return;
    auto index = std::make_unique<KeyIndex>();
    index->Reserve(m_attachedCount);
    for (std::size_t i = 0; i < m_attachedCount; ++i) index->AppendUnique(m_map.At(i).first, m_kObjList[i]);
    m_kObjDic = std::move(index);
}

void JsonObjectCollection::Add(JsonNode node) {
    if (!node) throw platform::JsonError("cannot add a null node to a JSON object");
    Ready();
    // Unequal sizes mean that positions no longer pair up, so the pairs known so far are saved
    // first.
    if (!m_kObjDic && (m_map.Size() != m_attachedCount || m_kObjList.size() != m_attachedCount)) Detach();
    const std::string_view key = node->GetName();
    // Once detached, the key index and the raw map can hold different keys, so both are asked, and
    // before anything is written.
    if ((*this)[key] || m_map.Contains(key))
        throw platform::JsonError("JSON object already holds the key \"" + std::string(key) + "\"");
    const platform::JsonText name(key);
    m_map.Set(name, node->GetValue());
    if (m_kObjDic)
        m_kObjDic->AppendUnique(name, node);
    else
        ++m_attachedCount;
    m_kObjList.push_back(std::move(node));
}

}  // namespace TovikJson
