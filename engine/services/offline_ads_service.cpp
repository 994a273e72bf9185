/*
 * Simulates ad loading and showing on a clock that moves only in Pump. Load and Show record the
 * call and queue a delayed action through After; a later Pump runs it, which records the result
 * and calls the caller's completion. A successful load puts the unit's key in loaded_, and Show
 * consumes that key, so each show needs a load completed before it. Initialize reads the settings
 * that set delays, fill and outcome; until then the defaults apply.
 */
#include "engine/services/offline_ads_service.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "app_open";
        case AdFormat::Mrec: return "mrec";
    }
    return "unknown";
}

namespace {
// These words go into the events log and are also what Read matches the "outcome" setting against,
// so changing one changes both.
std::string_view OutcomeName(AdShowOutcome outcome) {
    switch (outcome) {
        case AdShowOutcome::Rewarded: return "reward";
        case AdShowOutcome::ClosedEarly: return "closed";
        case AdShowOutcome::Failed: return "failed";
    }
    return "failed";
}
// The format is part of the key: unit "a" loaded as rewarded is held as "rewarded/a" and cannot
// satisfy a show of "interstitial/a".
std::string UnitKey(AdFormat format, std::string_view unitId) {
    return std::string(AdFormatName(format)) + "/" + std::string(unitId);
}
}  // namespace

// Each setting is checked on its own: one that is absent, of the wrong type or negative keeps its
// default while the others still apply. An unreadable file gives the defaults without an error
// logged here.
OfflineAdsSettings OfflineAdsSettings::Read(const std::filesystem::path& file) {
    OfflineAdsSettings s;
    auto text = FileStore(DataFolder(file.parent_path())).ReadText(file.filename().string());
    if (!text) return s;
    std::optional<Json> json = ParseJson(*text);
    if (!json || !json->is_object()) {
        Log::Error("The offline ads settings " + file.string() + " are not a JSON object; the defaults are used.");
        return s;
    }
    if (auto it = json->find("fill"); it != json->end() && it->is_boolean()) s.fill = it->get<bool>();
    if (auto it = json->find("loadSeconds"); it != json->end() && it->is_number() && it->get<double>() >= 0)
        s.loadSeconds = it->get<double>();
    if (auto it = json->find("watchSeconds"); it != json->end() && it->is_number() && it->get<double>() >= 0)
        s.watchSeconds = it->get<double>();
    if (auto it = json->find("revenue"); it != json->end() && it->is_number() && it->get<double>() >= 0)
        s.revenue = it->get<double>();
    if (auto it = json->find("outcome"); it != json->end() && it->is_string()) {
        const std::string o = it->get<std::string>();
        for (AdShowOutcome candidate : {AdShowOutcome::Rewarded, AdShowOutcome::ClosedEarly, AdShowOutcome::Failed})
            if (o == OutcomeName(candidate)) s.outcome = candidate;
    }
    return s;
}

// The entries are copied after the service tag, so an entry named "service" would replace it.
void OfflineAdsService::Record(Json record) {
    Json full;
    full["service"] = "ads";
    for (auto& [k, v] : record.items()) full[k] = v;
    log_->Append(full);
}

// Counts from the time of the last Pump. With now_ at 10 and a delay of 2, the action runs in the
// first Pump that reaches 12; even a delay of 0 waits for a Pump.
void OfflineAdsService::After(double seconds, std::function<void()> action) {
    due_.push_back({now_ + seconds, std::move(action)});
}

void OfflineAdsService::Initialize(std::string_view sdkKey, bool hasUserConsent, std::function<void(bool)> done) {
    // Settings are taken once; later calls keep them, even when they are the defaults used for
    // want of an engine.
    if (!settings_) {
        Engine* eng = Engine::CurrentOrNull();
        settings_ = eng ? OfflineAdsSettings::Read(eng->Assets().ContentRoot() / kSettingsFile) : OfflineAdsSettings{};
    }
    // Only whether a key was given is recorded, not the key. Unlike Load and Show, completion is
    // called before this returns.
    Record({{"call", "initialize"}, {"keyGiven", !sdkKey.empty()}, {"consent", hasUserConsent}});
    if (done) done(true);
}

