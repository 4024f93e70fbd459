// The source folders depend one way: a file may include headers of its own folder and of the
// folders before it in kFolderOrder, never of a folder after it (see the top README's layout).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

constexpr std::array<std::string_view, 12> kFolderOrder = {
    "engine", "platform", "data", "model", "shell", "lobby", "explore", "citizens", "items", "battle", "services", "app"};

int Rank(std::string_view folder) {
    for (std::size_t i = 0; i < kFolderOrder.size(); ++i)
        if (kFolderOrder[i] == folder) return static_cast<int>(i);
    return -1;
}

// "file:line: includes folder/header" for every include under src that runs up the order; a folder
// that is not in the order is reported too, so that a new folder gets its place.
std::vector<std::string> UpwardIncludes(const std::filesystem::path& src) {
    static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), src);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;  // src/x.cpp
        const std::string folder = relative.begin()->string();
        const int own = Rank(folder);
        if (own < 0) {
            found.push_back(relative.string() + ": folder \"" + folder + "\" has no place in the order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const int target = Rank(m[1].str());
            if (target > own) found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace

TEST(FolderOrder, NoSourceIncludesAFolderAfterItsOwn) {
    const std::filesystem::path src = std::filesystem::path(DH_FIXTURES_DIR).parent_path().parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src));
    const std::vector<std::string> upward = UpwardIncludes(src);
    EXPECT_TRUE(upward.empty()) << Joined(upward);
}

TEST(FolderOrder, TheCheckFindsAnUpwardIncludeAndANewFolder) {
    TempFolder dir;
    const std::filesystem::path src = dir / "src";
    std::filesystem::create_directories(src / "model");
    std::filesystem::create_directories(src / "shell");
    std::filesystem::create_directories(src / "extra");
    std::ofstream(src / "shell" / "Down.cpp") << "#include \"model/RoomManager.h\"\n#include \"shell/Down.h\"\n";
    std::ofstream(src / "model" / "Up.cpp") << "#include <vector>\n  #  include \"lobby/LobbyScene_Controller.h\"\n";
    std::ofstream(src / "extra" / "New.h") << "#pragma once\n";
    const std::vector<std::string> upward = UpwardIncludes(src);
    ASSERT_EQ(upward.size(), 2u) << Joined(upward);
    EXPECT_NE(Joined(upward).find("model/Up.cpp:2:"), std::string::npos) << Joined(upward);
    EXPECT_NE(Joined(upward).find("\"extra\" has no place"), std::string::npos) << Joined(upward);
}
