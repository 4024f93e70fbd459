/*
 * Maps a name to one file in the data folder and moves a five-word header plus an opaque string of
 * fields in and out of it. SaveData encodes the object and passes through WriteFile; LoadData gets
 * the checked header and the undecoded fields from ReadFile and decodes them itself. Both
 * directions ask FilePath first, so a refused name ends the call before the disk is touched.
 * Nothing is remembered between calls, and failures are logged.
 */
#include "model/DeviceManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"

namespace {

constexpr std::uint32_t kMagic = DeviceTag("DHDF");
constexpr std::size_t kMaxNameLength = 128;
constexpr std::size_t kMaxSerialLength = 20;

// The cast matters because isalnum is undefined for negative values, which a byte above 127 gives
// where char is signed.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

}  // namespace

std::string DeviceManager::deviceFilePath() { return engine::Paths::DataDir() + "/SaveData"; }

std::optional<std::string> DeviceManager::FilePath(std::string_view name) {
    // The empty test is needed because all_of is true for an empty range. Neither "/" nor "."
    // passes, so a name stays a single path component: "a/b" and ".." are refused.
    if (name.empty() || name.size() > kMaxNameLength || !std::all_of(name.begin(), name.end(), IsNameCharacter)) {
        engine::Log::Warning("a device file name may hold only letters, digits, \"_\" and \"-\": refused");
        return std::nullopt;
    }
    return deviceFilePath() + "/" + std::string(name) + ".dat";
}

bool DeviceManager::WriteFile(std::string_view name, std::uint32_t tag, bool present, std::uint32_t count,
                              const std::string& fields) {
    const std::optional<std::string> path = FilePath(name);
    if (!path) return false;
    DeviceFields header;
    // The order of these five words must match the Take calls in ReadFile. They occupy 20 bytes,
    // and the fields follow directly.
    header.PutUInt32(kMagic);
    header.PutUInt32(kVersion);
    header.PutUInt32(tag);
    header.PutUInt32(present ? 1 : 0);
    header.PutUInt32(count);
    // A save cut short (the process killed) leaves its temp file; the next save of the name removes it.
    if (const int stale = engine::AtomicFile::RemoveStaleTemps(*path); stale > 0)
        engine::Log::Warning("the device file \"" + std::string(name) + "\": " + std::to_string(stale) +
                             " temporary files of an unfinished save removed");
    std::string error;
    // Header and fields go out in one call, so the replaced file holds both or the old one stays.
    // Mode 0600 lets the owner alone read and write it.
    if (!engine::AtomicFile::Write(*path, header.Bytes() + fields, 0600, &error)) {
        engine::Log::Warning("the device file \"" + std::string(name) + "\" was not saved: " + error);
        return false;
    }
    return true;
}

std::optional<DeviceManager::Contents> DeviceManager::ReadFile(std::string_view name, std::uint32_t tag) {
    const std::optional<std::string> path = FilePath(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    // The size is checked before the content is read, so an oversized file is not brought into
    // memory. The limit is 16 * 1048576 = 16777216 bytes, and a file of exactly that size still
    // passes.
    if (ec || size > kMaxFileBytes) {
        Damaged(name, ec ? "its size cannot be read" : "it is too large");
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> bytes = engine::AtomicFile::Read(*path, &error);
    if (!bytes) {
        Damaged(name, error);
        return std::nullopt;
    }
    DeviceFields in(std::move(*bytes));
    std::uint32_t magic = 0, version = 0, fileTag = 0, present = 0;
    Contents contents;
    // The first Take that fails ends the chain, so a file shorter than the header and one with a
    // foreign first word are reported alike.
    if (!in.TakeUInt32(magic) || !in.TakeUInt32(version) || !in.TakeUInt32(fileTag) || !in.TakeUInt32(present) ||
        !in.TakeUInt32(contents.count) || magic != kMagic) {
        Damaged(name, "it is no device file");
        return std::nullopt;
    }
    // The test is for equality: raising kVersion makes files of earlier versions load as nothing
    // too.
    if (version != kVersion) {
        Damaged(name, "it is of format version " + std::to_string(version));
        return std::nullopt;
    }
    if (fileTag != tag) {
        Damaged(name, "it holds another type");
        return std::nullopt;
    }
    // A saved null is a bare header, as SaveData passes count 0 and no fields for it. A present
    // word of 0 with a count of 3, or with bytes behind it, is therefore refused.
    if (present > 1 || (present == 0 && (contents.count != 0 || in.Left() != 0))) {
        Damaged(name, "its header is damaged");
        return std::nullopt;
    }
    contents.present = present == 1;
    // The reader already stands behind the header, so the Left() test in LoadData counts field
    // bytes alone.
    contents.fields = std::move(in);
    return contents;
}

void DeviceManager::Damaged(std::string_view name, std::string_view why) {
    engine::Log::Warning("the device file \"" + std::string(name) + "\" loads as nothing: " + std::string(why));
}

int DeviceManager::RemoveStaleTemps() {
    // Every "<name>.dat" that has a temp beside it ("<name>.dat.XXXXXX.tmp"); AtomicFile knows its
    // temps' names and removes those of each.
    std::set<std::string> saved;
    std::error_code ec;
    // The error code overloads end the walk instead of throwing; a folder that does not exist yet
    // gives no entries and a result of 0.
    for (std::filesystem::directory_iterator it(deviceFilePath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const std::size_t at = file.rfind(".dat.");
        // For "hero.dat.ab12cd.tmp" the match is at 4, and the first 8 characters give "hero.dat".
        // The set merges several temps of one file, and removal waits until the walk is over, so
        // the folder does not change under the iterator.
        if (at != std::string::npos && file.ends_with(".tmp")) saved.insert(file.substr(0, at + 4));
    }
    int removed = 0;
    for (const std::string& file : saved) removed += engine::AtomicFile::RemoveStaleTemps(deviceFilePath() + "/" + file);
    if (removed > 0)
        engine::Log::Warning("the device files: " + std::to_string(removed) + " temporary files of unfinished saves removed");
    return removed;
}

void DeviceManager::DeleteFile(std::string_view name) {
    const std::optional<std::string> path = FilePath(name);
    if (!path) return;
    std::error_code ec;
    // Removing a missing file leaves the error code clear, so the warning below reports real
    // failures.
    std::filesystem::remove(*path, ec);
    if (ec) engine::Log::Warning("the device file \"" + std::string(name) + "\" cannot be deleted: " + ec.message());
}

void DeviceManager::VerifyDirectory(const std::string& path) {
    std::string error;
    if (!engine::AtomicFile::MakeFolder(path, &error)) engine::Log::Warning("no folder " + path + ": " + error);
}

bool DeviceManager::VerifyDataFile(const std::string& folder, const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(folder) / file, ec);
}

std::optional<std::string> DeviceManager::AccountFileName(std::string_view userSerial, std::string_view suffix) {
    const bool digits = !userSerial.empty() && userSerial.size() <= kMaxSerialLength &&
                        std::all_of(userSerial.begin(), userSerial.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        engine::Log::Warning("a user serial of digits only names the account's device files; this one is refused");
        return std::nullopt;
    }
    // The suffix is not checked here; FilePath tests the joined name when the file is used.
    return std::string(userSerial) + std::string(suffix);
}
