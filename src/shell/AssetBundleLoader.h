#pragma once
// The data bundle: fetched through the server client's request "downAssetBundle", kept in the
// user's cache folder by URL and version, and read into the tables. A component on the kept object
// "AssetBundleLoader".
//
// DownAssetBundle queues the request (empty body, loading panel, type Auth). When its turn comes,
// the bundle of PlayerManager::m_iAssetBundleVer is taken from its cache file when there is one,
// and nothing is sent; otherwise it is fetched from the content server (the loading panel shows
// how much has come) and, once it reads as a bundle, written to the cache atomically. Then every
// table is read (CsvManager::CsvFileRead), the bundle is let go, and the path's success handlers
// run: the one the login scene registers for "downAssetBundle" goes on with the login.
//
// Nothing of a failed, cut, refused or damaged download is read: an error dialog opens (its OK
// restarts at the login scene), no handler runs, and the request ends so that the queue goes on.
// A cache file that does not read as a bundle is deleted and the bundle fetched again; temp files
// that a cache write cut short by the process's end left beside it are removed first. A fault in a
// table goes to the exception report (the exception dialog) and no handler runs: the game goes no
// further with half-read tables. Once the tables of a version are read, the cache files of older
// versions are removed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetBundle.h"
#include "data/KeptInstance.h"
#include "platform/HttpClient.h"

class AssetBundleLoader : public KeptInstance<AssetBundleLoader> {
public:
    static constexpr std::string_view kObjectName = "AssetBundleLoader";

    // Queues the download and load of the bundle; the one entry point of the login.
    static void DownAssetBundle();
    // The cache file of the bundle of that URL and version.
    static std::string CachePath(std::string_view url, std::uint32_t version);
    // Removes the cache files of versions lower than version (of any URL) and their temp files;
    // returns how many. Called once the tables of a version have been read.
    static int RemoveOlderVersions(std::uint32_t version);
    // Waits until a downloaded bundle's write to the cache has ended (it runs on a thread of its
    // own); logs a write that failed.
    static void WaitForCache();

protected:
    void Update() override;

private:
    // The bundle of the current version from the cache, read into the tables; false when there is
    // no usable cache file.
    bool FromCache();
    void Downloaded(const platform::HttpOperation& download);
    void ReadTables(std::vector<AssetBundle::Asset> assets);
    void Refuse(const std::string& why);

    std::size_t m_shownBytes = 0;  // of the download, shown in the loading panel
};
