#pragma once
// The one-line toasts in the middle of the play screen, one at a time: a toast bounces in, stays for its
// active time, then shrinks out and calls its callback. A request while one shows is dropped unless it is
// forced; a forced toast takes over the text at once and stops the earlier toast's animation (its callback is
// never called), so no leftover shrink cuts the new toast short. Reset hides the toast at once the same way.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"
#include "library/request_record.h"

namespace gameplay {

class NotificationManager : public studio::BehaviourSingleton<NotificationManager> {
public:
    static constexpr std::string_view kTypeName = "NotificationManager";

    static constexpr engine::Color kWarningColour{1.0f, 0.28f, 0.32f, 1.0f};
    static constexpr float kWarningTime = 2.2f;
    static constexpr std::string_view kCargoFull = "Cargo full";
    static constexpr std::string_view kNoSpace = "No Space";
    // Sent, forced, by the quests when one completes.
    static constexpr std::string_view kQuestCompleted = "Quest Completed!";
    static constexpr engine::Color kQuestCompletedColour{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float kQuestCompletedTime = 3.0f;

    // Bounce in: to 1.2 times unit scale, then back; shrink out after the active time.
    static constexpr float kBounceUp = 0.3f;
    static constexpr float kBounceBack = 0.15f;
    static constexpr float kShrink = 0.15f;

    // The toast's text element.
    engine::Ref<engine::Text> NotifText;
    // True from the start of a toast until its shrink ends.
    bool isShowing = false;

    // Without a text element the request is reported and dropped.
    void ShowNotification(std::string_view textContent, engine::Color textColor, float activeTime,
                          std::function<void()> callBack = {}, bool forceShow = false);
    // "No Space".
    void ShowNoticationNoSpace();
    // "Cargo full".
    void ShowNoticationCargoFull();
    // Hides the toast at once and stops its animation; called when the spider enters a zone.
    void Reset();

    // The toasts shown so far (requests dropped while one showed are not in it).
    const studio::RequestRecord<std::string>& Shown() const { return shown_; }

private:
    void StopAnimation();

    engine::RoutineHandle bounce_;
    engine::RoutineHandle shrink_;
    studio::RequestRecord<std::string> shown_;
};

}  // namespace gameplay
