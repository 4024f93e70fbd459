#pragma once
// Stand-in for opening a web page in the device's browser: keeps the pages asked for and opens
// nothing. An address that is empty or not http(s) is refused.
#include <string>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class Browser : public StandIn {
public:
    explicit Browser(ServicePump& pump) : StandIn(pump) {}

    // Returns whether the page would be opened.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& Opened() const { return m_lOpened; }

private:
    std::vector<std::string> m_lOpened;
};

}  // namespace platform
