#pragma once
// Stand-in for opening a web page in the device's browser: keeps the pages asked for and, when
// told to (the program's window runs), hands each to the system's browser (SDL_OpenURL, which
// starts the desktop's opener with the address as its one argument, no shell). An address that is
// empty or not http(s) is refused.
#include <string>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class Browser : public StandIn {
public:
    explicit Browser(ServicePump& pump) : StandIn(pump) {}

    // Returns whether the page was opened (or would be, without the system's browser).
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& Opened() const { return m_lOpened; }
    // Whether accepted pages go to the system's browser; off unless set.
    void SetSystemBrowser(bool on) { m_isSystem = on; }

private:
    std::vector<std::string> m_lOpened;
    bool m_isSystem = false;
};

}  // namespace platform
