#pragma once
// The root of the kit's module tree ("SDK"): starts the tree at start, counts launches, keeps the first and
// last connection dates, reports the hardware and the tree's outcome ("HardwareInfo", "SDKLoadComplete") and
// holds the no-ads state.
#include <cstdint>
#include <optional>
#include <vector>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "kit/lm_ad_type.h"
#include "kit/lm_module.h"

namespace kit {

class LMCore : public LMModule {
public:
    static constexpr std::string_view kTypeName = "LMCore";
    static constexpr const char* RC_LOG_LEVEL = "LMLogLevel";
    static constexpr const char* RC_NO_ADS = "LMNoAds";
    static constexpr const char* PP_NO_ADS = "no_ads";
    static constexpr const char* PP_DATE_FIRST_CO = "dateFirstCo";
    static constexpr const char* PP_DATE_LAST_CO = "dateLastCo";
    static constexpr const char* PP_CURRENT_SESSION_NUMBER = "CurrentSessionNumber";

    LMCore();
    static LMCore* Instance();

    std::string EventName() const override { return "SDK"; }
    std::string RemoteConfigKey() const override { return "LMCore"; }
    std::string SettingsClassName() const override { return "LMMainSettings"; }
    LMModule* Parent() const override { return nullptr; }

    void RemoveAds(std::span<const LMAdType> kinds);
    void RemoveAdsForSession(std::span<const LMAdType> kinds);
    void RestoreAds();
    bool IsNoAd(LMAdType kind);
    bool IsFirstConnection() const { return isFirstConnection_; }
    std::int32_t DaysSinceFirstConnection() const { return daysSinceFirst_; }
    std::int32_t DaysSinceLastConnection() const { return daysSinceLast_; }
    std::int32_t GetCurrentSessionNumber() const { return currentSessionNumber_; }
    // The no-internet popup's last result (true until a check fails).
    bool HasInternetConnection() const;

    // Every module of the tree, depth first, the root first.
    std::vector<LMModule*> GetAllModulesRecursively();
    void SendAnalytics(bool success);

    // The local date and time in the invariant format ("12/18/2026 09:28:50"), and its reading.
    static std::string FormatInvariant(std::int64_t localSeconds);
    static std::optional<std::int64_t> ParseInvariant(std::string_view text);

protected:
    void InitializeCallbacks() override;
    void OnAwake() override;
    // Creates the overlays (debug console, no-internet popup, update popup) once every module has woken, then
    // starts the tree.
    void OnModuleStart() override;
    void InitializeModule() override;

private:
    void ReadStoredNoAds();
    void CreateOverlays();

    std::set<LMAdType> noAds_;
    bool isFirstConnection_ = false;
    std::int32_t daysSinceFirst_ = 0;
    std::int32_t daysSinceLast_ = 0;
    std::int32_t currentSessionNumber_ = 0;
};

}  // namespace kit
