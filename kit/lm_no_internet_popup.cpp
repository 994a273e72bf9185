/*
 * Watches the connection and shows or hides a retry panel. OnFixedStep and the button both lead to
 * CheckConnection, which updates connected_ and so picks the delay before the next timed check.
 * shown_ makes Show and Hide act only on a change, so repeated checks with the same result send no
 * further analytics events.
 */
#include "kit/lm_no_internet_popup.h"

#include <sstream>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/net/network_system.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_overlay_ui.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
void RootLog(const std::string& line) {
    if (LMCore* core = LMSingleton<LMCore>::Find()) core->Log({line});
}
}  // namespace

void LMNoInternetPopup::OnWake() {
    // The panel must exist before the first check, since Show uses panel_ without testing it.
    panel_ = LMOverlayUi::CreatePanel(*Owner(), "NoInternetPopup");
    LMOverlayUi::AddText(*panel_, "Message", "No internet connection. Please check your connection and try again.");
    LMOverlayUi::AddButton(*panel_, "RetryButton", "Retry", [this] { CheckConnection(true); });
    LMOverlayUi::SetShown(*panel_, false);
    ReadRemoteValues();
    // The values read above may predate the remote configuration, so they are read again when it
    // finishes, whatever its outcome.
    remoteDone_ = LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks().OnInitialized.Subscribe(
        [this](bool) { ReadRemoteValues(); });
    if (switchedOn_) CheckConnection(false);
}

void LMNoInternetPopup::ReadRemoteValues() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    switchedOn_ = table.GetBooleanValue("LMNoInternetPopup");
    delayConnected_ = table.GetDoubleValue("CheckInternetDelayWhenConnected");
    delayNotConnected_ = table.GetDoubleValue("CheckInternetDelayWhenNotConnected");
}

void LMNoInternetPopup::OnFixedStep() {
    if (!switchedOn_) return;
    counter_ += engine::Time::FixedDeltaTime();
    // The comparison is strict: with a delay of 30 and steps of 0.5, the counter reaches 30 at
    // step 60 and the check runs at step 61. A retry leaves the counter alone.
    if (counter_ <= CurrentDelay()) return;
    std::ostringstream secs;
    secs << CurrentDelay();
    RootLog("Checking internet connection after " + secs.str() + " secs...");
    counter_ = 0;
    CheckConnection(false);
}

void LMNoInternetPopup::CheckConnection(bool retry) {
    engine::NetworkSystem* network = engine::NetworkSystem::Find();
    if (!network || network->GetReachability().IsReachable()) {
        RootLog("...Internet connection OK !");
        Hide(retry);
        connected_ = true;
    } else {
        RootLog("...No internet connection !");
        connected_ = false;
        Show();
    }
}

void LMNoInternetPopup::Show() {
    if (!switchedOn_ || shown_) return;
    shown_ = true;
    LMOverlayUi::SetShown(*panel_, true);
    LMAnalytics::NewDesignEvent("NoInternetPopupDisplayed", 0);
}

// Not tied to switchedOn_, so the retry button can still close a popup left open when the switch
// went off.
void LMNoInternetPopup::Hide(bool manually) {
    if (!shown_) return;
    shown_ = false;
    LMOverlayUi::SetShown(*panel_, false);
    LMAnalytics::NewDesignEvent(std::string("NoInternetPopupDisabledManually: ") + (manually ? "True" : "False"), 0);
}

}  // namespace kit
