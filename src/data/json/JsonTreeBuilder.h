#pragma once
// Text to node tree in one pass: the reader's nodes policy (see JsonScanner). Each scalar read gets
// its plain node at once, each finished object or array its collection over the nodes of its
// members; the nodes, like the values under them, take their storage from the document's arena.
#include <memory>
#include <string_view>

#include "data/json/JsonObject.h"
#include "platform/JsonArena.h"
#include "platform/JsonVector.h"

namespace TovikJson {

class JsonTreeBuilder {
public:
    using Node = JsonNode;
    static constexpr bool kBuilds = true;

    // The tree of JsonTextParser::Parse.
    static JsonNode Parse(std::string_view text);

    explicit JsonTreeBuilder(platform::JsonArena& arena) : m_arena(arena) {}
    JsonNode Scalar(const platform::JsonText& name, const platform::JsonValue& value);
    JsonNode Object(const platform::JsonText& name, const platform::JsonValue& map, JsonNode* children, std::size_t n);
    JsonNode Array(const platform::JsonText& name, const platform::JsonValue& list, JsonNode* children, std::size_t n);

private:
    // Owns every plain node of the document under one count: releasing a node touches that one
    // counter, and they all go with the last.
    struct PlainNodes {
        struct Block {
            Block* next;
            JsonObject* Nodes() { return reinterpret_cast<JsonObject*>(this + 1); }
        };
        explicit PlainNodes(platform::JsonArena& a) : arena(a) {}
        ~PlainNodes();
        PlainNodes(const PlainNodes&) = delete;
        PlainNodes& operator=(const PlainNodes&) = delete;
        platform::JsonArena& arena;
        Block* blocks = nullptr;
        // The nodes whose name or value has storage to let go of; the others hold nothing and
        // need no destructor run.
        platform::JsonVector<JsonObject*> holders;
    };

    platform::JsonVector<JsonNode> Children(JsonNode* made, std::size_t n);
    void MakePlainOwners();
    void NewPlainBlock();

    platform::JsonArena& m_arena;
    std::shared_ptr<PlainNodes> m_plain;  // made with the first plain node
    // The plain nodes' references go to these in turn, each keeping m_plain: releasing one count
    // many times in a row stalls (its narrow decrement is read back by a wider load).
    std::shared_ptr<PlainNodes> m_owners[4];
    std::size_t m_nextOwner = 0;
    JsonObject* m_plainNext = nullptr;  // room left in the newest block
    JsonObject* m_plainEnd = nullptr;
    std::size_t m_plainBlockSize = 0;
};

}  // namespace TovikJson
