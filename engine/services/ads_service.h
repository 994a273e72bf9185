#pragma once
// The ads-mediation port: starts the mediation service, loads ad units and shows them. Completions may arrive
// on any thread; the kit hands them to the main thread. Pump lets a service deliver what is due: the kit calls
// it once per frame on the main thread with the game time.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, Mrec };
// How a shown ad ended: watched to its reward (or to its end, for ads without one), closed before the reward,
// or not shown at all.
enum class AdShowOutcome { Rewarded, ClosedEarly, Failed };

std::string_view AdFormatName(AdFormat format);

// One paid impression as the mediation service reports it; a revenue below 0 means the service did not know it.
struct AdImpression {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  // US dollars
    std::string revenuePrecision;
};

// The ad being shown now: its format, its length and the seconds until it ends.
struct AdOnScreen {
    AdFormat format = AdFormat::Rewarded;
    double length = 0;
    double secondsLeft = 0;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    // What a viewer shows over the game while an ad plays; none when no ad plays or the service cannot tell.
    virtual std::optional<AdOnScreen> OnScreen() const { return std::nullopt; }
    // `sdkKey` comes from the deployment settings and is never recorded.
    virtual void Initialize(std::string_view sdkKey, bool hasUserConsent, std::function<void(bool)> done) = 0;
    virtual void SetUserConsent(bool hasUserConsent) = 0;
    virtual void Load(AdFormat format, std::string_view unitId, std::function<void(bool loaded)> done) = 0;
    virtual void Show(AdFormat format, std::string_view unitId, std::string_view placement,
                      std::function<void(AdShowOutcome)> done) = 0;
    // Takes a shown banner off the screen; services without banners ignore it.
    virtual void Hide(AdFormat /*format*/, std::string_view /*unitId*/) {}
    virtual void Pump(double /*gameSeconds*/) {}
    // Told of every paid impression (on any thread, like the other completions); services without revenue
    // reports ignore it.
    virtual void SetImpressionListener(std::function<void(const AdImpression&)> /*listener*/) {}
};

}  // namespace engine
