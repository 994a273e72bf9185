/*
 * Turns ad load results into analytics events, gated by a remote value and a local switch. Attach
 * registers the default and waits for remote configuration, after which a value other than 1 turns
 * the switch off, and nothing here turns it on again. Both report methods test the switch first
 * and then the current remote value.
 */
#include "kit/lm_max_load_event_sender.h"

#include "kit/lm_analytics.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
engine::AnalyticsFields LoadFields(LMAdType kind, const std::string& unitId, double seconds) {
    return {{"AdUnitIdentifier", unitId}, {"AdFormat", std::string(AdTypeName(kind))}, {"LatencySeconds", seconds}};
}
}  // namespace

void LMMaxLoadEventSender::Attach() {
    // The default 0 means that nothing is sent until the table holds a 1.
    LMRemoteConfigTable::Current().AddDefaultValue(RC_SEND_LOADING_EVENTS, 0, LMRemoteRange{0, 1});
    // The handler captures this object, so the subscription is kept as a member alongside it.
    remoteDone_ = LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks().OnInitialized.Subscribe([this](bool) {
        if (!MustSend()) listening_ = false;
    });
}

bool LMMaxLoadEventSender::MustSend() const {
    return LMRemoteConfigTable::Current().GetIntValue(RC_SEND_LOADING_EVENTS) == 1;
}

void LMMaxLoadEventSender::OnLoaded(LMAdType kind, const std::string& unitId, double seconds) {
    if (listening_ && MustSend()) LMAnalytics::NewDesignEvent("MaxLoad", LoadFields(kind, unitId, seconds), 0);
}

void LMMaxLoadEventSender::OnLoadFailed(LMAdType kind, const std::string& unitId, double seconds,
                                        const std::string& error) {
    if (!listening_ || !MustSend()) return;
    engine::AnalyticsFields fields = LoadFields(kind, unitId, seconds);
    // The failure event has the same fields as a successful load, plus this one.
    fields["ErrorMessage"] = error;
    LMAnalytics::NewDesignEvent("MaxLoadError", fields, 0);
}

}  // namespace kit
