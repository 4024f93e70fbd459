#pragma once
// Reads every file entry of a zip archive held in memory (libzip), in archive order. Folder entries
// are left out. Bytes that are not a readable archive, an entry that does not read back whole to
// its declared size (bad checksum, cut short, encrypted) or declared sizes that add up to more than
// maxBytes give an error text; the sizes are added up before anything is unpacked. Duplicate names
// are kept, each in its place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    static Result<std::vector<Entry>> ReadAll(std::span<const std::uint8_t> archive, std::size_t maxBytes);
};

}  // namespace platform
