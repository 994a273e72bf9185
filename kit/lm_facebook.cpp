/*
 * Gathers ad revenue and turns it into purchase events for the social service. OnAwake registers
 * the defaults, InitializeModule loads the stored revenue and starts the service, and each
 * impression then goes through OnImpression, which calls SendPurchase once both thresholds are
 * met. The gathered revenue is written back to the preferences at every impression, while the
 * impression counter lives in memory only.
 */
#include "kit/lm_facebook.h"

#include "engine/core/engine.h"
#include "engine/services/social_service.h"
#include "engine/storage/preferences.h"
#include "kit/lm_ltv_measurement.h"
#include "kit/lm_mediation_impressions.h"
#include "kit/lm_mmp_manager.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"
#include "kit/lm_text.h"

namespace kit {

namespace {
engine::SocialService* Port() { return engine::Engine::Current().Services().Find<engine::SocialService>(); }
}  // namespace

LMModule* LMFacebook::Parent() const { return LMSingleton<LMMMPManager>::Instance(); }

void LMFacebook::InitializeCallbacks() {
    StartOnInitializationOf(*LMSingleton<LMMMPManager>::Instance());
    LMMediationImpressions& impressions = LMMediationImpressions::Current();
    for (LMAdType kind : {LMAdType::Interstitial, LMAdType::Banner, LMAdType::Rewarded, LMAdType::CROSSPROMO, LMAdType::MREC})
        Keep(impressions.Of(kind)->Subscribe([this](const LMAdInfo& ad) { OnImpression(ad); }));
    // The values are read again whatever the outcome of remote configuration, since the defaults
    // may have been replaced by then.
    Keep(LMSingleton<LMRemoteConfigManager>::Instance()->Callbacks().OnInitialized.Subscribe(
        [this](bool) { RefreshRevenueValues(); }));
}

void LMFacebook::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    // The ranges passed with the defaults state what each value may be; the minimum's range
    // includes 0, which RefreshRevenueValues has to handle itself.
    table.AddDefaultValue(RC_REV_EVENT_FREQ, 1, LMRemoteRange{1, 1e6});
    table.AddDefaultValue(RC_REV_AMOUNT_MULT, 1, LMRemoteRange{0, 1e6});
    table.AddDefaultValue(RC_REV_AMOUNT_INCR, 0, LMRemoteRange{-1e6, 1e6});
    table.AddDefaultValue(RC_REV_MIN_VALUE, kDefaultMinValue, LMRemoteRange{0, 1e6});
}

void LMFacebook::RefreshRevenueValues() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    aggregation_.revenueEventFrequency = table.GetIntValue(RC_REV_EVENT_FREQ);
    aggregation_.revenueAmountMultiplier = table.GetDoubleValue(RC_REV_AMOUNT_MULT);
    aggregation_.revenueAmountIncrementer = table.GetDoubleValue(RC_REV_AMOUNT_INCR);
    // The test below is written as a negation so that a NaN is replaced by the default as well as
    // 0 or a negative number.
    revMinValue_ = table.GetDoubleValue(RC_REV_MIN_VALUE);
    // A minimum of 0 would send a purchase of nothing at every impression.
    if (!(revMinValue_ > 0)) {
        LogWarning({"FBRevenueMinValue must be above 0 : the default is used"});
        revMinValue_ = kDefaultMinValue;
    }
}

void LMFacebook::InitializeModule() {
    // Remote configuration may not have completed yet, so the thresholds are set here from what
    // the table holds now.
    RefreshRevenueValues();
    engine::Preferences& prefs = engine::Preferences::Current();
    // Seeds the key on a first run, so the parser below gets a number.
    if (!prefs.HasKey(PP_StoredRev)) prefs.SetString(PP_StoredRev, "0");
    aggregatedRevenue_ = LMLTVMeasurement::ParseInvariant(prefs.GetString(PP_StoredRev));
    Log({"Revenue Stored at init: " + LMLTVMeasurement::FormatInvariant(aggregatedRevenue_)});
    engine::SocialService* port = Port();
    // Without a social service the module still completes, as failed, so that whatever waits for
    // its completion is told.
    if (!port) {
        InitializationComplete(false);
        return;
    }
    const LMModuleSettings* s = Settings();
    port->Initialize(s ? s->Text("AppId") : "", s ? s->Text("ClientToken") : "",
                     [this](bool started) { InitializationComplete(started); });
}

void LMFacebook::OnImpression(const LMAdInfo& ad) {
    ++impressionCounter_;
    aggregatedRevenue_ += ad.Revenue;
    Log({"Impression revenue : " + LMText(ad.Revenue)});
    // Both conditions must hold. With a minimum of 0.01 and a frequency of 1, impressions of
    // 0.004, 0.004 and 0.005 send at the third, where 0.013 has gathered, and 0.003 is kept.
    if (aggregatedRevenue_ >= revMinValue_ && impressionCounter_ >= aggregation_.revenueEventFrequency) {
        SendPurchase(ad);
        impressionCounter_ = 0;
        // Takes off one minimum, not the whole total: a single impression of 0.035 sends one
        // purchase and leaves 0.025 for the following impressions.
        aggregatedRevenue_ -= revMinValue_;
    } else {
        Log({"Revenue not sent, stored in cache: " + LMText(aggregatedRevenue_)});
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    // Stored after the subtraction, so revenue already sent is not counted again on the next run.
    prefs.SetString(PP_StoredRev, LMLTVMeasurement::FormatInvariant(aggregatedRevenue_));
    Log({"PlayerPref value: " + prefs.GetString(PP_StoredRev)});
    Log({"\n- impression counter " + LMText(impressionCounter_) + "\n - frequency : " + LMText(aggregation_.revenueEventFrequency) +
         "\n - multiplier : " + LMText(aggregation_.revenueAmountMultiplier) + "\n - incrementer : " + LMText(aggregation_.revenueAmountIncrementer) +
         "\n - aggregate revenue : " + LMText(aggregatedRevenue_) + "\n - ad revenue : " + LMText(ad.Revenue) +
         "\n- rev minimum " + LMText(revMinValue_)});
}

void LMFacebook::SendPurchase(const LMAdInfo& ad) {
    // The amount is computed from the minimum, not from the gathered total, to match what
    // OnImpression takes off. A minimum of 0.01, a multiplier of 2 and an incrementer of 500 give
    // 0.02 + 0.005 = 0.025 dollars.
    const double amount = aggregation_.Amount(revMinValue_);
    // A purchase can cover several ads, so the fields of the last one are sent only when the
    // aggregation settings allow it; otherwise all three read "aggregated".
    const bool own = aggregation_.KeepsAdFields();
    if (engine::SocialService* port = Port())
        port->LogPurchaseWith(amount, "USD",
                              {{"adRevenueNetwork", own ? ad.NetworkName : std::string("aggregated")},
                               {"adRevenueUnit", own ? ad.AdUnitIdentifier : std::string("aggregated")},
                               {"adRevenuePlacement", own ? ad.Placement() : std::string("aggregated")}});
    Log({"Revenue sent: " + LMText(amount)});
}

}  // namespace kit
