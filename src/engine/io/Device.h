#pragma once
// Facts about the device the game runs on. Each can be overridden by a test (Set...) or by a config key;
// the override of a test wins over the config, the config over what the machine reports.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    // The system language by its English name ("Korean", "English", "ChineseSimplified", "Italian"...),
    // "Unknown" when the locale names none. From config "device.language", else the locale
    // (LC_ALL, LC_MESSAGES, LANG).
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::optional<std::string> language);
    // The language name of a POSIX locale name such as "ko_KR.UTF-8" or "zh_TW".
    static std::string LanguageOfLocale(std::string_view locale);

    // Whether the network can be reached. Config "device.reachable" (1 or 0), default reachable.
    static bool IsNetworkReachable();
    static void SetNetworkReachable(std::optional<bool> reachable);

    // A stable id of this machine: 32 lowercase hex digits, made once at random and kept in the file
    // "device_id" of the user's data folder. Never log it. A new id is on disk before UniqueId
    // gives it (it waits for the write when it has to).
    static std::string UniqueId();
    // Reads the id, or makes a new one and starts its write on a thread of its own, so that the
    // first UniqueId finds it kept (the start calls this long before the login needs the id).
    static void PrepareUniqueId();
    static void SetUniqueId(std::optional<std::string> id);
    // Where the id is kept (tests point it elsewhere); forgets the id read so far.
    static void SetUniqueIdFile(std::optional<std::string> path);

    // Drops every override set by a test.
    static void ResetOverrides();
};

}  // namespace engine
