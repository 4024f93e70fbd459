// The device files: a name never saved, saving over a longer file, null, delete, and files that are
// damaged, cut short, of another type or refused by name, each loading as null with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "model/DeviceManager.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using IntList = std::vector<std::int32_t>;

namespace {

// A type of its own, for files of another type.
struct Pair {
    std::int32_t a = 0, b = 0;
};

}  // namespace

template <>
struct DeviceFormat<Pair> {
    static constexpr std::uint32_t kTag = DeviceTag("PAIR");
    static std::uint32_t Count(const Pair&) { return 2; }
    static void Write(const Pair& p, DeviceFields& out) {
        out.PutInt32(p.a);
        out.PutInt32(p.b);
    }
    static std::optional<Pair> Read(DeviceFields& in, std::uint32_t count) {
        Pair p;
        if (count != 2 || !in.TakeInt32(p.a) || !in.TakeInt32(p.b)) return std::nullopt;
        return p;
    }
};

namespace {

class DeviceManagerTest : public enginetest::EngineFixture {
protected:
    std::string File(const std::string& name) const { return DeviceManager::deviceFilePath() + "/" + name + ".dat"; }
    std::shared_ptr<IntList> Load(const std::string& name) {
        std::shared_ptr<IntList> slot = std::make_shared<IntList>();
        const auto loaded = DeviceManager::LoadData(slot, name);
        EXPECT_EQ(loaded, slot);
        return loaded;
    }

    TempFolder m_dir;
    ScopedEnv m_data{"DUSKHOLLOW_DATA_DIR", m_dir.Path().c_str()};
};

}  // namespace

TEST_F(DeviceManagerTest, ListsReadBackAsSavedAndNullNeverSavedAndDeletedLoadAsNull) {
    EXPECT_EQ(DeviceManager::deviceFilePath(), m_dir.Path() + "/SaveData");
    EXPECT_EQ(Load("7shownCharacterList"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(DeviceManager::deviceFilePath())) << "a load makes no folder";

    ASSERT_TRUE(DeviceManager::SaveData(IntList{5, -1, 2147483647, 9}, "7shownCharacterList"));
    ASSERT_TRUE(DeviceManager::SaveData(IntList{3, 1, 2}, "7shownCharacterList"));  // shorter over longer
    ASSERT_NE(Load("7shownCharacterList"), nullptr);
    EXPECT_EQ(*Load("7shownCharacterList"), (IntList{3, 1, 2}));
    EXPECT_TRUE(DeviceManager::VerifyDataFile(DeviceManager::deviceFilePath(), "7shownCharacterList.dat"));

    ASSERT_TRUE(DeviceManager::SaveData<IntList>(nullptr, "7clearCharacterData"));
    EXPECT_EQ(Load("7clearCharacterData"), nullptr);
    ASSERT_TRUE(DeviceManager::SaveData(IntList{}, "empty"));
    ASSERT_NE(Load("empty"), nullptr);
    EXPECT_TRUE(Load("empty")->empty());

    DeviceManager::DeleteFile("7shownCharacterList");
    DeviceManager::DeleteFile("7shownCharacterList");  // missing: no error
    EXPECT_EQ(Load("7shownCharacterList"), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 0);
}

TEST_F(DeviceManagerTest, DamagedShortForeignAndNewerFilesLoadAsNullWithAWarning) {
    ASSERT_TRUE(DeviceManager::SaveData(IntList{1, 2, 3}, "good"));
    const std::string good = TempFolder::ReadAll(File("good"));
    ASSERT_TRUE(DeviceManager::SaveData(Pair{4, 5}, "pair"));
    std::string newer = good;
    newer[4] = 2;  // format version 2
    std::string manyCount = good;
    manyCount[16] = '\xff';  // a count the bytes do not hold
    std::string nullWithBytes = good;
    nullWithBytes[12] = 0;  // "null", yet with fields after it
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 10)},
        {"cut in the fields", good.substr(0, good.size() - 2)},
        {"bytes after the fields", good + "x"},
        {"another program's file", "PK\x03\x04 not ours at all"},
        {"newer version", newer},
        {"count too large", manyCount},
        {"null with fields", nullWithBytes},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempFolder::WriteAll(File("bad"), bytes);
        logged.clear();
        EXPECT_EQ(Load("bad"), nullptr);
        EXPECT_EQ(Count(engine::LogType::Warning), 1);
    }

    logged.clear();
    EXPECT_EQ(Load("pair"), nullptr) << "a file of another type";
    std::shared_ptr<Pair> pair;
    ASSERT_NE(DeviceManager::LoadData(pair, "pair"), nullptr);
    EXPECT_EQ(pair->b, 5);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}

TEST_F(DeviceManagerTest, NamesThatCouldLeaveTheFolderAreRefusedAndSerialsMustBeDigits) {
    for (const char* name : {"../outside", "a/b", "", "dot.dat", "/abs"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DeviceManager::SaveData(IntList{1}, name));
        EXPECT_EQ(Load(name), nullptr);
        DeviceManager::DeleteFile(name);
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "outside.dat"));
    EXPECT_EQ(DeviceManager::AccountFileName("120034", "shownCharacterList"), "120034shownCharacterList");
    for (const char* serial : {"", "12a", "../1", "-5", "123456789012345678901"}) {
        SCOPED_TRACE(serial);
        EXPECT_EQ(DeviceManager::AccountFileName(serial, "shownCharacterList"), std::nullopt);
    }
}

TEST_F(DeviceManagerTest, ASaveTheDiskRefusesIsFalseWithAWarning) {
    TempFolder::WriteAll(DeviceManager::deviceFilePath(), "a file where the folder should be");
    EXPECT_FALSE(DeviceManager::SaveData(IntList{1, 2}, "refused"));
    EXPECT_EQ(Load("refused"), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}

// A save cut short leaves "<name>.dat.XXXXXX.tmp"; the next save of that name removes such files
// and nothing else.
TEST_F(DeviceManagerTest, TheNextSaveRemovesTempFilesOfASaveCutShort) {
    ASSERT_TRUE(DeviceManager::SaveData(IntList{1}, "list"));
    const std::vector<std::string> stale = {File("list") + ".a1B2c3.tmp", File("list") + ".ZZZZZZ.tmp"};
    const std::vector<std::string> kept = {File("list") + ".a1B2c.tmp", File("other") + ".a1B2c3.tmp",
                                           File("list") + ".a1B2c3.tmp.old"};
    for (const auto& file : stale) TempFolder::WriteAll(file, "part of a save");
    for (const auto& file : kept) TempFolder::WriteAll(file, "not ours");
    ASSERT_TRUE(DeviceManager::SaveData(IntList{2, 3}, "list"));
    for (const auto& file : stale) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(*Load("list"), (IntList{2, 3}));
    ASSERT_EQ(Count(engine::LogType::Warning), 1);
    EXPECT_NE(logged[0].message.find("2 temporary files of an unfinished save removed"), std::string::npos);
}
