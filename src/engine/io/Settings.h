#pragma once
// Stored settings: integer, float and text values by key that outlive the run (sound switches, login
// ids, guide flags). Values keep their kind: reading a key with another kind's getter gives the default.
//
// The values live in one file, read on first use. Setters only change memory and mark the store
// changed; Save writes the file atomically (mode 0600). The application hands the file to a
// background write after every frame in which something changed (SaveInBackground: at most one
// write a frame, none of its disk syncs on the main thread), and saves on exit, so a crash loses
// at most the changes of the frame and of the write under way.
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
    // Writes the values as they are now on a background thread (atomically, as Save) when something
    // changed, and returns at once. A write that fails is logged and leaves the changes unsaved, so
    // the next save writes them again. Save and Open wait for a write under way first.
    static void SaveInBackground();
    // Waits until the background write under way, if any, has ended.
    static void WaitForWrites();
    // Whether there are changes that Save has not written yet (a background write under way too).
    static bool HasUnsavedChanges();

    // Switches to the file at path (reading it now), dropping unsaved changes of the previous file.
    static void Open(const std::string& path);
    // The file in use: the one given to Open, else DefaultPath().
    static std::string Path();
    // $DUSKHOLLOW_SETTINGS, else settings.json in the user's data folder (Paths::DataDir).
    static std::string DefaultPath();
    // As at start: the values in memory and unsaved changes dropped (nothing is written), the file
    // forgotten, so the next use reads DefaultPath() again. A background write under way ends first.
    static void Reset();
};

}  // namespace engine
