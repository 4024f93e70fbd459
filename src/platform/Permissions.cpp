/*
 * Each requested permission queues its own Later call with a copy of answer, so the caller's
 * function need not outlive Request; answer may be empty.
 */
#include "platform/Permissions.h"

namespace platform {

bool Permissions::IsGranted(const std::string&) const { return true; }

void Permissions::Request(const std::vector<std::string>& permissions,
                          std::function<void(const std::string&, bool)> answer) {
    for (const auto& p : permissions) {
        Record("Request " + p);
        Later("Granted " + p, [p, answer] {
            if (answer) answer(p, true);
        });
    }
}

}  // namespace platform
