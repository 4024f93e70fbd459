// The data bundle through the server client against the stand-in content server: the first start
// downloads and caches it, a later start of the same version reads the cache and sends nothing, a
// new version downloads again; failed, cut and damaged downloads read no table and let the queue
// go on; a damaged cache file is fetched again; a table fault goes no further.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/CsvManager.h"
#include "engine/core/Config.h"
#include "model/RoomManager.h"
#include "platform/JsonMap.h"
#include "shell/AnswerRoutes.h"
#include "shell/AssetBundleLoader.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/ScopedEnv.h"
#include "support/ServiceFixture.h"
#include "support/ZipFile.h"

using stubserver::Fault;
using stubserver::Script;
using stubserver::UrlKind;

namespace {

// Start(version) resets the game but leaves the cache folder as it is, so a second Start in one
// test acts as a later launch on the same device. Download then runs the loader with a second
// request behind it, and the checks look at the server's requests, the scene's calls and the cache
// folder.
class AssetBundleLoaderTest : public servicetest::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        const auto port = m_server.Start();
        ASSERT_TRUE(port) << port.Error();
        m_server.ServeBundle(DH_SAMPLE_BUNDLE);
        Start(205);
    }
    void TearDown() override {
        m_server.Stop();
        ServiceFixture::TearDown();
    }

    // A start of the game up to the download: fresh state, the server client, the login's handler.
    void Start(std::uint32_t version) {
        // Must come first: the settings, the scene and the handlers below are set up on the fresh
        // state.
        ResetGame();
        engine::Config::Set(WebServer::kContentBaseSetting, m_server.BaseUrl());
        WebServer::Instance()->SetServerDomain(m_server.BaseUrl());
        PlayerManager::GetInst().m_iAssetBundleVer = version;
        scene = MakeScene(SceneDialogHost::Scene::Login);
        completed = 0;
        // Counts the rooms' floors at the very moment the login would go on, so a test can tell
        // that the tables were read before the success handler and not merely by the end.
        AnswerRoutes::AddSuccess(std::string(WebServer::kAssetBundleApi), [this](AnswerRoutes::Request&) {
            floorsAtCompletion = RoomManager::GetInst().m_lRoomFloorData.size();
            ++completed;
            return true;
        });
        // Path "a" is the request queued behind the bundle; a count of 1 shows that the queue went
        // on, whatever became of the bundle.
        AnswerRoutes::SetParser("a", [this](AnswerRoutes::Request&) { ++answeredAfter; });
        m_server.Answer("play/a", R"({"ret":{}})");
        answeredAfter = 0;
        // Last, so BundleRequests counts this start's requests alone.
        m_server.ClearRequests();
    }
    // The bundle, then a request queued behind it; until both have ended.
    bool Download() {
        AssetBundleLoader::DownAssetBundle();
        WebServer::Instance()->StartWebRequest("a", platform::JsonMap(), false, WebServer::Type::Play);
        // Both are needed: the count shows that the second answer was parsed, the flag that its
        // request has ended too.
        const bool answered = FramesUntil([&] { return !WebServer::Instance()->GetIsRequesting() && answeredAfter == 1; });
        // Before the return, so the tests can look at the cache files as soon as Download is back.
        AssetBundleLoader::WaitForCache();
        return answered;
    }
    std::size_t BundleRequests() const {
        std::size_t n = 0;
        for (const auto& r : m_server.Requests()) n += r.kind == UrlKind::Bundle;
        return n;
    }
    // The path depends on the content address set now as well as on the version, so call this
    // after Start has set the address.
    static std::string CacheFile(std::uint32_t version) {
        return AssetBundleLoader::CachePath(WebServer::AssetBundleUrl(WebServer::ContentBaseSetting(), version), version);
    }

    // m_dir belongs to a base class and so is built before this member, which needs it for the
    // path.
    ScopedEnv m_cache{"DUSKHOLLOW_CACHE_DIR", (m_dir / "cache").c_str()};
    stubserver::StubGameServer m_server;
    servicetest::FakeScene* scene = nullptr;
    int completed = 0;
    int answeredAfter = 0;
    std::size_t floorsAtCompletion = 0;
};

}  // namespace

