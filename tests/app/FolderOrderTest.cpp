// The folders depend one way: a file may include headers of its own folder and of the folders
// before it in kFolderOrder, never of a folder after it (see the top README's layout). The check
// reads quoted and angle-bracket includes and "../" paths in every source and header kind, in src/
// and in tests/, tools/, bench/ and fuzz/, each against the folder it may use.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 12> kFolderOrder = {
    "engine", "platform", "data", "model", "shell", "lobby", "explore", "citizens", "items", "battle", "services", "app"};
constexpr std::array<std::string_view, 6> kSourceKinds = {".h", ".hpp", ".inl", ".cpp", ".cc", ".cxx"};

int Rank(std::string_view folder) {
    for (std::size_t i = 0; i < kFolderOrder.size(); ++i)
        if (kFolderOrder[i] == folder) return static_cast<int>(i);
    return -1;
}

// The highest folder a file under the root may use, by where it sits: src/<folder> and
// tests/<folder> their own; the test support, the fuzz targets, the benchmarks and the program
// all; the stand-in server the shell. Null for a file that is not checked (src/x.cpp).
std::optional<int> Ceiling(const fs::path& relative, std::string* unknown) {
    std::vector<std::string> parts;
    for (const auto& p : relative) parts.push_back(p.string());
    if (parts.size() < 2) return std::nullopt;
    const std::string& top = parts[0];
    if (top == "tools") return Rank("shell");
    if (top == "fuzz" || top == "bench") return Rank("app");
    if (parts.size() < 3) return std::nullopt;
    const std::string& folder = parts[1];
    if (top == "tests" && (folder == "support" || folder == "tools" || folder == "fixtures")) return Rank("app");
    if (top != "src" && top != "tests") return std::nullopt;
    const int own = Rank(folder);
    if (own < 0) *unknown = folder;
    return own;
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    for (const std::string_view kind : kSourceKinds)
        if (ext == kind) return true;
    return false;
}

// The folder an include names: its first part, with "../" paths resolved against the including
// file (under the root); "" for a system header or a path outside the folders.
std::string TargetFolder(const fs::path& root, const fs::path& file, const std::string& name) {
    if (name.rfind("../", 0) == 0 || name.rfind("./", 0) == 0) {
        const fs::path resolved = (file.parent_path() / name).lexically_normal();
        const fs::path relative = resolved.lexically_relative(root);
        auto it = relative.begin();
        if (it == relative.end() || *it == "..") return "";
        if (++it == relative.end()) return "";  // src/x.h
        return it->string();
    }
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

// "file:line: include" for every include under root (src, tests, tools, bench, fuzz) that runs up
// the order of its folder; a folder that is not in the order is reported too, so that a new folder
// gets its place.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const char* top : {"src", "tests", "tools", "bench", "fuzz"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            std::string unknown;
            const std::optional<int> ceiling = Ceiling(relative, &unknown);
            if (!unknown.empty()) {
                found.push_back(relative.string() + ": folder \"" + unknown + "\" has no place in the order");
                continue;
            }
            if (!ceiling) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const int target = Rank(TargetFolder(root, entry.path(), m[2].str()));
                if (target > *ceiling) found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

bool Finds(const std::vector<std::string>& found, const std::string& part) {
    return Joined(found).find(part) != std::string::npos;
}

}  // namespace

TEST(FolderOrder, NoFileIncludesAFolderAfterTheOneItMayUse) {
    const fs::path root = fs::path(DH_FIXTURES_DIR).parent_path().parent_path();
    ASSERT_TRUE(fs::is_directory(root / "src"));
    const std::vector<std::string> upward = UpwardIncludes(root);
    EXPECT_TRUE(upward.empty()) << Joined(upward);
}

TEST(FolderOrder, TheCheckFindsEachFormOfAnUpwardIncludeAndANewFolder) {
    TempFolder dir;
    const fs::path root = dir.Path();
    for (const char* folder : {"src/model", "src/shell", "src/extra", "tests/data", "tools/stubserver", "bench", "fuzz"})
        fs::create_directories(root / folder);
    const auto write = [&](const char* path, const char* text) { std::ofstream(root / path) << text; };
    // Allowed: downward, own folder, system headers, a sibling by "../".
    write("src/shell/Down.cpp", "#include \"model/RoomManager.h\"\n#include <vector>\n#include \"../model/X.h\"\n");
    // Upward, one form each.
    write("src/model/Quoted.cpp", "#include <vector>\n  #  include \"lobby/LobbyScene_Controller.h\"\n");
    write("src/model/Angle.h", "#include <items/ItemAnswers.h>\n");
    write("src/model/Parent.hpp", "#include \"../shell/WebServer.h\"\n");
    write("src/model/Inline.inl", "#include \"battle/BattleModule.h\"\n");
    write("tests/data/Test.cpp", "#include \"data/GameState.h\"\n#include \"model/PlayerManager.h\"\n");
    write("tools/stubserver/Server.cpp", "#include \"shell/WireEnvelope.h\"\n#include \"lobby/LobbyModule.h\"\n");
    write("bench/Bench.cpp", "#include \"app/GameModules.h\"\n");  // allowed: benchmarks measure any folder
    write("fuzz/Target.cpp", "#include \"app/GameModules.h\"\n");
    write("src/extra/New.h", "#pragma once\n");
    const std::vector<std::string> upward = UpwardIncludes(root);
    EXPECT_EQ(upward.size(), 7u) << Joined(upward);
    for (const char* expected : {"src/model/Quoted.cpp:2:", "src/model/Angle.h:1:", "src/model/Parent.hpp:1:",
                                 "src/model/Inline.inl:1:", "tests/data/Test.cpp:2:", "tools/stubserver/Server.cpp:2:",
                                 "\"extra\" has no place"})
        EXPECT_TRUE(Finds(upward, expected)) << expected << "\n" << Joined(upward);
}
