#pragma once
// The data bundle: a zip archive with one entry per table, named by the table's name. Entries are
// given in archive order as text assets (a leading byte-order mark dropped); in an entry that is not
// all UTF-8, each invalid sequence reads as U+FFFD, with a warning naming the entry. Folder entries
// are left out. A file that is not a readable zip archive, an entry that does not read back whole (bad
// checksum, cut short, encrypted) or a bundle larger than kMaxBytes unpacked gives an error text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"

class AssetBundle {
public:
    struct Asset {
        std::string m_strName;
        std::string m_strText;  // empty when not text
        bool m_isText = true;
    };

    static constexpr std::size_t kMaxBytes = std::size_t{512} << 20;

    static platform::Result<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    // maxBytes: the limit on the unpacked size.
    static platform::Result<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, std::size_t maxBytes = kMaxBytes);

    const std::vector<Asset>& GetAllAssets() const noexcept { return m_lAssets; }
    std::vector<Asset> TakeAllAssets() && noexcept { return std::move(m_lAssets); }

private:
    std::vector<Asset> m_lAssets;
};
