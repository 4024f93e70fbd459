/*
 * Filters addresses by scheme, remembers the accepted ones and optionally passes them to SDL.
 */
#include "platform/Browser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

bool Browser::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Record("OpenUrl refused");
        engine::Log::Warning(url.empty() ? "browser: no web address configured for this page"
                                         : "browser: refused a web address that is not http or https");
        return false;
    }
    Record("OpenUrl");
    // Stored before SDL is asked, so Opened() also lists a page whose opening failed and for which
    // false is returned.
    m_lOpened.push_back(url);
    if (m_isSystem && SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning(std::string("browser: the system's browser did not open (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

}  // namespace platform
