/*
 * Picks the data and cache folders from the environment: the game's own variable first, then the
 * XDG one, then the home folder, and last a folder relative to the working directory.
 */
#include "engine/io/Paths.h"

#include <cstdlib>

namespace engine {
namespace {

// An empty variable counts as unset, so the search goes on.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

std::string Paths::DataDir() {
    if (const char* d = Env("DUSKHOLLOW_DATA_DIR")) return d;
    // XDG asks for absolute paths; a relative one is ignored.
    if (const char* x = Env("XDG_DATA_HOME"); x && x[0] == '/') return std::string(x) + "/duskhollow";
    if (const char* h = Env("HOME")) return std::string(h) + "/.local/share/duskhollow";
    return "duskhollow-data";
}

std::string Paths::CacheDir() {
    if (const char* d = Env("DUSKHOLLOW_CACHE_DIR")) return d;
    if (const char* x = Env("XDG_CACHE_HOME"); x && x[0] == '/') return std::string(x) + "/duskhollow";
    if (const char* h = Env("HOME")) return std::string(h) + "/.cache/duskhollow";
    return "duskhollow-cache";
}

}  // namespace engine
