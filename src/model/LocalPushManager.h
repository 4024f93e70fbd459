#pragma once
// Local notices on the device (gold ready, come-back reminders): a component on the kept object
// "LocalPushManager". Every call is handed to the platform's notice service, whose stand-in here
// keeps what was asked, one notice per type, and schedules nothing on a device.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/KeptInstance.h"

class LocalPushManager : public KeptInstance<LocalPushManager> {
public:
    static constexpr std::string_view kObjectName = "LocalPushManager";

    enum class NotificationType { CreateGold = 1, OneDay = 2, ThreeDay = 3, Week = 4, Test = 5 };

    void InitLocalPush();
    // The type is the notice's identity: a new notice of a type replaces the earlier one.
    void SetNotification(NotificationType type, const std::string& title, const std::string& text,
                         std::int64_t delaySeconds);
    void DeleteNotification(NotificationType type);
};
