/*
 * Runs JsonScanner with a policy that builds no nodes, so a text yields only its JsonValue.
 */
#include "platform/JsonReader.h"

#include "platform/JsonScanner.h"

namespace platform {
namespace {

struct NoNodes {
    struct Node {};
    static constexpr bool kBuilds = false;
};

}  // namespace

std::optional<JsonValue> JsonReader::Read(std::string_view text) {
    const JsonArena::Making making(text.size() * kArenaPerTextByte);
    JsonValue value;
    if (!Read(text, making.arena, value)) return std::nullopt;
    return value;
}

bool JsonReader::Read(std::string_view text, JsonArena& arena, JsonValue& value) {
    NoNodes nodes;
    JsonScanner<NoNodes> scanner(text, arena, nodes);
    NoNodes::Node node;
    // The scanner assigns value only on success, so after false it still holds what it held
    // before.
    return scanner.Read(value, node);
}

}  // namespace platform
