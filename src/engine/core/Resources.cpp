#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceState {
    std::optional<fs::path> root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;  // null: missing
    // The real paths (links resolved) of the asset folder and of the folders files were found in,
    // by the path looked up, so that a look-up resolves no folder link by link again.
    std::unordered_map<std::string, fs::path> realFolders;
};

ResourceState& S() {
    static ResourceState* state = new ResourceState;
    return *state;
}

bool Inside(const fs::path& folder, const fs::path& file) {
    const auto [f, p] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return f == folder.end() || (std::next(f) == folder.end() && f->empty());
}

// The real path of a folder that exists, or an empty path with ec set. One found before is taken
// while the folder still is that one (a link moved elsewhere is resolved again).
const fs::path& RealFolder(const fs::path& folder, std::error_code& ec) {
    fs::path& real = S().realFolders[folder.native()];
    ec.clear();
    if (!real.empty() && fs::equivalent(folder, real, ec) && !ec) return real;
    ec.clear();
    real = fs::weakly_canonical(folder, ec);
    if (ec) real.clear();
    return real;
}

// The file for path, or nothing with the reason in why.
std::optional<fs::path> Find(std::string_view path, std::string& why) {
    if (path.empty()) {
        why = "has an empty path";
        return std::nullopt;
    }
    const fs::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        why = "refused: the path is absolute";
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            why = "refused: the path leaves the asset folder";
            return std::nullopt;
        }
    }
    std::error_code ec;
    const fs::path root = Resources::Root();
    fs::path file = root / relative;
    if (!fs::is_regular_file(file, ec)) {
        std::optional<fs::path> match;
        const fs::path folder = file.parent_path();
        if (!relative.has_extension() && fs::is_directory(folder, ec)) {
            for (const auto& item : fs::directory_iterator(folder, ec)) {
                if (item.path().stem() == relative.filename() && item.is_regular_file(ec) &&
                    (!match || item.path() < *match)) {
                    match = item.path();
                }
            }
        }
        if (!match) {
            why = "not found under " + root.string();
            return std::nullopt;
        }
        file = *match;
    }
    const fs::path& realRoot = RealFolder(root, ec);
    // A file that is not a link itself lies in the real folder of its folder.
    fs::path realFile;
    if (!ec) {
        realFile = fs::is_symlink(file, ec) ? fs::weakly_canonical(file, ec) : RealFolder(file.parent_path(), ec) / file.filename();
    }
    if (ec || !Inside(realRoot, realFile)) {
        why = "refused: the file lies outside the asset folder";
        return std::nullopt;
    }
    return file;
}

std::shared_ptr<void> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return nullptr;
    std::string s = std::move(text).str();
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return std::make_shared<std::string>(std::move(s));
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    S().root = root;
    S().cache.clear();
    S().realFolders.clear();
}

fs::path Resources::Root() {
    const auto& root = S().root;
    return root ? *root : fs::path(Config::Get("assets.root", "assets"));
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    return std::static_pointer_cast<const std::string>(LoadAny(typeid(std::string), path, ReadText));
}

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    std::string why;
    return Find(path, why);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path, const AnyLoader& loader) {
    auto& cache = S().cache;
    auto key = std::make_pair(type, std::string(path));
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    std::string why;
    std::shared_ptr<void> value;
    if (const auto file = Find(path, why)) {
        ExceptionReport::Guard("loading resource \"" + key.second + "\"", [&] { value = loader(*file); });
        if (!value) why = "could not be read from " + file->string();
    }
    if (!value) Log::Warning("resource \"" + key.second + "\" " + why);
    cache.emplace(std::move(key), value);
    return value;
}

void Resources::AddAny(std::type_index type, std::string_view path, std::shared_ptr<void> resource) {
    S().cache[std::make_pair(type, std::string(path))] = std::move(resource);
}

void Resources::UnloadUnused() {
    std::erase_if(S().cache, [](const auto& item) { return item.second && item.second.use_count() == 1; });
}

void Resources::Clear() {
    S().cache.clear();
    S().realFolders.clear();
}

void Resources::Reset() {
    S().root.reset();
    Clear();
}

}  // namespace engine
