/*
 * Shows a titled countdown panel while an ad is on screen. The panel is built hidden on waking,
 * then each frame polls the ads service and touches the interface only when the ad appears or
 * goes, or the whole second changes.
 */
#include "kit/lm_video_panel.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/ads_service.h"
#include "engine/ui/text.h"
#include "kit/lm_overlay_ui.h"

namespace kit {

void LMVideoPanel::OnWake() {
    panel_ = LMOverlayUi::CreatePanel(*Owner(), "VideoPanel");
    title_ = LMOverlayUi::AddText(*panel_, "Title", "");
    countdown_ = LMOverlayUi::AddText(*panel_, "Countdown", "");
    LMOverlayUi::SetShown(*panel_, false);
}

void LMVideoPanel::OnFrame() {
    const engine::AdsService* ads = engine::Engine::Current().Services().Find<engine::AdsService>();
    // A missing ads service counts as no ad, which also hides a panel still showing.
    const std::optional<engine::AdOnScreen> ad = ads ? ads->OnScreen() : std::nullopt;
    if (ad.has_value() != shown_) {
        shown_ = ad.has_value();
        LMOverlayUi::SetShown(*panel_, shown_);
        if (shown_) title_->SetText(ad->format == engine::AdFormat::Rewarded ? "Rewarded video" : "Advertisement");
        // No real countdown matches -1, so a new ad's first frame writes its time even if it
        // equals the last one shown.
        secondsShown_ = -1;
    }
    if (!ad) return;
    // Rounding up shows 5 for 4.2 seconds left and keeps 1 until the time runs out.
    const auto seconds = static_cast<long long>(std::ceil(ad->secondsLeft));
    if (seconds != secondsShown_) {
        secondsShown_ = seconds;
        countdown_->SetText(std::to_string(seconds));
    }
}

}  // namespace kit
