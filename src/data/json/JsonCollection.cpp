/*
 * Builds and edits the ordered child nodes that mirror a raw map or list. A collection built from
 * a raw map or list fills its child list at once, while a parsed one registers with its arena and
 * waits until MakeView fills it. FillFrom puts plain values into one shared block and hands the
 * rest to Nested. The editing operations first make sure the list exists, then check their index,
 * then call ChildListChanging, and only then touch the list, because a subclass may still need the
 * old order.
 */
#include "data/json/JsonCollection.h"

#include <algorithm>
#include <string>

#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonUtility.h"

namespace TovikJson {
namespace {

// Bounds the nesting of nodes built from raw values, so that a map that holds itself fails
// instead of recursing without end.
class DepthGuard {
public:
    DepthGuard() {
        if (++s_depth > platform::kJsonMaxDepth) {
            // A destructor does not run for an object whose constructor throws, so the count is
            // taken back here; otherwise each failure would lower the limit for later builds on
            // this thread.
            --s_depth;
            throw platform::JsonError("JSON value nests deeper than " + std::to_string(platform::kJsonMaxDepth));
        }
    }
    ~DepthGuard() { --s_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    // One count per thread, since each thread follows its own recursion through FillFrom.
    static thread_local int s_depth;
};
thread_local int DepthGuard::s_depth = 0;

// A null is plain only under a non-empty name, where it gets a node holding null. Without a name
// it goes to Nested, which gives a null entry for a parsed document.
bool IsPlain(bool unnamed, const platform::JsonValue& value) {
    return !value.IsMap() && !value.IsList() && !(value.IsNull() && unnamed);
}

// The node of a member or element that is not plain: a parsed collection when parsed is given.
JsonNode Nested(const platform::JsonText& name, const platform::JsonValue& value, platform::JsonArena* parsed,
                const JsonCollection::Parsed& tag) {
    if (parsed == nullptr) return JsonUtility::GetTypeValue(name, value);
    // The new node only registers with the arena and does not fill itself, so a parsed tree grows
    // one level at a time.
    if (value.IsMap()) return std::make_shared<JsonObjectCollection>(tag, name, value, *parsed);
    if (value.IsList()) return std::make_shared<JsonArrayCollection>(tag, name, value, *parsed);
    return nullptr;  // null without a name
}

}  // namespace

JsonCollection::JsonCollection(platform::JsonText name, const platform::JsonList& list) : JsonObject(std::move(name), list) {
    FillFrom(list);
}

JsonCollection::JsonCollection(platform::JsonText name, const platform::JsonMap& map) : JsonObject(std::move(name), map) {
    FillFrom(map);
}

JsonCollection::JsonCollection(Parsed, platform::JsonText name, const platform::JsonValue& value, platform::JsonArena& arena)
    : JsonObject(std::move(name), value), m_arena(&arena) {
    arena.Watch(*this);
    // From here on Ready asks the arena for the child list. m_arena is used by Ready and the
    // destructor only while this flag is set.
    m_waiting.store(true, std::memory_order_relaxed);
}

JsonCollection::~JsonCollection() {
    // A collection whose child list is already made leaves the arena alone here.
    if (m_waiting.load(std::memory_order_acquire)) m_arena->Unwatch(*this);
}

void JsonCollection::MakeView() {
    // A repeated call must do nothing: FillFrom appends, so it would give each member a second
    // node.
    if (!m_waiting.load(std::memory_order_relaxed)) return;
    if (m_pObj.IsMap())
        FillFrom(m_pObj.AsMap(), m_arena);
    else
        FillFrom(m_pObj.AsList(), m_arena);
    // Cleared last and with release order, so a thread that reads false with acquire in Ready also
    // sees the finished list.
    m_waiting.store(false, std::memory_order_release);
}

// Plain members share one block of nodes, so a record of many scalars costs one allocation.
void JsonCollection::FillFrom(const platform::JsonMap& map, platform::JsonArena* parsed) {
    const DepthGuard guard;
    std::size_t plain = 0;
    // The first pass counts plain members to size the block. The second must apply the same test,
    // or next would run past the end.
    for (const auto& [key, value] : map) plain += IsPlain(key.Empty(), value);
    // Default initialisation still runs JsonObject's constructor, so each slot is a complete node
    // before its name and value are assigned.
    std::shared_ptr<JsonObject[]> block = plain ? std::make_shared_for_overwrite<JsonObject[]>(plain) : nullptr;
    m_kObjList.reserve(m_kObjList.size() + map.Size());
    std::size_t next = 0;
    for (const auto& [key, value] : map) {
        JsonNode node;
        if (IsPlain(key.Empty(), value)) {
            JsonObject& slot = block[next++];
            slot.m_strName = key;
            slot.m_pObj = value;
            // An aliasing pointer: it points at one slot but shares ownership of the whole block,
            // so one node kept by a caller keeps its plain siblings in memory too.
            node = JsonNode(block, &slot);
        } else {
            node = Nested(key, value, parsed, Parsed());
        }
        m_kObjList.push_back(std::move(node));
    }
}

void JsonCollection::FillFrom(const platform::JsonList& list, platform::JsonArena* parsed) {
    const DepthGuard guard;
    const platform::JsonText unnamed;
    std::size_t plain = 0;
    // For [1, null, {}] plain is 1: the number takes the only slot, the null and the map go to
    // Nested, and the child list keeps all three in order.
    for (const auto& value : list) plain += IsPlain(true, value);
    std::shared_ptr<JsonObject[]> block = plain ? std::make_shared_for_overwrite<JsonObject[]>(plain) : nullptr;
    m_kObjList.reserve(m_kObjList.size() + list.Size());
    std::size_t next = 0;
    for (const auto& value : list) {
        if (IsPlain(true, value)) {
            JsonObject& slot = block[next++];
            slot.m_pObj = value;
            m_kObjList.emplace_back(block, &slot);
        } else {
            m_kObjList.push_back(Nested(unnamed, value, parsed, Parsed()));
        }
    }
}

void JsonCollection::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw platform::JsonError("index " + std::to_string(index) + " out of range (count " + std::to_string(Count()) + ")");
}

// The reference points into the child list, so it is good only until that list changes; copy the
// JsonNode to keep it longer.
const JsonNode& JsonCollection::operator[](int index) const {
    Ready();
    CheckIndex(index);
    return m_kObjList[static_cast<std::size_t>(index)];
}

void JsonCollection::SetItem(int index, JsonNode node) {
    Ready();
    CheckIndex(index);
    // Comes after the index check, so a bad index has no effect, and before the write, because
    // JsonObjectCollection builds its key index from the nodes still in place.
    ChildListChanging();
    m_kObjList[static_cast<std::size_t>(index)] = std::move(node);
}

int JsonCollection::IndexOf(const JsonNode& node) const {
    Ready();
    // Compares pointers and stops at the first match; a null node finds the first null entry.
    const auto it = std::find(m_kObjList.begin(), m_kObjList.end(), node);
    return it == m_kObjList.end() ? -1 : static_cast<int>(it - m_kObjList.begin());
}

void JsonCollection::Insert(int index, JsonNode node) {
    Ready();
    // Count() itself is allowed and appends.
    if (index < 0 || index > Count())
        throw platform::JsonError("insert index " + std::to_string(index) + " out of range (count " +
                                  std::to_string(Count()) + ")");
    ChildListChanging();
    m_kObjList.insert(m_kObjList.begin() + index, std::move(node));
}

void JsonCollection::RemoveAt(int index) {
    Ready();
    CheckIndex(index);
    ChildListChanging();
    m_kObjList.erase(m_kObjList.begin() + index);
}

void JsonCollection::Add(JsonNode node) {
    Ready();
    ChildListChanging();
    m_kObjList.push_back(std::move(node));
}

void JsonCollection::Clear() {
    Ready();
    ChildListChanging();
    m_kObjList.clear();
}

bool JsonCollection::Remove(const JsonNode& node) {
    const int i = IndexOf(node);
    // IndexOf has already made the child list, so no Ready call is needed here. Only the first
    // match is removed.
    if (i < 0) return false;
    ChildListChanging();
    m_kObjList.erase(m_kObjList.begin() + i);
    return true;
}

void JsonCollection::CopyTo(std::vector<JsonNode>& array, int arrayIndex) const {
    Ready();
    // arrayIndex is tested against the size before the subtraction, which would wrap round in
    // unsigned arithmetic. With 5 slots and arrayIndex 3, two nodes fit and three throw.
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < m_kObjList.size())
        throw platform::JsonError("copy target has no room for " + std::to_string(Count()) + " nodes at " +
                                  std::to_string(arrayIndex));
    // Overwrites the slots already there; array is not resized.
    std::copy(m_kObjList.begin(), m_kObjList.end(), array.begin() + arrayIndex);
}

}  // namespace TovikJson
