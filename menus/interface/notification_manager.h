#pragma once
// The toasts as far as they go: it keeps the text of the last toast asked for and how many were asked; it
// shows none.
#include <cstdint>
#include <string>
#include <string_view>

#include "library/behaviour_singleton.h"

namespace gameplay {

class NotificationManager : public studio::BehaviourSingleton<NotificationManager> {
public:
    static constexpr std::string_view kTypeName = "NotificationManager";

    // True while a toast shows.
    bool isShowing = false;

    // "No Space".
    void ShowNoticationNoSpace();
    // "Cargo full".
    void ShowNoticationCargoFull();
    // Hides the toast at once.
    void Reset() {
        isShowing = false;
        ++resetCount_;
    }
    int64_t ResetCount() const { return resetCount_; }

    const std::string& LastNotification() const { return lastNotification_; }
    int64_t NotificationCount() const { return notificationCount_; }

private:
    std::string lastNotification_;
    int64_t notificationCount_ = 0;
    int64_t resetCount_ = 0;
};

}  // namespace gameplay
