/*
 * Builds a small asset tree on disk and loads from it, checking which file a path finds, what is
 * cached and what is refused. Since the cache sits behind static calls, tests change or relink
 * files between loads to tell a cached answer from a fresh look-up. Warning and exception counts
 * show whether a failure was reported again or answered from the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "EngineFixture.h"
#include "engine/core/Resources.h"

using engine::Resources;
namespace fs = std::filesystem;

namespace {

struct Sprite {
    std::string pixels;
};

class ResourcesTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folders;
        // remove_all then clears leftovers from an earlier process with the same id.
        base = fs::path(testing::TempDir()) / ("dh_resources_" + std::to_string(getpid()));
        fs::remove_all(base);
        root = base / "assets";
        fs::create_directories(root / "Csv_global");
        fs::create_directories(root / "UI");
        Write(root / "Csv_global" / "language_fix.txt", "\xEF\xBB\xBFid;korean\r\nA;B\r\n");
        Write(root / "UI" / "Back.spr", "pixels");
        Write(root / "UI" / "Back.png", "other");
        Write(base / "secret.txt", "outside");
        // The link's own path lies inside the root and has no "..", so only following it reveals
        // that its target is outside.
        fs::create_symlink(base / "secret.txt", root / "UI" / "Link.txt");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        fs::remove_all(base);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Binary mode keeps the byte-order mark and "\r\n" as given.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    fs::path base, root;
};

}  // namespace

TEST_F(ResourcesTest, TextIsLoadedOnceByPathWithOrWithoutItsExtension) {
    const auto text = Resources::LoadText("Csv_global/language_fix");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "id;korean\r\nA;B\r\n");  // byte-order mark dropped
    Write(root / "Csv_global" / "language_fix.txt", "changed");
    // Compares pointers, not text: the same object must come back although the file now says
    // "changed".
    EXPECT_EQ(Resources::LoadText("Csv_global/language_fix"), text);  // cached
    EXPECT_EQ(*Resources::LoadText("Csv_global/language_fix.txt"), "changed");  // another key
    EXPECT_EQ(*Resources::LoadText("UI/Back"), "other");  // first match by name: Back.png
    EXPECT_EQ(Count(engine::LogType::Warning), 0);
}

TEST_F(ResourcesTest, MissingAndEscapingPathsGiveNullWithOneWarningEach) {
    // Six paths are loaded twice and give six warnings, so a failure is cached and reported once.
    // "UI/../../secret.txt" climbs from UI to the root and then to base, where the file does
    // exist.
    for (const char* path : {"Nope/none", "../secret.txt", "UI/../../secret.txt", "/etc/hostname", "UI/Link.txt", ""}) {
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    }
    EXPECT_EQ(Count(engine::LogType::Warning), 6);
    // A missing file that appears later stays missing until the cache is cleared.
    fs::create_directories(root / "Nope");
    Write(root / "Nope" / "none.txt", "now here");
    EXPECT_EQ(Resources::LoadText("Nope/none"), nullptr);
    // Dropping unused entries keeps the remembered failure; only Clear makes the path be looked up
    // again.
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::LoadText("Nope/none"), nullptr);
    Resources::Clear();
    EXPECT_NE(Resources::LoadText("Nope/none"), nullptr);
}

// Folders' real paths are kept between look-ups: a folder link moved out of the asset folder after
// a file was found through it, or the asset folder itself moved by its link, is seen at once.
TEST_F(ResourcesTest, AFolderLinkMovedOutsideIsRefusedAtTheNextLookUp) {
    fs::create_directories(root / "Inside");
    fs::create_directories(base / "Outside");
    for (const char* name : {"A.txt", "B.txt", "C.txt"}) {
        Write(root / "Inside" / name, "in");
        Write(base / "Outside" / name, "out");
    }
    fs::create_directory_symlink(root / "Inside", root / "Linked");
    ASSERT_NE(Resources::LoadText("Linked/A"), nullptr);
    EXPECT_EQ(*Resources::LoadText("Linked/A"), "in");
    fs::remove(root / "Linked");
    fs::create_directory_symlink(base / "Outside", root / "Linked");
    // B and C have not been loaded before, so these look-ups cannot be answered by the entry
    // cached for "Linked/A".
    EXPECT_EQ(Resources::LoadText("Linked/B"), nullptr);
    EXPECT_EQ(Resources::LoadText("Linked/C.txt"), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 2);

    // The asset folder reached through a link that then points at another folder.
    fs::create_directories(base / "other" / "UI");
    Write(base / "other" / "UI" / "Back.png", "elsewhere");
    fs::create_directory_symlink(root, base / "current");
    Resources::SetRoot(base / "current");
    EXPECT_EQ(*Resources::LoadText("UI/Back.png"), "other");
    fs::remove(base / "current");
    fs::create_directory_symlink(base / "other", base / "current");
    // Leaving out the extension makes this a different key from "UI/Back.png" above, so it needs a
    // look-up of its own through the moved link.
    EXPECT_EQ(*Resources::LoadText("UI/Back"), "elsewhere");
}

TEST_F(ResourcesTest, OwnTypesAreCachedByTypeAndPathAndUnusedOnesCanBeDropped) {
    int loads = 0;
    // Counts its calls, so the checks on loads below can tell a cache hit from a second read.
    const Resources::Loader<Sprite> load = [&](const fs::path& file) {
        ++loads;
        std::ifstream in(file);
        auto sprite = std::make_shared<Sprite>();
        in >> sprite->pixels;
        return sprite;
    };
    auto sprite = Resources::Load<Sprite>("UI/Back.spr", load);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pixels, "pixels");
    EXPECT_EQ(Resources::Load<Sprite>("UI/Back.spr", load), sprite);
    EXPECT_EQ(*Resources::LoadText("UI/Back.spr"), "pixels");  // same path, other type: its own entry
    EXPECT_EQ(loads, 1);

    const Resources::Loader<Sprite> refuse = [](const fs::path&) { return nullptr; };
    EXPECT_EQ(Resources::Load<Sprite>("UI/Back.png", refuse), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);

    // Added as const Sprite yet found as Sprite, so constness does not separate entries. The
    // loader is not run for it: loads goes from 1 to 2 only through the reload at the end.
    Resources::Add<const Sprite>("Made/InCode", std::make_shared<Sprite>(Sprite{"code"}));
    EXPECT_EQ(Resources::Load<Sprite>("Made/InCode", load)->pixels, "code");

    // This is the last pointer held outside the cache. Without the reset the sprite would still be
    // in use, UnloadUnused would keep it and loads would stay 1.
    sprite.reset();
    Resources::UnloadUnused();
    EXPECT_NE(Resources::Load<Sprite>("UI/Back.spr", load), nullptr);
    EXPECT_EQ(loads, 2);
}

TEST_F(ResourcesTest, AThrowingLoaderIsReportedAndCachedAsMissing) {
    const Resources::Loader<Sprite> bad = [](const fs::path&) -> std::shared_ptr<Sprite> {
        throw std::runtime_error("corrupt");
    };
    EXPECT_EQ(Resources::Load<Sprite>("UI/Back.spr", bad), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Back.spr", bad), nullptr);
    // Two loads give one exception and one warning, so the second is answered from the cache
    // without running the loader again.
    EXPECT_EQ(Count(engine::LogType::Exception), 1);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}

TEST_F(ResourcesTest, TheDefaultFolderIsTheAssetsFolderOrTheConfiguredOne) {
    // Undoes the root chosen in SetUp, so the relative default applies and the fixture's files are
    // not found until SetRoot is called again.
    ResetGame();
    EXPECT_EQ(Resources::Root(), fs::path("assets"));
    EXPECT_EQ(Resources::Resolve("UI/Back"), std::nullopt);
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Resolve("UI/Back.spr"), root / "UI" / "Back.spr");
}