TEST_F(AssetBundleLoaderTest, ASecondStartOfTheSameVersionReadsTheCacheAndANewVersionDownloadsAgain) {
    ASSERT_TRUE(Download());
    ASSERT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(m_server.Requests()[0].path, "global/Android/server1/AssetBundles/csv_205.duskhollow");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(floorsAtCompletion, 6u) << "the tables were read before the login went on";
    EXPECT_TRUE(CsvManager::GetInst().m_pCsvs.empty()) << "the bundle is let go";
    EXPECT_EQ(TempFolder::ReadAll(CacheFile(205)), TempFolder::ReadAll(DH_SAMPLE_BUNDLE));
    // The owner may read and write, nobody else anything: octal 600. perms::all keeps the group
    // and other bits in the comparison, so one extra bit fails it.
    EXPECT_EQ(std::filesystem::status(CacheFile(205)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    Start(205);
    ASSERT_TRUE(Download());
    EXPECT_EQ(BundleRequests(), 0u) << "no request for a cached version";
    EXPECT_EQ(m_server.RequestCount(), 1u) << "the request behind it still went";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(floorsAtCompletion, 6u);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading LOADING", "close loading",  // the cached bundle
                                                       "loading LOADING", "close loading"}));  // the next answer

    // The new version replaces the older ones and their temp files in the cache; a newer one, and
    // files of other names, stay.
    const std::filesystem::path folder = std::filesystem::path(CacheFile(205)).parent_path();
    const std::string older = std::filesystem::path(CacheFile(17)).filename().string();
    TempFolder::WriteAll(folder / older, "an old bundle");
    TempFolder::WriteAll(folder / (older + ".a1B2c3.tmp"), "part of an old bundle");
    // The address part differs from this server's, yet the file goes: the version number decides,
    // and 204 is below 206.
    TempFolder::WriteAll(folder / "csv_204-0123456789abcdef.duskhollow", "another server's old bundle");
    // 300 is above 206, so it stays; csv_x has no number to compare, so it stays too.
    TempFolder::WriteAll(folder / "csv_300-0123456789abcdef.duskhollow", "a newer bundle");
    TempFolder::WriteAll(folder / "csv_x-0123456789abcdef.duskhollow", "not ours");
    TempFolder::WriteAll(folder / "notes.txt", "not ours");
    Start(206);
    ASSERT_TRUE(Download());
    ASSERT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(m_server.Requests()[0].path, "global/Android/server1/AssetBundles/csv_206.duskhollow");
    EXPECT_TRUE(std::filesystem::exists(CacheFile(206)));
    EXPECT_EQ(completed, 1);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{std::filesystem::path(CacheFile(206)).filename().string(),
                                           "csv_300-0123456789abcdef.duskhollow", "csv_x-0123456789abcdef.duskhollow",
                                           "notes.txt"}));
}

