#pragma once
// Zip archives built for tests: entries in order (names ending in "/" are folders), stored
// uncompressed so that tests can find their bytes.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// The archive written to path; returns its bytes.
inline std::string ZipFile(const std::string& path, const ZipEntries& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return TempFolder::ReadAll(path);
}

// The archive's bytes, written as dir/"bundle.zip". libzip refuses a name twice, so every "mapz"
// in the bytes becomes "maps" afterwards, for a second entry of that name.
inline std::vector<std::uint8_t> ZipBytes(const TempFolder& dir, const ZipEntries& entries) {
    std::string bytes = ZipFile(dir / "bundle.zip", entries);
    for (std::size_t at = bytes.find("mapz"); at != std::string::npos; at = bytes.find("mapz", at)) bytes[at + 3] = 's';
    return {bytes.begin(), bytes.end()};
}
