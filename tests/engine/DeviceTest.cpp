/*
 * Checks how the device's language, network state and unique id are decided. Overrides set by a
 * test win over the config, and the language falls back from there to the locale variables. The id
 * is kept in a file and read back from it, so the fixture gives each test its own folder and
 * clears overrides and config before and after.
 */
#include "engine/io/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using engine::Device;

namespace {

class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Device::ResetOverrides();
        engine::Config::Clear();
        // The data folder does not exist yet, so the first write of an id has to create it.
        Device::SetUniqueIdFile(m_dir / "data/device_id");
    }
    void TearDown() override {
        Device::ResetOverrides();
        engine::Config::Clear();
    }
    TempFolder m_dir;
};

}  // namespace

TEST_F(DeviceTest, LocaleNamesMapToLanguageNames) {
    // Chinese needs the region too: TW and HK give the traditional script, CN or no region the
    // simplified one. JA_jp shows that letter case is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},        {"en_US", "English"},
        {"de_DE.UTF-8@euro", "German"},   {"it_IT", "Italian"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},  {"zh", "ChineseSimplified"},
        {"pt_BR", "Portuguese"},          {"id_ID", "Indonesian"},
        {"vi_VN", "Vietnamese"},          {"th_TH", "Thai"},
        {"JA_jp", "Japanese"},            {"C", "Unknown"},
        {"POSIX", "Unknown"},             {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), name) << locale;
}

TEST_F(DeviceTest, LanguageComesFromTestThenConfigThenLocale) {
    // POSIX lets LC_ALL override the other two, so a value from the machine running the test has
    // to be removed.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
    ScopedEnv lang("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(Device::SystemLanguage(), "French");
    {
        // Hides LC_MESSAGES until the block ends, so LANG decides.
        ScopedEnv none("LC_MESSAGES", nullptr);
        EXPECT_EQ(Device::SystemLanguage(), "Korean");
    }
    engine::Config::Set("device.language", "Thai");
    EXPECT_EQ(Device::SystemLanguage(), "Thai");
    Device::SetSystemLanguage("Vietnamese");
    EXPECT_EQ(Device::SystemLanguage(), "Vietnamese");
}

TEST_F(DeviceTest, NetworkIsReachableUnlessConfigOrTestSaysNot) {
    EXPECT_TRUE(Device::IsNetworkReachable());
    engine::Config::Set("device.reachable", "0");
    EXPECT_FALSE(Device::IsNetworkReachable());
    Device::SetNetworkReachable(true);
    EXPECT_TRUE(Device::IsNetworkReachable());
}

TEST_F(DeviceTest, UniqueIdIsMadeOnceKeptPrivatelyAndNeverLogged) {
    std::vector<std::string> logged;
    // Collects log messages from before the first id is made; the loop below searches them for
    // both ids.
    engine::ScopedLogHook hook([&](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    const std::string id = Device::UniqueId();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    Device::SetUniqueIdFile(m_dir / "data/device_id");  // forgets the id read so far
    EXPECT_EQ(Device::UniqueId(), id) << "stable across starts";
    struct stat st {};
    ASSERT_EQ(::stat((m_dir / "data/device_id").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A new id made ahead (its write on the writer's thread) is on disk once UniqueId gives it.
    TempFolder::WriteAll(m_dir / "data/device_id", "not an id");
    // Drops the id held in memory, so the unusable content just written is read and replaced by a
    // new id.
    Device::SetUniqueIdFile(m_dir / "data/device_id");
    Device::PrepareUniqueId();
    const std::string fresh = Device::UniqueId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(TempFolder::ReadAll(m_dir / "data/device_id"), fresh + "\n");
    for (const auto& m : logged) {
        EXPECT_EQ(m.find(id), std::string::npos) << m;
        EXPECT_EQ(m.find(fresh), std::string::npos) << m;
    }
    Device::SetUniqueId("fixed");
    EXPECT_EQ(Device::UniqueId(), "fixed");
}
