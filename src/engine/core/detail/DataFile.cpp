/*
 * Loads a file whole in binary mode and strips a UTF-8 mark.
 */
#include "engine/core/detail/DataFile.h"

#include <fstream>
#include <sstream>

namespace engine::detail {

std::optional<std::string> ReadDataFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file fails only the output stream, so it gives an empty string.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string s = std::move(text).str();
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

}  // namespace engine::detail
