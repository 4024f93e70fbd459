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
    const JsonArena::Making making(text.size() * 4);
    NoNodes nodes;
    JsonScanner<NoNodes> scanner(text, making.arena, nodes);
    JsonValue value;
    NoNodes::Node node;
    if (!scanner.Read(value, node)) return std::nullopt;
    return value;
}

}  // namespace platform
