#pragma once
// The offline ads-mediation service: starts at once, fills loads after a short wait and completes a shown ad
// after the watch time, all in game time, with the outcome of its settings. Every call goes to the events log
// ("service": "ads"). Its settings file (kit/offline_ads.json under the content root) holds
//   { "fill": true, "loadSeconds": 0.5, "watchSeconds": 3.0, "outcome": "reward" | "closed" | "failed",
//     "revenue": 0.002 }
// and is read when the service starts; a missing or damaged file leaves the defaults above. Every ad that is
// displayed (any outcome but "failed") is reported as a paid impression of "revenue" dollars.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads_service.h"
#include "engine/services/events_log.h"

namespace engine {

struct OfflineAdsSettings {
    bool fill = true;
    double loadSeconds = 0.5;
    double watchSeconds = 3.0;
    AdShowOutcome outcome = AdShowOutcome::Rewarded;
    double revenue = 0.002;

    // The file's settings, the defaults for what it lacks; an error logged when it is damaged.
    static OfflineAdsSettings Read(const std::filesystem::path& file);
};

class OfflineAdsService final : public AdsService {
public:
    static constexpr const char* kSettingsFile = "kit/offline_ads.json";

    // Settings are read from `contentRoot` when the service starts; `settings`, when given, are used instead.
    OfflineAdsService(std::shared_ptr<EventsLog> log, std::optional<OfflineAdsSettings> settings = std::nullopt)
        : log_(std::move(log)), settings_(std::move(settings)) {}

    void Initialize(std::string_view sdkKey, bool hasUserConsent, std::function<void(bool)> done) override;
    void SetUserConsent(bool hasUserConsent) override;
    void Load(AdFormat format, std::string_view unitId, std::function<void(bool loaded)> done) override;
    void Show(AdFormat format, std::string_view unitId, std::string_view placement,
              std::function<void(AdShowOutcome)> done) override;
    void Hide(AdFormat format, std::string_view unitId) override;
    void Pump(double gameSeconds) override;
    // From the show of an ad that is not failed until its outcome arrives, by the game time of the last Pump.
    std::optional<AdOnScreen> OnScreen() const override;
    void SetImpressionListener(std::function<void(const AdImpression&)> listener) override {
        impressionListener_ = std::move(listener);
    }

private:
    struct Due {
        double at;
        std::function<void()> action;
    };
    void Record(Json record);
    void After(double seconds, std::function<void()> action);

    std::shared_ptr<EventsLog> log_;
    std::optional<OfflineAdsSettings> settings_;
    std::vector<Due> due_;
    std::vector<std::string> loaded_;  // "format/unit" of the loaded units
    double now_ = 0;
    std::optional<AdOnScreen> onScreen_;
    double onScreenUntil_ = 0;
    std::function<void(const AdImpression&)> impressionListener_;
};

}  // namespace engine