void OfflineAdsService::SetUserConsent(bool hasUserConsent) {
    Record({{"call", "consent"}, {"consent", hasUserConsent}});
}

void OfflineAdsService::Load(AdFormat format, std::string_view unitId, std::function<void(bool)> done) {
    Record({{"call", "load"}, {"format", AdFormatName(format)}, {"unit", std::string(unitId)}});
    const OfflineAdsSettings s = settings_.value_or(OfflineAdsSettings{});
    After(s.loadSeconds, [this, key = UnitKey(format, unitId), fill = s.fill, done = std::move(done)] {
        // A key is held at most once, so two loads of a unit before a show still allow only one
        // show.
        if (fill && std::find(loaded_.begin(), loaded_.end(), key) == loaded_.end()) loaded_.push_back(key);
        Record({{"call", "loaded"}, {"unit", key}, {"fill", fill}});
        if (done) done(fill);
    });
}

void OfflineAdsService::Show(AdFormat format, std::string_view unitId, std::string_view placement,
                             std::function<void(AdShowOutcome)> done) {
    const std::string key = UnitKey(format, unitId);
    Record({{"call", "show"}, {"format", AdFormatName(format)}, {"unit", std::string(unitId)},
            {"placement", std::string(placement)}});
    auto it = std::find(loaded_.begin(), loaded_.end(), key);
    const OfflineAdsSettings s = settings_.value_or(OfflineAdsSettings{});
    // The outcome must be decided before the erase below, which invalidates the iterator.
    const AdShowOutcome outcome = it == loaded_.end() ? AdShowOutcome::Failed : s.outcome;
    if (it != loaded_.end()) loaded_.erase(it);  // a shown ad is used up
    AdImpression impression{format, std::string(unitId), "offline", "", std::string(placement), "", s.revenue, "estimated"};
    if (outcome != AdShowOutcome::Failed) {
        onScreen_ = AdOnScreen{format, s.watchSeconds, s.watchSeconds};
        onScreenUntil_ = now_ + s.watchSeconds;
    }
    After(outcome == AdShowOutcome::Failed ? 0.0 : s.watchSeconds,
          [this, key, outcome, impression = std::move(impression), done = std::move(done)] {
        // Cleared before the callbacks, because done may call Show again and a later reset would
        // wipe the new ad's state.
        if (outcome != AdShowOutcome::Failed) onScreen_.reset();
        Record({{"call", "shown"}, {"unit", key}, {"outcome", OutcomeName(outcome)}});
        if (outcome != AdShowOutcome::Failed && impressionListener_) impressionListener_(impression);
        if (done) done(outcome);
    });
}

std::optional<AdOnScreen> OfflineAdsService::OnScreen() const {
    if (!onScreen_) return std::nullopt;
    AdOnScreen shown = *onScreen_;
    // With an ad of 5 seconds shown at 10, a Pump at 12 leaves 3; the result does not go below 0.
    shown.secondsLeft = std::max(0.0, onScreenUntil_ - now_);
    return shown;
}

void OfflineAdsService::Hide(AdFormat format, std::string_view unitId) {
    Record({{"call", "hide"}, {"format", AdFormatName(format)}, {"unit", std::string(unitId)}});
}

void OfflineAdsService::Pump(double gameSeconds) {
    now_ = gameSeconds;
    // Due actions are moved out before any runs: a completion may call Load or Show, which append
    // to due_ and would invalidate the iterators here. They run in the order queued, not by due
    // time.
    std::vector<Due> ready;
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->at <= now_) {
            ready.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    for (Due& d : ready) d.action();
}

}  // namespace engine
