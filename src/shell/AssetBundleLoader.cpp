/*
 * Brings the data tables into CsvManager, from a bundle file on disk or from a download, and then
 * lets the pending web request finish. DownAssetBundle hooks FromCache and Downloaded into the web
 * server and starts the request. Both ways check the bundle and meet in ReadTables; a download is
 * also saved in the background for a later FromCache, which waits for that write first. Update
 * shows the bytes received so far.
 */
#include "shell/AssetBundleLoader.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "data/CsvManager.h"
#include "data/LanguageManager.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "model/PlayerManager.h"
#include "shell/WebServer.h"

namespace {

// One writer for the whole program, so that WaitForCache waits for the same queue that Downloaded
// fills.
engine::AsyncFileWriter& CacheWriter() {
    static engine::AsyncFileWriter writer;
    return writer;
}

// 64-bit FNV-1a. The value becomes part of a file name, so it must stay the same from run to run;
// changing it would leave existing cache files unfound.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string BundleUrl() {
    return WebServer::AssetBundleUrl(WebServer::ContentBaseSetting(), PlayerManager::GetInst().m_iAssetBundleVer);
}

// Kilobytes are rounded up, so a single byte shows as "1 KB" and 1536 bytes as "2 KB". From
// 1048576 bytes on it is megabytes with one decimal: 1572864 gives "1.5 MB".
std::string SizeText(std::size_t bytes) {
    char text[32];
    if (bytes < (std::size_t{1} << 20)) {
        std::snprintf(text, sizeof text, "%zu KB", (bytes + 1023) / 1024);
    } else {
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    }
    return text;
}

}  // namespace

void AssetBundleLoader::DownAssetBundle() {
    Instance();
    WebServer* web = WebServer::Instance();
    // Both hooks are set before the request starts, since its handling calls them.
    web->onAssetBundleCached = [] { return Instance()->FromCache(); };
    web->onAssetBundleLoaded = [](const platform::HttpOperation& download) { Instance()->Downloaded(download); };
    web->StartWebRequest(std::string(WebServer::kAssetBundleApi), platform::JsonMap(), true, WebServer::Type::Auth);
}

std::string AssetBundleLoader::CachePath(std::string_view url, std::uint32_t version) {
    // Sixteen hex digits and the terminator. With the URL's hash in the name, the same version
    // from another content address gets a file of its own.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(url)));
    return engine::Paths::CacheDir() + "/bundles/csv_" + std::to_string(version) + "-" + hash + ".duskhollow";
}

void AssetBundleLoader::WaitForCache() {
    CacheWriter().Wait();
    if (const auto why = CacheWriter().TakeFailure()) engine::Log::Warning("the data bundle is not cached: " + *why);
}

bool AssetBundleLoader::FromCache() {
    WaitForCache();  // a bundle downloaded before is on disk (and its temp file gone) first
    const std::string path = CachePath(BundleUrl(), PlayerManager::GetInst().m_iAssetBundleVer);
    if (const int stale = engine::AtomicFile::RemoveStaleTemps(path); stale > 0)
        engine::Log::Warning("the data bundle's cache: " + std::to_string(stale) + " temporary files of an unfinished save removed");
    std::error_code ec;
    // With the error code overload a missing file or an unreadable path gives false instead of
    // throwing, and false means that the cache had nothing to offer.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    platform::Result<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
    if (!bundle) {
        engine::Log::Warning("the cached data bundle is damaged (" + bundle.Error() + "); it is fetched again");
        // Removed so that the damaged file is not tried again; a failure to remove it is ignored.
        std::filesystem::remove(path, ec);
        return false;
    }
    ReadTables(std::move(bundle).Value().TakeAllAssets());
    return true;
}

