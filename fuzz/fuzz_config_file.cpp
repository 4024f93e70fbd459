// The config file on any bytes: every "key = value" line sets its key to its value (white space
// around both trimmed, a later line winning); comments, blank lines and other lines set nothing.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The lines as the file format reads them, by a separate reading of the rules.
std::map<std::string, std::string> Expected(std::string_view text) {
    std::map<std::string, std::string> values;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        const std::string_view line = Trim(text.substr(0, lf));
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        values[std::string(key)] = std::string(Trim(line.substr(eq + 1)));
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    static const fuzz::FuzzFile file("duskhollow.conf");
    file.Write(data, size);
    engine::Config::Clear();
    if (!engine::Config::LoadFile(file.Path())) fuzz::Fail("the file was not read", file.Path());
    constexpr std::string_view kUnset = "\x01unset";
    for (const auto& [key, value] : Expected(std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (engine::Config::Get(key, kUnset) != value) fuzz::Fail("a key reads another value", key);
    }
    return 0;
}
