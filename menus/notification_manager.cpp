/*
 * Records the latest no-space notice and counts how many were raised.
 */
#include "menus/notification_manager.h"

void NotificationManager::ShowNoticationNoSpace() {
    lastNotification_ = "No Space";
    ++notificationCount_;
}
