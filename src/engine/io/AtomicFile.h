#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Replaces the file at path with data: writes a temp file in the same folder (created with mode, never
    // wider), fsyncs it, renames it over path and fsyncs the folder. A crash leaves the old or the new file,
    // never a torn one. Creates a missing folder (0700). On failure returns false and sets error.
    static bool Write(const std::string& path, std::string_view data, unsigned mode, std::string* error = nullptr);

    // The whole file, or nullopt when it cannot be read (error says why; "not found" when it is missing).
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);

    // Removes the temp files that Write leaves beside path when the process dies mid-write
    // ("<name>.XXXXXX.tmp" in path's folder); call it at start, before the first Write. Returns how
    // many were removed. Nothing else is touched.
    static int RemoveStaleTemps(const std::string& path);
    // Removes the regular files of folder whose names which accepts (not below it); returns how
    // many. A folder that cannot be read removes nothing.
    static int RemoveFiles(const std::string& folder, const std::function<bool(std::string_view name)>& which);

    // Creates the folder and its missing parents; new folders get mode 0700.
    static bool MakeFolder(const std::string& folder, std::string* error = nullptr);
};

}  // namespace engine
