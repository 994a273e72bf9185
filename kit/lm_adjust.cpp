/*
 * Feeds ad impressions, consent answers and retention days to the attribution service. OnAwake
 * registers the remote config defaults and reads the settings, which InitializeModule needs when
 * it starts the service and installs its listeners. From then on each impression passes through
 * OnImpression, which counts rewarded and interstitial ads in the preferences and adds the ad's
 * revenue to a running batch. Without a registered service nothing is sent, but the counters still
 * advance.
 */
#include "kit/lm_adjust.h"

#include "engine/core/engine.h"
#include "engine/services/attribution_service.h"
#include "engine/storage/preferences.h"
#include "kit/lm_analytics.h"
#include "kit/lm_core.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_localisation_utils.h"
#include "kit/lm_mediation_impressions.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_text.h"

namespace kit {

namespace {
// Looked up on each use and null when no attribution service is registered.
engine::AttributionService* Port() { return engine::Engine::Current().Services().Find<engine::AttributionService>(); }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or blank text has no first character to keep, and substr would throw on npos. For "
    // ab " first is 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2 and the result
    // is "ab".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

LMGDPRStatus GdprAnswer() {
    LMGDPRManager* gdpr = LMSingleton<LMGDPRManager>::Find();
    // Without a GDPR manager the answer counts as full acceptance.
    return gdpr ? gdpr->Status() : LMGDPRStatus::FullyAccepted();
}
}  // namespace

LMModule* LMAdjust::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

// Ties the module's start to the manager's initialization and subscribes to the config and to the
// impressions of six ad kinds. The subscriptions are handed to Keep.
void LMAdjust::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMMMPManager>::Instance());
    // The config may finish after this module has started, so the revenue values are read again
    // then, whatever the result flag says.
    Keep(LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks().OnInitialized.Subscribe(
        [this](bool) { RefreshRevenueValues(); }));
    LMMediationImpressions& impressions = LMMediationImpressions::Current();
    for (LMAdType kind : {LMAdType::Interstitial, LMAdType::Banner, LMAdType::Rewarded, LMAdType::CROSSPROMO,
                          LMAdType::MREC, LMAdType::AppOpen})
        Keep(impressions.Of(kind)->Subscribe([this, kind](const LMAdInfo& ad) { OnImpression(kind, ad); }));
}

void LMAdjust::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue(RC_ADJUST_SANDBOX, 0, LMRemoteRange{0, 1});
    // The frequency range starts at 1 because TrackRevenue raises its counter before comparing, so
    // a frequency of 0 would never match.
    table.AddDefaultValue(RC_REV_EVENT_FREQ, 1, LMRemoteRange{1, 1e6});
    table.AddDefaultValue(RC_REV_AMOUNT_MULT, 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue(RC_REV_AMOUNT_INCR, 0, LMRemoteRange{-1e6, 1e6});
    settings_ = LMAdjustSettings::From(Settings());
}

// Copies the three config values that shape the aggregated revenue record. The running count and
// sum are left alone, so a batch in progress continues under the new values.
void LMAdjust::RefreshRevenueValues() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    aggregation_.revenueEventFrequency = table.GetIntValue(RC_REV_EVENT_FREQ);
    aggregation_.revenueAmountMultiplier = table.GetDoubleValue(RC_REV_AMOUNT_MULT);
    aggregation_.revenueAmountIncrementer = table.GetDoubleValue(RC_REV_AMOUNT_INCR);
}

void LMAdjust::InitializeModule() {
    RefreshRevenueValues();
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    const bool sandbox = table.GetBooleanValue(RC_ADJUST_SANDBOX);
    Log({std::string("Environment : ") + (sandbox ? "Sandbox" : "Production")});
    engine::AttributionService* port = Port();
    // Trimmed, so a token of blanks only counts as missing in the check at the end.
    const std::string token = Trimmed(settings_.AppToken);
    if (port) {
        // The session parameters are added before StartWith so that they are in place when the
        // service starts.
        port->AddSessionCallbackParameter("user_cohort", "none");
        LMCore* core = LMSingleton<LMCore>::Find();
        port->AddSessionCallbackParameter("LumoraSDK", core ? core->ModuleInfo().Version : std::string());
        port->StartWith({token, sandbox, settings_.logLevel, settings_.sendInBackground, settings_.setLaunchDeferredDeeplink});
        port->SetListeners(
            [this, alive = alive_](const engine::AttributionData& d) {
                // The listener can outlive the module, so the shared flag is tested before any use
                // of this.
                if (!*alive) return;
                Log({"Attribution changed"});
                const LMAttributionInfo info = LMAttributionInfo::Builder()
                                                   .SetNetwork(d.network)
                                                   .SetAdGroup(d.adgroup)
                                                   .SetCampaign(d.campaign)
                                                   .SetCreative(d.creative)
                                                   .SetTrackerName(d.trackerName)
                                                   .SetTrackerToken(d.trackerToken)
                                                   .Build();
                LMAnalytics::NewDesignEvent("NetworkAttribution:" + info.network, 0);
                LMSingleton<LMMMPManager>::Instance()->Events().OnAttributionChanged.Raise(info);
            },
            [alive = alive_](const std::string& link) {
                if (*alive) LMSingleton<LMMMPManager>::Instance()->Events().OnDeferredDeepLink.Raise(link);
            });
        // The location may arrive later, so the callback looks up the service and the GDPR answer
        // anew instead of using values from the start.
        LocalisationUtils::GetLocalisationCode([alive = alive_](const Location& location) {
            if (!*alive) return;
            engine::AttributionService* p = Port();
            if (!p) return;
            const LMGDPRStatus gdpr = GdprAnswer();
            // Both ad fields are "1" only on full acceptance, while the sharing switch itself
            // follows the targeted advertising answer alone.
            const std::string all = gdpr.IsFullyAccepted() ? "1" : "0";
            p->TrackThirdPartySharing(gdpr.TargetedAdvertisingAccepted,
                                      {{"google_dma",
                                        {{"eea", LocalisationUtils::isEEA(location) ? "1" : "0"},
                                         {"ad_personalization", all},
                                         {"ad_user_data", all}}}});
        });
        port->TrackMeasurementConsent(GdprAnswer().AnalyticsAccepted);
    }
    if (token.empty()) LogError({"App Token is missing in LM Adjust Settings"});
    // A missing token reports a failed initialization, yet the preferences below are still set up.
    InitializationComplete(!token.empty());
    SetUpPreferences();
}

