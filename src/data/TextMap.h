#pragma once
// Hash map from text to text that is also searched by std::string_view without making a string.
// Keys are shared texts: the thirteen tables of the text store hold one copy of each key between
// them, not one each.
#include <cstddef>
#include <functional>
#include <memory_resource>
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

// A TextMap whose nodes, bucket arrays and texts come from a memory resource given at construction.
using PooledTextMap = std::pmr::unordered_map<platform::JsonText, std::pmr::string, TextHash, std::equal_to<>>;

// Makes room for `count` entries without a rehash. Unlike reserve, never shrinks the bucket array
// (libstdc++'s reserve rehashes to the size asked for, even a smaller one).
template <class Map>
void ReserveAtLeast(Map& map, std::size_t count) {
    if (static_cast<float>(count) > static_cast<float>(map.bucket_count()) * map.max_load_factor()) map.reserve(count);
}
