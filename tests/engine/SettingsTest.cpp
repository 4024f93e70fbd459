/*
 * Checks the key-value store against real files in a temporary folder. Most tests change values in
 * memory, write them with Save or SaveInBackground, then call Reopen so that what they read next
 * comes from disk. Others put a prepared file or folder at the path first and check what opening
 * it does. LogCapture must exist before the call under test, since it sees only the lines logged
 * during its life. The last test needs no store and only checks how environment variables choose
 * the path.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "support/GameReset.h"

using engine::Settings;

namespace {

unsigned ModeOf(const std::string& path) {
    // Zeroed first, so a path that stat cannot reach gives mode 0, which matches no expected mode.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Drops the file type bits and keeps the permissions: 0100600 becomes 0600.
    return st.st_mode & 0777;
}

// Every log line written while the object lives.
struct LogCapture {
    // Declared before the hook, so it is built first and destroyed last and the hook has a list to
    // write to for its whole life.
    std::vector<std::string> lines;
    // The callback holds this, so the object must stay where it was made. Only the message is
    // stored, and Mentions searches nothing else.
    engine::ScopedLogHook hook{
        [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); }};
    bool Mentions(const std::string& s) const {
        for (const auto& l : lines) {
            if (l.find(s) != std::string::npos) return true;
        }
        return false;
    }
};

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Points the store at this test's own file, which is why a test can Save without opening
        // anything first.
        ResetGame(File());
    }
    // Runs before m_dir is destroyed, so the store has left the folder by the time it goes.
    void TearDown() override { ResetGame(); }
    // Reads the same path again, which shows what really reached the disk.
    void Reopen() { Settings::Open(m_dir / "settings.json"); }
    std::string File() const { return m_dir / "settings.json"; }

    TempFolder m_dir;
};

}  // namespace

TEST_F(SettingsTest, EveryKindAndAnyBytesSurviveSaveAndReload) {
    // These texts would break a careless writer: separators, quotes, control characters, bytes
    // that are not valid UTF-8 and a zero byte. The binary value gives its length because a plain
    // literal would end at the zero byte.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"GuestLoginID", "a;b;c"},
        {"NickName", "피난처 \"주민\" 'x'"},
        {"LockCitizens", "{\"citizens\": [1, 2]}\n\r\tend\\"},
        {"binary", std::string("\xff\xfe\x00\x80z", 5)},
        {std::string("\xc3\x28key;\n", 6), "value with a bad key"},
        {"empty", ""},
    };
    for (const auto& [k, v] : texts) Settings::SetString(k, v);
    Settings::SetInt("GuideStep", 3);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int expression.
    Settings::SetInt("min", -2147483647 - 1);
    Settings::SetInt("max", 2147483647);
    Settings::SetFloat("volume", 0.1f);
    // JSON has no number for infinity, so the file needs some other form for it that still reads
    // back as a float.
    Settings::SetFloat("inf", INFINITY);
    EXPECT_FALSE(std::filesystem::exists(File())) << "setters only change memory";
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(Settings::HasUnsavedChanges());

    Reopen();
    // The default differs from each stored text, so a lost key cannot pass for the empty one.
    for (const auto& [k, v] : texts) EXPECT_EQ(Settings::GetString(k, "missing"), v) << k;
    EXPECT_EQ(Settings::GetInt("GuideStep"), 3);
    EXPECT_EQ(Settings::GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(Settings::GetInt("max"), 2147483647);
    // Exact equality: the file must hold enough digits to give back the same float.
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::GetFloat("inf"), INFINITY);

    // Only the owner may read or write the file, as it can hold login IDs.
    EXPECT_EQ(ModeOf(File()), 0600u);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temp file is left behind";
}

TEST_F(SettingsTest, KindsDefaultsAndDeletesAreKept) {
    EXPECT_EQ(Settings::GetInt("bgmSound", 1), 1);
    EXPECT_EQ(Settings::GetString("LoginType"), "");
    // Reading with a default does not create the key.
    EXPECT_FALSE(Settings::HasKey("bgmSound"));

    Settings::SetInt("bgmSound", 0);
    EXPECT_EQ(Settings::GetString("bgmSound", "x"), "x") << "another kind reads as the default";
    EXPECT_EQ(Settings::GetFloat("bgmSound", 2.5f), 2.5f);
    Settings::SetString("bgmSound", "off");  // a set replaces the kind
    EXPECT_EQ(Settings::GetInt("bgmSound", 7), 7);
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::DeleteKey("a");
    // Deleting a key that was not set does nothing and does not disturb the save that follows.
    Settings::DeleteKey("never-set");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetString("bgmSound"), "off");
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_EQ(Settings::GetInt("b"), 2);

    Settings::DeleteAll();
    // Saving the emptied store must overwrite the old entries, or Reopen would bring b and
    // bgmSound back.
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_FALSE(Settings::HasKey("b"));
    EXPECT_FALSE(Settings::HasKey("bgmSound"));
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndDefaultsServe) {
    const std::string garbage = "{\"entries\": [ {\"key\": \"GuestLoginID\", \"string\": \"secret-id\" ";  // cut short
    TempFolder::WriteAll(File(), garbage);
    LogCapture log;
    Reopen();
    EXPECT_EQ(Settings::GetString("GuestLoginID", "none"), "none");
    EXPECT_TRUE(log.Mentions("damaged"));
    // The report may say that the file is damaged but must not quote its content, which can hold
    // an ID.
    EXPECT_FALSE(log.Mentions("secret-id"));
    EXPECT_EQ(TempFolder::ReadAll(File() + ".damaged"), garbage);

    // Saving after the damage starts a fresh file and leaves the set-aside copy as it was, byte
    // for byte.
    Settings::SetString("LoginType", "GUEST");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetString("LoginType"), "GUEST");
    EXPECT_EQ(TempFolder::ReadAll(File() + ".damaged"), garbage);
}

TEST_F(SettingsTest, UnreadableEntriesAreSkippedOthersLoad) {
    // Two of the ten entries are good. The others fail one by one: 4294967296 is 2^32 and too big
    // for an int, 1.5 is not whole, zz is not hex, abc has an odd number of digits, 1e300 is
    // beyond a float, and the rest lack a kind, a key or an object.
    TempFolder::WriteAll(File(), R"({"format": 1, "entries": [
        {"key": "ok", "int": 5},
        {"key": "big", "int": 4294967296},
        {"key": "frac", "int": 1.5},
        {"key": "hexbad", "string": {"hex": "zz"}},
        {"key": "odd", "string": {"hex": "abc"}},
        {"key": "nokind"},
        {"int": 3},
        "not an object",
        {"key": "word", "string": {"hex": "68690a"}},
        {"key": "f", "float": 1e300}
    ]})");
    LogCapture log;
    Reopen();
    EXPECT_EQ(Settings::GetInt("ok"), 5);
    // Hex 68 69 0a is h, i and a newline.
    EXPECT_EQ(Settings::GetString("word"), "hi\n");
    for (const char* key : {"big", "frac", "hexbad", "odd", "nokind", "f"}) EXPECT_FALSE(Settings::HasKey(key)) << key;
    // Six of the eight are checked by key above; the entry without a key and the bare string show
    // up only in this count.
    EXPECT_TRUE(log.Mentions("8 unreadable entries"));
}

TEST_F(SettingsTest, FailedWriteKeepsChangesPendingAndLogsNoValue) {
    // A plain file cannot have children, so a settings path below it makes every write fail,
    // whatever rights the test runs with.
    const std::string blocker = m_dir / "file";
    TempFolder::WriteAll(blocker, "x");
    Settings::Open(blocker + "/settings.json");  // its folder cannot be made
    Settings::SetString("GoogleLoginID", "g-123456789");
    LogCapture log;
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(Settings::HasUnsavedChanges());
    EXPECT_FALSE(log.lines.empty());
    EXPECT_FALSE(log.Mentions("g-123456789"));
}

TEST_F(SettingsTest, BackgroundSavesWriteTheWholeStoreAtomicallyAndAFailedOneIsWrittenAgain) {
    Settings::SetInt("a", 1);
    Settings::SaveInBackground();
    Settings::SetInt("b", 2);  // after the hand-over: not in that write
    // Blocks until the background write has ended; without it the checks below would race with the
    // writer.
    Settings::WaitForWrites();
    // The first write carried only a, and finishing it must not mark the later change to b as
    // saved.
    EXPECT_TRUE(Settings::HasUnsavedChanges()) << "b is not written yet";
    Settings::SaveInBackground();
    Settings::SaveInBackground();  // nothing changed since: no second write
    Settings::WaitForWrites();
    EXPECT_FALSE(Settings::HasUnsavedChanges());
    Reopen();
    EXPECT_EQ(Settings::GetInt("a"), 1);
    EXPECT_EQ(Settings::GetInt("b"), 2);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"}) << "no temp file is left";

    const std::string blocker = m_dir / "file";
    TempFolder::WriteAll(blocker, "x");
    Settings::Open(blocker + "/settings.json");  // its folder cannot be made
    Settings::SetString("GoogleLoginID", "g-123456789");
    LogCapture log;
    Settings::SaveInBackground();
    Settings::WaitForWrites();
    // The failure is known only after the wait, and the pending mark has to survive it so that a
    // later save tries again.
    EXPECT_TRUE(Settings::HasUnsavedChanges()) << "the failed write leaves its changes unsaved";
    EXPECT_FALSE(log.lines.empty());
    EXPECT_FALSE(log.Mentions("g-123456789"));
    EXPECT_FALSE(Settings::Save()) << "Save writes them again, and fails again";
}

TEST_F(SettingsTest, FileThatCannotBeReadIsNeverOverwritten) {
    // Unlike a damaged file, which is set aside, a path that cannot be read makes Save refuse,
    // because its content is unknown and might be lost.
    std::filesystem::create_directory(File());  // reads fail on a folder
    TempFolder::WriteAll(File() + "/inside", "keep");
    Reopen();
    Settings::SetInt("x", 1);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(TempFolder::ReadAll(File() + "/inside"), "keep");
}

TEST_F(SettingsTest, TempFilesOfUnfinishedSavesAreRemovedAtStartAndNothingElse) {
    Settings::SetInt("kept", 7);
    ASSERT_TRUE(Settings::Save());
    // What writes cut short by a kill leave behind, and names that only look alike.
    const std::vector<std::string> stale = {"settings.json.a1B2c3.tmp", "settings.json.ZZZZZZ.tmp"};
    // A leftover is the settings name, a dot, six letters or digits and .tmp. Each name here
    // misses by one thing: no middle part, five characters, a trailing tilde, another base name, a
    // dash, or another ending.
    const std::vector<std::string> others = {"settings.json.tmp",        "settings.json.a1B2c.tmp",
                                             "settings.json.a1B2c3.tmp~", "other.json.a1B2c3.tmp",
                                             "settings.json.a-B2c3.tmp",  "settings.json.damaged"};
    for (const auto& name : stale) TempFolder::WriteAll(m_dir / name, "{\"entries\": [");
    for (const auto& name : others) TempFolder::WriteAll(m_dir / name, "x");
    std::filesystem::create_directory(m_dir / "settings.json.q1w2e3.tmp");  // not a file: left alone

    LogCapture log;
    // Opening does the clean-up; the finished settings file beside the leftovers must still load.
    Reopen();
    EXPECT_EQ(Settings::GetInt("kept"), 7);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(m_dir / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(m_dir / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "settings.json.q1w2e3.tmp"));
    EXPECT_TRUE(log.Mentions("2 temporary files of an unfinished save removed"));
}

TEST(SettingsPath, EnvironmentChoosesTheFile) {
    // A null pointer means that the variable is unset in that case.
    struct Case {
        const char* settings;
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // Each row drops the strongest variable left. The data folder is used as it is, while the XDG
    // folder and the home fallback add a duskhollow folder. A relative XDG path is passed over as
    // if it were unset.
    const Case cases[] = {
        {"/s/custom.json", "/d", "/x", "/h", "/s/custom.json"},
        {nullptr, "/d", "/x", "/h", "/d/settings.json"},
        {nullptr, nullptr, "/x", "/h", "/x/duskhollow/settings.json"},
        {nullptr, nullptr, "relative", "/h", "/h/.local/share/duskhollow/settings.json"},
        {nullptr, nullptr, nullptr, "/h", "/h/.local/share/duskhollow/settings.json"},
    };
    const char* names[] = {"DUSKHOLLOW_SETTINGS", "DUSKHOLLOW_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // Copies, because setenv may invalidate what getenv returned; nullopt keeps an unset variable
    // apart from an empty one.
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names) {
        saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
    }
    for (const Case& c : cases) {
        // Same order as names, since both are walked with one index.
        const char* values[] = {c.settings, c.dataDir, c.xdg, c.home};
        for (int i = 0; i < 4; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(Settings::DefaultPath(), c.expected);
    }
    // Puts the process environment back, as later tests in this program share it.
    for (int i = 0; i < 4; ++i) saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}
