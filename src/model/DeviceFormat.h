#pragma once
// How DeviceManager stores a type: a type tag that a file must carry to be read as that type, the
// count written in the file's header (the elements of a list, the fields of a record) and the
// fields themselves. A type is made storable by specialising DeviceFormat with
//
//     static constexpr std::uint32_t kTag;  // four characters, DeviceTag("I32L")
//     static std::uint32_t Count(const T& value);
//     static void Write(const T& value, DeviceFields& out);
//     static std::optional<T> Read(DeviceFields& in, std::uint32_t count);  // nullopt: damaged
//
// Read must not trust the count: a damaged file may give any.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/DeviceFields.h"

constexpr std::uint32_t DeviceTag(const char (&four)[5]) {
    return std::uint32_t(std::uint8_t(four[0])) | std::uint32_t(std::uint8_t(four[1])) << 8 |
           std::uint32_t(std::uint8_t(four[2])) << 16 | std::uint32_t(std::uint8_t(four[3])) << 24;
}

template <class T>
struct DeviceFormat;

// A list of 32-bit integers, in order.
template <>
struct DeviceFormat<std::vector<std::int32_t>> {
    static constexpr std::uint32_t kTag = DeviceTag("I32L");
    static std::uint32_t Count(const std::vector<std::int32_t>& list) { return static_cast<std::uint32_t>(list.size()); }
    static void Write(const std::vector<std::int32_t>& list, DeviceFields& out) {
        for (std::int32_t v : list) out.PutInt32(v);
    }
    static std::optional<std::vector<std::int32_t>> Read(DeviceFields& in, std::uint32_t count) {
        if (in.Left() != std::size_t{count} * 4) return std::nullopt;
        std::vector<std::int32_t> list(count);
        for (std::int32_t& v : list) in.TakeInt32(v);
        return list;
    }
};
