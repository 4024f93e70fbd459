#pragma once
// Where the game keeps its files on this machine.
#include <string>

namespace engine {

class Paths {
public:
    // The user's data folder: $DUSKHOLLOW_DATA_DIR, else $XDG_DATA_HOME/duskhollow, else
    // ~/.local/share/duskhollow (./duskhollow-data when there is no home). Not created here.
    static std::string DataDir();
    // The user's cache folder (files that can be fetched again): $DUSKHOLLOW_CACHE_DIR, else
    // $XDG_CACHE_HOME/duskhollow, else ~/.cache/duskhollow (./duskhollow-cache when there is no
    // home). Not created here.
    static std::string CacheDir();
};

}  // namespace engine