void AssetBundleLoader::Downloaded(const platform::HttpOperation& download) {
    // The order matters: a transport error has no useful status, and a body is parsed only after a
    // 200, so an error page is never taken for a bundle.
    if (!download.Error().empty()) return Refuse("the download failed: " + download.Error());
    if (download.StatusCode() != 200)
        return Refuse("the content server answered " + std::to_string(download.StatusCode()));
    const std::string& body = download.Body();
    platform::Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    if (!bundle) return Refuse("the data bundle is damaged: " + bundle.Error());
    // Written with its fsyncs on a thread of its own while the tables are read and the login goes on.
    CacheWriter().Write(CachePath(download.Url(), PlayerManager::GetInst().m_iAssetBundleVer), body, 0600);
    ReadTables(std::move(bundle).Value().TakeAllAssets());
}

void AssetBundleLoader::ReadTables(std::vector<AssetBundle::Asset> assets) {
    CsvManager& csv = CsvManager::GetInst();
    csv.m_pCsvs = std::move(assets);
    const std::optional<CsvFault> fault = csv.CsvFileRead();
    // The raw assets are needed only while the tables are read, so their memory is given back,
    // after a fault too.
    csv.m_pCsvs.clear();
    csv.m_pCsvs.shrink_to_fit();
    // A fault ends the work here: older cache files stay and the pending request is not reported
    // as successful.
    if (fault) {
        engine::ExceptionReport::Report(std::make_exception_ptr(*fault), "the tables of the data bundle");
        return;
    }
    RemoveOlderVersions(PlayerManager::GetInst().m_iAssetBundleVer);
    // Comes last, because whatever follows the request may already read the tables.
    if (WebServer* web = WebServer::Existing(); web && web->NowRequestData()) web->SuccessWebRequestData();
}

// Versions are compared as numbers: for version 12, files of 9 and 11 go, while those of 12 and 13
// stay.
int AssetBundleLoader::RemoveOlderVersions(std::uint32_t version) {
    // "csv_<version>-<hash>.duskhollow", or a temp file of one ("....XXXXXX.tmp").
    const int removed = engine::AtomicFile::RemoveFiles(engine::Paths::CacheDir() + "/bundles", [version](std::string_view name) {
        if (!name.starts_with("csv_") || name.find(".duskhollow") == std::string_view::npos) return false;
        std::uint32_t cached = 0;
        const char* first = name.data() + 4;
        const char* last = name.data() + name.size();
        const auto [stop, problem] = std::from_chars(first, last, cached);
        // The name must have digits followed by a dash. A number too large for 32 bits counts as a
        // problem and the file is kept; the end is tested before the character is read.
        return problem == std::errc() && stop != first && stop != last && *stop == '-' && cached < version;
    });
    if (removed > 0) engine::Log::Info("the data bundle's cache: " + std::to_string(removed) + " files of older versions removed");
    return removed;
}

// Ends a download that cannot be used: the reason goes to the log and into a dialog in state
// ReStart, and no table is touched.
void AssetBundleLoader::Refuse(const std::string& why) {
    engine::Log::Warning("no table is read: " + why);
    WebServer::Instance()->OpenOkPanel("Web server error : " + std::string(WebServer::kAssetBundleApi) + "\n" + why,
                                       UI_Ok::State::ReStart);
}

void AssetBundleLoader::Update() {
    const WebServer* web = WebServer::Existing();
    const WebServer::RequestData* now = web ? web->NowRequestData() : nullptr;
    // Progress is shown only for an unfinished bundle request that wants the loading panel.
    // Otherwise the count returns to 0, so the next download starts afresh.
    if (!now || now->m_strApi != WebServer::kAssetBundleApi || !now->m_isShowLoading || !now->m_pWebRequest ||
        now->m_pWebRequest->IsDone()) {
        m_shownBytes = 0;
        return;
    }
    const std::size_t bytes = now->m_pWebRequest->Body().size();
    // The panel's text is renewed only when more bytes have come, and not before the first one.
    if (bytes == m_shownBytes) return;
    m_shownBytes = bytes;
    WebServer::Instance()->OpenLoadingPanel(LanguageManager::GetInst().GetText("LOADING") + "\n" + SizeText(bytes));
}
