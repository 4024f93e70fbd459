/*
 * Replaces files as a whole and reads them back. Write makes the folder, fills a temporary file
 * beside the target, syncs it and renames it over the target, so whoever opens the path finds the
 * old contents or the new ones, never a mix. Temporaries left by an interrupted run are known by
 * their name pattern, which RemoveStaleTemps uses to delete them. Failures of reading and writing
 * come back in the result, with an optional text.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

void SetError(std::string* error, const std::string& what) {
    // Reads errno, so it has to run right after the call that failed.
    if (error) *error = what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is simply made again.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6;  // the XXXXXX of mkostemps

// "<base>.XXXXXX.tmp" with XXXXXX of mkostemps' letters and digits.
bool IsTempOf(std::string_view name, std::string_view base) {
    // For base save.json, save.json.a1B2c3.tmp passes with 9 + 1 + 6 + 4 = 20 characters. The
    // length test also keeps the indexing after it in range.
    if (name.size() != base.size() + 1 + kTempRandom + kTempSuffix.size()) return false;
    if (!name.starts_with(base) || name[base.size()] != '.' || !name.ends_with(kTempSuffix)) return false;
    for (const char c : name.substr(base.size() + 1, kTempRandom))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

int AtomicFile::RemoveStaleTemps(const std::string& path) {
    const std::string base = std::filesystem::path(path).filename().string();
    if (base.empty()) return 0;
    return RemoveFiles(FolderOf(path), [&base](std::string_view name) { return IsTempOf(name, base); });
}

int AtomicFile::RemoveFiles(const std::string& folder, const std::function<bool(std::string_view name)>& which) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return 0;
    int removed = 0;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        if (!which(name) || !it->is_regular_file(ec)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool AtomicFile::MakeFolder(const std::string& folder, std::string* error) {
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(folder)) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            SetError(error, "cannot create folder " + built.string());
            return false;
        }
    }
    struct stat st {};
    // EEXIST above also covers a plain file of that name, so what stands there is checked.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error) *error = folder + " is not a folder";
        return false;
    }
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view data, unsigned mode, std::string* error) {
    const std::string folder = FolderOf(path);
    if (!MakeFolder(folder, error)) return false;

    std::string name = path + ".XXXXXX.tmp";
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    // The 4 is the length of .tmp, which stays behind the random letters. The file lies in the
    // target's folder because rename works only within one filesystem.
    const int fd = ::mkostemps(buf.data(), 4, O_CLOEXEC);  // created 0600
    if (fd < 0) {
        SetError(error, "cannot create temp file in " + folder);
        return false;
    }
    name = buf.data();
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    if (!ok) SetError(error, "cannot set mode of " + name);
    if (ok && !(ok = WriteAll(fd, data))) SetError(error, "cannot write " + name);
    // Synced before the rename; otherwise a crash could leave the new name on data that never
    // reached the disk.
    if (ok && !(ok = ::fsync(fd) == 0)) SetError(error, "cannot sync " + name);
    // close runs on failure too, but its error is told only if nothing failed earlier, so the
    // first cause stays.
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, "cannot close " + name);
    }
    if (ok && !(ok = ::rename(name.c_str(), path.c_str()) == 0)) SetError(error, "cannot rename over " + path);
    if (!ok) {
        ::unlink(name.c_str());
        return false;
    }
    // The rename is only durable once the folder entry is on disk.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new contents are in place, so trouble with the folder sync does not turn the
    // result into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno == ENOENT || errno == ENOTDIR ? "not found" : std::strerror(errno);
        return std::nullopt;
    }
    std::string out;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        // An empty file ends here at once and gives an empty string, not nullopt.
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace engine
