/*
 * Animates a collapsible panel between its starting size and a size chosen by its active entries.
 * OnStart records the starting sizes and hooks up the button; each press then goes through
 * OpenCloseMenu, which picks the direction from isOpen. Opening and closing both start Resize
 * routines, and only the end of such a routine changes isOpen, so during an animation it still
 * tells the old state.
 */
#include "menus/quests/ressources_button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "library/halvex_tools.h"

namespace gameplay {

namespace {

constexpr float kArrowOpen = 90.0f;
constexpr float kArrowClosed = 270.0f;
// Compared with a squared distance, so sizes less than 0.00001 apart count as equal.
constexpr float kSameSize = 1e-10f;

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

engine::RectTransform* RessourcesButton::OwnRect() const { return GetComponent<engine::RectTransform>(); }

void RessourcesButton::OnStart() {
    if (engine::Button* button = ButtonQuest.Get()) button->OnClick().AddListener([this] { OpenCloseMenu(); });
    // Both sizes are read before a default opening can start, because CloseMenu animates back to
    // them.
    if (engine::RectTransform* own = OwnRect()) startSizeButton = own->SizeDelta();
    if (engine::RectTransform* panel = Panel.Get()) startSizePanel = panel->SizeDelta();
    if (defaultStateOpen) OpenCloseMenu();
}

void RessourcesButton::OpenCloseMenu() {
    if (isOpen) CloseMenu();
    else OpenMenu();
}

int RessourcesButton::GetActiveMission() const {
    engine::RectTransform* panel = Panel.Get();
    if (!panel) return -1;
    int active = 0;
    for (const engine::Transform* child : panel->Owner()->GetTransform().Children())
        if (child->Owner().ActiveSelf()) ++active;
    return active - 1;
}

// Points into targetSizePanel, so use it before that vector changes. Three active entries give
// index 2, which needs at least three sizes in the list.
const engine::Vector2* RessourcesButton::OpenPanelSize() const {
    const int mission = GetActiveMission();
    if (mission < 0 || mission >= static_cast<int>(targetSizePanel.size())) return nullptr;
    return &targetSizePanel[static_cast<std::size_t>(mission)];
}

void RessourcesButton::OpenMenu() {
    if (isOpen) return;
    // Listeners run before the open size is looked up, so entries they switch on or off count
    // towards it.
    OnOpen.Invoke();
    if (isResizing) Animate(OwnRect(), targetSizeButton, true);
    if (engine::SceneObject* arrow = Arrow.Get()) studio::HalvexTools::EulerUI(arrow->GetTransform(), kArrowOpen, duration);
    engine::RectTransform* panel = Panel.Get();
    const engine::Vector2* size = OpenPanelSize();
    // Without a matching size the panel is animated to the size it already has: nothing moves, but
    // the routine still runs its course and sets isOpen.
    Animate(panel, size ? *size : (panel ? panel->SizeDelta() : startSizePanel), true);
}

void RessourcesButton::CloseMenu() {
    if (!isOpen) return;
    OnClose.Invoke();
    if (isResizing) Animate(OwnRect(), startSizeButton, false);
    if (engine::SceneObject* arrow = Arrow.Get())
        studio::HalvexTools::EulerUI(arrow->GetTransform(), kArrowClosed, duration);
    Animate(Panel.Get(), startSizePanel, false);
}

void RessourcesButton::ResizePanel() {
    engine::RectTransform* panel = Panel.Get();
    const engine::Vector2* size = OpenPanelSize();
    if (!isOpen || !panel || !size) return;
    // Skips the animation, and the locked button that comes with it, when the panel already has
    // the right size.
    if (SquaredDistance(panel->SizeDelta(), *size) >= kSameSize) Animate(panel, *size, true);
}

void RessourcesButton::Animate(engine::RectTransform* element, engine::Vector2 target, bool open) {
    if (!element) return;
    StartRoutine(Resize(element, target, open));
}

// The routine outlives its caller, so it holds a reference and resolves it again each frame
// instead of keeping a pointer.
engine::Routine RessourcesButton::Resize(engine::Ref<engine::RectTransform> element, engine::Vector2 target, bool open) {
    if (engine::Button* button = ButtonQuest.Get()) button->SetInteractable(false);
    const engine::RectTransform* first = element.Get();
    const engine::Vector2 start = first ? first->SizeDelta() : target;
    float elapsed = 0;
    while (elapsed < duration) {
        engine::RectTransform* rect = element.Get();
        if (!rect) co_return;
        // With a duration of 2 and 0.5 seconds elapsed, t is 0.25, so a width going from 100 to
        // 300 stands at 150.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        rect->SetSizeDelta(start + (target - start) * t);
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    // The loop ends before t reaches 1, so the exact target is set here. A duration of 0 skips the
    // loop and jumps straight to it.
    if (engine::RectTransform* rect = element.Get()) rect->SetSizeDelta(target);
    if (engine::Button* button = ButtonQuest.Get()) button->SetInteractable(true);
    isOpen = open;
}

}  // namespace gameplay
