/*
 * Expresses the screen's safe area as the anchors of the object's rectangle, computed once per
 * call to Fit.
 */
#include "kit/lm_safe_area.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace kit {

void SafeArea::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Screen& screen = engine::Screen::Current();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const engine::Rect& area = screen.safeArea;
    // On a screen 2000 high, an area starting at 100 and 1800 high gives vertical anchors of 0.05
    // and 0.95.
    rect->SetAnchorMin({area.x / w, area.y / h});
    rect->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace kit
