/*
 * Instances enter a shared list when they wake and leave it when destroyed, and the front entry
 * alone compares the screen with the last recorded values in OnFrame. A difference leads to one of
 * the three change methods, which record the new values before they raise an event or refit the
 * canvases. The size queries read the same list, so they depend on dead entries being pruned
 * first.
 */
#include "periphery/library/canvas_helper.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace studio {
namespace {

engine::Vector2 SizeOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.Rect();
    return {r.width, r.height};
}

engine::Vector2 ScreenSafeAreaSize() {
    const engine::Rect& area = engine::Screen::Current().safeArea;
    return {area.width, area.height};
}

bool IsLandscape(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

CanvasHelper::SharedState& CanvasHelper::Shared() { return engine::Engine::Current().Services().Get<SharedState>(); }

// Callers dereference list entries without a null check right after this, so it has to run before
// they touch the list.
void CanvasHelper::PruneHelpers() {
    SharedState& shared = Shared();
    std::erase_if(shared.helpers, [](const engine::Ref<CanvasHelper>& h) { return !h.Get(); });
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
    SharedState& shared = Shared();
    PruneHelpers();
    if (shared.helpers.empty()) return {0, 0};
    const engine::RectTransform* rect = shared.helpers.front()->rectTransform.Get();
    return rect ? SizeOf(*rect) : engine::Vector2{0, 0};
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
    SharedState& shared = Shared();
    PruneHelpers();
    for (const auto& helper : shared.helpers)
        if (const engine::RectTransform* safe = helper->safeAreaTransform.Get()) return SizeOf(*safe);
    return GetCanvasSize();
}

void CanvasHelper::OnWake() {
    SharedState& shared = Shared();
    // Guards against a second entry for the same instance. Appending at the end keeps wake order,
    // which decides who watches the screen.
    const bool known = std::any_of(shared.helpers.begin(), shared.helpers.end(), [this](const auto& h) { return h.Get() == this; });
    if (!known) shared.helpers.emplace_back(this);
    canvas = GetComponent<engine::Canvas>();
    rectTransform = GetComponent<engine::RectTransform>();
    safeAreaTransform = nullptr;
    engine::Transform& node = GetTransform();
    // Only direct children are searched, and the first one with the matching name wins. Without
    // one the reference stays null and ApplySafeArea does nothing.
    for (int i = 0; i < node.ChildCount(); ++i) {
        engine::SceneObject& child = node.GetChild(i)->Owner();
        if (child.Name() == kSafeAreaName) {
            safeAreaTransform = child.GetComponent<engine::RectTransform>();
            break;
        }
    }
    // The first instance to wake records the starting screen, so the first frame does not report a
    // change. Later ones leave the record alone; overwriting it could hide a change that has not
    // been reported yet.
    if (!shared.screenChangeVarsInitialized) {
        const engine::Screen& screen = engine::Screen::Current();
        shared.lastOrientation = screen.orientation;
        shared.lastResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
        shared.lastSafeArea = ScreenSafeAreaSize();
        shared.screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::OnDestroy() {
    SharedState& shared = Shared();
    // When the front instance goes, the next one in the list takes over watching the screen, with
    // the shared record intact.
    std::erase_if(shared.helpers, [this](const engine::Ref<CanvasHelper>& h) { return !h.Get() || h.Get() == this; });
}

void CanvasHelper::ApplySafeArea() {
    engine::RectTransform* safe = safeAreaTransform.Get();
    engine::Canvas* own = canvas.Get();
    if (!safe || !own) return;
    const engine::Vector2 pixels = own->PixelSize();
    // A canvas without area would mean dividing by zero below. The flag limits the error to one
    // message until the canvas has an area again.
    if (pixels.x <= 0 || pixels.y <= 0) {
        if (!reportedEmptyCanvas_)
            engine::Log::Error("CanvasHelper: the canvas of " + Owner()->Name() +
                               " has no pixel area; its safe area is left as it is.");
        reportedEmptyCanvas_ = true;
        return;
    }
    reportedEmptyCanvas_ = false;
    const engine::Rect& area = engine::Screen::Current().safeArea;
    // Anchors are fractions of the canvas: on 1000 x 2000 pixels, a safe area starting at y = 100
    // with height 1800 gives a lower anchor of 0.05 and an upper one of 0.95.
    safe->SetAnchorMin({area.x / pixels.x, area.y / pixels.y});
    safe->SetAnchorMax({(area.x + area.width) / pixels.x, (area.y + area.height) / pixels.y});
}

void CanvasHelper::OnFrame() {
    SharedState& shared = Shared();
    PruneHelpers();
    if (shared.helpers.empty() || shared.helpers.front().Get() != this) return;
    const engine::Screen& screen = engine::Screen::Current();
    if (screen.isMobile) {
        if (screen.orientation != shared.lastOrientation) OrientationChanged();
        // The limit is on the squared length, so it corresponds to a difference of 0.00001 in the
        // size. Position is not part of this comparison.
        if ((ScreenSafeAreaSize() - shared.lastSafeArea).SqrMagnitude() >= 1e-10f) SafeAreaChanged();
    } else if (static_cast<float>(screen.width) != shared.lastResolution.x ||
               static_cast<float>(screen.height) != shared.lastResolution.y) {
        ResolutionChanged();
    }
}

void CanvasHelper::OrientationChanged() {
    SharedState& shared = Shared();
    const engine::Screen& screen = engine::Screen::Current();
    // The shared record is brought up to date before the event, so handlers read the new
    // orientation and the next frame finds no difference.
    shared.lastOrientation = screen.orientation;
    shared.lastResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    shared.isLandscape = IsLandscape(screen.orientation);
    shared.onOrientationChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    SharedState& shared = Shared();
    const engine::Vector2 size = ScreenSafeAreaSize();
    if ((size - shared.lastSafeArea).SqrMagnitude() < 1e-10f) return;
    shared.lastSafeArea = size;
    // The loop runs over a copy, so it stays valid even if the shared list changes during a refit.
    const std::vector<engine::Ref<CanvasHelper>> snapshot = shared.helpers;
    for (const auto& helper : snapshot)
        if (CanvasHelper* h = helper.Get()) h->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    SharedState& shared = Shared();
    const engine::Screen& screen = engine::Screen::Current();
    const engine::Vector2 now{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (now.x == shared.lastResolution.x && now.y == shared.lastResolution.y) return;
    shared.lastResolution = now;
    // Here the shape decides, not the device orientation; a square screen does not count as
    // landscape.
    shared.isLandscape = now.x > now.y;
    shared.onResolutionChange.Raise();
}

}  // namespace studio
