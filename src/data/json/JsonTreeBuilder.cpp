/*
 * Reads JSON text into raw values held in an arena, then wraps the root value in the node type
 * that fits it. The nodes made here are allocated in that same arena.
 */
#include "data/json/JsonTreeBuilder.h"

#include <memory>

#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonReader.h"

namespace TovikJson {
namespace {

template <class T>
using Alloc = platform::JsonArena::Allocator<T>;

}  // namespace

JsonNode JsonTreeBuilder::Parse(std::string_view text) {
    // The arena is sized from the text, so its starting size grows in proportion to the input
    // length.
    const platform::JsonArena::Making making(text.size() * platform::JsonReader::kArenaPerTextByte);
    platform::JsonArena& arena = making.arena;
    platform::JsonValue value;
    if (!platform::JsonReader::Read(text, arena, value)) return nullptr;
    if (value.IsMap())
        return std::allocate_shared<JsonObjectCollection>(Alloc<JsonObjectCollection>(&arena), JsonCollection::Parsed(),
                                                          platform::JsonText(), value, arena);
    if (value.IsList())
        return std::allocate_shared<JsonArrayCollection>(Alloc<JsonArrayCollection>(&arena), JsonCollection::Parsed(),
                                                         platform::JsonText(), value, arena);
    // A valid "null" text gives the same nullptr as text that fails to read, so callers cannot
    // tell them apart by the result.
    if (value.IsNull()) return nullptr;
    return std::allocate_shared<JsonObject>(Alloc<JsonObject>(&arena), platform::JsonText(), value);
}

}  // namespace TovikJson
