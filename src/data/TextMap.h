#pragma once
// Hash map from text to text that is also searched by std::string_view without making a string.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using TextKeyMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

using TextMap = TextKeyMap<std::string>;