TEST_F(AssetBundleLoaderTest, AFailedCutOrDamagedDownloadReadsNoTableShowsAnErrorAndTheQueueGoesOn) {
    const struct {
        const char* name;
        Script script;
        const char* limit = nullptr;  // the bundle's size limit, when set
    } cases[] = {
        {"not found", Script{.status = 404}},
        {"server error", Script{.status = 500}},
        {"cut after the headers", Script{.fault = Fault::CloseConnection}},
        {"empty", Script{.fault = Fault::Empty}},
        {"not a bundle", Script{.fault = Fault::Raw, .raw = "PK\x03\x04 broken"}},
        {"over its limit", Script{}, "1024"},
        {"endless", Script{.fault = Fault::Endless}, "1024"},
    };
    // No case may leave a cache file behind: the next one would then read it, send no bundle
    // request and fail the count of 1 below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(205);
        // The last two cases set 1024: the first is an ordinary answer with the whole sample,
        // which is larger than that; the second never ends by itself, so the limit has to stop it.
        if (c.limit) engine::Config::Set(WebServer::kBundleLimitSetting, c.limit);
        m_server.SetScript("bundle", c.script);
        // True even here: the request behind the bundle is answered although the bundle failed.
        ASSERT_TRUE(Download());
        EXPECT_EQ(BundleRequests(), 1u);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(RoomManager::GetInst().m_lRoomFloorData.empty()) << "no table read";
        EXPECT_FALSE(std::filesystem::exists(CacheFile(205))) << "nothing cached";
        ASSERT_FALSE(scene->calls.empty());
        EXPECT_EQ(scene->Count("close loading"), 2);
        bool shown = false;
        for (const auto& call : scene->calls) shown |= call.starts_with("ok Web server error : downAssetBundle");
        EXPECT_TRUE(shown);
    }
}

TEST_F(AssetBundleLoaderTest, ADamagedCacheFileIsFetchedAgainAndReplaced) {
    std::filesystem::create_directories(std::filesystem::path(CacheFile(205)).parent_path());
    const std::string sample = TempFolder::ReadAll(DH_SAMPLE_BUNDLE);
    // Half the sample stands for a save that was cut off. The loader finds the file, rejects it,
    // sends one request and puts the whole bundle in its place, so the login still goes on.
    TempFolder::WriteAll(CacheFile(205), sample.substr(0, sample.size() / 2));
    ASSERT_TRUE(Download());
    EXPECT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TempFolder::ReadAll(CacheFile(205)), sample);
    EXPECT_TRUE(Logged("the cached data bundle is damaged"));
}

TEST_F(AssetBundleLoaderTest, TempFilesOfACacheWriteCutShortAreRemovedAndOthersKept) {
    const std::filesystem::path folder = std::filesystem::path(CacheFile(205)).parent_path();
    std::filesystem::create_directories(folder);
    const std::string name = std::filesystem::path(CacheFile(205)).filename().string();
    const std::vector<std::string> stale = {name + ".a1B2c3.tmp", name + ".ZZZZZZ.tmp"};
    // A temp file's name is the bundle's name, a dot, six letters or digits and .tmp. These miss
    // it by one point each: five characters, an ending after .tmp, a different bundle name.
    const std::vector<std::string> kept = {name + ".a1B2c.tmp", name + ".a1B2c3.tmp.old", "other.duskhollow.a1B2c3.tmp"};
    for (const auto& file : stale) TempFolder::WriteAll(folder / file, "part of a bundle");
    for (const auto& file : kept) TempFolder::WriteAll(folder / file, "not ours");
    ASSERT_TRUE(Download());
    for (const auto& file : stale) EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    EXPECT_TRUE(Logged("the data bundle's cache: 2 temporary files of an unfinished save removed"));
}

TEST_F(AssetBundleLoaderTest, ATableFaultGoesToTheExceptionReportAndTheLoginGoesNoFurther) {
    std::filesystem::create_directories(m_dir / "bundles");
    ZipFile(m_dir / "bundles/csv_205.duskhollow", {{"language_system", "id;korean\r\nKEY;\xea\xb0\x80\r\n"}});
    // The folder is served here in place of the sample file; the zip in it is named for version
    // 205, which Start set in SetUp.
    m_server.ServeBundle(m_dir / "bundles");
    ASSERT_TRUE(Download());
    EXPECT_EQ(completed, 0);
    bool reported = false;
    for (const auto& line : logged) reported |= line.type == engine::LogType::Exception && line.message.starts_with("CsvFault");
    EXPECT_TRUE(reported);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(205))) << "a whole bundle is cached, its tables notwithstanding";
}
