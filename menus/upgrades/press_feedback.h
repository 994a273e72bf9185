#pragma once
// What the menus' buttons share: attaching an action of a component to a click (dropped once the component is
// gone), and the press bounce of a purchase button.
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace gameplay {

struct PressFeedback {
    static constexpr float kPressScale = 0.9f;
    static constexpr float kPressSeconds = 0.05f;

    // `action` of `target` runs on every click of `button` while `target` lives.
    template <typename T>
    static void OnClick(engine::Button* button, T* target, void (T::*action)()) {
        if (!button) return;
        engine::Ref<T> self(target);
        button->OnClick().AddListener([self, action] {
            if (T* t = self.Get()) (t->*action)();
        });
    }
    // `action` of `target` runs whenever the exchange popup closes while `target` lives.
    template <typename T>
    static void OnPopUpIapClose(T* target, void (T::*action)()) {
        engine::Ref<T> self(target);
        ListenPopUpIapClose([self, action] {
            if (T* t = self.Get()) (t->*action)();
        });
    }

    // Disables `button` (and turns its click detector off) and bounces it to 0.9 of its scale and back in 0.1 s;
    // then `done` runs. The caller enables it again.
    static void Bounce(engine::Button& button, std::function<void()> done);

private:
    static void ListenPopUpIapClose(std::function<void()> listener);
};

}  // namespace gameplay
