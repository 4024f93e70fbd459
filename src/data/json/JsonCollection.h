#pragma once
// A node with an ordered list of child nodes (an entry may be null: a null array element). The list
// operations here change the child list alone; JsonObjectCollection::Add and the Add and RemoveAt
// of JsonArrayCollection also keep the raw value in step, and only the raw value is written.
// A parsed collection makes its child list on first use (a view of its document's arena, made
// before any map or list of the document changes), so a tree costs nodes only where it is walked.
#include <atomic>
#include <vector>

#include "data/json/JsonObject.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonVector.h"

namespace TovikJson {

class JsonTreeBuilder;

class JsonCollection : public JsonObject, private platform::JsonArenaView {
public:
    JsonCollection() = default;
    explicit JsonCollection(platform::JsonText name) : JsonObject(std::move(name)) {}
    // The list or map itself becomes the value, with one child node per element or member.
    JsonCollection(platform::JsonText name, const platform::JsonList& list);
    JsonCollection(platform::JsonText name, const platform::JsonMap& map);
    ~JsonCollection() override;

    int Count() const {
        Ready();
        return static_cast<int>(m_kObjList.size());
    }
    bool IsReadOnly() const noexcept { return false; }
    // An index outside 0 to Count() - 1 throws JsonError.
    const JsonNode& operator[](int index) const;
    void SetItem(int index, JsonNode node);  // item by index, write
    int IndexOf(const JsonNode& node) const;  // -1 when absent; nodes compare by identity
    void Insert(int index, JsonNode node);              // index 0 to Count()
    void RemoveAt(int index);
    void Add(JsonNode node);
    void Clear();
    bool Contains(const JsonNode& node) const { return IndexOf(node) >= 0; }
    bool Remove(const JsonNode& node);
    // Copies the child list into array from arrayIndex on; array must have room for it.
    void CopyTo(std::vector<JsonNode>& array, int arrayIndex) const;

    const JsonNode* begin() const {
        Ready();
        return m_kObjList.begin();
    }
    const JsonNode* end() const {
        Ready();
        return m_kObjList.end();
    }

    // Lets only the parser use the constructors of parsed collections.
    class Parsed {
        friend class JsonTreeBuilder;
        friend class JsonCollection;
        Parsed() = default;
    };

protected:
    using ChildList = platform::JsonVector<JsonNode>;
    // A parsed map or list of the arena's document: its child list (one node per member or
    // element, in order, nested collections parsed ones too) is made on first use.
    JsonCollection(Parsed, platform::JsonText name, const platform::JsonValue& value, platform::JsonArena& arena);

    // Makes the child list now if it is still to be made; every use of it comes after this.
    void Ready() const {
        if (m_waiting.load(std::memory_order_acquire)) [[unlikely]]
            m_arena->Ready(const_cast<JsonCollection&>(*this));
    }

    // Child nodes for every member or element, in order; nested collections are views of the
    // arena's document when it is given, else made whole at once.
    void FillFrom(const platform::JsonMap& map, platform::JsonArena* parsed = nullptr);
    void FillFrom(const platform::JsonList& list, platform::JsonArena* parsed = nullptr);
    // Called before the operations above change the child list.
    virtual void ChildListChanging() {}

    mutable ChildList m_kObjList;

private:
    void CheckIndex(int index) const;
    void MakeView() override;

    platform::JsonArena* m_arena = nullptr;  // of a parsed collection
    std::atomic<bool> m_waiting{false};      // its child list is still to be made
};

}  // namespace TovikJson