void LMAdjust::SetUpPreferences() {
    engine::Preferences& prefs = engine::Preferences::Current();
    LMCore* core = LMSingleton<LMCore>::Find();
    // Playtime restarts at 0 on the first connection only; later starts keep the stored value.
    if (core && core->IsFirstConnection()) prefs.SetInt(PP_PLAYTIME, 0);
    // Must be set before SendRetentionEvent, which picks its trigger and its key by this day.
    daysSinceFirstConnection_ = core ? core->DaysSinceFirstConnection() : 0;
    SendRetentionEvent();
    // Created only when absent, so the impression counts carry on across runs.
    if (!prefs.HasKey(PP_NB_RV)) prefs.SetInt(PP_NB_RV, 0);
    if (!prefs.HasKey(PP_NB_INTERSTITIAL)) prefs.SetInt(PP_NB_INTERSTITIAL, 0);
}

// Sends the event configured for the current day, if there is one. The day number is part of the
// preference key, so on day 3 the first start writes the key ending in "3" and sends, and further
// starts that day find the key and stop.
void LMAdjust::SendRetentionEvent() {
    const auto trigger = settings_.GetRetentionEventTrigger(daysSinceFirstConnection_);
    if (!trigger) return;
    const std::string key = PP_ADJUST_TOKEN_RET_PREFIX + std::to_string(daysSinceFirstConnection_);
    engine::Preferences& prefs = engine::Preferences::Current();
    if (prefs.HasKey(key)) return;
    prefs.SetInt(key, daysSinceFirstConnection_);
    Track(trigger->AdjustToken);
}

void LMAdjust::Track(const std::string& token) {
    if (engine::AttributionService* port = Port()) port->TrackEventWith({token, std::nullopt, "", "", ""});
}

void LMAdjust::OnImpression(LMAdType kind, const LMAdInfo& ad) {
    // Only these two kinds are counted; the revenue of every subscribed kind is tracked below.
    if (kind == LMAdType::Rewarded) CountImpression(PP_NB_RV, settings_.AdjustEventRewardedID, true);
    if (kind == LMAdType::Interstitial) CountImpression(PP_NB_INTERSTITIAL, settings_.AdjustEventInterID, false);
    TrackRevenue(ad);
}

// Raises the stored count, sends the event meant for every impression, then a second one if a
// trigger is set for exactly this count. With 4 stored, the new count is 5, so the trigger looked
// up is the one for 5.
void LMAdjust::CountImpression(const char* key, const std::string& token, bool rewarded) {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::int32_t count = prefs.GetInt(key, 0) + 1;
    prefs.SetInt(key, count);
    (rewarded ? nbRV_ : nbInterstitial_) = count;
    Track(token);
    const auto trigger = rewarded ? settings_.GetRvEventTrigger(count) : settings_.GetInterstitialEventTrigger(count);
    if (trigger) Track(trigger->AdjustToken);
}

// Sends one record per impression and one more for each full batch. With a frequency of 3 and
// revenues of 0.01, 0.02 and 0.03, the third ad gives Amount a sum of 0.06 and the batch restarts.
// With the default of 1, each impression closes its own batch.
void LMAdjust::TrackRevenue(const LMAdInfo& ad) {
    engine::AttributionService* port = Port();
    ++revenueEventCounter_;
    revenuAmountCounter_ += ad.Revenue;
    if (port)
        port->TrackAdRevenueRecord({kRevenueSource, ad.Revenue, "USD", ad.NetworkName, ad.AdUnitIdentifier, ad.Placement()});
    if (revenueEventCounter_ != aggregation_.revenueEventFrequency) return;
    const double amount = aggregation_.Amount(revenuAmountCounter_);
    // Decides whether the batch record names the network, unit and placement of the ad that
    // completed it, or reads "aggregated" in all three.
    const bool own = aggregation_.KeepsAdFields();
    if (port)
        port->TrackAdRevenueRecord({std::string(kRevenueSource) + "_aggregated", amount, "USD",
                                    own ? ad.NetworkName : "aggregated", own ? ad.AdUnitIdentifier : "aggregated",
                                    own ? ad.Placement() : "aggregated"});
    Log({"TRACK EVENT :", " - frequency : " + LMText(aggregation_.revenueEventFrequency), " - multiplier : " + LMText(aggregation_.revenueAmountMultiplier),
         " - incrementer : " + LMText(aggregation_.revenueAmountIncrementer), " - aggregate revenue : " + LMText(revenuAmountCounter_),
         "Final revenue " + LMText(amount)});
    // Cleared after the log line, which still prints the batch's sum. The batch ends even when no
    // service was there to receive it.
    revenueEventCounter_ = 0;
    revenuAmountCounter_ = 0;
}

}  // namespace kit
