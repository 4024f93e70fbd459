/*
 * Checks that a write replaces the whole file with the given mode, creates missing folders
 * privately, and leaves the old state alone when it fails. EntriesIn counts what is left in a
 * folder, which is how a stray temporary file would show.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TempFolder.h"

using engine::AtomicFile;

namespace {

size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += (void(e), 1);
    return n;
}

}  // namespace

TEST(AtomicFile, ReplacesContentWithTheGivenModeAndMakesFolders) {
    TempFolder dir;
    const std::string path = dir / "a/b/file.json";
    ASSERT_TRUE(AtomicFile::Write(path, "first", 0644));
    TempFolder::WriteAll(path, "first");
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    // The file is at 0666 by now, so the 0600 checked below must come from this write. The
    // explicit length 7 keeps the bytes after the embedded null.
    ASSERT_TRUE(AtomicFile::Write(path, std::string("sec\0ond", 7), 0600));
    EXPECT_EQ(*AtomicFile::Read(path), std::string("sec\0ond", 7));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "a/b").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(EntriesIn(dir / "a/b"), 1u);
}

TEST(AtomicFile, FailedReplaceLeavesTheOldStateAndNoTempFile) {
    TempFolder dir;
    const std::string target = dir / "busy";
    std::filesystem::create_directory(target);
    TempFolder::WriteAll(target + "/child", "old");  // rename cannot replace a non-empty folder
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "new", 0600, &error));
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(TempFolder::ReadAll(target + "/child"), "old");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFile, ReadTellsMissingFromOtherFailures) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(dir / "none", &error));
    EXPECT_EQ(error, "not found");
    // A folder exists but cannot be read as a file. The string still holds the earlier message, so
    // this call must replace it.
    EXPECT_FALSE(AtomicFile::Read(dir.Path(), &error));
    EXPECT_NE(error, "not found");
}
