#pragma once
// Reading the small data files of the asset folder (templates, tile sets, skeletons). Internal.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::detail {

// The file's text without a leading byte-order mark, or nothing when it cannot be read.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file);

// The resource of type T at path, read through the resource cache by
// parse(text, source, &error) -> std::shared_ptr<const T>; a fault is logged as a warning naming
// kind ("tile set") and the path.
template <class T, class Parse>
std::shared_ptr<const T> LoadParsed(std::string_view path, std::string_view kind, Parse&& parse) {
    const std::string source(path);
    return Resources::Load<const T>(path, [&](const std::filesystem::path& file) {
        const auto text = ReadDataFile(file);
        if (!text) return std::shared_ptr<const T>();
        std::string error;
        std::shared_ptr<const T> made = parse(*text, source, &error);
        if (!made) Log::Warning(std::string(kind) + " \"" + source + "\" is bad: " + error);
        return made;
    });
}

}  // namespace engine::detail
