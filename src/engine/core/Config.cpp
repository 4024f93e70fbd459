/*
 * Holds the program's text settings in one sorted map shared by all callers, and fills it from a
 * file. Reading goes through Get, and GetInt parses the text that Get returns. LoadFile trims each
 * line, cuts it at the equals sign and hands the pair to Set, so a later line or a later file
 * replaces an earlier value for the same key.
 */
#include "engine/core/Config.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    // Counting '\r' as blank lets files with CRLF line ends give the same values. The result is a
    // view into s and must not outlive it.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

// Built on first use, so static initialisers elsewhere may call Config. std::less<> lets find take
// a string_view without making a string.
std::map<std::string, std::string, std::less<>>& Config::Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::string Config::Get(std::string_view key, std::string_view fallback) {
    const auto& v = Values();
    const auto it = v.find(key);
    return it == v.end() ? std::string(fallback) : it->second;
}

int Config::GetInt(std::string_view key, int fallback) {
    const std::string text = Get(key, "");
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "-5" passes, while "12px" stops at 'p' and
    // "99999999999" overflows, so both give fallback.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return fallback;
    return value;
}

void Config::Set(std::string_view key, std::string_view value) { Values()[std::string(key)] = std::string(value); }

void Config::Clear() { Values().clear(); }

bool Config::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string_view l = Trim(line);
        if (l.empty() || l.front() == '#') continue;
        const auto eq = l.find('=');
        if (eq == std::string_view::npos || Trim(l.substr(0, eq)).empty()) {
            Log::Warning("config " + path + ": line " + std::to_string(number) + " is not key=value, skipped");
            continue;
        }
        // Only the first '=' splits, so "a=b=c" stores "b=c" under "a". "a=" stores an empty
        // value, which Get returns instead of its fallback.
        Set(Trim(l.substr(0, eq)), Trim(l.substr(eq + 1)));
    }
    return true;
}

std::string Config::DefaultPath() {
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* p = std::getenv("DUSKHOLLOW_CONFIG"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/duskhollow/duskhollow.conf";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/duskhollow/duskhollow.conf";
    return "duskhollow.conf";
}

}  // namespace engine
