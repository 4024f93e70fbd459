#pragma once
// Stand-in for the device's local notices: schedules nothing on the device, only keeps the notices
// the game asked for, one per id (a new one with the same id replaces it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class LocalNotices : public StandIn {
public:
    struct Notice {
        int id = 0;
        std::string title;
        std::string text;
        std::int64_t delaySeconds = 0;
    };

    explicit LocalNotices(ServicePump& pump) : StandIn(pump) {}

    void Initialise();
    void Schedule(int id, const std::string& title, const std::string& text, std::int64_t delaySeconds);
    void Cancel(int id);

    const std::vector<Notice>& Scheduled() const { return m_lNotices; }
    std::optional<Notice> Find(int id) const;

private:
    void Remove(int id);

    std::vector<Notice> m_lNotices;
};

}  // namespace platform
