/*
 * Sends design events and paid impressions to the event analytics service. An impression that
 * arrives before a successful initialization is turned into parameters at once and kept in
 * impressionPool_. The OnInitialized handler sends the pool in order of arrival, and later
 * impressions go out directly from OnImpression. Send does not use the pool.
 */
#include "kit/lm_fire_base.h"

#include "engine/core/engine.h"
#include "kit/lm_mediation_impressions.h"

namespace kit {

std::string LMFireBase::EventNameOf(const std::string& designId) {
    // The prefix's own colon is replaced too: "Level-1:Start Now" becomes
    // "DesignEvent_Level_1_Start_Now". Other characters pass unchanged.
    std::string name = "DesignEvent:" + designId;
    for (char& c : name)
        if (c == ':' || c == '-' || c == ' ') c = '_';
    return name;
}

namespace {
const char* FormatName(LMAdType kind) {
    switch (kind) {
        case LMAdType::Banner: return "BANNER";
        case LMAdType::Rewarded: return "REWARDED";
        case LMAdType::CROSSPROMO: return "XPROMO";
        case LMAdType::MREC: return "MREC";
        // Interstitial lands here, as does a kind without a case of its own.
        default: return "INTER";
    }
}
}  // namespace

engine::AnalyticsFields LMFireBase::ImpressionParameters(LMAdType kind, const LMAdInfo& ad) {
    return {{"ad_platform", std::string("AppLovin")}, {"ad_source", ad.NetworkName}, {"ad_unit_name", ad.AdUnitIdentifier},
            {"ad_format", std::string(FormatName(kind))}, {"currency", std::string("USD")}, {"value", ad.Revenue}};
}

void LMFireBase::InitializeCallbacks() {
    LMAnalyticsSdkModule::InitializeCallbacks();
    LMMediationImpressions& impressions = LMMediationImpressions::Current();
    for (LMAdType kind : {LMAdType::Interstitial, LMAdType::Banner, LMAdType::Rewarded, LMAdType::CROSSPROMO, LMAdType::MREC})
        Keep(impressions.Of(kind)->Subscribe([this, kind](const LMAdInfo& ad) { OnImpression(kind, ad); }));
    Keep(Callbacks().OnInitialized.Subscribe([this](bool ok) {
        // A failed start leaves the pool as it is, so a later successful one can still send it.
        if (!ok) return;
        // Moved to a local first, so that an impression arriving during the sending goes into the
        // member and not into the vector being walked. The clear() that follows is needed because
        // a moved-from vector has no guaranteed content.
        std::vector<engine::AnalyticsFields> pooled = std::move(impressionPool_);
        impressionPool_.clear();
        if (auto* port = engine::Engine::Current().Services().Find<engine::EventAnalyticsService>())
            for (const auto& p : pooled) port->LogEvent(kImpressionEvent, p);
    }));
}

void LMFireBase::OnImpression(LMAdType kind, const LMAdInfo& ad) {
    engine::AnalyticsFields parameters = ImpressionParameters(kind, ad);
    // An initialization that completed with a failure also counts as not ready, so its impressions
    // are pooled too.
    if (GetInitializationStatus() != InitializationStatus::COMPLETED || !IsInitialized()) {
        impressionPool_.push_back(std::move(parameters));
        return;
    }
    auto* port = engine::Engine::Current().Services().Find<engine::EventAnalyticsService>();
    if (!port) return;
    port->LogEvent(kImpressionEvent, parameters);
    Log({"Ad Impression event sent : " + std::string(FormatName(kind)) + " " + ad.AdUnitIdentifier + " " + ad.NetworkName});
}

void LMFireBase::Send(const std::string& id, double value, const engine::AnalyticsFields& fields) {
    auto* port = engine::Engine::Current().Services().Find<engine::EventAnalyticsService>();
    if (!port) return;
    // The caller's fields are const, so the value goes into a copy, where it replaces a "value"
    // entry that is already there.
    engine::AnalyticsFields parameters = fields;
    parameters["value"] = value;
    port->LogEvent(EventNameOf(id), parameters);
}

}  // namespace kit
