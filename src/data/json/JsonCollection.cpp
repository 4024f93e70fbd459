#include "data/json/JsonCollection.h"

#include <algorithm>
#include <string>

#include "data/json/JsonUtility.h"

namespace TovikJson {
namespace {

// Bounds the nesting of nodes built from raw values, so that a map that holds itself fails
// instead of recursing without end.
class DepthGuard {
public:
    DepthGuard() {
        if (++s_depth > platform::kJsonMaxDepth) {
            --s_depth;
            throw platform::JsonError("JSON value nests deeper than " + std::to_string(platform::kJsonMaxDepth));
        }
    }
    ~DepthGuard() { --s_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    static thread_local int s_depth;
};
thread_local int DepthGuard::s_depth = 0;

bool IsPlain(const platform::JsonText& name, const platform::JsonValue& value) {
    return !value.IsMap() && !value.IsList() && !(value.IsNull() && name.Empty());
}

}  // namespace

JsonCollection::JsonCollection(platform::JsonText name, const platform::JsonList& list) : JsonObject(std::move(name), list) {
    FillFrom(list);
}

JsonCollection::JsonCollection(platform::JsonText name, const platform::JsonMap& map) : JsonObject(std::move(name), map) {
    FillFrom(map);
}

// Plain members share one block of nodes, so a record of many scalars costs one allocation.
void JsonCollection::FillFrom(const platform::JsonMap& map) {
    const DepthGuard guard;
    std::size_t plain = 0;
    for (const auto& [key, value] : map) plain += IsPlain(key, value);
    std::shared_ptr<JsonObject[]> block = plain ? std::make_shared_for_overwrite<JsonObject[]>(plain) : nullptr;
    m_kObjList.reserve(m_kObjList.size() + map.Size());
    std::size_t next = 0;
    for (const auto& [key, value] : map) {
        JsonNode node;
        if (IsPlain(key, value)) {
            JsonObject& slot = block[next++];
            slot.m_strName = key;
            slot.m_pObj = value;
            node = JsonNode(block, &slot);
        } else {
            node = JsonUtility::GetTypeValue(key, value);
        }
        m_kObjList.push_back(std::move(node));
    }
}

void JsonCollection::FillFrom(const platform::JsonList& list) {
    const DepthGuard guard;
    const platform::JsonText unnamed;
    std::size_t plain = 0;
    for (const auto& value : list) plain += IsPlain(unnamed, value);
    std::shared_ptr<JsonObject[]> block = plain ? std::make_shared_for_overwrite<JsonObject[]>(plain) : nullptr;
    m_kObjList.reserve(m_kObjList.size() + list.Size());
    std::size_t next = 0;
    for (const auto& value : list) {
        if (IsPlain(unnamed, value)) {
            JsonObject& slot = block[next++];
            slot.m_pObj = value;
            m_kObjList.emplace_back(block, &slot);
        } else {
            m_kObjList.push_back(JsonUtility::GetTypeValue(unnamed, value));
        }
    }
}

void JsonCollection::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw platform::JsonError("index " + std::to_string(index) + " out of range (count " + std::to_string(Count()) + ")");
}

const JsonNode& JsonCollection::operator[](int index) const {
    CheckIndex(index);
    return m_kObjList[static_cast<std::size_t>(index)];
}

void JsonCollection::SetItem(int index, JsonNode node) {
    CheckIndex(index);
    ChildListChanging();
    m_kObjList[static_cast<std::size_t>(index)] = std::move(node);
}

int JsonCollection::IndexOf(const JsonNode& node) const noexcept {
    const auto it = std::find(m_kObjList.begin(), m_kObjList.end(), node);
    return it == m_kObjList.end() ? -1 : static_cast<int>(it - m_kObjList.begin());
}

void JsonCollection::Insert(int index, JsonNode node) {
    if (index < 0 || index > Count())
        throw platform::JsonError("insert index " + std::to_string(index) + " out of range (count " +
                                  std::to_string(Count()) + ")");
    ChildListChanging();
    m_kObjList.insert(m_kObjList.begin() + index, std::move(node));
}

void JsonCollection::RemoveAt(int index) {
    CheckIndex(index);
    ChildListChanging();
    m_kObjList.erase(m_kObjList.begin() + index);
}

void JsonCollection::Add(JsonNode node) {
    ChildListChanging();
    m_kObjList.push_back(std::move(node));
}

void JsonCollection::Clear() {
    ChildListChanging();
    m_kObjList.clear();
}

bool JsonCollection::Remove(const JsonNode& node) {
    const int i = IndexOf(node);
    if (i < 0) return false;
    ChildListChanging();
    m_kObjList.erase(m_kObjList.begin() + i);
    return true;
}

void JsonCollection::CopyTo(std::vector<JsonNode>& array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < m_kObjList.size())
        throw platform::JsonError("copy target has no room for " + std::to_string(Count()) + " nodes at " +
                                  std::to_string(arrayIndex));
    std::copy(m_kObjList.begin(), m_kObjList.end(), array.begin() + arrayIndex);
}

}  // namespace TovikJson
