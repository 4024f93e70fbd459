/*
 * Turns the notification type into its integer value, the id that scheduling and cancelling share,
 * so the enum's numbers must stay distinct for a cancel to hit its own notice.
 */
#include "model/LocalPushManager.h"

#include "platform/Services.h"

void LocalPushManager::InitLocalPush() { platform::Services::Notices().Initialise(); }

void LocalPushManager::SetNotification(NotificationType type, const std::string& title, const std::string& text,
                                       std::int64_t delaySeconds) {
    platform::Services::Notices().Schedule(static_cast<int>(type), title, text, delaySeconds);
}

void LocalPushManager::DeleteNotification(NotificationType type) {
    platform::Services::Notices().Cancel(static_cast<int>(type));
}
