#include "menus/interface/notification_manager.h"

namespace gameplay {

void NotificationManager::ShowNoticationNoSpace() {
    lastNotification_ = "No Space";
    ++notificationCount_;
}

void NotificationManager::ShowNoticationCargoFull() {
    lastNotification_ = "Cargo full";
    ++notificationCount_;
}

}  // namespace gameplay
