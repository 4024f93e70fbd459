#pragma once
// Resources by path under the asset folder ("assets" by default, or the config key "assets.root";
// relative to the working folder), loaded on first use and cached by type and path.
// Paths use "/" and may leave out the file's extension ("Csv_global/language_fix" finds
// "Csv_global/language_fix.txt"). A path that would leave the asset folder (absolute, "..", or a
// link pointing outside) is refused with a warning. A refused or missing resource gives null with
// one warning and is cached as missing: later calls return null without looking again.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

class Resources {
public:
    // Given the file found for the path; returns null when the file is not a valid resource.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // Changes the asset folder and empties the cache.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The file's text (UTF-8; a leading byte-order mark is dropped).
    static std::shared_ptr<const std::string> LoadText(std::string_view path);

    // A resource of type T read by loader on first use, then the cached one.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, const Loader<T>& loader) {
        using Plain = std::remove_const_t<T>;
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, [&](const std::filesystem::path& file) {
            return std::shared_ptr<void>(std::const_pointer_cast<Plain>(loader(file)));
        }));
    }
    // Puts a resource made in code under a path (replacing what was cached there for T).
    template <class T>
    static void Add(std::string_view path, std::shared_ptr<T> resource) {
        AddAny(typeid(T), path, std::const_pointer_cast<std::remove_const_t<T>>(std::move(resource)));
    }

    // The file a path names under the asset folder, or nothing (no warning, nothing cached).
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    // Drops cached resources that nobody else holds any more (missing marks stay).
    static void UnloadUnused();
    // Drops everything cached, missing marks included.
    static void Clear();

private:
    friend class Engine;
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path, const AnyLoader& loader);
    static void AddAny(std::type_index type, std::string_view path, std::shared_ptr<void> resource);
    static void Reset();
};

}  // namespace engine
