/*
 * Turns the module's loosely typed settings values into typed fields and trigger lists, and
 * answers lookups on those lists. From reads the lists first and fills the retention and rewarded
 * ones from single fields only if they came out empty. LMAdjust then asks for the trigger of a
 * given day or impression count.
 */
#include "kit/lm_adjust_settings.h"

#include <algorithm>

namespace kit {

namespace {
std::vector<LMAdImpressionEventTrigger> ImpressionTriggers(const engine::Json& values, const char* key) {
    std::vector<LMAdImpressionEventTrigger> out;
    // A missing key or a value that is not an array gives an empty list. An entry without
    // "Impressions" gets 0, which never fires because counting starts at 1.
    if (auto it = values.find(key); it != values.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_object()) out.push_back({t.value("Impressions", 0), t.value("AdjustToken", std::string())});
    return out;
}

// Returns a copy of the first match, so later duplicates of a day or count are ignored.
template <typename T>
std::optional<T> FirstWhere(const std::vector<T>& list, auto pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? std::nullopt : std::optional<T>(*it);
}
}  // namespace

LMAdjustSettings LMAdjustSettings::From(const LMModuleSettings* settings) {
    LMAdjustSettings s;
    // Null settings give the member defaults, whose empty AppToken makes LMAdjust complete with
    // failure.
    if (!settings) return s;
    const engine::Json& v = settings->values;
    s.AppToken = settings->Text("AppToken");
    s.logLevel = static_cast<int>(settings->Number("logLevel", 3));
    s.sendInBackground = settings->Flag("sendInBackground", true);
    s.setLaunchDeferredDeeplink = settings->Flag("setLaunchDeferredDeeplink", true);
    s.AdjustEventInterID = settings->Text("AdjustEventInterID");
    s.AdjustEventRewardedID = settings->Text("AdjustEventRewardedID");
    if (auto it = v.find("RetentionEventTriggers"); it != v.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_object()) s.RetentionEventTriggers.push_back({t.value("DayNumber", 0), t.value("AdjustToken", std::string())});
    s.RvEventTriggers = ImpressionTriggers(v, "RvEventTriggers");
    s.InterstitialEventTriggers = ImpressionTriggers(v, "InterstitialEventTriggers");
    // One entry in the list is enough to turn off all the single day fields; the two sources are
    // not merged.
    if (s.RetentionEventTriggers.empty())
        for (int day : {1, 3, 5, 7}) {
            const std::string token = settings->Text("AdjustTokenRet" + std::to_string(day));
            if (!token.empty()) s.RetentionEventTriggers.push_back({day, token});
        }
    if (s.RvEventTriggers.empty())
        for (int i = 1; i <= 5; ++i) {
            const std::string n = "nbRV" + std::to_string(i);
            // For i = 2 the count comes from "nbRV2", or 5.0 * 2 = 10 when that is not given, and
            // the token from "nbRV2Token". The cast drops any fraction, so 0.5 becomes 0 and is
            // skipped below.
            const auto count = static_cast<std::int32_t>(settings->Number(n, 5.0 * i));
            const std::string token = settings->Text(n + "Token");
            if (count > 0 && !token.empty()) s.RvEventTriggers.push_back({count, token});
        }
    return s;
}

// Matches the exact day: with triggers for 3 and 5, day 4 returns nothing.
std::optional<LMRetentionEventTrigger> LMAdjustSettings::GetRetentionEventTrigger(std::int32_t day) const {
    return FirstWhere(RetentionEventTriggers, [day](const auto& t) { return t.DayNumber == day; });
}

std::optional<LMAdImpressionEventTrigger> LMAdjustSettings::GetRvEventTrigger(std::int32_t count) const {
    return FirstWhere(RvEventTriggers, [count](const auto& t) { return t.Impressions == count; });
}

std::optional<LMAdImpressionEventTrigger> LMAdjustSettings::GetInterstitialEventTrigger(std::int32_t count) const {
    return FirstWhere(InterstitialEventTriggers, [count](const auto& t) { return t.Impressions == count; });
}

}  // namespace kit
