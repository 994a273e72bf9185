/*
 * A toast is a chain of two scale animations: ShowNotification starts the bounce, the end of the
 * bounce starts the shrink, and the end of the shrink clears isShowing and runs the callback. The
 * two routine handles let a forced toast or Reset cut the chain at either stage.
 */
#include "menus/interface/notification_manager.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"

namespace gameplay {

void NotificationManager::ShowNotification(std::string_view textContent, engine::Color textColor, float activeTime,
                                           std::function<void()> callBack, bool forceShow) {
    engine::Log::Info("Try To Show Notification");
    if (isShowing && !forceShow) return;
    engine::Text* text = NotifText.Get();
    // Checked before anything is stopped, so a request without a text element changes no state.
    if (!text) {
        engine::Log::Error("NotificationManager: no text element to show \"" + std::string(textContent) + "\" on");
        return;
    }
    engine::Log::Info("Show Notification :" + std::string(textContent));
    // Without this, an earlier toast's shrink could still finish and clear isShowing under the new
    // one.
    StopAnimation();
    isShowing = true;
    engine::SceneObject* object = text->Owner();
    engine::Transform& node = object->GetTransform();
    // A finished or interrupted animation can leave the text at another scale.
    node.SetLocalScale({1, 1, 1});
    object->SetActive(true);
    text->SetColor(textColor);
    text->SetText(std::string(textContent));
    shown_.Add(std::string(textContent));

    // The callbacks run later, when the manager or the text may be gone, so they hold references
    // and test them on use.
    engine::Ref<NotificationManager> self(this);
    engine::Ref<engine::Text> shownText(text);
    auto shrinkOut = [self, shownText, activeTime, callBack] {
        NotificationManager* manager = self.Get();
        engine::Text* t = shownText.Get();
        if (!manager || !t) return;
        manager->shrink_ = studio::HalvexTools::ScaleTo0(
            t->Owner()->GetTransform(), kShrink, activeTime, true, {}, [self, callBack] {
                if (NotificationManager* m = self.Get()) {
                    // Cleared before the callback runs, so that the callback can show another
                    // toast without forcing it.
                    m->isShowing = false;
                    m->shrink_ = {};
                }
                if (callBack) callBack();
            });
    };
    bounce_ = studio::HalvexTools::BounceFrom0(node, engine::Vector3(1.2f, 1.2f, 1.2f), kBounceUp, kBounceBack, 0, {},
                                              std::move(shrinkOut));
}

void NotificationManager::ShowNoticationNoSpace() {
    ShowNotification(kNoSpace, kWarningColour, kWarningTime, {}, false);
}

void NotificationManager::ShowNoticationCargoFull() {
    ShowNotification(kCargoFull, kWarningColour, kWarningTime, {}, false);
}

void NotificationManager::Reset() {
    StopAnimation();
    isShowing = false;
    if (engine::Text* text = NotifText.Get()) text->Owner()->SetActive(false);
}

void NotificationManager::StopAnimation() {
    // The exchange empties each handle as it is stopped, so a second call finds nothing left to
    // stop.
    studio::RoutineHost::StopOne(std::exchange(bounce_, {}));
    studio::RoutineHost::StopOne(std::exchange(shrink_, {}));
}

}  // namespace gameplay
