#pragma once
// Hash map from text to text that is also searched by std::string_view without making a string.
// Keys are shared texts, so copying a map or a key never copies the key's bytes.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/JsonText.h"

// Not noexcept on purpose: libstdc++ then keeps each key's hash in its node, so a lookup walking a
// bucket and a rehash never hash the stored keys again (several times faster for table loads).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using TextKeyMap = std::unordered_map<platform::JsonText, Value, TextHash, std::equal_to<>>;

using TextMap = TextKeyMap<std::string>;
