#pragma once
// A node with an ordered list of child nodes (an entry may be null: a null array element). The list
// operations here change the child list alone; JsonObjectCollection::Add and the Add and RemoveAt
// of JsonArrayCollection also keep the raw value in step, and only the raw value is written.
#include <vector>

#include "data/json/JsonObject.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonVector.h"

namespace TovikJson {

class JsonTreeBuilder;

class JsonCollection : public JsonObject {
public:
    JsonCollection() = default;
    explicit JsonCollection(platform::JsonText name) : JsonObject(std::move(name)) {}
    // The list or map itself becomes the value, with one child node per element or member.
    JsonCollection(platform::JsonText name, const platform::JsonList& list);
    JsonCollection(platform::JsonText name, const platform::JsonMap& map);

    int Count() const noexcept { return static_cast<int>(m_kObjList.size()); }
    bool IsReadOnly() const noexcept { return false; }
    // An index outside 0 to Count() - 1 throws JsonError.
    const JsonNode& operator[](int index) const;
    void SetItem(int index, JsonNode node);  // item by index, write
    int IndexOf(const JsonNode& node) const noexcept;  // -1 when absent; nodes compare by identity
    void Insert(int index, JsonNode node);              // index 0 to Count()
    void RemoveAt(int index);
    void Add(JsonNode node);
    void Clear();
    bool Contains(const JsonNode& node) const noexcept { return IndexOf(node) >= 0; }
    bool Remove(const JsonNode& node);
    // Copies the child list into array from arrayIndex on; array must have room for it.
    void CopyTo(std::vector<JsonNode>& array, int arrayIndex) const;

    const JsonNode* begin() const noexcept { return m_kObjList.begin(); }
    const JsonNode* end() const noexcept { return m_kObjList.end(); }

    // Lets only the parser use the constructors that take a finished child list.
    class Parsed {
        friend class JsonTreeBuilder;
        Parsed() = default;
    };

protected:
    using ChildList = platform::JsonVector<JsonNode>;
    // The value, with a child list made for it (one node per member or element, in order).
    JsonCollection(platform::JsonText name, const platform::JsonValue& value, ChildList children)
        : JsonObject(std::move(name), value), m_kObjList(std::move(children)) {}

    // Child nodes for every member or element, in order.
    void FillFrom(const platform::JsonMap& map);
    void FillFrom(const platform::JsonList& list);
    // Called before the operations above change the child list.
    virtual void ChildListChanging() {}

    ChildList m_kObjList;

private:
    void CheckIndex(int index) const;
};

}  // namespace TovikJson
