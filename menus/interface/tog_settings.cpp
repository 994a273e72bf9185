/*
 * Opens and closes a settings panel by animating its size. A press starts the icon turn and a
 * resize routine towards the stored closed or open size; the routine locks the button, steps the
 * size once per frame and flips isOpen as its last act.
 */
#include "menus/interface/tog_settings.h"

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/core/time.h"
#include "library/halvex_tools.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"

namespace gameplay {

void TogSettings::OnStart() {
    if (engine::Button* button = Button.Get()) {
        engine::Ref<TogSettings> self(this);
        button->OnClick().AddListener([self] {
            if (TogSettings* settings = self.Get()) settings->OpenCloseMenu();
        });
    }
    if (engine::RectTransform* panel = Panel.Get()) startSizePanel = panel->SizeDelta();
}

void TogSettings::OpenCloseMenu() {
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    SoundManager::Instance()->PlaySoundFX(eSounds::MenuSound);
    // isOpen still tells the state before the press, so the 270 degree branch belongs to closing.
    if (engine::SceneObject* icon = Icone.Get())
        studio::HalvexTools::EulerUI(icon->GetTransform(), isOpen ? 270.0f : 90.0f, duration);
    if (!Panel) return;
    if (isOpen) StartRoutine(Resize(false, Panel, startSizePanel));
    else StartRoutine(Resize(true, Panel, targetSizePanel));
}

engine::Routine TogSettings::Resize(bool open, engine::Ref<engine::RectTransform> rect, engine::Vector2 target) {
    if (engine::Button* button = Button.Get()) button->SetInteractable(false);
    // Starts from the size the panel has now. If the panel is gone, start equals target and the
    // loop merely waits out the time.
    const engine::Vector2 start = rect ? rect->SizeDelta() : target;
    float t = 0;
    while (t < duration) {
        // With a duration of 2 and t at 0.5, f is 0.25, a quarter of the way. A duration of 0
        // never enters the loop, so there is no division by zero.
        const float f = std::clamp(t / duration, 0.0f, 1.0f);
        if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta(start + (target - start) * f);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before f reaches 1, so the exact target is set here.
    if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta(target);
    if (engine::Button* button = Button.Get()) button->SetInteractable(true);
    isOpen = open;
}

int32_t TogSettings::GetActiveMission() const {
    const engine::RectTransform* panel = Panel.Get();
    if (!panel) return -1;
    int32_t active = 0;
    for (const engine::Transform* child : panel->Owner()->GetTransform().Children())
        if (child->Owner().ActiveSelf()) ++active;
    return active - 1;
}

}  // namespace gameplay
