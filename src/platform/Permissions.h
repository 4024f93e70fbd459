#pragma once
// Stand-in for the runtime permissions: every permission counts as granted; a request answers granted
// for each permission on a later pump.
#include <functional>
#include <string>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class Permissions : public StandIn {
public:
    explicit Permissions(ServicePump& pump) : StandIn(pump) {}

    bool IsGranted(const std::string& permission) const;
    void Request(const std::vector<std::string>& permissions,
                 std::function<void(const std::string& permission, bool granted)> answer = {});
};

}  // namespace platform
