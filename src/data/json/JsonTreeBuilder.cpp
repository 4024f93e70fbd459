#include "data/json/JsonTreeBuilder.h"

#include <algorithm>
#include <memory>
#include <new>

#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonScanner.h"

namespace TovikJson {
namespace {

// Bytes of arena per byte of text that a typical answer takes, nodes included.
constexpr std::size_t kArenaPerTextByte = 12;

template <class T>
using Alloc = platform::JsonArena::Allocator<T>;

}  // namespace

JsonTreeBuilder::PlainNodes::~PlainNodes() {
    for (JsonObject* node : holders) node->JsonObject::~JsonObject();
    for (Block* block = blocks; block != nullptr;) {
        Block* next = block->next;
        arena.Release();
        block = next;
    }
}

void JsonTreeBuilder::MakePlainOwners() {
    m_plain = std::allocate_shared<PlainNodes>(Alloc<PlainNodes>(&m_arena), m_arena);
    for (auto& owner : m_owners) {
        using Holder = std::shared_ptr<PlainNodes>;
        auto holder = std::allocate_shared<Holder>(Alloc<Holder>(&m_arena), m_plain);
        owner = std::shared_ptr<PlainNodes>(std::move(holder), m_plain.get());
    }
}

void JsonTreeBuilder::NewPlainBlock() {
    if (!m_plain) MakePlainOwners();
    m_plainBlockSize = m_plainBlockSize == 0 ? 16 : std::min<std::size_t>(m_plainBlockSize * 2, 1024);
    auto* block = new (m_arena.Allocate(sizeof(PlainNodes::Block) + m_plainBlockSize * sizeof(JsonObject)))
        PlainNodes::Block{m_plain->blocks};
    m_plain->blocks = block;
    m_plainNext = block->Nodes();
    m_plainEnd = m_plainNext + m_plainBlockSize;
}

JsonNode JsonTreeBuilder::Scalar(const platform::JsonText& name, const platform::JsonValue& value) {
    if (value.IsNull() && name.Empty()) return nullptr;
    if (m_plainNext == m_plainEnd) NewPlainBlock();
    const bool holds = name.HasBlock() || value.HasStorage();
    if (holds) m_plain->holders.push_back(nullptr);  // room first: the node is then made without a throw
    JsonObject* node = ::new (static_cast<void*>(m_plainNext++)) JsonObject(JsonObject::Copied(), name, value);
    if (holds) m_plain->holders.back() = node;
    return JsonNode(m_owners[m_nextOwner++ & 3], node);
}

platform::JsonVector<JsonNode> JsonTreeBuilder::Children(JsonNode* made, std::size_t n) {
    platform::JsonVector<JsonNode> list(&m_arena, n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(std::move(made[i]));
    return list;
}

JsonNode JsonTreeBuilder::Parse(std::string_view text) {
    const platform::JsonArena::Making making(text.size() * kArenaPerTextByte);
    JsonTreeBuilder builder(making.arena);
    platform::JsonScanner<JsonTreeBuilder> scanner(text, making.arena, builder);
    platform::JsonValue value;
    JsonNode node;
    if (!scanner.Read(value, node)) return nullptr;
    return node;
}

JsonNode JsonTreeBuilder::Object(const platform::JsonText& name, const platform::JsonValue& map, JsonNode* children,
                                 std::size_t n) {
    return std::allocate_shared<JsonObjectCollection>(Alloc<JsonObjectCollection>(&m_arena), JsonCollection::Parsed(),
                                                      name, map, Children(children, n));
}

JsonNode JsonTreeBuilder::Array(const platform::JsonText& name, const platform::JsonValue& list, JsonNode* children,
                                std::size_t n) {
    return std::allocate_shared<JsonArrayCollection>(Alloc<JsonArrayCollection>(&m_arena), JsonCollection::Parsed(),
                                                     name, list, Children(children, n));
}

}  // namespace TovikJson
