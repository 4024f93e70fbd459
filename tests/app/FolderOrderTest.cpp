// The folders depend one way: a file may include headers of its own folder and of the folders
// before it in kFolderOrder, never of a folder after it (see the top README's layout). Inside the
// engine its parts do the same in kEnginePartOrder (src/engine/readme.md), and its top level
// (Engine, Application, detail/) stands above every part. The check reads quoted and angle-bracket
// includes and "../" paths in every source and header kind, in src/ and in tests/, tools/, bench/
// and fuzz/, each against the folder (and part) it may use.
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
constexpr std::array<std::string_view, 8> kEnginePartOrder = {"core",    "io",       "audio", "render",
                                                               "physics", "skeleton", "ui",    "tilemap"};
// The engine's top level, by file name without its kind (and any "_Part" of a class's second file):
// every other engine source sits in a part.
constexpr std::array<std::string_view, 3> kEngineTop = {"Engine", "Application", "detail/WorldTemplates"};
constexpr std::array<std::string_view, 6> kSourceKinds = {".h", ".hpp", ".inl", ".cpp", ".cc", ".cxx"};

// A place in the order: a folder's rank times kPlaces, plus its part (the engine's) or kWhole for the
// folder's top level and for a folder without parts.
constexpr int kPlaces = 16;
constexpr int kWhole = kPlaces - 1;

template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& order, std::string_view name) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return static_cast<int>(i);
    return -1;
}

int Rank(std::string_view folder) { return IndexIn(kFolderOrder, folder) * kPlaces + kWhole; }

// The place of a path below src/ or tests/ (its first piece the folder); -1 for a file beside the
// folders. An engine sub-folder that is not a part (nor detail/) goes to unknown.
int PlaceOf(const std::vector<std::string>& path, std::string* unknown = nullptr) {
    if (path.size() < 2) return -1;
    const int folder = IndexIn(kFolderOrder, path[0]);
    if (folder < 0) {
        if (unknown) *unknown = path[0];
        return -1;
    }
    int sub = kWhole;
    if (path[0] == "engine" && path.size() > 2 && path[1] != "detail") {
        sub = IndexIn(kEnginePartOrder, path[1]);
        if (sub < 0) {
            if (unknown) *unknown = "engine/" + path[1];
            sub = kWhole;
        }
    }
    return folder * kPlaces + sub;
}

// A source file of the engine's top level (src/engine/X or src/engine/detail/X) that is not one of
// kEngineTop: it belongs in a part.
bool OutsideTheParts(const std::vector<std::string>& parts) {
    if (parts.size() < 3 || parts[0] != "src" || parts[1] != "engine") return false;
    std::string name;
    if (parts.size() == 3) {
        name = parts[2];
    } else if (parts.size() == 4 && parts[2] == "detail") {
        name = "detail/" + parts[3];
    } else {
        return false;
    }
    name = name.substr(0, name.rfind('.'));
    if (const std::size_t under = name.find('_', name.rfind('/') + 1); under != std::string::npos) name.resize(under);
    return IndexIn(kEngineTop, name) < 0;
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
    return PlaceOf(std::vector<std::string>(parts.begin() + 1, parts.end()), unknown);
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    for (const std::string_view kind : kSourceKinds)
        if (ext == kind) return true;
    return false;
}

// The place an include names, with "../" paths resolved against the including file (under the
// root); -1 for a system header or a path outside the folders.
int TargetPlace(const fs::path& root, const fs::path& file, const std::string& name) {
    std::vector<std::string> path;
    if (name.rfind("../", 0) == 0 || name.rfind("./", 0) == 0) {
        const fs::path resolved = (file.parent_path() / name).lexically_normal();
        const fs::path relative = resolved.lexically_relative(root);
        auto it = relative.begin();
        if (it == relative.end() || *it == "..") return -1;
        for (++it; it != relative.end(); ++it) path.push_back(it->string());  // below src/ (or tests/)
    } else {
        for (const auto& piece : fs::path(name)) path.push_back(piece.string());
    }
    return PlaceOf(path);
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
            std::vector<std::string> parts;
            for (const auto& p : relative) parts.push_back(p.string());
            if (OutsideTheParts(parts)) {
                found.push_back(relative.string() + ": not in a part of the engine (src/engine/<part>/)");
                continue;
            }
            if (!ceiling) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const int target = TargetPlace(root, entry.path(), m[2].str());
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

TEST(FolderOrder, TheCheckHoldsEachEnginePartToThePartsBeforeIt) {
    TempFolder dir;
    const fs::path root = dir.Path();
    for (const char* folder : {"src/engine/core", "src/engine/render", "src/engine/physics", "src/engine/ui",
                               "src/engine/detail", "src/engine/sound", "src/model", "tests/engine"})
        fs::create_directories(root / folder);
    const auto write = [&](const char* path, const char* text) { std::ofstream(root / path) << text; };
    // Allowed: a part's own headers and those of the parts before it, in every form; the top level
    // and the folders after the engine use any part.
    write("src/engine/ui/Down.cpp",
          "#include \"engine/ui/UiRoot.h\"\n#include \"engine/render/Renderer.h\"\n#include <engine/core/Log.h>\n"
          "#include \"../physics/Physics2D.h\"\n#include \"engine/core/detail/World.h\"\n");
    write("src/engine/Engine.cpp", "#include \"engine/tilemap/Tilemap.h\"\n#include \"engine/detail/WorldTemplates.h\"\n");
    write("src/engine/detail/WorldTemplates.cpp", "#include \"engine/ui/UiTemplates.h\"\n");
    write("src/model/Uses.cpp", "#include \"engine/ui/UiWidget.h\"\n");
    write("tests/engine/PartTest.cpp", "#include \"engine/tilemap/Tilemap.h\"\n#include \"engine/Engine.h\"\n");
    // Against the order: a part into a later one (quoted, angle, "../", a detail header), a part
    // into the top level or a later folder; a sub-folder that is no part; a file outside the parts.
    write("src/engine/render/Up.cpp", "#include \"engine/render/Camera.h\"\n#include \"engine/ui/UiRoot.h\"\n");
    write("src/engine/physics/Up.h", "#include <engine/ui/UiWidget.h>\n#include \"../ui/UiPanel.h\"\n");
    write("src/engine/render/Detail.cpp", "#include \"engine/physics/detail/PhysicsWorld.h\"\n");
    write("src/engine/core/Top.cpp", "#include \"engine/Engine.h\"\n#include \"platform/Services.h\"\n");
    write("src/engine/sound/New.h", "#pragma once\n");
    write("src/engine/UiStray.h", "#pragma once\n");
    const std::vector<std::string> upward = UpwardIncludes(root);
    EXPECT_EQ(upward.size(), 8u) << Joined(upward);
    for (const char* expected : {"src/engine/render/Up.cpp:2:", "src/engine/physics/Up.h:1:", "src/engine/physics/Up.h:2:",
                                 "src/engine/render/Detail.cpp:1:", "src/engine/core/Top.cpp:1:",
                                 "src/engine/core/Top.cpp:2:", "\"engine/sound\" has no place",
                                 "src/engine/UiStray.h: not in a part"})
        EXPECT_TRUE(Finds(upward, expected)) << expected << "\n" << Joined(upward);
}
