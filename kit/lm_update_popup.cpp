/*
 * Builds a hidden panel at wake and, once consent completes, compares the application's version
 * with the one in the remote table to decide whether to show it. shown_ guards both ends:
 * CheckVersion changes nothing while the popup is up, and Close does nothing while it is down.
 * closable_ is read when the popup is shown and decides both whether the close button is active
 * and whether Update closes the popup.
 */
#include "kit/lm_update_popup.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/browser_service.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_overlay_ui.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_user_consent.h"

namespace kit {

namespace {
// The next dotted part of `v` as a number (0 when absent or not a number); `v` loses that part.
std::int64_t NextPart(std::string_view& v) {
    const size_t dot = v.find('.');
    const std::string_view part = v.substr(0, dot);
    v = dot == std::string_view::npos ? std::string_view{} : v.substr(dot + 1);
    std::int64_t n = 0;
    // Reads the leading digits and leaves n alone on failure, so "3b" gives 3, while "rc", an
    // empty part or a number too large for 64 bits gives 0.
    std::from_chars(part.data(), part.data() + part.size(), n);
    return n;
}
}  // namespace

int LMUpdatePopup::CompareVersions(std::string_view a, std::string_view b) {
    // Runs until both texts are used up: "1.2" against "1.2.0" ends with 0 against 0 and gives 0,
    // while "1.10" against "1.9" gives 1.
    while (!a.empty() || !b.empty()) {
        const std::int64_t x = NextPart(a), y = NextPart(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void LMUpdatePopup::OnWake() {
    panel_ = LMOverlayUi::CreatePanel(*Owner(), "UpdatePopup");
    LMOverlayUi::AddText(*panel_, "Message", "A new version is available.");
    LMOverlayUi::AddButton(*panel_, "UpdateButton", "Update", [this] { Update(); });
    closeButton_ = LMOverlayUi::AddButton(*panel_, "CloseButton", "Close", [this] { Close(); })->Owner();
    LMOverlayUi::SetShown(*panel_, false);
    // Subscribed last, so that the panel and the close button exist before CheckVersion can run.
    consentDone_ = LMUserConsent::OnComplete().Subscribe([this] { CheckVersion(); });
}

void LMUpdatePopup::CheckVersion() {
    LMCore* core = LMSingleton<LMCore>::Find();
    std::string version = core && core->Settings() ? core->Settings()->Text("AppVersion") : "";
    if (version.empty()) version = "1.0";
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    if (shown_ || CompareVersions(version, table.GetStringValue("LMVersionToBeUpdated")) >= 0) return;
    closable_ = table.GetBooleanValue("LMUpdatePopupClosable");
    shown_ = true;
    LMOverlayUi::SetShown(*panel_, true);
    closeButton_->SetActive(closable_);
    LMAnalytics::NewDesignEvent("UpdatePopupDisplayed", 0);
}

void LMUpdatePopup::Update() {
    ++storePageRequests_;
    LMCore* core = LMSingleton<LMCore>::Find();
    const std::string page = core && core->Settings() ? core->Settings()->Text(kStorePageKey) : "";
    engine::BrowserService* browser = engine::Engine::Current().Services().Find<engine::BrowserService>();
    if (page.empty()) {
        engine::Log::Warning("LMUpdatePopup: no store page is named in the settings; nothing is opened.");
    } else if (!browser) {
        engine::Log::Warning("LMUpdatePopup: no browser to open the store page in.");
    } else {
        browser->OpenUrl(page);
    }
    // A popup that is not closable stays up after the update button is pressed.
    if (closable_) Close();
}

void LMUpdatePopup::Close() {
    if (!shown_) return;
    shown_ = false;
    LMOverlayUi::SetShown(*panel_, false);
}

}  // namespace kit
