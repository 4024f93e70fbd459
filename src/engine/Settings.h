#pragma once
// Stored settings: integer, float and text values by key that outlive the run (sound switches, login
// ids, guide flags). Values keep their kind: reading a key with another kind's getter gives the default.
//
// The values live in one file, read on first use. Setters only change memory and mark the store
// changed; Save writes the file atomically (mode 0600). The application saves after every frame in
// which something changed, and on exit, so a crash loses at most that frame's changes.
// A missing file starts empty; a damaged one is kept aside as "<file>.damaged" with a warning.
// Temp files that a save cut short by the process's end left beside the file are removed on reading.
// Values are never written to the log: some of them are account ids.
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since the last write. False when the write failed; the
    // changes stay pending and the next Save tries again.
    static bool Save();
    // Whether there are changes that Save has not written yet.
    static bool HasUnsavedChanges();

    // Switches to the file at path (reading it now), dropping unsaved changes of the previous file.
    static void Open(const std::string& path);
    // The file in use: the one given to Open, else DefaultPath().
    static std::string Path();
    // $DUSKHOLLOW_SETTINGS, else settings.json in the user's data folder (Paths::DataDir).
    static std::string DefaultPath();
    // As at start: the values in memory and unsaved changes dropped (nothing is written), the file
    // forgotten, so the next use reads DefaultPath() again.
    static void Reset();
};

}  // namespace engine
