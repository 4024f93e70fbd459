/*
 * Keeps the raw list that gets written and the child nodes that callers walk in step. Each change
 * is checked first, then made to the raw list, then to the child list.
 */
#include "data/json/JsonArrayCollection.h"

#include <string>

namespace TovikJson {

// The value has to be a list from the start, because Add and RemoveAt reach it through AsList().
JsonArrayCollection::JsonArrayCollection() { m_pObj = platform::JsonList(); }

void JsonArrayCollection::Add(JsonNode node) {
    if (!node) throw platform::JsonError("cannot add a null node to a JSON array");
    // Makes a parsed array's child list from the raw list as it stands before the append.
    Ready();
    m_pObj.AsList().Add(node->GetValue());
    m_kObjList.push_back(std::move(node));
}

void JsonArrayCollection::RemoveAt(int index) {
    platform::JsonList list = m_pObj.AsList();
    // The two sizes can differ after a base operation such as Insert or Clear, so both are tested
    // before either list changes.
    if (index < 0 || index >= Count() || static_cast<std::size_t>(index) >= list.Size())
        throw platform::JsonError("index " + std::to_string(index) + " out of range (count " + std::to_string(Count()) + ")");
    list.RemoveAt(static_cast<std::size_t>(index));
    JsonCollection::RemoveAt(index);
}

}  // namespace TovikJson
