#pragma once
// Application configuration: text values by key (server addresses, service keys, cipher settings).
// Each caller names its own default; a config file or a test may override any key.
// The file format is one "key=value" per line; blank lines and lines starting with '#' are skipped.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    // The value set for key, or fallback when nothing set it.
    static std::string Get(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static void Set(std::string_view key, std::string_view value);
    static void Clear();

    // Reads a config file over the current values. A missing file is not an error (returns false
    // quietly); malformed lines are skipped with a warning.
    static bool LoadFile(const std::string& path);

    // The default config file: $DUSKHOLLOW_CONFIG, else $XDG_CONFIG_HOME/duskhollow/duskhollow.conf,
    // else ~/.config/duskhollow/duskhollow.conf.
    static std::string DefaultPath();

private:
    static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace engine
