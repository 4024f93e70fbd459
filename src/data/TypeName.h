#pragma once
// The unqualified name of a class as the compiler spells it ("RoomManager"), for log lines and
// for ordering registered instances by name.
#include <string_view>

template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... TypeName() [with T = RoomManager; ...]"
    const std::size_t start = name.find("T = ") + 4;
    name = name.substr(start, name.find_first_of(";]", start) - start);
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}
